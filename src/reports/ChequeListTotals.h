#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace kivo {

class CachedTable;

// How many cheques the printed-cheques list holds and how much they add up to: in all, for the
// screen's totals line, and by bank, for the closing rows of the exported spreadsheet. The list
// comes ordered by bank, so a bank's total is the run of its consecutive rows.
class ChequeListTotals {
public:
    struct Total {
        QString bank;
        QString name;
        int count = 0;
        qint64 cents = 0;
    };

    static ChequeListTotals of(const CachedTable &list); // a closed list holds no cheque

    // VALOR as the register stores it; NULL adds nothing.
    void add(const QString &bank, const QString &name, const QVariant &valor);

    const QList<Total> &byBank() const { return m_byBank; }
    const Total &general() const { return m_general; }
    // "Cheques listados: 7     Valor total: 6.575,74"
    QString summary() const;

private:
    QList<Total> m_byBank;
    Total m_general;
};

} // namespace kivo
