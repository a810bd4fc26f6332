#pragma once

#include "Error.h"

namespace kivo {

// A report template that cannot be read: a file that is not one of our templates,
// broken JSON, or an element of a type this engine does not know.
class ReportTemplateError : public Error {
public:
    using Error::Error;
};

} // namespace kivo
