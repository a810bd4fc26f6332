/*
 * Drives the cheque issuing screen TImpCheque through IssuingFixture. Each test sets station
 * values or database rows, opens the screen (sometimes with a mode and a key as arguments), then
 * clicks, types and leaves fields. It then checks the fields, labels, focus, prompts, errors and
 * rendered preview page that result. whenDialog installs a handler that answers a modal dialog,
 * and dialogSeen is then checked to confirm the dialog appeared. One test checks the row colouring
 * of RowColourDelegate on its own, without a screen.
 */
#include "IssuingFixture.h"
#include "report/TextFitting.h"

#include "ChequePreviewView.h"
#include "LookupGrid.h"
#include "RowColourDelegate.h"
#include "TFListConta.h"

#include <QPushButton>
#include <QStyle>
#include <QTableView>

namespace kivo::test {
namespace {

// Screen tests that need a cheque already filled in; the helper returns the open screen by
// reference so each test acts on that same instance.
class IssuingScreen : public IssuingFixture {
protected:
    // The screen on a Bematech station with a cheque of 1.234,56 dated 15/03/2024 on bank 001.
    TImpCheque &openWithACheque(const QString &payee)
    {
        // The station value is set before open(), because the screen reads station values when it
        // opens, as the mode test below relies on.
        station(QStringLiteral("ImpPadrao"), QStringLiteral("Bematech"));
        TImpCheque &s = open();
        // setText runs no leave handlers; only updates driven by text changes, such as the
        // preview, follow these assignments.
        s.edBanco->setText("001");
        s.edValorCH->setText("1.234,56");
        s.edFavorecido->setText(payee);
        s.EdtData->setText("15/03/2024");
        return s;
    }
};

TEST_F(IssuingScreen, OpensInTheModeTheStationKeeps)
{
    // With Emp_OP at "3" the screen opens in transfer mode, with focus in edTransf and the copy
    // tab hidden.
    station(QStringLiteral("Emp_OP"), QStringLiteral("3"));
    TImpCheque &s = open();
    EXPECT_EQ(s.windowTitle(), "Impressão de Cheques");
    EXPECT_TRUE(s.transCheque->isChecked());
    EXPECT_FALSE(s.empcheck->isChecked());
    EXPECT_TRUE(s.grupoTransferencia->isVisible());
    EXPECT_FALSE(s.grupoEmpenho->isVisible());
    EXPECT_EQ(focusName(), "edTransf");
    EXPECT_EQ(s.edCidade->text(), "SÃO TESTE");
    EXPECT_FALSE(s.PageControl1->isTabVisible(s.PageControl1->indexOf(s.TabCopia)));
}

TEST_F(IssuingScreen, ModeSwitchShowsItsGroupAndKeepsTheCheque)
{
    TImpCheque &s = open();
    s.edFavorecido->setText("JOSÉ");
    s.lblCFPRO->setText("04.122");
    s.lblContaR->setText("1234-5");
    // Switching to revenue mode clears lblContaR but keeps lblCFPRO. Switching on to order mode
    // clears lblCFPRO too, while the payee survives both switches.
    click(s.recCheque);
    EXPECT_TRUE(s.grupoReceita->isVisible());
    EXPECT_FALSE(s.grupoEmpenho->isVisible());
    EXPECT_EQ(s.lblContaR->text(), "");
    EXPECT_EQ(s.lblCFPRO->text(), "04.122");
    click(s.ordemcheck);
    EXPECT_TRUE(s.grupoOrdem->isVisible());
    EXPECT_EQ(s.lblCFPRO->text(), "");
    EXPECT_EQ(s.edFavorecido->text(), "JOSÉ");
}

TEST_F(IssuingScreen, BaixaListsTheOrdersChequeLinesAndLoadsTheFirst)
{
    // The key is passed with surrounding spaces and still finds its lines, yet edOrdem then shows
    // 51, not the key itself.
    TImpCheque &s = open({"BAIXA", " 501 "});
    EXPECT_TRUE(s.ordemcheck->isChecked());
    EXPECT_TRUE(s.gbBaixa->isVisible());
    EXPECT_EQ(s.GridCheqord->model()->rowCount(), 2); // the 'DESCON' line is not listed
    EXPECT_EQ(focusName(), "GridCheqord");
    // The fields below come from the first listed line, loaded without any click.
    EXPECT_EQ(s.edOrdem->text(), "51");
    EXPECT_EQ(s.edCheque->text(), "850001");
    EXPECT_EQ(s.edConta->text(), "1234-5");
    EXPECT_EQ(s.edBanco->text(), "001");
    EXPECT_EQ(s.edAgencia->text(), "0123-4");
    EXPECT_EQ(s.edValorCH->text(), "1.000,00");
    EXPECT_EQ(s.EdtData->text(), "15/03/2024");
    EXPECT_EQ(s.edFavorecido->text(), "PEÇAS ÁGUIA LTDA");
    EXPECT_EQ(s.lblVadem->text(), "1.500,00");
    EXPECT_EQ(s.lblBaixaCheque->text(), "850001");

    const QModelIndex second = s.GridCheqord->model()->index(1, 0);
    // Clicking the second row's centre loads that line over the first, including its account in
    // lblBaixaConta.
    QTest::mouseClick(s.GridCheqord->viewport(), Qt::LeftButton, {}, s.GridCheqord->visualRect(second).center());
    EXPECT_EQ(s.edCheque->text(), "000321");
    EXPECT_EQ(s.edValorCH->text(), "400,00");
    EXPECT_EQ(s.edBanco->text(), "237");
    EXPECT_EQ(s.lblBaixaConta->text(), "9876-0");
}

TEST(OrderLinesGrid, RowsAlternateAndTheChosenOneStandsOut)
{
    // Arguments are the even-row colour, the odd-row colour and the marked-row colour. Example:
    // row 0 gets the first, row 1 the second, row 2 the first again, and row 1 marked gets the
    // third whatever its parity.
    const RowColourDelegate colours(QColor(239, 239, 230), QColor(247, 247, 239), QColor(247, 222, 156));
    const struct {
        int row;
        bool marked;
        QColor expected;
    } cases[] = {{0, false, QColor(239, 239, 230)}, // record 1
                 {1, false, QColor(247, 247, 239)},
                 {2, false, QColor(239, 239, 230)},
                 {1, true, QColor(247, 222, 156)}};
    for (const auto &c : cases)
        EXPECT_EQ(colours.background(c.row, c.marked), c.expected) << c.row;
}

TEST_F(IssuingScreen, TheAccountListFillsAccountAgencyAndBank)
{
    TImpCheque &s = open();
    s.edBanco->setText("237");
    QStringList listed;
    // The handler records the CONTA of every visible row, then accepts, so the current row is the
    // one taken.
    whenDialog<TFListConta>([&listed](TFListConta &d) {
        for (const QVariantMap &row : d.grid->visibleRows())
            listed << row.value("CONTA").toString();
        d.accept();
    });
    // The list is limited to the bank already typed (237), so only 9876-0 appears. Accepting it
    // fills account, agency and bank name, and moves focus to edCheque.
    click(s.SpeedButton2);
    settle();
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(listed, QStringList{"9876-0"}); // the accounts of the typed bank
    EXPECT_EQ(s.edConta->text(), "9876-0");
    EXPECT_EQ(s.edAgencia->text(), "4567");
    EXPECT_EQ(s.lblBanco->text(), "PLANALTO");
    EXPECT_EQ(focusName(), "edCheque");
}

TEST_F(IssuingScreen, LockedFieldsCannotBeEditedButLoadsStillFillThem)
{
    // The setting is stored padded with spaces and still turns the lock on.
    execute("UPDATE CONFIG_KIVO SET VALOR = ' S ' WHERE MODULO = 'CHEQUE' AND PARAMETRO = 'BLOQUEAR'");
    TImpCheque &s = open({"TRANSF", "301"});
    // The bank stays editable, and the TRANSF load still writes into the disabled fields.
    for (QLineEdit *field : {s.edValorCH, s.edFavorecido, s.edCidade, s.edConta, s.edAgencia, s.edReceita})
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
    EXPECT_TRUE(s.edBanco->isEnabled());
    EXPECT_EQ(s.edValorCH->text(), "2.500,00");
    EXPECT_EQ(s.edConta->text(), "1234-5");
}

TEST_F(IssuingScreen, ValueFieldTakesDigitsAndCommaAndFormatsOnLeaving)
{
    TImpCheque &s = open();
    const struct {
        const char *typed;
        const char *shown;
    } cases[] = {{"1234,5", "1.234,50"}, {"12a.-3,4x", "123,40"}, {"0,1", "0,10"}, {"1234567,891", "1.234.567,89"}};
    for (const auto &c : cases) {
        s.edValorCH->clear();
        typeAndLeave(s.edValorCH, QString::fromUtf8(c.typed), s.edFavorecido);
        EXPECT_EQ(s.edValorCH->text(), QString::fromUtf8(c.shown)) << c.typed;
        // keyPreview stays on after a valid value; the invalid-value test below expects it off.
        EXPECT_TRUE(s.keyPreview);
    }
    // A value that is already formatted, dots included, is left unchanged on leaving.
    s.edValorCH->setText("1.234,56");
    s.edValorCH->setFocus();
    leaveTo(s.edFavorecido);
    EXPECT_EQ(s.edValorCH->text(), "1.234,56");
}

TEST_F(IssuingScreen, AValueThatIsNoNumberStaysAsTypedAndKeepsTheFocus)
{
    TImpCheque &s = open();
    s.edValorCH->setFocus();
    settle();
    // Only commas, so no number: the text is kept, one error is raised, focus returns to the field
    // and keyPreview turns off.
    s.edValorCH->setText(",,");
    leaveTo(s.edFavorecido);
    settle();
    EXPECT_EQ(s.edValorCH->text(), ",,");
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(focusName(), "edValorCH");
    EXPECT_FALSE(s.keyPreview);
}

TEST_F(IssuingScreen, AValueBeyondWhatCanBePrintedIsRefusedOnLeavingAndShownWhole)
{
    const struct {
        const char *printer;
        const char *typed;
        const char *shown;
        const char *refusalNames; // empty: accepted
    } cases[] = {
        {"ckBematech", "999999999999,99", "999.999.999.999,99", ""},
        {"ckBematech", "1000000000000", "1.000.000.000.000,00", "999.999.999.999,99"},
        {"ckLaser", "999999999999999,99", "999.999.999.999.999,99", "extenso"},
        // Within the words, a printer's own limit is the print's to tell.
        {"RBPerto_Chek", "21474836,48", "21.474.836,48", ""},
    };
    // Each case opens a fresh screen, chooses its printer, and clears earlier prompts so only this
    // case's refusal is counted.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.printer) + " " + c.typed);
        TImpCheque &s = open();
        click(control<QRadioButton>(c.printer));
        prompt.clear();
        typeAndLeave(s.edValorCH, QString::fromUtf8(c.typed), s.edFavorecido);
        settle();
        const QString shown = QString::fromUtf8(c.shown);
        EXPECT_EQ(s.edValorCH->text(), shown);
        // Every digit in sight, not only the last ones: the text fits inside the frame and the
        // edit's own margins (two pixels a side) with the caret.
        const int frame = s.edValorCH->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, s.edValorCH);
        // The usable width is the edit's width less both frames, two pixels of margin per side and
        // one for the caret. Example: width 200 with frame 2 leaves 200-4-4-1 = 191 pixels for the
        // text.
        EXPECT_GE(s.edValorCH->width() - 2 * frame - 2 * 2 - 1, s.edValorCH->fontMetrics().horizontalAdvance(shown));
        if (*c.refusalNames == 0) {
            EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join("|").toStdString();
            EXPECT_EQ(focusName(), "edFavorecido");
            continue;
        }
        ASSERT_EQ(prompt.shown().size(), 1) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(prompt.shown()[0].message.caption, "Atenção");
        EXPECT_TRUE(prompt.texts()[0].contains(shown)) << prompt.texts()[0].toStdString();
        EXPECT_TRUE(prompt.texts()[0].contains(QString::fromUtf8(c.refusalNames))) << prompt.texts()[0].toStdString();
        EXPECT_EQ(focusName(), "edValorCH") << "the amount is corrected before going on";
    }
    // Refusals come as prompts; none of the cases may raise an error.
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(IssuingScreen, EnterInTheValueGoesToThePrintButtonOrTheAccount)
{
    TImpCheque &s = open();
    s.edValorCH->setText("10,00");
    // Enter in the value goes to the print button unless chequeDataSetting is "S", in which case
    // it goes to the account.
    pressEnter(s.edValorCH);
    EXPECT_EQ(focusName(), "BitImpressao");
    s.chequeDataSetting = "S";
    pressEnter(s.edValorCH);
    EXPECT_EQ(focusName(), "edConta");
}

TEST_F(IssuingScreen, LeavingTheAgencyRefreshesTheBankName)
{
    TImpCheque &s = open();
    s.edBanco->setText("237");
    // Leaving the agency looks the bank name up from the bank typed, so bank 237 shows PLANALTO.
    typeAndLeave(s.edAgencia, "4567", s.edConta);
    EXPECT_EQ(s.lblBanco->text(), "PLANALTO");
    s.edBanco->setText("104");
    s.edAgencia->setFocus();
    leaveTo(s.edConta);
    EXPECT_EQ(s.lblBanco->text(), ""); // a bank without a layout
}

TEST_F(IssuingScreen, AnAccountOfTheRegisterFillsAgencyAndBank)
{
    TImpCheque &s = open();
    // An account found in the register fills its agency, bank and bank name on leaving.
    typeAndLeave(s.edConta, "9876-0", s.edCheque);
    EXPECT_EQ(s.edAgencia->text(), "4567");
    EXPECT_EQ(s.edBanco->text(), "237");
    EXPECT_EQ(s.lblBanco->text(), "PLANALTO");

    // An account without a bank keeps the bank; an unknown or hostile one changes nothing.
    typeAndLeave(s.edConta, "8888-8", s.edCheque);
    EXPECT_EQ(s.edBanco->text(), "237");
    EXPECT_EQ(s.edAgencia->text(), "");
    // Each text, quotes, wildcard and semicolon included, stays in the field as typed, finds no
    // account, leaves the bank as it was, and raises neither prompt nor error.
    for (const char *typed : {"0000-0", "1234-5' OR '1'='1", "%", "x;--"}) {
        typeAndLeave(s.edConta, QString::fromUtf8(typed), s.edCheque);
        EXPECT_EQ(s.edConta->text(), QString::fromUtf8(typed));
        EXPECT_EQ(s.edBanco->text(), "237");
    }
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(IssuingScreen, HistoryCountsItsLines)
{
    TImpCheque &s = open();
    // A fresh screen shows 1. Three lines ending in a newline count 3, and clearing the history
    // counts 0.
    EXPECT_EQ(s.lblLinha->text(), "Total de Linhas 1");
    s.Memo1->setPlainText("A\nB\nC\n");
    EXPECT_EQ(s.lblLinha->text(), "Total de Linhas 3");
    s.Memo1->clear();
    EXPECT_EQ(s.lblLinha->text(), "Total de Linhas 0");
}

TEST_F(IssuingScreen, EnterMovesOnAndEscapeClosesAndKeepsTheChoice)
{
    station(QStringLiteral("ImpPadrao"), QStringLiteral("Laser"));
    TImpCheque &s = open();
    pressEnter(s.edFavorecido);
    EXPECT_EQ(focusName(), "edCidade");
    // Slip is chosen before Escape, and closing stores that choice as the station's ImpPadrao.
    click(s.ckSlip);
    QTest::keyClick(s.edCidade, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(stationValue("ImpPadrao"), "Slip");
}

TEST_F(IssuingScreen, NoQueueItemMarkedOnlyForAShownQueueWithoutMarks)
{
    TImpCheque &s = open();
    EXPECT_FALSE(s.NoQueueItemMarked()); // queue hidden
    // A three-row queue of N, S, N built from RDB$DATABASE, so the rows need no table of their
    // own.
    s.cdsOrdPag.setSql("SELECT CAST(ITEM AS VARCHAR(2)) AS ITEM FROM (SELECT 'N' AS ITEM FROM RDB$DATABASE "
                       "UNION ALL SELECT 'S' FROM RDB$DATABASE UNION ALL SELECT 'N' FROM RDB$DATABASE)");
    dm.open(s.cdsOrdPag);
    s.grupoListaOrdem->show();
    EXPECT_FALSE(s.NoQueueItemMarked());
    // The call moves the cursor to the first 'S' row as well as returning false; a queue of a
    // single 'N' row returns true.
    EXPECT_EQ(s.cdsOrdPag.currentRow(), 1); // on the first marked row
    s.cdsOrdPag.setSql("SELECT 'N' AS ITEM FROM RDB$DATABASE");
    dm.open(s.cdsOrdPag);
    EXPECT_TRUE(s.NoQueueItemMarked());
}

TEST_F(IssuingScreen, PreviewShowsTheChequeAtTheBanksPlacesAndWarnsOfWordsThePrinterCannotCarry)
{
    TImpCheque &s = openWithACheque("JOSÉ DA CONCEIÇÃO");
    const RenderedPage &page = s.imgPreview->document().pages.first();
    ASSERT_NE(page.find("ppValor"), nullptr);
    EXPECT_EQ(page.find("ppValor")->text, "(1.234,56)");
    // The payee and the month are printed without accents or cedilla.
    EXPECT_EQ(page.find("ppNome")->text, "JOSE DA CONCEICAO");
    EXPECT_EQ(page.find("ppMes")->text, "MARCO");
    EXPECT_DOUBLE_EQ(page.find("ppNome")->rect.top(), 23); // TOP3 of bank 001
    EXPECT_FALSE(s.lblAvisoExtenso->isVisible());

    // Words the chosen printer cannot carry whole are told; the page printer holds them.
    s.edValorCH->setText("777.777.777,77");
    // Setting a value too long for the Bematech's two lines of words shows the warning, with the
    // line capacities in the text.
    EXPECT_TRUE(s.lblAvisoExtenso->isVisible());
    EXPECT_TRUE(s.lblAvisoExtenso->text().startsWith(
        "Atenção: o valor por extenso de R$ 777.777.777,77 não cabe inteiro nas duas linhas em que a impressora "
        "Bematech DP20 o escreve (54 e 60 letras)"))
        << s.lblAvisoExtenso->text().toStdString();

    click(s.ckLaser);
    // On the laser printer the page report is used, turned 90 degrees, and the warning goes away.
    EXPECT_EQ(s.imgPreview->document().page.size(), QSizeF(76, 176)); // the page report, turned
    EXPECT_EQ(s.imgPreview->document().pages.first().find("ppValor")->rotation, 90);
    EXPECT_FALSE(s.lblAvisoExtenso->isVisible());
}

// The payee is kept to the 80 characters the register keeps; the city prints whole at its
// design size; a field that the bank's layout cannot hold, even at the smallest legible
// size, is named beside the preview.
TEST_F(IssuingScreen, PreviewKeepsTextsLegibleAndNamesAFieldThatWouldBeCut)
{
    TImpCheque &s = openWithACheque({});
    s.edCidade->setText("SÃO JOAQUIM DO IRAPEMA");
    // Three hundred characters are typed, but the field keeps 80.
    QTest::keyClicks(s.edFavorecido, QStringLiteral("SECRETARIA MUNICIPAL DE OBRAS ").repeated(10));
    EXPECT_EQ(s.edFavorecido->text().size(), 80);

    const RenderedPage &page = s.imgPreview->document().pages.first();
    // The city is printed without accents at point size 12, while the payee may shrink, but not
    // below the smallest legible size.
    EXPECT_EQ(page.find("ppCidade")->text, "SAO JOAQUIM DO IRAPEMA");
    EXPECT_EQ(page.find("ppCidade")->font.pointSize, 12);
    EXPECT_GE(page.find("ppNome")->font.pointSize, TextFitting::smallestLegiblePointSize);
    EXPECT_FALSE(s.lblAvisoExtenso->isVisible());

    // The screen keeps the layouts it has read: a new screen sees the changed one.
    // Only the printers that print this page are warned of: the Bematech lays out its own.
    execute(QStringLiteral("UPDATE LAYOUT_CHEQUE SET LEFT3 = 150, TOP4 = 23, LEFT4 = 30 WHERE BANCO = '001'"));
    TImpCheque &again =
        openWithACheque("CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE DO RIBEIRA E LITORAL SUL - CONSAUDE/SP");
    // The changed layout is read by the new screen. The Bematech still shows no warning; the
    // matrix printer with the layout print names the cut field.
    EXPECT_FALSE(again.lblAvisoExtenso->isVisible());
    click(again.ckMatricial);
    click(again.cheqLayout);
    EXPECT_TRUE(again.lblAvisoExtenso->isVisible());
    EXPECT_TRUE(again.lblAvisoExtenso->text().endsWith("impresso cortado: Favorecido."))
        << again.lblAvisoExtenso->text().toStdString();
}

} // namespace
} // namespace kivo::test
