/*
 * Checks the printed output of the cheque register screen: the landscape list grouped by bank or
 * by bank and account, the portrait copy with one block per cheque, the rows handed to both
 * reports, the refusal to print before a search, and the template hooks. Each test drives the
 * screen through the fixture's typing, choosing, search and trigger helpers. It then reads the
 * newest file in the sink as text, as positioned words or as page info. Report text is compared
 * after its whitespace is collapsed, so expected lines hold single spaces wherever the PDF breaks
 * or spaces words.
 */
#include "PdfText.h"
#include "RegisterScreenFixture.h"
#include "ChequeListReports.h"
#include "TFRelatorio.h"
#include "firebird/Numeric.h"
#include "report/Report.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimer>

namespace kivo::test {
namespace {

// Adds PDF readers over the register fixture; every expected cheque list below is drawn from the
// eight fixture cheques.
class RegisterReports : public RegisterScreenFixture {
protected:
    // "Total por Conta 4.450,50"... in the order printed.
    QStringList totalsOf(const QString &text) const
    {
        // Group 1 is the band kind and group 2 the amount as printed (digits, dots, commas and a
        // minus sign), so "Total por Banco 4.275,25" yields "Banco 4.275,25".
        static const QRegularExpression total(QStringLiteral("Total por (Conta|Banco)\\s+([-\\d.,]+)"));
        QStringList out;
        for (auto it = total.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            out << match.captured(1) + QLatin1Char(' ') + match.captured(2);
        }
        return out;
    }

    // Collapses each run of whitespace to one space, so a phrase still matches across the line
    // breaks and column gaps of the extracted text.
    static QString simplified(const QString &text) { return text.simplified(); }

    // The cheque numbers of the fixture in the order the words come in the file.
    QStringList chequesIn(const QString &pdf) const
    {
        QStringList out;
        // Any other word, such as an amount or an agency, is dropped, so the result only tells in
        // what order the cheques were drawn.
        for (const PdfWord &word : readPdfWords(pdf))
            if (QStringList{"440101", "440102", "440103", "440104", "440105", "440106", "850001", "000777"}.contains(word.text))
                out << word.text;
        return out;
    }
};

TEST_F(RegisterReports, ListIsGroupedByBankWithItsTotalsAndTheFilterInTheHeader)
{
    // Only the recording period is filled, so the header reports it as "Periodo de ... até ...".
    typeDate(QStringLiteral("EvDateEdit1"), QStringLiteral("01/03/2024"));
    typeDate(QStringLiteral("EvDateEdit2"), QStringLiteral("31/03/2024"));
    search();
    trigger(QStringLiteral("ImprimirnaImpressoraSelecionada1"));

    const QString text = lastReportText();
    const QString flat = simplified(text);
    EXPECT_TRUE(flat.contains(QStringLiteral("PREFEITURA DE SÃO TESTE"))) << text.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("Relação de Cheques Impressos")));
    EXPECT_TRUE(flat.contains(QStringLiteral("Periodo de 01/03/2024 até 31/03/2024")));
    EXPECT_TRUE(flat.contains(QStringLiteral("Banco: 001 BANCO ATLÂNTICO S.A.")));
    EXPECT_TRUE(flat.contains(QStringLiteral("Banco: 237 BANCO PLANALTO S.A.")));
    EXPECT_TRUE(flat.contains(QStringLiteral("Data Cheque Agencia Conta Valor Favorecido Impressora")));
    EXPECT_TRUE(flat.contains(QStringLiteral("15/03/2024 850001 0123-4 1234-5 1.000,00 PECAS AGUIA LTDA LASER/JATO TINTA")));
    EXPECT_TRUE(flat.contains(QStringLiteral("Korvane S/C Ltda. Software")));
    // The code 104 is printed followed directly by the next column title.
    EXPECT_TRUE(flat.contains(QStringLiteral("Banco: 104 Data")))
        << "a bank the register of banks does not hold has its code and no name";
    // One total per bank in March: 001 is 75,25 + 1.000,00 + 3.200,00 = 4.275,25, 104 is 10,00,
    // and 237 is 999,99 + 1.000,00 = 1.999,99.
    EXPECT_EQ(totalsOf(text), (QStringList{"Banco 4.275,25", "Banco 10,00", "Banco 1.999,99"}));
    // The cheques in the PDF follow the on-screen list filtered to March.
    EXPECT_EQ(chequesIn(sink.files().last()), (QStringList{"440102", "850001", "440103", "440105", "440106", "000777"}));
    const PdfInfo info = readPdfInfo(sink.files().last());
    // The list page is A4 landscape, 297 by 210 mm.
    EXPECT_NEAR(info.pageSize.width(), 297, 1);
    EXPECT_NEAR(info.pageSize.height(), 210, 1);
}

