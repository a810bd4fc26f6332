#pragma once

#include "PrinterErrorReporter.h"

class QWidget;

namespace kivo {

// Shows each printer error code in the modal error window TfError.
class ErrorDialogReporter final : public PrinterErrorReporter {
public:
    explicit ErrorDialogReporter(QWidget *parent = nullptr) : m_parent(parent) {}
    void showPrinterError(int code) override;

private:
    QWidget *m_parent;
};

} // namespace kivo
