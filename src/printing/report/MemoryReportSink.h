#pragma once

#include "JobResult.h"
#include "ReportSink.h"

#include <QList>

namespace kivo {

// Keeps every presented report, for tests that read what would have been printed.
class MemoryReportSink final : public ReportSink {
public:
    SentPages present(const ReportDocument &document) override
    {
        m_documents.append(document);
        return answer == JobResult::Sent ? SentPages::all(int(document.pages.size())) : SentPages{};
    }
    // What the next presentations answer, as a user who prints every page or closes the preview.
    JobResult answer = JobResult::Sent;

    const QList<ReportDocument> &documents() const { return m_documents; }
    const ReportDocument &last() const { return m_documents.last(); }
    bool isEmpty() const { return m_documents.isEmpty(); }
    void clear() { m_documents.clear(); }

private:
    QList<ReportDocument> m_documents;
};

} // namespace kivo
