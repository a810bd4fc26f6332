#pragma once

#include "AppExceptionText.h"

#include <QObject>
#include <exception>

namespace kivo {

class Environment;
class Prompt;

// The application-wide handler of errors no screen caught: shows the error in Portuguese
// and lets the program go on. It never raises.
class AppException {
public:
    AppException(Prompt &prompt, const Environment &environment);

    void operator()(QObject *sender, std::exception_ptr error) const;

    // The class, text and codes of an error, as the texts tell them apart.
    static ErrorFacts factsOf(std::exception_ptr error);

private:
    Prompt &m_prompt;
    const Environment &m_environment;
};

} // namespace kivo
