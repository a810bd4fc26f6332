#pragma once

#include "report/ChequeLayout.h"

#include <QHash>

namespace kivo {

class TDM;

// The banks' cheque layouts the preview draws on, read once per bank code (blanks around it
// do not count); a bank field left is read again, since the layout may have been edited
// meanwhile.
class BankLayoutCache {
public:
    // A layout that cannot be read is the empty one: the preview then shows the fields at the
    // page's corner, and the screen's own reads report the database's failure.
    const ChequeLayout &layout(TDM &dm, const QString &bank);
    void forget(const QString &bank) { m_layouts.remove(bank.trimmed()); }

private:
    QHash<QString, ChequeLayout> m_layouts;
};

} // namespace kivo
