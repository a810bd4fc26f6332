/*
 * Turns the printed-cheques list into the bytes of a spreadsheet file. It writes a title line,
 * then one line per listed row with each cell formatted by cell(), then a blank line, the totals
 * by bank from ChequeListTotals and the general total, all joined by CsvCells::file. write only
 * hands the finished bytes to FileWriter, so the whole file is built before anything reaches the
 * disk.
 */
#include "ChequeListCsv.h"

#include "CachedTable.h"
#include "ChequeListModel.h"
#include "ChequeListTotals.h"
#include "CsvCells.h"
#include "files/FileWriter.h"

#include <QStringList>

namespace kivo {

namespace {

// CHEQUE, BANCO, AGENCIA and CONTA go through CsvCells::code; every other field but VALOR goes
// through CsvCells::text.
bool isCode(const QString &field)
{
    static const QStringList codes{QStringLiteral("CHEQUE"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
                                   QStringLiteral("CONTA")};
    return codes.contains(field);
}

} // namespace

QString ChequeListCsv::cell(const QString &field, const QVariant &value)
{
    // VALOR goes through cents first, so 1234.5 becomes 123450 cents and, once the thousands dot
    // is removed, the cell 1234,50.
    if (field == QLatin1String("VALOR"))
        return CsvCells::amount(ChequeListModel::cents(value));
    const QString text = ChequeListModel::cellText(field, value);
    return isCode(field) ? CsvCells::code(text) : CsvCells::text(text);
}

QByteArray ChequeListCsv::build(const CachedTable &list, bool withOriginalPayee)
{
    QList<ChequeListModel::Column> columns = ChequeListModel::gridColumns();
    // originalPayeeColumn is 8, the FAVORECIDOORIG entry of gridColumns counted from 0; removing
    // it by position keeps the titles and the cells of every line in step.
    if (!withOriginalPayee)
        columns.removeAt(ChequeListModel::originalPayeeColumn);

    QList<QStringList> lines;
    QStringList titles;
    for (const auto &column : columns)
        titles << CsvCells::text(column.title.trimmed());
    lines << titles;

    // A closed list gives only the title and totals lines; its totals then hold no bank and a
    // general total of 0.
    const int rowCount = list.isOpen() ? list.rowCount() : 0;
    for (int row = 0; row < rowCount; ++row) {
        QStringList cells;
        for (const auto &column : columns)
            cells << cell(column.field, list.value(row, list.columnIndex(column.field)));
        lines << cells;
    }

    lines << QStringList{} << QStringList{QStringLiteral("Total por Banco"), QStringLiteral("Nome"),
                                          QStringLiteral("Cheques"), QStringLiteral("Valor")};
    const ChequeListTotals totals = ChequeListTotals::of(list);
    for (const ChequeListTotals::Total &total : totals.byBank())
        lines << QStringList{CsvCells::code(total.bank), CsvCells::text(total.name), QString::number(total.count),
                             CsvCells::amount(total.cents)};
    lines << QStringList{QStringLiteral("Total Geral"), QString(), QString::number(totals.general().count),
                         CsvCells::amount(totals.general().cents)};
    return CsvCells::file(lines);
}

void ChequeListCsv::write(const QString &path, const QByteArray &content)
{
    FileWriter::write(path, content);
}

} // namespace kivo
