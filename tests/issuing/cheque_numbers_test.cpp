/*
 * Tests how the issuing screen offers an earlier cheque for a document, and how the cheque-number
 * fields of orders, transfers and refunds load their document. Each test opens the screen through
 * the fixture and prepares fields or register rows. It then calls ACHA_CHEQUE or presses Enter in
 * a cheque field. It compares the screen's fields, the prompt texts and the focused control with
 * the expected values. When a lookup is expected to find more than one document, a handler is
 * registered with whenDialog before the key press, and settle() is called before dialogSeen is
 * checked.
 */
#include "IssuingFixture.h"

#include "LookupGrid.h"
#include "TLocalizaCheq.h"
#include "TfrmpesqTransf.h"

namespace kivo::test {
namespace {

// Adds nothing to IssuingFixture; it only gives these tests their own suite name.
class ChequeNumbers : public IssuingFixture {};

TEST_F(ChequeNumbers, AnEarlierChequeFillsOnlyTheEmptyFieldsOfTheSameParcel)
{
    TImpCheque &s = open();
    // Each case types a bank, possibly empty, and asks for the earlier cheque of document E 102
    // for a parcel. It then lists the four fields expected afterwards; all empty means nothing was
    // offered.
    const struct {
        const char *parcel;
        const char *typedBank;
        const char *bank, *account, *agency, *cheque;
    } cases[] = {
        {"1", "", "237", "9876-0", "4567", "000777"},
        {"1", "001", "001", "9876-0", "4567", "000777"}, // a bank typed before stays
        {"", "", "237", "9876-0", "4567", "000777"},     // without a parcel: any parcel's cheque
        {"2", "", "", "", "", ""},                       // another parcel's cheque is not offered
    };
    for (const auto &c : cases) {
        // The four fields are cleared before each case because only empty fields are expected to
        // be filled, so values left by the previous case would hide what this case offers.
        for (QLineEdit *field : {s.edBanco, s.edConta, s.edAgencia, s.edCheque})
            field->clear();
        s.edBanco->setText(QString::fromLatin1(c.typedBank));
        s.ACHA_CHEQUE("E", "102", QString::fromLatin1(c.parcel));
        // The four fields are compared as one list, so a failing case shows all of them at once,
        // with its parcel and typed bank in the message.
        EXPECT_EQ(QStringList({s.edBanco->text(), s.edConta->text(), s.edAgencia->text(), s.edCheque->text()}),
                  QStringList({c.bank, c.account, c.agency, c.cheque}))
            << "parcel " << c.parcel << " bank " << c.typedBank;
    }
}

TEST_F(ChequeNumbers, AnEarlierChequeBelongsToTheProgramsEntity)
{
    TImpCheque &s = open();
    // With entity 2 the cheque recorded for document E 102 is expected to stay hidden, so edCheque
    // remains empty.
    dm.EntityCode = "2";
    s.ACHA_CHEQUE("E", "102", "1");
    EXPECT_EQ(s.edCheque->text(), "");
    // The register keeps a station without an entity as entity 0.
    execute("UPDATE CHEQUE_CONTROLE SET EMPRESA = 0 WHERE NUMERO = 2");
    // Once the row is stored under entity 0, an empty entity code is expected to find it and offer
    // 000777.
    dm.EntityCode = "";
    s.ACHA_CHEQUE("E", "102", "1");
    EXPECT_EQ(s.edCheque->text(), "000777");
}

TEST_F(ChequeNumbers, TheEarlierChequeOfferedIsTheLastLiveOneRecorded)
{
    // Order 1252 printed several times: rows inserted out of order, the newest deleted, and
    // two rows of the same day told apart by their register number.
    const struct {
        int numero;
        const char *bank, *date, *cheque, *deleted;
    } rows[] = {
        {1252005, "001", "2024-06-20", "871290", "S"},
        {1252001, "001", "2024-06-03", "871252", nullptr},
        {1252004, "104", "2024-06-10", "871270", nullptr},
        {1252003, "237", "2024-06-12", "871260", nullptr},
        {1252002, "237", "2024-06-12", "871259", "N"},
    };
    // A null deleted pointer is bound as a null QVariant, so EXCLUIDO is left unset for those
    // rows, while 'S' and 'N' are stored as text.
    for (const auto &r : rows)
        execute("INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, EMPRESA, DATA, "
                "REF_TIPO, REF_CHAVE1, REF_CHAVE2, EXCLUIDO) VALUES (?, ?, '4567', '9876-0', ?, 1500.0, 1, ?, "
                "'O', '1252', '', ?)",
                {r.numero, QLatin1String(r.bank), QLatin1String(r.cheque), QDate::fromString(r.date, Qt::ISODate),
                 r.deleted ? QVariant(QLatin1String(r.deleted)) : QVariant()});
    TImpCheque &s = open();
    s.ACHA_CHEQUE("O", "1252", QString());
    // Trace: 1252005 is deleted and skipped. The latest remaining date, 2024-06-12, is shared by
    // 1252002 and 1252003, and 1252003 is expected to win, giving cheque 871260 on bank 237. Since
    // 1252004 (871270) is not offered, the date orders the rows before the register number. Both
    // the null and the 'N' rows count as live.
    EXPECT_EQ(s.edCheque->text(), "871260");
    EXPECT_EQ(s.edBanco->text(), "237");

    // With every row of the document deleted, nothing is offered.
    execute("UPDATE CHEQUE_CONTROLE SET EXCLUIDO = 'S' WHERE REF_CHAVE1 = '1252'");
    // The fields are cleared again because the previous call filled them and an earlier cheque
    // only fills empty fields.
    for (QLineEdit *field : {s.edBanco, s.edConta, s.edAgencia, s.edCheque})
        field->clear();
    s.ACHA_CHEQUE("O", "1252", QString());
    EXPECT_EQ(s.edCheque->text(), "");
    EXPECT_EQ(s.edBanco->text(), "");

    // A key longer than the register keeps finds nothing instead of failing.
    s.ACHA_CHEQUE("O", QString(31, u'1'), QString(31, u'2'));
    EXPECT_EQ(s.edCheque->text(), "");
    // errors collects failures reported during the test; joining them with '|' puts every one of
    // them into the failure message.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(ChequeNumbers, AChequePayingTwoOrdersOpensThePicker)
{
    // The station value Emp_OP is set before open(), as in each test here that searches an order
    // or transfer by cheque.
    station(QStringLiteral("Emp_OP"), QStringLiteral("1"));
    TImpCheque &s = open();
    // Cheque 860001 is expected to sit on two order lines; the handler walks the grid to the line
    // of order 62 and accepts it, which then fills value, payee and date from that order.
    whenDialog<TLocalizaCheq>([](TLocalizaCheq &d) {
        d.grid->first();
        EXPECT_EQ(d.grid->visibleRowCount(), 2);
        while (d.grid->currentValue("ORDPG").toInt() != 62)
            d.grid->next();
        d.accept();
    });
    s.edChequeO->setText("860001");
    pressEnter(s.edChequeO);
    settle();
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(s.edOrdem->text(), "62");
    EXPECT_EQ(s.edValorCH->text(), "200,00");
    EXPECT_EQ(s.edFavorecido->text(), "JOSÉ DA CONCEIÇÃO");
    EXPECT_EQ(s.EdtData->text(), "03/04/2024");
    EXPECT_EQ(focusName(), "edBanco");
}

TEST_F(ChequeNumbers, AChequeOfOneOrderLoadsItAndANumberOfNoneSaysSo)
{
    station(QStringLiteral("Emp_OP"), QStringLiteral("1"));
    TImpCheque &s = open();
    s.edChequeO->setText("000321");
    pressEnter(s.edChequeO);
    // Cheque 000321 belongs to one order only, so no picker is expected and order 51 loads at
    // once, with varCHEQUE keeping the number.
    EXPECT_EQ(s.edOrdem->text(), "51");
    EXPECT_EQ(s.edValorCH->text(), "400,00");
    EXPECT_EQ(s.varCHEQUE->text(), "000321");

    // A number found in no order shows one message, clears order and value, and moves focus to
    // edOrdem.
    s.edChequeO->setText("123456");
    pressEnter(s.edChequeO);
    EXPECT_EQ(prompt.texts(), QStringList{"Número do Cheque não encontrado em Ordem de Pagto"});
    EXPECT_EQ(s.edOrdem->text(), "");
    EXPECT_EQ(s.edValorCH->text(), "");
    EXPECT_EQ(focusName(), "edOrdem");
}

TEST_F(ChequeNumbers, ATransferChequeFoundTwiceListsBothOldestFirst)
{
    station(QStringLiteral("Emp_OP"), QStringLiteral("3"));
    TImpCheque &s = open();
    QStringList listed;
    // The handler records the NTRANSF of every visible row before accepting the first, so the test
    // sees both the listed order and which row was taken.
    whenDialog<TfrmpesqTransf>([&listed](TfrmpesqTransf &d) {
        for (const QVariantMap &row : d.grid->visibleRows())
            listed << row.value("NTRANSF").toString();
        d.grid->first();
        d.accept();
    });
    s.edNumCheque->setText("860020");
    pressEnter(s.edNumCheque);
    settle();
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(listed, (QStringList{"312", "311"}));
    EXPECT_EQ(s.edTransf->text(), "312");
    EXPECT_EQ(s.edValorCH->text(), "300,00");
}

TEST_F(ChequeNumbers, TheChequeFieldTakesDigitsAndCommaAndCarriesFoundNumbers)
{
    TImpCheque &s = open();
    // type() sends the keys one at a time. Letters, '-' and '.' are expected to be dropped, so
    // "12a-3,4.5" becomes "123,45".
    type(s.edCheque, "12a-3,4.5");
    EXPECT_EQ(s.edCheque->text(), "123,45");
    // keyPreview is expected off while the cheque field is being edited and on once Enter has
    // moved focus to BitImpressao.
    EXPECT_FALSE(s.keyPreview);
    QTest::keyClick(s.edCheque, Qt::Key_Return);
    settle();
    EXPECT_EQ(focusName(), "BitImpressao");
    EXPECT_TRUE(s.keyPreview);

    // After recCheque is chosen, a number left in edChequeR is expected to be copied into edCheque
    // when focus moves on to edReceita.
    click(s.recCheque);
    s.edChequeR->setFocus(Qt::MouseFocusReason);
    settle();
    s.edChequeR->setText("850020");
    leaveTo(s.edReceita);
    EXPECT_EQ(s.edCheque->text(), "850020");
}

TEST_F(ChequeNumbers, ARefundChequeComparesAsANumber)
{
    station(QStringLiteral("Emp_OP"), QStringLiteral("4"));
    TImpCheque &s = open();
    // The typed number has a leading zero that 850020 lacks. Finding refund 701 with no prompt
    // shows the cheque numbers are compared as numbers, not text.
    s.edChequeR->setText("0850020");
    pressEnter(s.edChequeR);
    EXPECT_EQ(s.edReceita->text(), "701");
    EXPECT_EQ(s.edValorCH->text(), "150,00");
    EXPECT_TRUE(prompt.shown().isEmpty());
}

} // namespace
} // namespace kivo::test
