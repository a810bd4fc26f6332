#include "ChequeListCsv.h"

#include "CachedTable.h"
#include "ChequeListModel.h"
#include "Error.h"
#include "Money.h"

#include <QSaveFile>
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

struct BankTotal {
    QString bank;
    QString name;
    int count = 0;
    qint64 cents = 0;
};

} // namespace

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

    QList<BankTotal> totals;
    const int rowCount = list.isOpen() ? list.rowCount() : 0;
    const int bankColumn = list.columnIndex(QStringLiteral("BANCO"));
    const int nameColumn = list.columnIndex(QStringLiteral("NOME"));
    const int valorColumn = list.columnIndex(QStringLiteral("VALOR"));
    for (int row = 0; row < rowCount; ++row) {
        QStringList cells;
        for (const auto &column : columns) {
            const QVariant value = list.value(row, list.columnIndex(column.field));
            cells << (column.field == QLatin1String("VALOR") ? amountCell(ChequeListModel::cents(value))
                                                               : textCell(ChequeListModel::cellText(column.field, value)));
        }
        lines << cells.join(separator);

        const QString bank = list.value(row, bankColumn).toString();
        if (totals.isEmpty() || totals.last().bank != bank)
            totals.append({bank, list.value(row, nameColumn).toString()});
        totals.last().count += 1;
        totals.last().cents += ChequeListModel::cents(list.value(row, valorColumn));
    }

    lines << QString() << QStringList{QStringLiteral("Total por Banco"), QStringLiteral("Nome"),
                                      QStringLiteral("Cheques"), QStringLiteral("Valor")}
                              .join(separator);
    BankTotal general;
    for (const BankTotal &total : totals) {
        lines << QStringList{textCell(total.bank), textCell(total.name), QString::number(total.count),
                             amountCell(total.cents)}
                     .join(separator);
        general.count += total.count;
        general.cents += total.cents;
    }
    lines << QStringList{QStringLiteral("Total Geral"), QString(), QString::number(general.count),
                         amountCell(general.cents)}
                 .join(separator);

    return QByteArray("\xEF\xBB\xBF") + (lines.join(lineEnd) + lineEnd).toUtf8();
}

void ChequeListCsv::write(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, file.errorString()));
}

} // namespace kivo
