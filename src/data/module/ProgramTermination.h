#pragma once

#include <exception>

namespace kivo {

// Ends the program: raised where the program cannot go on (no database) after the user
// was told why. The program entry turns it into the process's exit code.
class ProgramTermination : public std::exception {
public:
    explicit ProgramTermination(int exitCode = 1) : m_exitCode(exitCode) {}
    int exitCode() const noexcept { return m_exitCode; }
    const char *what() const noexcept override { return "program termination"; }

private:
    int m_exitCode;
};

} // namespace kivo
