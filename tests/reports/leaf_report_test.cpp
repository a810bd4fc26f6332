/*
 * Checks the leaf-control report built from LeafStates lines. LeafReport::design gives a Report
 * its layout, prepare fills in the entity name and a coverage line, rows are set under
 * LeafReport::pipeline, and render at a fixed time yields pages whose items are read back by name.
 * A shared Sample holds one five-leaf book with every state plus a cheque outside it, so the
 * printed groups, per-book sums and grand totals can be traced leaf by leaf. The coverage text is
 * also checked alone, for a book and for periods, and the csv export for its spreadsheet-safe
 * quoting and its summary table.
 */
#include "QStringPrinter.h"
#include "leaves/LeafReport.h"
#include "report/Report.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

using State = LeafStates::State;

// A book of five leaves: 1 printed, 2 voided, 3 skipped, 4 printed without a value, 5 free;
// a cheque whose number is no leaf, and a payee that starts like a formula.
struct Sample {
    // Book id 12 holds leaves 1 to 5; the id is what the group header shows as Talão 12.
    QList<LeafStates::Book> books{{12, 1, 5, QDate(2024, 1, 2)}};
    // 000001 still lands on leaf 1 and 4 on leaf 4, while AB-7 matches no leaf and forms the
    // outside group; the 123456 and 1000 cents print as 1.234,56 and 10,00.
    QList<LeafStates::Cheque> cheques{
        {901, QStringLiteral("000001"), QDate(2024, 2, 1), 123456, QStringLiteral("MARIA DAS DORES"),
         QStringLiteral("REF. ORD. PAG.: 61"), false},
        {902, QStringLiteral("4"), QDate(2024, 2, 3), std::nullopt, QStringLiteral("=SOMA(A1)"), QString(), false},
        {903, QStringLiteral("AB-7"), QDate(2024, 2, 4), 1000, QStringLiteral("JOSÉ; FILHO"), QString(), false},
    };
    // Voids leaf 2 with reason O; the reason's text and the user with the void's time fill the
    // motive and responsible columns.
    QList<LeafStates::Void> voids{{QStringLiteral("2"), QStringLiteral("O"), QStringLiteral("Rasgada ao destacar"),
                                   QStringLiteral("TESOURARIA"), QDateTime(QDate(2024, 2, 2), QTime(9, 5))}};
    QList<LeafStates::Line> lines() const { return LeafStates::lines(books, cheques, voids); }
};

// Gathers the text of every item with the given name across all pages, in page and item order, so
// repeated bands come back as one list.
QStringList texts(const ReportDocument &document, const QString &name)
{
    QStringList out;
    for (const RenderedPage &page : document.pages)
        for (const RenderedItem &item : page.items)
            if (item.name == name)
                out << item.text;
    return out;
}

TEST(LeafReport, PrintsEachLeafUnderItsBookWithTheTotalsPerState)
{
    const Sample sample;
    Report report(QStringLiteral("ControleFolhas"), LeafReport::design());
    LeafReport::prepare(report.design(), QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"),
                        LeafReport::coverage({QStringLiteral("001"), QStringLiteral("0123-4"), QStringLiteral("1234-5")},
                                             {}, sample.books));
    report.data().set(LeafReport::pipeline, LeafReport::rows(sample.lines(), sample.books));
    const ReportDocument document = report.render(QDateTime(QDate(2024, 4, 10), QTime(9, 15)));

    EXPECT_EQ(texts(document, "lblEntidade"), QStringList{"PREFEITURA MUNICIPAL DE TESTE"});
    EXPECT_EQ(texts(document, "lblFiltro"), QStringList{"Banco 001   Agência 0123-4   Conta 1234-5   Todos os talões"});
    EXPECT_EQ(texts(document, "dbTalao"),
              (QStringList{"Talão 12: folhas 1 a 5, recebido em 02/01/2024", "Cheques fora dos talões"}));
    // Leaf 3 comes out Pulada because it is free yet below leaf 4, the last used; leaf 5 after it
    // stays Livre.
    EXPECT_EQ(texts(document, "dbFolha"), (QStringList{"1", "2", "3", "4", "5", "AB-7"}));
    EXPECT_EQ(texts(document, "dbSituacao"),
              (QStringList{"Impressa", "Inutilizada", "Pulada", "Impressa", "Livre", "Impressa"}));
    EXPECT_EQ(texts(document, "dbData"), (QStringList{"01/02/2024", "02/02/2024", "", "03/02/2024", "", "04/02/2024"}));
    // Leaf 4, printed without cents, leaves its value cell empty rather than showing 0,00.
    EXPECT_EQ(texts(document, "dbValor"), (QStringList{"1.234,56", "", "", "", "", "10,00"}));
    EXPECT_EQ(texts(document, "dbMotivo"), (QStringList{"", "O - Outro motivo: Rasgada ao destacar", "", "", "", ""}));
    EXPECT_EQ(texts(document, "dbResponsavel"), (QStringList{"", "TESOURARIA em 02/02/2024 09:05", "", "", "", ""}));
    // The book's counts under it, the whole report's at the end.
    EXPECT_EQ(texts(document, "sumTalaoImpressa"), (QStringList{"2", "1"}));
    // Each list holds book 12 and then the outside group; nothing in the outside group is skipped,
    // hence 0.
    EXPECT_EQ(texts(document, "sumTalaoPulada"), (QStringList{"1", "0"}));
    EXPECT_EQ(texts(document, "sumTalaoValor"), (QStringList{"1.234,56", "10,00"}));
    // The value total adds the two printed amounts, 123456 + 1000 = 124456 cents, shown as
    // 1.244,56; Excluída is 0 since no cheque here is deleted.
    const std::pair<const char *, const char *> totals[] = {
        {"sumTotalImpressa", "3"}, {"sumTotalInutilizada", "1"}, {"sumTotalExcluida", "0"}, {"sumTotalLivre", "1"},
        {"sumTotalPulada", "1"},   {"sumTotalFora", "1"},        {"sumTotalValor", "1.244,56"},
    };
    // The name is streamed into the failure message so a wrong total says which one it is.
    for (const auto &[name, value] : totals)
        EXPECT_EQ(texts(document, QString::fromLatin1(name)), QStringList{QString::fromLatin1(value)}) << name;
}