TEST_F(RegisterReports, TheHeaderSaysWhatTheSearchWasAndNeverShowsAnEmptyDate)
{
    // kind is the index of the search-kind radio, with -1 leaving it unchosen; line is what must
    // follow the title in the header.
    struct Case {
        QString chequeFrom, chequeTo;
        int kind;
        QString text;
        QString line;
    };
    const Case cases[] = {
        {{}, {}, 0, "1234-5", "CONTA: 1234-5"},
        {{}, {}, 1, "237", "BANCO: 237"},
        {{}, {}, 2, "MATRICIAL", "IMPRESSORA: MATRICIAL"},
        {{}, {}, 3, "440102", "CHEQUE: 440102"},
        {"01/03/2024", "31/03/2024", -1, {}, "Data no cheque de 01/03/2024 até 31/03/2024"},
        {"01/03/2024", "31/03/2024", 3, "000777", "Data no cheque de 01/03/2024 até 31/03/2024 CHEQUE: 000777"},
        {{}, {}, -1, {}, "Todos os cheques impressos"},
    };
    // No case fills the recording period, so no header may contain "Periodo", and "/ /" would be
    // an empty date printed as bare separators.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // A new screen per case keeps the dates and kind of the previous case from leaking in.
        screen = std::make_unique<TfrmChequeRel>(context, dm, *reports);
        if (!c.chequeFrom.isEmpty()) {
            typeDate(QStringLiteral("evDatDataNoChDe"), c.chequeFrom);
            typeDate(QStringLiteral("evDatDataNoChAte"), c.chequeTo);
        }
        if (c.kind >= 0) {
            choose(QStringLiteral("RGLocaliza"), c.kind);
            typeText(QStringLiteral("MkEdtLocaliza"), c.text);
        }
        search();
        trigger(QStringLiteral("ImprimirnaImpressoraSelecionada1"));
        const QString flat = simplified(lastReportText());
        EXPECT_TRUE(flat.contains(QStringLiteral("Relação de Cheques Impressos ") + c.line)) << flat.toStdString();
        EXPECT_FALSE(flat.contains(QStringLiteral("Periodo"))) << "no recording period was searched";
        EXPECT_FALSE(flat.contains(QStringLiteral("/ /")));
    }
}

TEST_F(RegisterReports, ByBankAndAccountOrderedByValueShowsAccountSubtotals)
{
    // Grouping 1 is bank and account, and order 3 sorts by value inside each account, so account
    // 1234-5 lists 250,50, 1.000,00 and 3.200,00 before 440102 of the other 001 account.
    choose(QStringLiteral("rbAgrupar"), 1);
    choose(QStringLiteral("RadioOrdem"), 3);
    search();
    EXPECT_EQ(cheques(), (QStringList{"440101", "850001", "440103", "440102", "440105", "440104", "440106", "000777"}));
    trigger(QStringLiteral("ImprimirnaImpressoraSelecionada1"));

    const QString text = lastReportText();
    // Account subtotals come before their bank total: 250,50 + 1.000,00 + 3.200,00 = 4.450,50,
    // plus 75,25, makes 4.525,75 for bank 001.
    EXPECT_EQ(totalsOf(text), (QStringList{"Conta 4.450,50", "Conta 75,25", "Banco 4.525,75", "Conta 10,00",
                                           "Banco 10,00", "Conta 2.049,99", "Banco 2.049,99"}));
    EXPECT_TRUE(simplified(text).contains(QStringLiteral("Agencia: 0123-4 Conta: 5555-1")));
    // The PDF must keep exactly the grid's order.
    EXPECT_EQ(chequesIn(sink.files().last()), cheques());

    // Back to "por Banco": the account bands are left out again.
    choose(QStringLiteral("rbAgrupar"), 0);
    search();
    trigger(QStringLiteral("ImprimirnaImpressoraSelecionada1"));
    EXPECT_EQ(totalsOf(lastReportText()), (QStringList{"Banco 4.525,75", "Banco 10,00", "Banco 2.049,99"}));
}

