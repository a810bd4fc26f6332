#pragma once

namespace kivo {

// Whether a finished job reached the printer, or the user closed its preview or print dialog
// without printing. Only a job that was sent may be recorded as a printed cheque.
enum class JobResult { Sent, Cancelled };

} // namespace kivo
