/*
 * Checks how ChequeCopyFile turns a ChequeCopyRequest into the copy file of a data folder and into
 * the commitment list it returns. It works on a copy of the test database made inside a temporary
 * folder. The fixture fills the cheque fields every case shares; each test then sets the document
 * kind and its numbers, calls write, and compares the returned rows or the file read back through
 * ChequeDataFiles. Messages the writer shows go to a ScriptedPrompt, whose record the tests read
 * and clear between cases. Checks::None skips the missing-document checks that Checks::Required
 * applies before anything is written.
 */
#include "FixedClock.h"
#include "ScriptedPrompt.h"
#include "TestDatabase.h"
#include "Error.h"
#include "firebird/Attachment.h"
#include "firebird/Numeric.h"
#include "report/ChequeCopyFile.h"
#include "report/ChequeDataFiles.h"
#include "report/ChequeLayout.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kivo {
namespace {

// The copy file written into a data folder, on a copy of the test database.
class CopyFile : public ::testing::Test {
protected:
    // Members are built in declaration order. So dir exists before the database copy is made in
    // its path, and attachment is open before writer takes it together with prompt; reordering the
    // member declarations would break this.
    CopyFile()
        : attachment(fb::Attachment::connect(test::TestDatabase::params(test::TestDatabase::createCopy(dir.path())))),
          writer(attachment, prompt)
    {
        // Texts are given as typed: the amount with dot thousands and a comma decimal, and the
        // date as day/month/year. The history's CR LF line break is expected back unchanged in
        // HISTORICO.
        request.cheque.bankCode = QStringLiteral("001");
        request.cheque.agency = QStringLiteral("0123-4");
        request.cheque.account = QStringLiteral("1234-5");
        request.cheque.chequeNumber = QStringLiteral("111111");
        request.cheque.amountText = QStringLiteral("1.234,56");
        request.cheque.dateText = QStringLiteral("15/03/2024");
        request.cheque.history = QStringLiteral("PAGAMENTO\r\nDE SERVIÇOS");
        request.amountLine1 = QStringLiteral("HUM MIL DUZENTOS E TRINTA E QUATRO REAIS E");
        request.amountLine2 = QStringLiteral("CINQUENTA E SEIS CENTAVOS");
        request.payeeText = QStringLiteral("PECAS AGUIA LTDA");
        request.cityText = QStringLiteral("SAO TESTE");
        request.monthText = QStringLiteral("MARCO");
    }

    ChequeCopyFile::Result write(ChequeCopyFile::Checks checks = ChequeCopyFile::Checks::Required)
    {
        return writer.write(dir.path(), request, checks);
    }

    // Reduces each commitment row to its number, parcel and value as int, int and double, so a
    // whole list compares with a literal such as {{101, 0, 1234.56}}.
    static QList<QList<QVariant>> commitments(const ChequeCopyFile::Result &result)
    {
        QList<QList<QVariant>> out;
        for (const auto &row : result.commitments.rows)
            out << QList<QVariant>{row["EMPENHO"].toInt(), row["PARCELA"].toInt(), row["VALOR"].toDouble()};
        return out;
    }