TEST(LeafReport, CoverageNamesTheBookOrThePeriod)
{
    const LeafReport::Account account{QStringLiteral("237"), QStringLiteral("4567"), QStringLiteral("9876-0")};
    // Book 3 with leaves 201 to 250 lets the book scope print its range; its receipt date is left
    // empty.
    const QList<LeafStates::Book> books{{3, 201, 250, {}}};
    // A Scope is book id, start and end: a book id names that book from the list, both dates give
    // Período de ... até ..., and a start alone drops the até part.
    const std::pair<LeafStates::Scope, const char *> cases[] = {
        {{3, {}, {}}, "Banco 237   Agência 4567   Conta 9876-0   Talão 3: folhas 201 a 250"},
        {{{}, QDate(2024, 2, 1), QDate(2024, 2, 29)}, "Banco 237   Agência 4567   Conta 9876-0   Período de 01/02/2024 até 29/02/2024"},
        {{{}, QDate(2024, 2, 1), {}}, "Banco 237   Agência 4567   Conta 9876-0   Período de 01/02/2024"},
    };
    for (const auto &[scope, expected] : cases)
        EXPECT_EQ(LeafReport::coverage(account, scope, books), QString::fromUtf8(expected));
}

TEST(LeafReport, SpreadsheetKeepsCodesAndTextsSafe)
{
    const Sample sample;
    // csv yields bytes whose first three are dropped before decoding; the rows are then split on
    // CRLF.
    const QStringList lines = QString::fromUtf8(LeafReport::csv(sample.lines(), sample.books).mid(3)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], "Talão;Folha;Situação;Data;Valor;Favorecido;Documento;Motivo;Responsável");
    // Leaf numbers go out as a quoted ="1" formula with the inner quotes doubled, and amounts use
    // a decimal comma with no thousands dot.
    EXPECT_EQ(lines[1], "Talão 12: folhas 1 a 5, recebido em 02/01/2024;\"=\"\"1\"\"\";Impressa;01/02/2024;1234,56;"
                        "MARIA DAS DORES;REF. ORD. PAG.: 61;;");
    EXPECT_EQ(lines[2], "Talão 12: folhas 1 a 5, recebido em 02/01/2024;\"=\"\"2\"\"\";Inutilizada;02/02/2024;;;;"
                        "O - Outro motivo: Rasgada ao destacar;TESOURARIA em 02/02/2024 09:05");
    // A payee that begins with = gets a leading apostrophe; indices 3 and 5, the skipped and free
    // leaves, are not checked.
    EXPECT_EQ(lines[4], "Talão 12: folhas 1 a 5, recebido em 02/01/2024;\"=\"\"4\"\"\";Impressa;03/02/2024;;'=SOMA(A1);;;");
    // This payee holds the separator, so it is wrapped in quotes.
    EXPECT_EQ(lines[6], "Cheques fora dos talões;\"=\"\"AB-7\"\"\";Impressa;04/02/2024;10,00;\"JOSÉ; FILHO\";;;");
    // The summary table starts at index 8, after the six leaf rows and the line at index 7 that
    // sits between them.
    EXPECT_EQ(lines.mid(8, 8), (QStringList{"Situação;Folhas", "Impressa;3", "Inutilizada;1", "Excluída;0", "Livre;1",
                                            "Pulada;1", "Fora dos talões;1", "Valor impresso;1244,56"}));
}

} // namespace
} // namespace kivo