TEST_F(RegisterReports, CopiesPrintOneBlockPerListedChequeInListOrder)
{
    search();
    // With no filter set, the copy takes every listed cheque.
    trigger(QStringLiteral("ImprimirnaLaserJatodeTinta1"));

    const QString pdf = sink.files().last();
    EXPECT_EQ(chequesIn(pdf), allListed);
    // Eight listed cheques at four blocks a page give two pages; 4 × 69.586 = 278.344 mm fits in
    // the 297 mm height.
    const PdfInfo info = readPdfInfo(pdf);
    EXPECT_EQ(info.pages, 2); // four blocks of 69.586 mm to an A4 page
    EXPECT_NEAR(info.pageSize.width(), 210, 1);

    // Each copy block prints one "Cheque:" label, so the tops of the labels on the first page
    // locate the four blocks.
    QList<double> blockTops;
    for (const PdfWord &word : readPdfWords(pdf))
        if (word.page == 0 && word.text == QLatin1String("Cheque:"))
            blockTops << word.box.top();
    // The ASSERT stops the test here, so the index loop below never runs on a short list.
    ASSERT_EQ(blockTops.size(), 4);
    for (int i = 1; i < blockTops.size(); ++i)
        EXPECT_NEAR(blockTops[i] - blockTops[i - 1], 69.586, 0.05);
    // 6.35 margin + 3.175 + 6.085 down.
    EXPECT_NEAR(blockTops[0], 6.35 + 3.175 + 6.085, 0.3);

    const QString flat = simplified(lastReportText());
    // The 440103 block carries agency, account, number and value on one line, then the value in
    // words, the history and the budget codes.
    EXPECT_TRUE(flat.contains(QStringLiteral("Agencia: 0123-4 Conta: 1234-5 N Cheque: 440103 Valor: 3.200,00")));
    EXPECT_TRUE(flat.contains(QStringLiteral("TRES MIL E DUZENTOS REAIS")));
    EXPECT_TRUE(flat.contains(QStringLiteral("Medição da obra da escola")));
    EXPECT_TRUE(flat.contains(QStringLiteral("12.361.0004.1001.0000 4.4.90.51.00 030200")));
}

TEST_F(RegisterReports, ReportRowsCarryTheWholeRegisterRowInListOrderBeyondOneBatch)
{
    execute(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1200) DO BEGIN "
                           "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, DATA, HISTORICO) "
                           "VALUES (2000000 - :I, '237', '4567', '9876-0', 'L' || :I, :I / 100.0, DATE '2024-05-01', "
                           "'LOTE ' || :I); I = I + 1; END END"));
    search();
    const QList<QVariantMap> rows = ChequeListReports::rows(screen->CDSLocaliza, dm);
    ASSERT_EQ(rows.size(), screen->CDSLocaliza.rowCount());
    // The 8 fixture rows plus the 1200 added rows make 1208.
    ASSERT_EQ(rows.size(), 1208);
    // Each report row must carry the cheque of the same grid row, and each added row keeps its own
    // history, so "L15" pairs with "LOTE 15".
    for (int row = 0; row < rows.size(); ++row) {
        const QString cheque = screen->CDSLocaliza.value(row, screen->CDSLocaliza.columnIndex(QStringLiteral("CHEQUE"))).toString();
        ASSERT_EQ(rows[row].value(QStringLiteral("CHEQUE")).toString(), cheque) << row;
        if (cheque.startsWith(QLatin1Char('L')))
            ASSERT_EQ(rows[row].value(QStringLiteral("HISTORICO")).toString(), QStringLiteral("LOTE ") + cheque.mid(1));
    }
    // Row 0 is 440101. Its 250,50 is spelled out, its bank is named from the register of banks,
    // and its value is a Numeric of 25050 cents.
    EXPECT_EQ(rows[0].value(QStringLiteral("EXTENSO_LINHA1")).toString(),
              QStringLiteral("DUZENTOS E CINQUENTA REAIS E CINQUENTA CENTAVOS"));
    EXPECT_EQ(rows[0].value(QStringLiteral("NOME")).toString(), QStringLiteral("BANCO ATLÂNTICO S.A."));
    EXPECT_EQ(rows[0].value(QStringLiteral("VALOR")).value<Numeric>().cents(), 25050);
}

