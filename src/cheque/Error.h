#pragma once

#include <QString>
#include <exception>

namespace kivo {

// Base of the program's exceptions: a Portuguese or framework text that the
// application-wide handler shows to the user.
class Error : public std::exception {
public:
    explicit Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A value or date typed or stored that is not a number or a date.
class ConversionError : public Error {
public:
    using Error::Error;
};

} // namespace kivo
