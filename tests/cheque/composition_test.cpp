/*
 * Checks composeCheque, which turns the fields of a ChequeData into the printed texts: the parsed
 * amount, its words split into two lines, the date parts, and a reference chosen by the source
 * kind. chequeNumberOfSource picks the number field of the cheque's own mode and otherwise falls
 * back to chequeNumber. chequeOfQueueRow and composeQueueCheque build a cheque from one queued row
 * and the screen behind it. The SourceKind helpers map each kind to a reference letter and a
 * station mode and back. Bad amounts or dates surface as ConversionError.
 */
#include "ChequeComposition.h"
#include "Error.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace kivo;

// Every source-kind key is filled at once (commitment 123/2, order 456, transfer 78, revenue 910),
// so the reference in the result shows which one composeCheque picked.
ChequeData sampleCheque(SourceKind kind)
{
    ChequeData data;
    data.sourceKind = kind;
    data.bankCode = "001";
    data.agency = "1234-5";
    data.account = "98765-4";
    data.fullAccount = "1.1.1.2.01.001";
    data.chequeNumber = "850001";
    data.amountText = "3,00";
    data.payee = QString::fromUtf8("JOSÉ DA SILVA");
    data.city = QString::fromUtf8("SÃO PAULO");
    data.dateText = "15/03/2024";
    data.commitmentNumber = "123";
    data.commitmentParcel = "2";
    data.paymentOrder = "456";
    data.transfer = "78";
    data.revenueEntry = "910";
    return data;
}

TEST(Composition, DerivedTextsOfACheque)
{
    const ChequeTexts texts = composeCheque(sampleCheque(SourceKind::Commitment));
    // The comma is the decimal mark, so "3,00" is 300 cents.
    EXPECT_EQ(texts.amount.cents(), 300);
    EXPECT_EQ(texts.amountInWords, QString::fromUtf8("TRÊS REAIS"));
    EXPECT_EQ(texts.amountLine1, QString::fromUtf8("TRÊS REAIS"));
    EXPECT_TRUE(texts.amountLine2.isEmpty());
    EXPECT_EQ(texts.day, "15");
    // The month name is written without its cedilla, so March is "MARCO".
    EXPECT_EQ(texts.monthName, "MARCO");
    EXPECT_EQ(texts.year, "2024");
    EXPECT_EQ(texts.date, QDate(2024, 3, 15));
    EXPECT_EQ(texts.fullAccount, "1.1.1.2.01.001");
}

TEST(Composition, LongAmountKeepsTwoLinesOfFifty)
{
    ChequeData data = sampleCheque(SourceKind::Commitment);
    // About 777 million: in words this is long enough to need a third line when it is wrapped at
    // 50.
    data.amountText = "777.777.777,77";
    const ChequeTexts texts = composeCheque(data);
    EXPECT_TRUE(texts.amountInWords.startsWith(QString::fromUtf8("SETECENTOS E SETENTA E SETE MILHÕES, ")));
    EXPECT_LE(texts.amountLine1.size(), 50);
    EXPECT_LE(texts.amountLine2.size(), 50);
    EXPECT_FALSE(texts.amountLine2.isEmpty());
    // The words need a third line, which is dropped.
    EXPECT_LT(texts.amountLine1.size() + 1 + texts.amountLine2.size(), texts.amountInWords.size());
    // The kept text is the start of the words, with the lines joined by one space, so nothing is
    // reordered or reworded.
    EXPECT_TRUE(texts.amountInWords.startsWith(texts.amountLine1 + u' ' + texts.amountLine2));
}

TEST(Composition, ReferenceAndChequeNumberBySourceKind)
{
    struct Case {
        SourceKind kind;
        const char *reference, *type, *key1, *key2;
        // A pointer to the ChequeData member that holds the cheque number for this kind, so one
        // loop can set and clear the field of each mode.
        QString ChequeData::*numberField;
    };
    const Case cases[] = {
        {SourceKind::Commitment, "REF. EMPENHO/PARC.: 123/2", "E", "123", "2", &ChequeData::chequeNumber},
        {SourceKind::PaymentOrder, "REF. ORD. PAG.: 456", "O", "456", "", &ChequeData::orderChequeNumber},
        {SourceKind::BankTransfer, "REF. TRANSF.: 78", "T", "78", "", &ChequeData::transferChequeNumber},
        {SourceKind::RevenueRefund, "REF. RECEITA: 910", "R", "910", "", &ChequeData::revenueChequeNumber},
    };
    for (const Case &c : cases) {
        ChequeData data = sampleCheque(c.kind);
        // The same number, "777", is set in the field of the mode, and composeCheque is expected
        // to use it in place of chequeNumber "850001".
        data.*c.numberField = "777";
        const ChequeTexts texts = composeCheque(data);
        EXPECT_EQ(texts.reference, c.reference);
        EXPECT_EQ(texts.referenceType, c.type);
        EXPECT_EQ(texts.referenceKey1, c.key1);
        EXPECT_EQ(texts.referenceKey2, c.key2);
        EXPECT_EQ(texts.chequeNumber, "777") << c.reference;

        // An empty field of the mode falls back to edCheque.
        data.*c.numberField = "";
        data.chequeNumber = "850001";
        EXPECT_EQ(chequeNumberOfSource(data), "850001") << c.reference;
    }
}