    QTemporaryDir dir;
    fb::Attachment attachment;
    test::ScriptedPrompt prompt;
    ChequeCopyFile writer;
    ChequeCopyRequest request;
};

TEST_F(CopyFile, RecordOfACommitmentWithItsCaptionsAndList)
{
    // With the commitment kind the row carries the codes in CFPRO, CATEC and CODLO, and the list
    // holds that commitment with parcel 0 and the cheque's whole value.
    request.cheque.sourceKind = SourceKind::Commitment;
    request.cheque.commitmentNumber = QStringLiteral("101");
    request.cheque.functionalProgramme = QStringLiteral("04.122.0002");
    request.cheque.economicCategory = QStringLiteral("3.3.90.30");
    request.cheque.localCode = QStringLiteral("001");
    const auto result = write();
    ASSERT_TRUE(result.written);
    ASSERT_EQ(result.copy.rows.size(), 1);
    // Read back from the file, as the report and the layout editor see it.
    const QVariantMap row = ChequeDataFiles::readCopyFile(dir.path()).rows.at(0);
    // CONTA_COMPLETA pads the account's digits to seven before the check digit, so 1234-5 becomes
    // 0001234-5. The date splits into DIA and ANO while MES takes monthText, and the reference
    // ends with an empty parcel after the slash.
    const QVariantMap expected{
        {"BANCO", "001"},           {"AGENCIA", "0123-4"},        {"CONTA", "1234-5"},
        {"CONTA_COMPLETA", "0001234-5"}, {"CHEQUE", "111111"},     {"DIA", "15"},
        {"MES", "MARCO"},           {"ANO", "2024"},              {"HISTORICO", "PAGAMENTO\r\nDE SERVIÇOS"},
        {"REFERENCIA", "REF. EMPENHO/PARC.: 101/"}, {"CFPRO", "04.122.0002"}, {"CATEC", "3.3.90.30"},
        {"CODLO", "001"},           {"FAVORECIDO", "PECAS AGUIA LTDA"}, {"CIDADE", "SAO TESTE"},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(row.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    EXPECT_EQ(row["DATA"].toDate(), QDate(2024, 3, 15));
    // Numeric{123456, -2} is 123456 × 10^-2, the 1.234,56 typed in amountText.
    EXPECT_EQ(row["VALOR"].value<Numeric>(), (Numeric{123456, -2}));
    // The request sets no CONTA_DESCRICAO; the test only requires it to be filled.
    EXPECT_FALSE(row["CONTA_DESCRICAO"].toString().isEmpty());
    EXPECT_EQ(commitments(result), (QList<QList<QVariant>>{{101, 0, 1234.56}}));
}

TEST_F(CopyFile, ChequeNumberAndReferenceFollowTheDocumentKind)
{
    // Each kind has its own cheque number field. All three are set once and the loop switches only
    // sourceKind, so each case proves which field its kind reads.
    request.cheque.orderChequeNumber = QStringLiteral("222222");
    request.cheque.transferChequeNumber = QStringLiteral("333333");
    request.cheque.revenueChequeNumber = QStringLiteral("444444");
    request.cheque.paymentOrder = QStringLiteral("51"); // the order's number, as the screen shows it
    request.cheque.transfer = QStringLiteral("301");
    request.cheque.revenueEntry = QStringLiteral("701");
    const struct {
        SourceKind kind;
        const char *cheque;
        const char *reference;
        QList<QList<QVariant>> commitments;
    } cases[] = {
        {SourceKind::PaymentOrder, "222222", "REF. ORD. PAG.: 51", {{101, 0, 1400.0}}},
        {SourceKind::BankTransfer, "333333", "REF. TRANSF.: 301", {}},
        {SourceKind::RevenueRefund, "444444", "REF. RECEITA: 701", {}},
    };
    for (const auto &c : cases) {
        request.cheque.sourceKind = c.kind;
        const auto result = write();
        ASSERT_TRUE(result.written);
        EXPECT_EQ(result.copy.rows[0]["CHEQUE"].toString(), QLatin1String(c.cheque));
        EXPECT_EQ(result.copy.rows[0]["REFERENCIA"].toString(), QLatin1String(c.reference));
        EXPECT_TRUE(result.copy.rows[0]["CFPRO"].isNull());
        EXPECT_EQ(commitments(result), c.commitments) << c.reference;
    }
    // An empty number of the kind falls back to edCheque.
    request.cheque.revenueChequeNumber.clear();
    // sourceKind is still RevenueRefund from the loop's last case, so clearing that kind's number
    // leaves chequeNumber's 111111.
    EXPECT_EQ(write().copy.rows[0]["CHEQUE"].toString(), QStringLiteral("111111"));
}

TEST_F(CopyFile, ListedOrderReplacesTheList)
{
    // listedOrder 502 takes the place of the kind's own list. So even a bank transfer, whose list
    // is otherwise empty, gets the order's commitment 102, parcel 1, 1000.0.
    request.cheque.sourceKind = SourceKind::BankTransfer;
    request.listedOrder = 502;
    EXPECT_EQ(commitments(write()), (QList<QList<QVariant>>{{102, 1, 1000.0}}));
}

TEST_F(CopyFile, MissingDocumentStopsWithItsMessageUnlessChecksAreOff)
{
    // Neither case sets a commitment or payment order number, so the Required checks find the
    // document missing.
    const struct {
        SourceKind kind;
        const char *message;
    } cases[] = {
        {SourceKind::Commitment, "É Necessário ao menos selecionar um empenho para impressão dá cópia de cheque"},
        {SourceKind::PaymentOrder,
         "É Necessário ao menos selecionar uma Ordem de Pagamento para impressão dá cópia de cheque"},
    };
    for (const auto &c : cases) {
        // Clearing before each write makes the count of shown prompts belong to that write alone.
        prompt.clear();
        request.cheque.sourceKind = c.kind;
        EXPECT_FALSE(write().written);
        ASSERT_EQ(prompt.shown().size(), 1);
        EXPECT_EQ(prompt.shown()[0].message.text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompt.shown()[0].message.icon, PromptIcon::Warning);
        EXPECT_FALSE(QFile::exists(dir.filePath(ChequeDataFiles::copyFileName)));

        prompt.clear();
        const auto unchecked = write(ChequeCopyFile::Checks::None);
        EXPECT_TRUE(unchecked.written);
        EXPECT_TRUE(prompt.shown().isEmpty());
        // Without checks the write goes on with no document, giving at most one commitment row.
        EXPECT_TRUE(unchecked.commitments.rows.size() <= 1);
        // Removed so that the next case's check that no file exists starts from an empty folder.
        QFile::remove(dir.filePath(ChequeDataFiles::copyFileName));
    }
}

TEST_F(CopyFile, InvalidValueOrDateWritesNothing)
{
    // A valid transfer is written first, so there is a file whose bytes a failing write could
    // alter.
    request.cheque.sourceKind = SourceKind::BankTransfer;
    ASSERT_TRUE(write().written);
    const QByteArray before = [&] {
        QFile f(dir.filePath(ChequeDataFiles::copyFileName));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // An empty amount, an amount with a letter, a date left as the blank mask and 31 February each
    // throw ConversionError from write rather than returning written false.
    for (const auto &[amount, date] : {std::pair{"", "15/03/2024"}, std::pair{"12a,00", "15/03/2024"},
                                       std::pair{"1,00", "  /  /    "}, std::pair{"1,00", "31/02/2024"}}) {
        request.cheque.amountText = QLatin1String(amount);
        request.cheque.dateText = QLatin1String(date);
        EXPECT_THROW(write(), ConversionError) << amount << " " << date;
    }
    QFile after(dir.filePath(ChequeDataFiles::copyFileName));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Byte equality shows that no failing write touched the file written first.
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(CopyFile, BankLayoutReadWithDefaults)
{
    // Bank 001 has a full layout: a 190 × 76 page, wordsLineSpacing 5 and a positive first left
    // position.
    const ChequeLayout full = ChequeLayout::read(attachment, QStringLiteral("001"));
    EXPECT_DOUBLE_EQ(full.pageWidth, 190);
    EXPECT_DOUBLE_EQ(full.pageHeight, 76);
    EXPECT_DOUBLE_EQ(full.wordsLineSpacing, 5);
    EXPECT_GT(full.left[0], 0);

    // For 237, the case the test names nulls, the page falls back to 176 × 69 and wordsLineSpacing
    // to 5.
    const ChequeLayout nulls = ChequeLayout::read(attachment, QStringLiteral("237"));
    EXPECT_DOUBLE_EQ(nulls.pageHeight, 69);
    EXPECT_DOUBLE_EQ(nulls.pageWidth, 176);
    EXPECT_DOUBLE_EQ(nulls.wordsLineSpacing, 5);

    // For 104 all seven top and left positions and wordsLineSpacing are 0, yet the page height
    // still falls back to 69.
    const ChequeLayout missing = ChequeLayout::read(attachment, QStringLiteral("104"));
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(missing.top[i], 0);
        EXPECT_EQ(missing.left[i], 0);
    }
    EXPECT_EQ(missing.wordsLineSpacing, 0);
    EXPECT_DOUBLE_EQ(missing.pageHeight, 69);
}

} // namespace
} // namespace kivo
