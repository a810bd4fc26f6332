#pragma once

namespace kivo {

class MatrixSink;
class Prompt;
struct ChequeData;
struct PrinterOptions;

// The copy and the history of a cheque on the matrix and slip printers: 20 characters per
// inch, always previewed, printed straight to the port. Bold when ckNegrito is ticked.
// The copy command's own checks run before these.

// Throws ConversionError, before any job is opened, for an amount or date that is not valid.
void printMatrixCopy(const ChequeData &data, const PrinterOptions &options, Prompt &prompt, MatrixSink &sink);

void printMatrixHistory(const ChequeData &data, const PrinterOptions &options, Prompt &prompt, MatrixSink &sink);

} // namespace kivo