TEST_F(RegisterReports, NothingPrintsBeforeASearch)
{
    // Both print actions are tried with no search done.
    trigger(QStringLiteral("ImprimirnaImpressoraSelecionada1"));
    trigger(QStringLiteral("ImprimirnaLaserJatodeTinta1"));
    EXPECT_TRUE(sink.files().isEmpty());
    // Each action shows one information prompt, and no file reaches the sink.
    ASSERT_EQ(prompt.shown().size(), 2);
    for (const auto &shown : prompt.shown()) {
        EXPECT_EQ(shown.message.caption, QStringLiteral("ATENÇÃO"));
        EXPECT_EQ(shown.message.text, QStringLiteral("É Necessário Fazer uma Pequisa Antes de Imprimir "));
        EXPECT_EQ(shown.message.icon, PromptIcon::Information);
    }
}

TEST_F(RegisterReports, ATemplateFileDroppedInTheInstallationBecomesTheListsDefault)
{
    // Edits the list's current design and saves it under the list template's file name in the RTM
    // folder, before the screen is shown.
    ReportTemplate design = screen->RelLista->design();
    design.element(QStringLiteral("lblTitulo"))->text = QStringLiteral("Cheques da Tesouraria");
    design.saveToFile(folder(QStringLiteral("RTM")) + TfrmChequeRel::listTemplateFile);

    // Showing the screen picks the file up. It is stored in RB_RELATORIOS as the default ('S') for
    // FRMCHEQUEREL/RELLISTA, and a file with the _IMPORTADO_ prefix exists afterwards.
    screen->show();
    const auto stored = scalar(QStringLiteral("SELECT NOME || '/' || PADRAO FROM RB_RELATORIOS WHERE "
                                              "FORMULARIO = 'FRMCHEQUEREL' AND COMPONENTE = 'RELLISTA'"));
    EXPECT_EQ(stored.toString(), QStringLiteral("CHEQYES_REL_IMPRESSOS.RTM/S"));
    EXPECT_TRUE(QFile::exists(folder(QStringLiteral("RTM")) + QStringLiteral("_IMPORTADO_CHEQYES_REL_IMPRESSOS.RTM")));

    search();
    trigger(QStringLiteral("ImprimirnaImpressoraSelecionada1"));
    const QString flat = simplified(lastReportText());
    // The printed list uses the edited title and still prints the same first header line.
    EXPECT_TRUE(flat.contains(QStringLiteral("Cheques da Tesouraria")));
    EXPECT_TRUE(flat.contains(QStringLiteral("PREFEITURA DE SÃO TESTE")));
}

TEST_F(RegisterReports, LayoutItemsOpenTheTemplateManagerOfEachReport)
{
    // Each layout item must open the template manager on its own report component.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("AlteraroLayoutdaImpressodoCheque1"), QStringLiteral("RelLista")},
        {QStringLiteral("AlteraroLayoutdaImpressodaCpiadoCheque1"), QStringLiteral("RelCopia")},
    };
    for (const auto &[action, report] : cases) {
        SCOPED_TRACE(action.toStdString());
        QString managed;
        // Queued before trigger, the timer fires inside the modal loop that the action starts. It
        // records the form and component, then rejects the dialog so that trigger returns; if no
        // manager is modal, managed stays empty and the expectation fails.
        QTimer::singleShot(0, [&managed] {
            if (auto *manager = qobject_cast<TFRelatorio *>(QApplication::activeModalWidget())) {
                managed = manager->FormName + QLatin1Char('/') + manager->ReportComponent.objectName();
                manager->reject();
            }
        });
        trigger(action);
        EXPECT_EQ(managed, QStringLiteral("frmChequeRel/") + report);
    }
}

} // namespace
} // namespace kivo::test
