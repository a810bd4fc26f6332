#pragma once

#include "Error.h"

#include <QList>

namespace kivo {

// A failure reported by the Firebird client or server: the error codes of the status
// vector in order (the first one is the main code), the SQL code and the formatted text.
// Misuse of the access layer (a closed attachment, reading past the last row) raises it
// with no codes and a Portuguese text.
class DatabaseError : public Error {
public:
    DatabaseError(QString message, QList<qint64> codes = {}, int sqlCode = 0)
        : Error(std::move(message)), m_codes(std::move(codes)), m_sqlCode(sqlCode) {}

    qint64 errorCode() const { return m_codes.isEmpty() ? 0 : m_codes.front(); }
    const QList<qint64> &errorCodes() const { return m_codes; }
    bool hasCode(qint64 code) const { return m_codes.contains(code); }
    int sqlCode() const { return m_sqlCode; }

private:
    QList<qint64> m_codes;
    int m_sqlCode;
};

// The dataset layer's own failures, in the framework's English texts that the
// error reporting translates ("Field 'X' must have a value", "Key violation", ...).
class DatasetError : public Error {
public:
    using Error::Error;
};

} // namespace kivo
