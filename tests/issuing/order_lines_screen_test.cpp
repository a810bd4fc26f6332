// Payment-order cheques through the issuing screen: the line the clerk chooses is the one
// loaded, printed, recorded and written back; a cheque over several lines carries their sum;
// a document another cheque already pays is asked about; a number the line cannot take is
// refused before printing. Orders of the order-lines fixture.
#include "PrintFixture.h"

#include "LookupGrid.h"
#include "TLocalizaCheq.h"

namespace kivo::test {
namespace {

class OrderLines : public PrintFixture {
protected:
    // The screen in payment-order mode on the Menno printer.
    TImpCheque &openOrders()
    {
        TImpCheque &s = openWithCommands();
        click(s.ordemcheck);
        choosePrinter("ckMenno");
        return s;
    }

    // Answers the order lookup: lists its rows ("CHEQN CONTA VALOR"), then chooses the row of
    // that account and value.
    void chooseInLookup(const QString &account, const QString &value)
    {
        listed.clear();
        whenDialog<TLocalizaCheq>([this, account, value](TLocalizaCheq &d) {
            int chosen = -1;
            d.grid->first();
            for (int row = 0; row < d.grid->visibleRowCount(); ++row) {
                const QString shown = d.grid->displayText(row, "CHEQN") + u' ' + d.grid->displayText(row, "CONTA")
                                    + u' ' + d.grid->displayText(row, "VALOR");
                listed << shown.trimmed();
                if (shown.endsWith(account + u' ' + value))
                    chosen = row;
            }
            d.grid->first();
            for (int row = 0; row < chosen; ++row)
                d.grid->next();
            d.accept();
        });
    }

    // Types the order's number and chooses in the lookup the row of that account and value.
    void loadFromLookup(TImpCheque &s, const QString &order, const QString &account, const QString &value)
    {
        chooseInLookup(account, value);
        typeAndLeave(s.edOrdem, order, s.de);
        settle();
        EXPECT_TRUE(dialogSeen) << order.toStdString();
    }

    // ORDPG's lines: "CHEQORD CHEQN DTIMP" ("-" for null).
    QStringList lines(int ordpg)
    {
        QStringList out;
        for (const QVariantList &row :
             dm.queryRows(QStringLiteral("SELECT CHEQORD, CHEQN, DTIMP FROM CHEQORD WHERE ORDPG = ? ORDER BY CHEQORD"),
                          {ordpg}))
            out << QStringLiteral("%1 %2 %3")
                       .arg(row[0].toString(), row[1].isNull() ? QStringLiteral("-") : row[1].toString(),
                            row[2].isNull() ? QStringLiteral("-") : row[2].toDate().toString(u"dd/MM/yyyy"));
        return out;
    }

    // Register rows added by the test: "CHEQUE CONTA VALOR REF_TIPO:REF_CHAVE1".
    QStringList registered()
    {
        QStringList out;
        for (const QVariantList &row : dm.queryRows(QStringLiteral(
                 "SELECT CHEQUE, CONTA, VALOR, REF_TIPO || ':' || REF_CHAVE1 FROM CHEQUE_CONTROLE WHERE NUMERO > 3 "
                 "ORDER BY NUMERO")))
            out << QStringLiteral("%1 %2 %3 %4").arg(row[0].toString(), row[1].toString(),
                                                    QString::number(row[2].toDouble(), 'f', 2), row[3].toString());
        return out;
    }

