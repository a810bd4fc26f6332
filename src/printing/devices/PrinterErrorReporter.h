#pragma once

namespace kivo {

// Shows a numeric error code of the ImpreCheq (SHALTER) printer to the user.
class PrinterErrorReporter {
public:
    virtual ~PrinterErrorReporter() = default;
    virtual void showPrinterError(int code) = 0;
};

} // namespace kivo
