#include "ChequeListCsv.h"

#include "CachedTable.h"
#include "ChequeListModel.h"
#include "ChequeListTotals.h"
#include "Money.h"
#include "files/FileWriter.h"

#include <QStringList>

namespace kivo {

namespace {

const QString separator = QStringLiteral(";");
const QString lineEnd = QStringLiteral("\r\n");

// Amounts without thousands separators, so that the spreadsheet reads them as numbers.
QString amountCell(qint64 cents)
{
    return Money::fromCents(cents).format().remove(QLatin1Char('.'));
}

// Texts come from the accounting documents: one starting like a formula is kept as text,
// and separators, quotes and line breaks are quoted.
QString textCell(QString text)
{
    static const QString formulaStart = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStart.contains(text.front()))
        text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')))
        text = QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    return text;
}

// Codes (bank, agency, account, cheque number) are texts to a spreadsheet: as the formula
// ="0012" they open as typed, where a bare 0012 would lose its zeros and 1234-5 could turn
// into a date. Quotes inside are doubled for the formula, then again for the file.
QString codeCell(QString code)
{
    if (code.isEmpty())
        return code;
    const QString formula = QStringLiteral("=\"") + code.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    return QLatin1Char('"') + QString(formula).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

bool isCode(const QString &field)
{
    static const QStringList codes{QStringLiteral("CHEQUE"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
                                   QStringLiteral("CONTA")};
    return codes.contains(field);
}

} // namespace

QString ChequeListCsv::cell(const QString &field, const QVariant &value)
{
    if (field == QLatin1String("VALOR"))
        return amountCell(ChequeListModel::cents(value));
    const QString text = ChequeListModel::cellText(field, value);
    return isCode(field) ? codeCell(text) : textCell(text);
}

QByteArray ChequeListCsv::build(const CachedTable &list, bool withOriginalPayee)
{
    QList<ChequeListModel::Column> columns = ChequeListModel::gridColumns();
    if (!withOriginalPayee)
        columns.removeAt(ChequeListModel::originalPayeeColumn);

    QStringList lines;
    QStringList titles;
    for (const auto &column : columns)
        titles << textCell(column.title.trimmed());
    lines << titles.join(separator);

    const int rowCount = list.isOpen() ? list.rowCount() : 0;
    for (int row = 0; row < rowCount; ++row) {
        QStringList cells;
        for (const auto &column : columns)
            cells << cell(column.field, list.value(row, list.columnIndex(column.field)));
        lines << cells.join(separator);
    }

    lines << QString() << QStringList{QStringLiteral("Total por Banco"), QStringLiteral("Nome"),
                                      QStringLiteral("Cheques"), QStringLiteral("Valor")}
                              .join(separator);
    const ChequeListTotals totals = ChequeListTotals::of(list);
    for (const ChequeListTotals::Total &total : totals.byBank())
        lines << QStringList{codeCell(total.bank), textCell(total.name), QString::number(total.count),
                             amountCell(total.cents)}
                     .join(separator);
    lines << QStringList{QStringLiteral("Total Geral"), QString(), QString::number(totals.general().count),
                         amountCell(totals.general().cents)}
                 .join(separator);

    return QByteArray("\xEF\xBB\xBF") + (lines.join(lineEnd) + lineEnd).toUtf8();
}

void ChequeListCsv::write(const QString &path, const QByteArray &content)
{
    FileWriter::write(path, content);
}

} // namespace kivo
