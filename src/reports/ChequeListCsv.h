#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace kivo {

class CachedTable;

// The printed-cheques list as a spreadsheet file: the grid's columns, then the totals by
// bank and the general total. UTF-8 with its mark, ";" between cells and decimal commas,
// the form a Brazilian spreadsheet opens with accents and amounts right.
class ChequeListCsv {
public:
    static QByteArray build(const CachedTable &list, bool withOriginalPayee);
    // One cell of a listed row: VALOR an amount, codes kept as typed, other texts safe to open.
    static QString cell(const QString &field, const QVariant &value);

    // Writes the file whole or not at all; throws Error with the reason otherwise.
    static void write(const QString &path, const QByteArray &content);
};

} // namespace kivo
