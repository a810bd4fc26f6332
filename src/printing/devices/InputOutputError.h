#pragma once

#include "Error.h"

namespace kivo {

// A port or device that cannot be opened or written, with the system's own message.
class InputOutputError : public Error {
public:
    using Error::Error;

    static InputOutputError onPort(const QString &portName, const QString &systemMessage)
    {
        return InputOutputError(QStringLiteral("Erro de entrada/saída na porta %1: %2").arg(portName, systemMessage));
    }
};

} // namespace kivo
