#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kivo {

// The cells of the module's spreadsheet exports: UTF-8 with its mark, ";" between cells and
// decimal commas, the form a Brazilian spreadsheet opens with accents and amounts right.
class CsvCells {
public:
    // Amounts without thousands separators, so that the spreadsheet reads them as numbers.
    static QString amount(qint64 cents);
    // A text from the accounting documents: one starting like a formula is kept as text, and
    // separators, quotes and line breaks are quoted.
    static QString text(QString text);
    // A code (bank, agency, account, cheque number) opens as typed, zeros and dashes kept.
    static QString code(QString code);
    // The cells of each line joined, the lines ended, the whole with the UTF-8 mark.
    static QByteArray file(const QList<QStringList> &lines);
};

} // namespace kivo
