/*
 * Tests how the issuing screen loads commitments, their parcels, payment orders, transfers and
 * refunds into the cheque's fields. The DocumentFills tests feed database-shaped rows straight to
 * the fill functions and compare the formatted labels. The fixture tests open a TImpCheque, set
 * the station's Emp_OP value to pick the document field (1 orders, 2 commitments, 3 transfers, 4
 * refunds, as the cases pair them), type a number and leave, then check labels, focus, prompts and
 * errors. A lookup dialog is answered by a handler registered with whenDialog before the typing
 * that opens it, and dialogSeen records whether one appeared.
 */
#include "IssuingFixture.h"

#include "DocumentFills.h"
#include "LookupGrid.h"
#include "TLocalizaCheq.h"
#include "TfrmlocalizaEmpenho.h"
#include "TfrmpesqTransf.h"
#include "firebird/Numeric.h"

#include <QPushButton>

namespace kivo::test {
namespace {

// Adds a helper for answering lookup dialogs and keeps the value the helper accepted, so a test
// can check after the dialog has closed which row was taken.
class DocumentLoading : public IssuingFixture {
protected:
    // Chooses the visible row whose column holds the value, then OK.
    template <typename Dialog> void choose(Dialog &dialog, const QString &column, const QString &value)
    {
        // Starts from the top and walks at most one step per visible row, stopping on the first
        // row whose column equals the value. If no row matches, the grid has moved once per row
        // and chosen records whatever the current row then holds, so the test's check on chosen
        // fails.
        dialog.grid->first();
        for (int i = 0; i < dialog.grid->visibleRowCount(); ++i) {
            if (dialog.grid->currentValue(column).toString() == value)
                break;
            dialog.grid->next();
        }
        chosen = dialog.grid->currentValue(column).toString();
        dialog.accept();
    }
    QString chosen;
};

// Expects the history to be the fixed prefix plus the purpose in capitals with accents removed. º
// and ª become "-", and a null purpose leaves only the prefix.
TEST(DocumentFillsTest, HistoryIsThePurposeWithoutAccentsInCapitals)
{
    EXPECT_EQ(DocumentFills::historyOf(QStringLiteral("Aquisição de peças")), "CHEQUE DESTINADO: AQUISICAO DE PECAS");
    EXPECT_EQ(DocumentFills::historyOf(QStringLiteral("1º lote, 2ª parcela")), "CHEQUE DESTINADO: 1- LOTE, 2- PARCELA");
    EXPECT_EQ(DocumentFills::historyOf(QVariant()), "CHEQUE DESTINADO: ");
}

// Amounts as the database gives them: exact, or null.
QVariant money(qint64 cents)
{
    // A scale of -2 makes the integer count hundredths, so money(31025) is 310.25. A test needing
    // a NULL passes QVariant() instead.
    return QVariant::fromValue(Numeric{cents, -2});
}

// The four value labels and the cheque's value, as a load writes them.
QStringList amountsOf(const FieldAssignments &f)
{
    return {f.value("lblVadem"), f.value("lblDesco"), f.value("lblAnula"), f.value("lblLiqui"), f.value("edValorCH")};
}

// Every term non-zero and apart from the others and from their sums: a term dropped,
// doubled, swapped or negated shows in the result.
TEST(DocumentFillsTest, ACommitmentsAndAParcelsNetValueSubtractsDeductionAndAnnulment)
{
    const struct {
        QVariant vadem, desco, anula;
        QStringList shown; // value, deduction, annulment, net value, cheque
    } cases[] = {
        {money(500000), money(31025), money(4750), {"5.000,00", "310,25", "47,50", "4.642,25", "4.642,25"}},
        {money(180000), money(13040), money(2135), {"1.800,00", "130,40", "21,35", "1.648,25", "1.648,25"}},
        // A parcel's NULLs count as zero.
        {money(120000), QVariant(), QVariant(), {"1.200,00", "0,00", "0,00", "1.200,00", "1.200,00"}},
    };
    // Net value is VADEM minus DESCO minus ANULA, for example 5000.00 - 310.25 - 47.50 = 4642.25.
    // A commitment copies that net value into the cheque, and its parcel leaves the cheque field
    // empty.
    for (const auto &c : cases) {
        const QVariantMap row{{"VADEM", c.vadem}, {"DESCO", c.desco}, {"ANULA", c.anula}};
        EXPECT_EQ(amountsOf(DocumentFills::commitment(row)), c.shown);
        // The lookup's parcel leaves the cheque's value to the screen, which copies the net value.
        EXPECT_EQ(amountsOf(DocumentFills::commitmentParcel(row)), c.shown.mid(0, 4) + QStringList{""});
    }
}

// Here the net value is the order's VALOR, and the gross label adds the deductions back: 2345.67 +
// 210.30 + 89.15 = 2645.12. The cheque takes the line's VACHEQUE, which is 1500.00 in the first
// case. A NULL DESCO counts as zero, so 1400.00 + 25.00 = 1425.00.
TEST(DocumentFillsTest, AnOrdersGrossValueAddsDeductionAndAnnulmentAndTheChequeIsTheLines)
{
    const struct {
        QVariant valor, desco, anula, line;
        QStringList shown; // gross value, deduction, annulment, net value, cheque
    } cases[] = {
        {money(234567), money(21030), money(8915), money(150000), {"2.645,12", "210,30", "89,15", "2.345,67", "1.500,00"}},
        {money(65432), money(1234), money(567), money(65432), {"672,33", "12,34", "5,67", "654,32", "654,32"}},
        {money(140000), QVariant(), money(2500), money(40000), {"1.425,00", "0,00", "25,00", "1.400,00", "400,00"}},
    };
    for (const auto &c : cases) {
        const QVariantMap order{{"VALOR", c.valor}, {"DESCO", c.desco}, {"ANULA", c.anula}, {"VACHEQUE", c.line}};
        EXPECT_EQ(amountsOf(DocumentFills::orderLine(order, DocumentFills::DateRule::Always, true)), c.shown);
        // The grid's line carries its value as VALOR, and it must give the same five labels as the
        // order read with that line's VACHEQUE.
        EXPECT_EQ(amountsOf(DocumentFills::gridLine({{"VALOR", c.line}}, order)), c.shown);
    }
}

TEST_F(DocumentLoading, CommitmentWithoutParcelsLoadsItsNetValueAndKeepsTheHistory)
{
    dm.MultiEntity = true; // commitment 101 of entity 2 is left out
    TImpCheque &s = open();
    // Sets a history and an account before the load: the typed history survives the load, while
    // the account is cleared.
    s.Memo1->setPlainText("CHEQUE DESTINADO: MEU TEXTO");
    s.edConta->setText("9999");
    typeAndLeave(s.edEmpenho, "101", s.de);
    EXPECT_EQ(s.lblVadem->text(), "1.500,00");
    EXPECT_EQ(s.lblDesco->text(), "100,00");
    EXPECT_EQ(s.lblLiqui->text(), "1.400,00");
    EXPECT_EQ(s.edValorCH->text(), "1.400,00");
    EXPECT_EQ(s.edFavorecido->text(), "PEÇAS ÁGUIA LTDA");
    EXPECT_EQ(s.edNomeOriginal->text(), "PEÇAS ÁGUIA LTDA");
    EXPECT_EQ(s.payeeCode, "100");
    EXPECT_EQ(s.lblEMPRESA->text(), "1");
    // The load sets the date to the fixture's today, because a commitment has no payment date of
    // its own.
    EXPECT_EQ(s.EdtData->text(), "15/03/2024"); // today
    EXPECT_EQ(s.Memo1->toPlainText(), "CHEQUE DESTINADO: MEU TEXTO");
    EXPECT_EQ(s.edConta->text(), ""); // cleared by the load
}

TEST_F(DocumentLoading, CommitmentWithParcelsOpensTheLookupAndGuardsTheNumber)
{
    TImpCheque &s = open();
    // Registered before the number is typed so that the lookup, opened on leaving the field, is
    // answered with parcel 1.
    whenDialog<TfrmlocalizaEmpenho>([this](TfrmlocalizaEmpenho &d) { choose(d, "NUMSUB", "1"); });
    typeAndLeave(s.edEmpenho, "102", s.de);
    // The lookup only counts as seen once pending events have run, so settle comes before the
    // assertion.
    settle();
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(s.edEmpenhoSub->text(), "1");
    EXPECT_EQ(s.edValorCH->text(), "1.000,00");
    EXPECT_EQ(s.Memo1->toPlainText(), "CHEQUE DESTINADO: SERVICOS DE MANUTENCAO");
    EXPECT_EQ(s.lblCFPRO->text(), "04.122.0002.2001.0000");
    EXPECT_EQ(s.edCheque->text(), "000777"); // the earlier cheque of that parcel
    EXPECT_EQ(focusName(), "edBanco");

    // Back in the number: nothing is read again until the bank field had the focus.
    dialogSeen = false;
    // A rejecting handler is in place so that any lookup opened by mistake changes nothing, while
    // dialogSeen, reset above, still records it.
    whenDialog<TfrmlocalizaEmpenho>([](TfrmlocalizaEmpenho &d) { d.reject(); });
    s.edEmpenho->setFocus();
    settle();
    leaveTo(s.de);
    // The value from the first load must remain, which shows the commitment was not read again.
    EXPECT_FALSE(dialogSeen);
    EXPECT_EQ(s.edValorCH->text(), "1.000,00");
    // Giving the bank field the focus is what lets the number be read again on a later exit.
    s.edBanco->setFocus();
    settle();
    // Left unchanged it is not read again; typed again it is.
    s.edEmpenho->setFocus();
    settle();
    leaveTo(s.de);
    settle();
    EXPECT_FALSE(dialogSeen);
    // Typing the same number "102" again counts as a change and reopens the lookup, unlike merely
    // leaving the field.
    typeAndLeave(s.edEmpenho, "102", s.de);
    settle();
    EXPECT_TRUE(dialogSeen);
}

TEST_F(DocumentLoading, AParcelGivesItsNetValueOrSaysItIsMissing)
{
    station(QStringLiteral("Emp_OP"), QStringLiteral("1")); // the focus away from the commitment
    TImpCheque &s = open();
    // The net value the lookup gave the cheque, not the parcel's gross value.
    const struct {
        const char *commitment, *parcel, *value;
    } parcels[] = {{"102", "2", "2.000,00"}, {"1202", "2", "1.648,25"}, {"1202", "1", "1.200,00"}};
    for (const auto &p : parcels) {
        s.edEmpenho->setText(QLatin1String(p.commitment));
        s.edEmpenhoSub->setText(QLatin1String(p.parcel));
        s.edEmpenhoSubExit();
        EXPECT_EQ(s.edValorCH->text(), QLatin1String(p.value)) << p.commitment << "/" << p.parcel;
    }
    // Found parcels raise no prompt at all, so the single warning checked below comes only from
    // parcel 9.
    EXPECT_TRUE(prompt.shown().isEmpty());
    s.edEmpenho->setText("102");
    s.edEmpenhoSub->setText("9");
    s.edEmpenhoSubExit();
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown().first().message.text, "O sub-empenho Nº 9 do empenho 102 não foi encontrado.");
    EXPECT_EQ(prompt.shown().first().message.icon, PromptIcon::Warning);
    // A missing parcel leaves the cheque value from the last parcel that loaded, 1202/1.
    EXPECT_EQ(s.edValorCH->text(), "1.200,00");
}

TEST_F(DocumentLoading, OrderWithOneChequeLineLoadsThatLineAndItsPaymentDate)
{
    station(QStringLiteral("Emp_OP"), QStringLiteral("1"));
    TImpCheque &s = open();
    // A date typed before the load is replaced by the line's payment date.
    s.EdtData->setText("01/01/2024");
    typeAndLeave(s.edOrdem, "52", s.de);
    // The order line's cheque number fills the cheque, the order's cheque field and varCHEQUE
    // alike.
    EXPECT_EQ(s.edCheque->text(), "850002");
    EXPECT_EQ(s.edChequeO->text(), "850002");
    EXPECT_EQ(s.varCHEQUE->text(), "850002");
    EXPECT_EQ(s.nconta->text(), "1234-5");
    EXPECT_EQ(s.edValorCH->text(), "1.000,00");
    EXPECT_EQ(s.EdtData->text(), "20/03/2024"); // the typed date gives way
    EXPECT_EQ(s.Memo1->toPlainText(), "CHEQUE DESTINADO: SERVICOS DE MANUTENCAO");
}

TEST_F(DocumentLoading, OrderWithTwoChequeLinesOpensTheLookupWhichKeepsATypedDate)
{
    station(QStringLiteral("Emp_OP"), QStringLiteral("1"));
    TImpCheque &s = open();
    s.EdtData->setText("01/01/2024");
    whenDialog<TLocalizaCheq>([this](TLocalizaCheq &d) {
        // The lookup opens already filtered on the typed order number.
        EXPECT_EQ(d.edtOp->text(), "51");
        choose(d, "CHEQN", "000321");
    });
    typeAndLeave(s.edOrdem, "51", s.de);
    settle();
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(chosen, "000321");
    // With several lines the cheque takes the chosen line's value, while lblVadem still shows the
    // order's gross value.
    EXPECT_EQ(s.edValorCH->text(), "400,00"); // the line's value, not the order's
    EXPECT_EQ(s.edConta->text(), "9876-0");
    EXPECT_EQ(s.edBanco->text(), "237");
    EXPECT_EQ(s.EdtData->text(), "01/01/2024");
    EXPECT_EQ(s.Memo1->toPlainText(), "CHEQUE DESTINADO: AQUISICAO DE PECAS");
    EXPECT_EQ(s.lblVadem->text(), "1.500,00"); // gross value of the order
}

TEST_F(DocumentLoading, AnOrderLineStillWithoutItsChequeNumberLoadsLikeAnyOther)
{
    station(QStringLiteral("Emp_OP"), QStringLiteral("1"));
    TImpCheque &s = open();
    typeAndLeave(s.edOrdem, "1253", s.de); // its one line
    // A line without a cheque number must load without any prompt; the message texts are printed
    // if one appears.
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(s.edValorCH->text(), "654,32");
    EXPECT_EQ(s.edConta->text(), "9876-0");
    EXPECT_EQ(s.edChequeO->text(), "");
    // The gross label is 654.32 + 12.34 + 5.67 = 672.33, the same sum checked in the DocumentFills
    // order case.
    EXPECT_EQ(s.lblVadem->text(), "672,33");

    // Order 93 has a numbered line and one without a number: the lookup lists and loads both.
    whenDialog<TLocalizaCheq>([this](TLocalizaCheq &d) { choose(d, "CONTA", "9876-0"); });
    typeAndLeave(s.edOrdem, "93", s.de);
    settle();
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(chosen, "9876-0");
    EXPECT_EQ(s.edValorCH->text(), "100,00");
    EXPECT_EQ(s.edConta->text(), "9876-0");
    EXPECT_EQ(s.edFavorecido->text(), "MARIA DA SILVA");

    // The command line's list of the order's lines.
    TImpCheque &baixa = open({"BAIXA", "903"});
    // The BAIXA command line lists the order's two lines in GridCheqord, and clicking the second
    // row loads it into the cheque fields.
    ASSERT_EQ(baixa.GridCheqord->model()->rowCount(), 2);
    const QModelIndex second = baixa.GridCheqord->model()->index(1, 0);
    QTest::mouseClick(baixa.GridCheqord->viewport(), Qt::LeftButton, {}, baixa.GridCheqord->visualRect(second).center());
    EXPECT_EQ(baixa.edValorCH->text(), "100,00");
    EXPECT_EQ(baixa.edBanco->text(), "237");
    EXPECT_EQ(baixa.edOrdem->text(), "93");
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(DocumentLoading, TheOrderLookupSumsTheLinesOfOneChequeAndKeepsTheOthersApart)
{
    // Order 1252: cheque 871252 on 1234-5 in two lines (1.500,00 and 123,45), cheque 871253
    // on 9876-0 (845,67).
    execute("INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CHEQN, DTLAN, VALOR, COMP) "
            "VALUES (52, 3, '1234-5', '871252', TIMESTAMP '2024-06-03 00:00:00', 123.45, 'N')");
    station(QStringLiteral("Emp_OP"), QStringLiteral("1"));
    TImpCheque &s = open();
    QStringList listed;
    // Reads each listed row's cheque number and value as shown, then rejects so nothing is loaded.
    whenDialog<TLocalizaCheq>([&listed](TLocalizaCheq &d) {
        for (int row = 0; row < d.grid->visibleRowCount(); ++row)
            listed << d.grid->displayText(row, "CHEQN") + u' ' + d.grid->displayText(row, "VALOR");
        d.reject();
    });
    typeAndLeave(s.edOrdem, "1252", s.de);
    settle();
    ASSERT_TRUE(dialogSeen);
    // Lines sharing a cheque are summed into one row, 1500.00 + 123.45 = 1623.45, while the cheque
    // on the other account stays separate.
    EXPECT_EQ(listed, (QStringList{"871252 1.623,45", "871253 845,67"}));
}

TEST_F(DocumentLoading, TransferPayeeIsTheMunicipalityExceptFromTheCommandLine)
{
    station(QStringLiteral("Emp_OP"), QStringLiteral("3"));
    TImpCheque &s = open();
    // The city is cleared first so that its value below can only have come from the transfer.
    s.edCidade->clear();
    typeAndLeave(s.edTransf, "301", s.de);
    EXPECT_EQ(s.edFavorecido->text(), "PREFEITURA DE SÃO TESTE");
    EXPECT_EQ(s.edNomeOriginal->text(), "PREFEITURA DE SÃO TESTE");
    EXPECT_EQ(s.edCidade->text(), "SÃO TESTE");
    EXPECT_EQ(s.lblBanco->text(), "BANCO ATLÂNTICO S.A.");
    EXPECT_EQ(s.lblContaD->text(), "9876-0");
    EXPECT_EQ(s.edNumCheque->text(), "850010");
    EXPECT_EQ(s.edValorCH->text(), "2.500,00");
    EXPECT_EQ(s.EdtData->text(), "18/03/2024");
    EXPECT_EQ(s.Memo1->toPlainText(), "Transferência para o fundo de saúde");
    // After a transfer loads, the focus lands on the payee field.
    EXPECT_EQ(focusName(), "edFavorecido");

    // Loaded from the command line, the transfer ticks transCheque and fills the value, but leaves
    // the payee empty.
    TImpCheque &fromSuite = open({"TRANSF", "301"});
    EXPECT_TRUE(fromSuite.transCheque->isChecked());
    EXPECT_EQ(fromSuite.edTransf->text(), "301");
    EXPECT_EQ(fromSuite.edFavorecido->text(), "");
    EXPECT_EQ(fromSuite.edValorCH->text(), "2.500,00");
}

TEST_F(DocumentLoading, RefundShowsItsValuePositive)
{
    station(QStringLiteral("Emp_OP"), QStringLiteral("4"));
    TImpCheque &s = open();
    typeAndLeave(s.edReceita, "701", s.de);
    // The expected 150,00 carries no minus sign, as the test's name requires for a refund.
    EXPECT_EQ(s.edValorCH->text(), "150,00");
    EXPECT_EQ(s.edFavorecido->text(), "JOSÉ DA CONCEIÇÃO");
    EXPECT_EQ(s.edChequeR->text(), "850020");
    EXPECT_EQ(s.lblContaR->text(), "1234-5");
    EXPECT_EQ(s.Memo1->toPlainText(), "CHEQUE DESTINADO: RESTITUICAO DE TAXA PAGA EM DUPLICIDADE");
    EXPECT_EQ(s.EdtData->text(), "22/03/2024");

    TImpCheque &fromSuite = open({"RECEITA", "701"});
    EXPECT_EQ(fromSuite.edReceita->text(), "701");
    EXPECT_EQ(fromSuite.edValorCH->text(), "150,00");
}

TEST_F(DocumentLoading, DocumentsNotFoundSayWhichAndClearWhatTheyLoad)
{
    const struct {
        const char *mode;
        const char *field;
        const char *typed;
        const char *message;
    } cases[] = {
        {"2", "edEmpenho", "999", "Empenho não Encontrado"},
        {"1", "edOrdem", "999", "Número de Ordem de Pagto. não Encontrada"},
        {"4", "edReceita", "702", "Número da Receita de Restituição. não Encontrada"}, // not a refund
        // Typed text that is no number finds nothing, whatever it holds.
        {"2", "edEmpenho", "101' OR '1'='1", "Empenho não Encontrado"},
        {"1", "edOrdem", "51;--", "Número de Ordem de Pagto. não Encontrada"},
        {"4", "edReceita", "%", "Número da Receita de Restituição. não Encontrada"},
    };
    for (const auto &c : cases) {
        // Each case picks its mode, clears the collected prompts and opens a fresh screen, so one
        // case's messages and fields cannot leak into the next.
        station(QStringLiteral("Emp_OP"), QString::fromLatin1(c.mode));
        prompt.clear();
        TImpCheque &s = open();
        // A payee is set beforehand so the test can see which loads clear it.
        s.edFavorecido->setText("ALGUÉM");
        auto *field = control<QLineEdit>(c.field);
        typeAndLeave(field, QString::fromLatin1(c.typed), s.de);
        settle();
        ASSERT_EQ(prompt.shown().size(), 1) << c.field;
        EXPECT_EQ(prompt.shown().first().message.text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompt.shown().first().message.caption, "Validação");
        EXPECT_EQ(prompt.shown().first().message.icon, PromptIcon::Information);
        // After the message, the focus returns to the field that was typed in.
        EXPECT_EQ(focusName(), field->objectName()) << c.field;
        // Commitments keep the cheque; orders and refunds clear it.
        EXPECT_EQ(s.edFavorecido->text().isEmpty(), QLatin1String(c.field) != QLatin1String("edEmpenho")) << c.field;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(DocumentLoading, TypedValuesBeyondTheirColumnsFindNothingInsteadOfFailing)
{
    // A number beyond the integer columns, and numbers whose leading zeros make them longer
    // than the register's reference key (the earlier cheque is looked up by the typed text).
    const QString zeros(40, u'0');
    const struct {
        const char *mode;
        const char *field;
        QString typed;
        const char *message; // empty: loaded
        const char *value;
    } cases[] = {
        {"2", "edEmpenho", "3000000000", "Empenho não Encontrado", ""},
        {"1", "edOrdem", "3000000000", "Número de Ordem de Pagto. não Encontrada", ""},
        {"4", "edReceita", "3000000000", "Número da Receita de Restituição. não Encontrada", ""},
        {"2", "edEmpenho", zeros + "1201", "", "4.642,25"},
        {"1", "edOrdem", zeros + "1253", "", "654,32"},
        {"4", "edReceita", zeros + "1201", "", "187,35"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        station(QStringLiteral("Emp_OP"), QString::fromLatin1(c.mode));
        prompt.clear();
        TImpCheque &s = open();
        typeAndLeave(control<QLineEdit>(c.field), c.typed, s.de);
        settle();
        // An empty message means no prompt is expected; *c.message checks only the message's first
        // character.
        EXPECT_EQ(prompt.texts(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_EQ(s.edValorCH->text(), QLatin1String(c.value));
    }
    // A transfer that is not found opens the transfer search.
    station(QStringLiteral("Emp_OP"), QStringLiteral("3"));
    TImpCheque &s = open();
    // The rejected search leaves the cheque value empty.
    whenDialog<TfrmpesqTransf>([](TfrmpesqTransf &d) { d.reject(); });
    typeAndLeave(s.edTransf, "3000000000", s.de);
    settle();
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(s.edValorCH->text(), "");

    // The parcel of a commitment that is no number, and a number beyond the column.
    for (const char *commitment : {"1202x", "3000000000"}) {
        prompt.clear();
        s.edEmpenho->setText(QLatin1String(commitment));
        s.edEmpenhoSub->setText("1");
        s.edEmpenhoSubExit();
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("O sub-empenho Nº 1 do empenho %1 não foi encontrado.")
                                                  .arg(QLatin1String(commitment))});
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(DocumentLoading, HostileTextInANumberFieldFindsNothingAndChangesNothing)
{
    station(QStringLiteral("Emp_OP"), QStringLiteral("1"));
    TImpCheque &s = open();
    // An order is loaded first, because the cheque-number search on edChequeO looks within the
    // loaded order.
    typeAndLeave(s.edOrdem, "52", s.de);
    for (const char *typed : {"860001' OR '1'='1", "%", "1;-- "}) {
        prompt.clear();
        s.edChequeO->setText(QString::fromLatin1(typed));
        pressEnter(s.edChequeO);
        // Every unusual text must produce exactly the not-found message, with no error logged.
        ASSERT_EQ(prompt.texts(), QStringList{"Número do Cheque não encontrado em Ordem de Pagto"}) << typed;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    // The order line with cheque 850002 must still be there exactly once after all the searches,
    // showing they changed no data.
    const auto rows = dm.queryRows("SELECT COUNT(*) FROM CHEQORD WHERE CHEQN = '850002'");
    EXPECT_EQ(rows.front().front().toInt(), 1);
}

} // namespace
} // namespace kivo::test
