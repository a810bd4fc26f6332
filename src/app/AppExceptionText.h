#pragma once

#include "context/Prompt.h"

#include <QList>
#include <QString>
#include <optional>

namespace kivo {

// What the application-wide handler knows of an error: its class, text and, for errors of
// the database server, the codes of the status vector in order.
struct ErrorFacts {
    enum class Kind { Database, Dataset, Conversion, Other };
    Kind kind = Kind::Other;
    QString message;
    QList<qint64> codes;
};

// Installation values some texts name.
struct SupportContacts {
    QString site;
    QString contact;
};

// The Portuguese message for an error no screen caught, or nothing when there is nothing
// to show. The caption of plain messages is the application's title, "Cheque".
std::optional<PromptMessage> appExceptionText(const ErrorFacts &error, const SupportContacts &support);

} // namespace kivo
