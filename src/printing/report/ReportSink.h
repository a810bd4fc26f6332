#pragma once

#include "JobResult.h"
#include "ReportDocument.h"

namespace kivo {

// Where a finished report goes: the preview window with its print action in the program,
// files or memory in tests.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual JobResult present(const ReportDocument &document) = 0;
};

} // namespace kivo