// A revenue refund ignores orderChequeNumber even when it is filled, and with its own field empty
// it falls back to chequeNumber.
TEST(Composition, ChequeNumberOfAnotherModeIsNotUsed)
{
    ChequeData data = sampleCheque(SourceKind::RevenueRefund);
    data.orderChequeNumber = "111";
    data.revenueChequeNumber = "";
    EXPECT_EQ(chequeNumberOfSource(data), "850001");
}

TEST(Composition, InvalidAmountOrDateIsAConversionError)
{
    // An empty amount, letters, and more than one decimal comma all throw, rather than coming out
    // as zero.
    for (const char *amount : {"", "abc", "1,2,3"}) {
        ChequeData data = sampleCheque(SourceKind::PaymentOrder);
        data.amountText = amount;
        EXPECT_THROW(composeCheque(data), ConversionError) << amount;
    }
    // The blank date mask and a day that does not exist in its month both throw.
    for (const char *date : {"  /  /    ", "31/02/2024"}) {
        ChequeData data = sampleCheque(SourceKind::PaymentOrder);
        data.dateText = date;
        EXPECT_THROW(composeCheque(data), ConversionError) << date;
    }
}

TEST(Composition, QueueRowOfAGroupedPayment)
{
    // The screen behind the queue shows a commitment: the row still pays its own order.
    ChequeData screen = sampleCheque(SourceKind::Commitment);
    screen.history = "texto da tela";
    // The row carries its own number, date, payee, amount and bank code ("104"). Its later fields
    // supply, as the expectations below show, the full account "1.1.5" and the first reference key
    // "81".
    const QueueCheque row{"000123", QDate(2024, 12, 2), QString::fromUtf8("MARIA JOSÉ"),
                          Money::parse("150,00"), "104", "0001", "555-1", "1.1.5", "81", "100"};

    const ChequeData data = chequeOfQueueRow(screen, row);
    EXPECT_EQ(data.bankCode, "104");
    EXPECT_EQ(data.payee, row.payee);
    EXPECT_EQ(data.originalPayee, row.payee);
    EXPECT_EQ(data.city, screen.city);
    // The screen's history text is replaced with the fixed text for grouped payments.
    EXPECT_EQ(data.history, groupedPaymentHistory);

    const ChequeTexts texts = composeQueueCheque(screen, row);
    EXPECT_EQ(texts.chequeNumber, "000123");
    // The reference names the row's cheque number, and its type is "O" although the screen is set
    // to a commitment.
    EXPECT_EQ(texts.reference, "REF. CHEQUE: 000123");
    EXPECT_EQ(texts.referenceType, "O");
    EXPECT_EQ(texts.referenceKey1, "81");
    EXPECT_EQ(texts.referenceKey2, "");
    EXPECT_EQ(texts.amountLine1, "CENTO E CINQUENTA REAIS");
    // The day keeps its leading zero.
    EXPECT_EQ(texts.day, "02");
    EXPECT_EQ(texts.monthName, "DEZEMBRO");
    EXPECT_EQ(texts.fullAccount, "1.1.5");
}

TEST(SourceKind, ReferenceLettersAndStationModes)
{
    const std::tuple<SourceKind, const char *, const char *> cases[] = {
        {SourceKind::Commitment, "E", "2"},
        {SourceKind::PaymentOrder, "O", "1"},
        {SourceKind::BankTransfer, "T", "3"},
        {SourceKind::RevenueRefund, "R", "4"},
    };
    // Each kind maps to its letter and mode, and the mode is expected to read back as that same
    // kind.
    for (const auto &[kind, letter, mode] : cases) {
        EXPECT_EQ(referenceType(kind), letter);
        EXPECT_EQ(stationModeValue(kind), mode);
        SourceKind back = SourceKind::Commitment;
        ASSERT_TRUE(sourceKindFromStationMode(mode, back));
        EXPECT_EQ(back, kind);
    }
    // An unknown mode returns false and leaves the output variable untouched, so it is primed with
    // a value that differs from the default.
    SourceKind untouched = SourceKind::BankTransfer;
    EXPECT_FALSE(sourceKindFromStationMode("9", untouched));
    EXPECT_EQ(untouched, SourceKind::BankTransfer);
}

} // namespace