    QStringList listed;
};

// Order 91 holds cheque 860456 on account 1234-5 (100,00, line 1) and on 9876-0 (250,00, line
// 2). Found by the order's number or by the cheque's, the clerk picks the 9876-0 line.
TEST_F(OrderLines, TheLineChosenIsTheOneLoadedPrintedRecordedAndStamped)
{
    const struct {
        const char *entry;
        bool byCheque;
    } entries[] = {{"order number", false}, {"cheque number", true}};
    for (const auto &e : entries) {
        SCOPED_TRACE(e.entry);
        execute(QStringLiteral("UPDATE CHEQORD SET DTIMP = NULL WHERE ORDPG = 910"));
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
        TImpCheque &s = openOrders();
        if (e.byCheque) {
            chooseInLookup(QStringLiteral("9876-0"), QStringLiteral("250,00"));
            s.edChequeO->setText(QStringLiteral("860456"));
            pressEnter(s.edChequeO);
            EXPECT_TRUE(dialogSeen);
        } else {
            loadFromLookup(s, QStringLiteral("91"), QStringLiteral("9876-0"), QStringLiteral("250,00"));
        }
        EXPECT_EQ(listed, (QStringList{"860456 1234-5 100,00", "860456 9876-0 250,00"}));
        EXPECT_EQ(s.edConta->text(), "9876-0");
        EXPECT_EQ(s.edBanco->text(), "237");
        EXPECT_EQ(s.edValorCH->text(), "250,00");
        EXPECT_EQ(s.varORDPG->text(), "910");
        EXPECT_EQ(s.varCHEQORD->text(), "2");

        pressPrint(s);
        EXPECT_TRUE(portBytes(QStringLiteral("COM1")).contains("237\r\x1b\xa3" "250,00\r"));
        EXPECT_EQ(registered(), QStringList{"860456 9876-0 250.00 O:91"});
        EXPECT_EQ(lines(910), (QStringList{"1 860456 -", "2 860456 15/03/2024"}));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    }
}

// Order 94 has two lines of one account still without a number (100,00 and 70,00): each is a
// cheque of its own, and numbering one leaves the other alone.
TEST_F(OrderLines, AnUnnumberedLineIsNumberedAlone)
{
    TImpCheque &s = openOrders();
    loadFromLookup(s, QStringLiteral("94"), QStringLiteral("1234-5"), QStringLiteral("70,00"));
    EXPECT_EQ(listed, (QStringList{"1234-5 100,00", "1234-5 70,00"}));
    EXPECT_EQ(s.edValorCH->text(), "70,00");
    s.edChequeO->setText(QStringLiteral("860470"));
    prompt.answer(Yes);
    pressPrint(s);
    ASSERT_FALSE(prompt.shown().isEmpty());
    EXPECT_EQ(prompt.shown().first().message.caption, "Alterar nº do cheque?");
    EXPECT_EQ(registered(), QStringList{"860470 1234-5 70.00 O:94"});
    EXPECT_EQ(lines(940), (QStringList{"1 - -", "2 860470 17/04/2024"}));
}

// Order 92 pays two lines of account 1234-5 (100,00 and 50,00) with cheque 860457: the cheque
// is worth 150,00 wherever it is loaded from, and stamps both lines.
TEST_F(OrderLines, AChequeOverTwoLinesCarriesTheirSum)
{
    TImpCheque &s = openOrders();
    loadFromLookup(s, QStringLiteral("92"), QStringLiteral("1234-5"), QStringLiteral("150,00"));
    EXPECT_EQ(listed, QStringList{"860457 1234-5 150,00"});
    EXPECT_EQ(s.edValorCH->text(), "150,00");
    pressPrint(s);
    EXPECT_TRUE(portBytes(QStringLiteral("COM1")).contains("\x1b\xa3" "150,00\r"));
    EXPECT_EQ(registered(), QStringList{"860457 1234-5 150.00 O:92"});
    EXPECT_EQ(lines(920), (QStringList{"1 860457 15/03/2024", "2 860457 15/03/2024"}));

    // By the cheque's number, and from the command line's list of the order's lines.
    s.edOrdem->clear();
    s.edChequeO->setText(QStringLiteral("860457"));
    pressEnter(s.edChequeO);
    EXPECT_EQ(s.edValorCH->text(), "150,00");
    TImpCheque &baixa = open({"BAIXA", "920"});
    ASSERT_EQ(baixa.GridCheqord->model()->rowCount(), 2);
    const QModelIndex second = baixa.GridCheqord->model()->index(1, 0);
    QTest::mouseClick(baixa.GridCheqord->viewport(), Qt::LeftButton, {}, baixa.GridCheqord->visualRect(second).center());
    EXPECT_EQ(baixa.edValorCH->text(), "150,00");
    EXPECT_EQ(baixa.varCHEQORD->text(), "2");
}

// Order 2010 (line 880010, 480,00) printed as 880910 with "Não" to renumbering: the register
// holds 880910 for the order, the line keeps 880010 unstamped, and printing 880010 later asks.
TEST_F(OrderLines, ADocumentAnotherChequePaysIsAskedAboutBeforePrinting)
{
    TImpCheque &s = openOrders();
    typeAndLeave(s.edOrdem, QStringLiteral("2010"), s.de);
    s.edChequeO->setText(QStringLiteral("880910"));
    prompt.answer(No);
    pressPrint(s);
    EXPECT_EQ(registered(), QStringList{"880910 1234-5 480.00 O:2010"});
    EXPECT_EQ(lines(2010), QStringList{"1 880010 -"});

    const struct {
        PromptButton answer;
        QStringList registered;
        QStringList lines;
    } answers[] = {
        {No, {"880910 1234-5 480.00 O:2010"}, {"1 880010 -"}},
        {Yes, {"880910 1234-5 480.00 O:2010", "880010 1234-5 480.00 O:2010"}, {"1 880010 15/03/2024"}},
    };
    for (const auto &a : answers) {
        SCOPED_TRACE(int(a.answer));
        typeAndLeave(s.edOrdem, QStringLiteral("2010"), s.de);
        EXPECT_EQ(s.edCheque->text(), "880010");
        prompt.clear();
        prompt.answer(a.answer);
        QFile::remove(devices->simulator().portFilePath(QStringLiteral("COM1")));
        pressPrint(s);
        ASSERT_FALSE(prompt.shown().isEmpty());
        const PromptMessage &question = prompt.shown().first().message;
        EXPECT_EQ(question.caption, "Atenção");
        EXPECT_EQ(question.defaultButton, No);
        EXPECT_TRUE(question.text.contains(QStringLiteral("cheque Nº 880910 de 15/03/2024 - Valor: 480,00")))
            << question.text.toStdString();
        EXPECT_EQ(portBytes(QStringLiteral("COM1")).isEmpty(), a.answer == No);
        EXPECT_EQ(registered(), a.registered);
        EXPECT_EQ(lines(2010), a.lines);
    }
}

TEST_F(OrderLines, ARenumberingWiderThanTheLineIsRefusedBeforePrinting)
{
    TImpCheque &s = openOrders();
    typeAndLeave(s.edOrdem, QStringLiteral("2010"), s.de);
    s.edChequeO->setText(QStringLiteral("8809100"));
    pressPrint(s);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown().first().message.text,
              "O número do cheque 8809100 tem 7 caracteres e não cabe na Ordem de Pagamento 2010, que guarda no máximo "
              "6 no número do cheque.\r\nCorrija o número do cheque antes de imprimir. Nenhum cheque foi impresso.");
    EXPECT_EQ(focusName(), "edChequeO");
    EXPECT_TRUE(portBytes(QStringLiteral("COM1")).isEmpty());
    EXPECT_TRUE(registered().isEmpty());
    EXPECT_EQ(lines(2010), QStringList{"1 880010 -"});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// The queue of account 1234-5 for orders 2010 to 2012: 880010, 880011 and 880012 (order 2012
// only: order 2013 shares its cheque, date and creditor but lies outside the range). Order 2011
// is already paid by cheque 880911.
TEST_F(OrderLines, AGroupedRunAsksAboutPaidOrdersAndStampsTheLinesItSummed)
{
    execute(QStringLiteral("INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, EMPRESA, DATA, "
                           "REF_TIPO, REF_CHAVE1, REF_CHAVE2) VALUES (GEN_ID(GEN_CHEQUES, 1), '001', '0123-4', "
                           "'1234-5', '880911', 90.00, 1, DATE '2024-03-14', 'O', '2011', '')"));
    TImpCheque &s = openWithCommands();
    choosePrinter("ckMatricial");
    click(s.cheqLayout);
    click(s.ordemcheck);
    ASSERT_TRUE(s.btnOrdemMais->isVisible());
    QTest::mouseClick(s.btnOrdemMais, Qt::LeftButton);
    settle();
    queue->edContaFilter->setText(QStringLiteral("1234-5"));
    queue->edOrdemINI->setText(QStringLiteral("2010"));
    queue->edOrdemFIM->setText(QStringLiteral("2012"));
    QTest::mouseClick(queue->btnPesqOrdem, Qt::LeftButton);
    settle();
    ASSERT_EQ(s.cdsOrdPag.rowCount(), 3);

    for (const PromptButton answer : {No, Yes}) {
        SCOPED_TRACE(int(answer));
        prompt.clear();
        prompt.answer(answer);
        QTest::mouseClick(queue->btnLista, Qt::LeftButton);
        settle();
        ASSERT_FALSE(prompt.shown().isEmpty());
        const QString question = prompt.shown().first().message.text;
        EXPECT_TRUE(question.contains(QStringLiteral("- cheque 880011 da Ordem de Pagamento 2011: a Ordem de Pagamento "
                                                     "2011 já consta paga pelo cheque Nº 880911 de 14/03/2024")))
            << question.toStdString();
        EXPECT_FALSE(question.contains(QStringLiteral("880010 da"))) << question.toStdString();
        EXPECT_EQ(pdfs.files().size(), answer == Yes ? 1 : 0);
    }
    EXPECT_EQ(lines(2010), QStringList{"1 880010 15/03/2024"});
    EXPECT_EQ(lines(2011), QStringList{"1 880011 15/03/2024"});
    EXPECT_EQ(lines(2012), QStringList{"1 880012 15/03/2024"});
    EXPECT_EQ(lines(2013), QStringList{"1 880012 -"}) << "not in the row printed";
}

} // namespace
} // namespace kivo::test
