#pragma once

#include "ReportSink.h"

class QWidget;

namespace kivo {

class Prompt;

// The program's sink: a maximised preview at the report's zoom (0: the page's width), from
// which the user prints through the system's print dialog or saves a PDF file
// (ReportPreviewDialog).
class PreviewReportSink final : public ReportSink {
public:
    explicit PreviewReportSink(Prompt &prompt, QWidget *parent = nullptr) : m_prompt(prompt), m_parent(parent) {}

    // The pages the user printed from the preview.
    SentPages present(const ReportDocument &document) override;

    // How long the drawing of a long report runs before its progress window shows.
    int progressDelayMs = 500;

private:
    Prompt &m_prompt;
    QWidget *m_parent;
};

} // namespace kivo
