#pragma once

#include "ChequeComposition.h"

#include <QString>
#include <optional>

namespace kivo {

class Prompt;

namespace fb {
class Attachment;
}

// The leaf of a new cheque, before it is printed, for an account that has books: a number
// outside every book is printed only when the clerk says so; a leaf of a book is taken for
// this station (NextLeaf), and when another station took it first, a number typed in
// edCheque gives way to the next free leaf (the clerk is told), while a number the document
// brought stops the print. A leaf taken and then not printed on is given back.
class LeafClaim {
public:
    LeafClaim(fb::Attachment &attachment, Prompt &prompt) : m_attachment(attachment), m_prompt(prompt) {}

    // The number to print, or nothing to stop. Accounts without books: the number as it is.
    std::optional<QString> claim(const ChequeData &cheque);
    // After the print: a leaf taken and not printed on is free again.
    void giveBackUnless(bool printed);

    // What the grouped run is told of the numbers that lie outside their accounts' books;
    // empty when there are none.
    static QString outsideBooksMessage(const QStringList &cheques);
    // Whether a cheque's number lies outside the books of an account that has books.
    bool outsideBooks(const QString &bank, const QString &agency, const QString &account, const QString &number);

private:
    fb::Attachment &m_attachment;
    Prompt &m_prompt;
    std::optional<int> m_taken;
    ChequeData m_cheque;
};

} // namespace kivo
