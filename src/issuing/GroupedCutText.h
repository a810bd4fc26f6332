#pragma once

#include "report/ReportDocument.h"

#include <functional>

namespace kivo {

class Prompt;

// Before a grouped run's pages go to the preview: the cheques whose payee or city would print
// cut even at the smallest legible size are named, each with its fields, and the run prints
// only when the clerk says so (No is the default).
class GroupedCutText {
public:
    // `chequeOfRow` names the cheque of a row of the pages' pipeline.
    static bool accepted(const ReportDocument &pages, const std::function<QString(int row)> &chequeOfRow,
                         Prompt &prompt);
};

} // namespace kivo
