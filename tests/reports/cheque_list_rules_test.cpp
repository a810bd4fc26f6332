/*
 * Table-driven tests of rules that need no database or screen. ChequeListTotals counts cheques and
 * sums their amounts in cents, both overall and for each run of consecutive rows of one bank.
 * ChequeListCsv turns one field's value into a spreadsheet cell. ChequeListReports::filterLine
 * states in one line what a ChequeSearchFilter searched for.
 */
#include "ChequeListCsv.h"
#include "ChequeListReports.h"
#include "ChequeListTotals.h"
#include "QStringPrinter.h"

#include <QDate>
#include <gtest/gtest.h>

namespace kivo {
namespace {

// One listed row; valor is a QVariant so that a NULL amount can be given.
struct Listed {
    const char *bank;
    const char *name;
    QVariant valor;
};

// Rows are added in list order, which matters because bank runs follow that order.
ChequeListTotals totalsOf(const QList<Listed> &rows)
{
    ChequeListTotals totals;
    for (const Listed &row : rows)
        totals.add(QString::fromUtf8(row.bank), QString::fromUtf8(row.name), row.valor);
    return totals;
}

TEST(ChequeListTotals, CountAndSumInAllAndByConsecutiveBank)
{
    struct Bank {
        QString bank;
        int count;
        qint64 cents;
    };
    struct Case {
        const char *label;
        QList<Listed> rows;
        QList<Bank> banks;
        QString summary;
    };
    // A null double QVariant, as a NULL VALOR column gives.
    const QVariant none{QMetaType::fromType<double>()}; // VALOR NULL
    // Worked sums: 250.5 + 75.25 = 325.75, so 32575 cents; adding 999.99 gives 1.325,74. When bank
    // 237 comes back after 001, it opens a third run instead of joining the first. The millions
    // case sums to 2623456796 cents, which is past the 32-bit int range; that is why cents are
    // qint64.
    const Case cases[] = {
        {"no cheque", {}, {}, "Cheques listados: 0     Valor total: 0,00"},
        {"two banks, amounts that round to cents",
         {{"001", "BANCO ATLÂNTICO S.A.", 250.5}, {"001", "BANCO ATLÂNTICO S.A.", 75.25}, {"237", "BANCO PLANALTO S.A.", 999.99}},
         {{"001", 2, 32575}, {"237", 1, 99999}},
         "Cheques listados: 3     Valor total: 1.325,74"},
        {"a NULL amount counts as a cheque and adds nothing",
         {{"001", "BANCO ATLÂNTICO S.A.", 3200.0}, {"001", "BANCO ATLÂNTICO S.A.", none}},
         {{"001", 2, 320000}},
         "Cheques listados: 2     Valor total: 3.200,00"},
        {"a bank that comes back after another starts a new run",
         {{"237", "BANCO PLANALTO S.A.", 50.0}, {"001", "BANCO ATLÂNTICO S.A.", 1000.0}, {"237", "BANCO PLANALTO S.A.", 0.1}},
         {{"237", 1, 5000}, {"001", 1, 100000}, {"237", 1, 10}},
         "Cheques listados: 3     Valor total: 1.050,10"},
        {"millions keep every cent", {{"104", "CAIXA", 25000000.07}, {"104", "CAIXA", 1234567.89}},
         {{"104", 2, 2623456796}}, "Cheques listados: 2     Valor total: 26.234.567,96"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const ChequeListTotals totals = totalsOf(c.rows);
        // ASSERT stops the case when the run count differs, so the indexed checks below stay in
        // range.
        ASSERT_EQ(totals.byBank().size(), c.banks.size());
        for (qsizetype i = 0; i < c.banks.size(); ++i) {
            EXPECT_EQ(totals.byBank()[i].bank, c.banks[i].bank);
            EXPECT_EQ(totals.byBank()[i].count, c.banks[i].count);
            EXPECT_EQ(totals.byBank()[i].cents, c.banks[i].cents);
        }
        // The summary shows the count and the total with dots for thousands and a comma for
        // decimals.
        EXPECT_EQ(totals.summary(), c.summary);
    }
}

TEST(ChequeListTotals, ABanksTotalCarriesTheNameOfItsFirstRow)
{
    // The second row's name is empty, yet the bank's total keeps the first row's name.
    const ChequeListTotals totals = totalsOf({{"001", "BANCO ATLÂNTICO S.A.", 1.0}, {"001", "", 2.0}});
    ASSERT_EQ(totals.byBank().size(), 1);
    EXPECT_EQ(totals.byBank()[0].name, QStringLiteral("BANCO ATLÂNTICO S.A."));
    EXPECT_EQ(totals.general().count, 2);
    // General totals: 1.0 + 2.0 gives 300 cents over 2 cheques.
    EXPECT_EQ(totals.general().cents, 300);
}

TEST(ChequeListCsv, CellsOpenInASpreadsheetAsListed)
{
    struct Case {
        const char *field;
        QVariant value;
        QString cell;
    };
    // Codes become an ="..." formula cell, CSV-quoted. For 01"2 the quote is doubled inside the
    // formula as ="01""2", and every quote is doubled again when the cell is wrapped. Text that
    // starts with =, +, - or @ gets a leading apostrophe. A semicolon or a line break forces
    // quoting.
    const Case cases[] = {
        {"VALOR", 1234567.8, "1234567,80"}, // no thousands separators: the spreadsheet reads a number
        {"VALOR", 0.07, "0,07"},
        {"VALOR", QVariant(QMetaType::fromType<double>()), "0,00"},
        {"CHEQUE", "000777", "\"=\"\"000777\"\"\""}, // codes keep their zeros
        {"CONTA", "1234-5", "\"=\"\"1234-5\"\"\""}, // and never turn into dates
        {"AGENCIA", "01\"2", "\"=\"\"01\"\"\"\"2\"\"\""},
        {"BANCO", QVariant(QMetaType::fromType<QString>()), ""},
        {"FAVORECIDO", "JOSE DA CONCEICAO", "JOSE DA CONCEICAO"},
        {"FAVORECIDO", "=HIPERLINK(\"x\";1)", "\"'=HIPERLINK(\"\"x\"\";1)\""}, // a formula stays text
        {"FAVORECIDO", "+55 11", "'+55 11"},
        {"FAVORECIDO", "-10", "'-10"},
        {"FAVORECIDO", "@SOMA", "'@SOMA"},
        {"IMPRESSORA", "LASER;JATO", "\"LASER;JATO\""},
        {"FAVORECIDO", "LINHA 1\nLINHA 2", "\"LINHA 1\nLINHA 2\""},
        {"FAVORECIDO", "PEÇAS ÁGUIA", "PEÇAS ÁGUIA"},
        {"DATA", QDate(2024, 3, 5), "05/03/2024"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChequeListCsv::cell(QString::fromLatin1(c.field), c.value), c.cell)
            << c.field << " " << c.value.toString().toStdString();
}

TEST(ChequeListReports, TheFilterLineSaysWhatWasSearchedAndOnlyThat)
{
    using Kind = ChequeSearchFilter::Kind;
    // The date mask with no digits typed; the cases also use empty strings, which say no date just
    // the same.
    const QString blank = QStringLiteral("  /  /    "); // an empty date field as the screen reads it
    struct Case {
        QString recordedFrom, recordedTo, chequeFrom, chequeTo;
        Kind kind;
        QString text;
        bool inconsistencies;
        QString line;
    };
    const Case cases[] = {
        {blank, blank, blank, blank, Kind::None, {}, false, "Todos os cheques impressos"},
        {"01/03/2024", "31/03/2024", blank, blank, Kind::None, {}, false, "Periodo de 01/03/2024 até 31/03/2024"},
        {blank, blank, "01/03/2024", "31/03/2024", Kind::None, {}, false, "Data no cheque de 01/03/2024 até 31/03/2024"},
        {"01/03/2024", "31/03/2024", "05/03/2024", "06/03/2024", Kind::Impressora, "LASER/JATO TINTA", false,
         "Periodo de 01/03/2024 até 31/03/2024   Data no cheque de 05/03/2024 até 06/03/2024   "
         "IMPRESSORA: LASER/JATO TINTA"},
        {blank, blank, blank, blank, Kind::Cheque, " 000777 ", false, "CHEQUE: 000777"},
        {blank, blank, blank, blank, Kind::Conta, "   ", false, "Todos os cheques impressos"},
        // A text without a kind filters nothing, so it is not said.
        {blank, blank, blank, blank, Kind::None, "1234-5", true, "Somente inconsistências de favorecidos"},
        {{}, {}, {}, {}, Kind::Banco, "104", true, "BANCO: 104   Somente inconsistências de favorecidos"},
    };
    for (const Case &c : cases) {
        ChequeSearchFilter filter;
        filter.recordedFrom = c.recordedFrom;
        filter.recordedTo = c.recordedTo;
        filter.chequeFrom = c.chequeFrom;
        filter.chequeTo = c.chequeTo;
        filter.kind = c.kind;
        filter.text = c.text;
        filter.inconsistencies = c.inconsistencies;
        EXPECT_EQ(ChequeListReports::filterLine(filter), c.line);
    }
}

} // namespace
} // namespace kivo
