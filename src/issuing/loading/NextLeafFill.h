#pragma once

#include <QString>

namespace kivo {

class DocumentLoading;

// The next leaf on the issuing screen: once the cheque's bank, agency and account are known
// and edCheque is empty, edCheque gets the account's next free leaf, lblTalao names its book,
// and the clerk is told when few free leaves are left. A number already in edCheque is named
// by its book, or as lying outside the account's books. Accounts without books are left as
// they were: nothing is filled or shown.
class NextLeafFill {
public:
    explicit NextLeafFill(DocumentLoading &loading) : m_loading(loading) {}

    void fill();

    static QString outsideText();

private:
    DocumentLoading &m_loading;
};

} // namespace kivo
