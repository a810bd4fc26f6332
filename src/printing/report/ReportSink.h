#pragma once

#include "ReportDocument.h"
#include "SentPages.h"

namespace kivo {

// Where a finished report goes: the preview window with its print action in the program,
// files or memory in tests.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    // The pages the user printed from it.
    virtual SentPages present(const ReportDocument &document) = 0;
};

} // namespace kivo
