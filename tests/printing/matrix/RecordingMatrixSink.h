#pragma once

#include "matrix/MatrixPage.h"
#include "matrix/MatrixSink.h"

#include <QList>

namespace kivo::test {

// Keeps every finished matrix page in memory instead of showing or printing it.
class RecordingMatrixSink final : public MatrixSink {
public:
    struct Delivered {
        MatrixPage page;
        MatrixDelivery delivery;
    };

    JobResult deliver(const MatrixPage &page, const MatrixDelivery &delivery) override
    {
        delivered.append({page, delivery});
        return answer;
    }
    // What the next deliveries answer, as a user who prints or closes the preview.
    JobResult answer = JobResult::Sent;

    QList<Delivered> delivered;
};

} // namespace kivo::test
