#pragma once

#include <QByteArray>
#include <QString>

namespace kivo {

class CachedTable;

// The printed-cheques list as a spreadsheet file: the grid's columns, then the totals by
// bank and the general total. UTF-8 with its mark, ";" between cells and decimal commas,
// the form a Brazilian spreadsheet opens with accents and amounts right.
class ChequeListCsv {
public:
    static QByteArray build(const CachedTable &list, bool withOriginalPayee);

    // Writes the file whole or not at all; throws Error with the reason otherwise.
    static void write(const QString &path, const QByteArray &content);
};

} // namespace kivo
