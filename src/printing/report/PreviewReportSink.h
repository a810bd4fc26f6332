#pragma once

#include "ReportSink.h"

class QWidget;

namespace kivo {

// The program's sink: a maximised print preview at the report's zoom (0: the page's width),
// from which the user prints through the system's print dialog or saves a PDF file.
class PreviewReportSink final : public ReportSink {
public:
    explicit PreviewReportSink(QWidget *parent = nullptr) : m_parent(parent) {}

    // Sent when the user printed from the preview.
    JobResult present(const ReportDocument &document) override;

private:
    QWidget *m_parent;
};

} // namespace kivo
