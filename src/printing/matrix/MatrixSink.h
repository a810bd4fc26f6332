#pragma once

#include "JobResult.h"
#include "MatrixDelivery.h"

namespace kivo {

class MatrixPage;

// Where finished matrix jobs go: the printer or its preview window in the program, the
// page kept in memory in tests.
class MatrixSink {
public:
    virtual ~MatrixSink() = default;
    virtual JobResult deliver(const MatrixPage &page, const MatrixDelivery &delivery) = 0;
};

} // namespace kivo
