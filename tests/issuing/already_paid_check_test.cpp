// Documents the register already holds as paid by a live cheque of another number, on the
// test database (the shared fixture's register rows 1 to 3 and the order-lines fixture).
#include "AlreadyPaidCheck.h"

#include "QStringPrinter.h"
#include "ScriptedPrompt.h"
#include "TempInstallation.h"
#include "module/TDM.h"

#include <gtest/gtest.h>

using namespace kivo;

namespace {

// A row of CHEQUE_CONTROLE paying a document.
struct Paid {
    // Register kind of the paid document; the cases pair "T" with BankTransfer, "R" with
    // RevenueRefund and "O" with PaymentOrder.
    const char *type;
    const char *key1;
    // A null pointer stores SQL NULL in REF_CHAVE2 and "" stores an empty string; the reprint case
    // uses null, so a null key must still match the document.
    const char *key2;
    const char *account;
    const char *cheque;
    const char *date; // ISO
    double value;
    // Left null, EXCLUIDO stays NULL and the row counts as live; "S" marks it deleted, and
    // ADeletedChequePaysNothing then expects no payment.
    const char *deleted = nullptr; // EXCLUIDO
    // Stored as EMPRESA; the fixture's check is built for entity 1, so rows of entity 2 must be
    // ignored.
    int entity = 1;
};

// The cheque about to print: its kind, document keys and number.
struct Printing {
    SourceKind kind;
    const char *key1;
    const char *key2;
    const char *number;
    // The order line loaded on the screen, if any; AnOrdersOtherLine and AnOrderWithoutALoadedLine
    // differ only here and expect different results.
    std::optional<OrderLineKey> line;
};

struct PaidCase {
    const char *name;
    QList<Paid> registered;
    QStringList extraSql; // other rows the case needs
    Printing printing;
    // Expected payments in the order payments() returns them, formatted by described().
    QStringList found; // "document: cheque date value"
};

// Makes gtest print the case name instead of the struct's raw bytes when a case fails.
void PrintTo(const PaidCase &c, std::ostream *out)
{
    *out << c.name;
}

// Every case gets the same amount and date; only the kind, the document keys and the cheque number
// vary.
ChequeData chequeOf(const Printing &p)
{
    ChequeData data;
    data.sourceKind = p.kind;
    data.amountText = QStringLiteral("1,00");
    data.dateText = QStringLiteral("15/03/2024");
    data.chequeNumber = QString::fromUtf8(p.number);
    const QString key1 = QString::fromUtf8(p.key1);
    switch (p.kind) {
    case SourceKind::Commitment:
        data.commitmentNumber = key1;
        data.commitmentParcel = QString::fromUtf8(p.key2);
        break;
    case SourceKind::PaymentOrder:
        data.paymentOrder = key1;
        // The order's own cheque number mirrors the number being printed, so the loaded line is
        // taken to carry it.
        data.orderChequeNumber = data.chequeNumber;
        break;
    case SourceKind::BankTransfer:
        data.transfer = key1;
        break;
    case SourceKind::RevenueRefund:
        data.revenueEntry = key1;
        break;
    }
    return data;
}

// Formats each payment to compare as text; the register row
// {"T","311",...,"860099","2024-04-10",700.00} becomes "a Transferência 311: 860099 10/04/2024
// 700,00".
QStringList described(const QList<AlreadyPaidCheck::Payment> &payments)
{
    QStringList out;
    for (const AlreadyPaidCheck::Payment &p : payments)
        out << QStringLiteral("%1: %2 %3 %4").arg(p.document, p.chequeNumber, p.date.toString(u"dd/MM/yyyy"), p.amount.format());
    return out;
}

class AlreadyPaid : public ::testing::TestWithParam<PaidCase> {
protected:
    // Runs after all members are built, so the check, built for entity 1, already exists when the
    // entity code is set.
    AlreadyPaid() { dm.EntityCode = QStringLiteral("1"); }

    // Adds one register row; NUMERO comes from the GEN_CHEQUES generator, and bank and agency are
    // fixed because no case varies them.
    void registerPaid(const Paid &p)
    {
        dm.execute(QStringLiteral("INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, EMPRESA, "
                                  "DATA, REF_TIPO, REF_CHAVE1, REF_CHAVE2, EXCLUIDO) "
                                  "VALUES (GEN_ID(GEN_CHEQUES, 1), '001', '0123-4', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {QString::fromUtf8(p.account), QString::fromUtf8(p.cheque), p.value, p.entity,
                    QDate::fromString(QLatin1String(p.date), Qt::ISODate), QString::fromUtf8(p.type),
                    QString::fromUtf8(p.key1), p.key2 ? QVariant(QString::fromUtf8(p.key2)) : QVariant(),
                    p.deleted ? QVariant(QString::fromUtf8(p.deleted)) : QVariant()});
    }

    // Members are built in declaration order: the installation before dm, which reads its
    // environment, and dm before the check, which takes its connection.
    test::TempInstallation installation;
    test::ScriptedPrompt prompt;
    TDM dm{prompt, installation.environment()};
    AlreadyPaidCheck check{dm.Conexao(), 1};
};

// Rows 1 to 3 of the shared fixture are present in every case; each case adds its own register
// rows and any extra SQL.
const PaidCase paidCases[] = {
    {"ATransferPaidByAnotherCheque",
     {{"T", "311", "", "1234-5", "860099", "2024-04-10", 700.00}},
     {},
     {SourceKind::BankTransfer, "311", "", "860020", {}},
     {"a Transferência 311: 860099 10/04/2024 700,00"}},
    {"ADeletedChequePaysNothing",
     {{"T", "311", "", "1234-5", "860099", "2024-04-10", 700.00, "S"}},
     {},
     {SourceKind::BankTransfer, "311", "", "860020", {}},
     {}},
    {"TheSameNumberIsAReprintNotAnotherPayment",
     {{"T", "311", nullptr, "1234-5", "860020", "2024-04-10", 700.00}},
     {},
     {SourceKind::BankTransfer, "311", "", "860020", {}},
     {}},
    {"AChequeOfAnotherEntity",
     {{"T", "311", "", "1234-5", "860099", "2024-04-10", 700.00, nullptr, 2}},
     {},
     {SourceKind::BankTransfer, "311", "", "860020", {}},
     {}},
    {"AnotherTransfer",
     {{"T", "312", "", "1234-5", "860099", "2024-04-10", 300.00}},
     {},
     {SourceKind::BankTransfer, "311", "", "860020", {}},
     {}},
    // Register row 2 of the shared fixture pays parcel 1 of commitment 102 with 000777.
    {"AParcelPaidByAnotherCheque", {}, {}, {SourceKind::Commitment, "102", "1", "000999", {}},
     {"o Empenho 102, parcela 1: 000777 20/03/2024 1.000,00"}},
    {"AnotherParcel", {}, {}, {SourceKind::Commitment, "102", "2", "000999", {}}, {}},
    {"ARefundPaidTwice",
     {{"R", "701", "", "1234-5", "860098", "2024-03-22", 150.00}, {"R", "701", "", "1234-5", "860097", "2024-03-23", 150.00}},
     {},
     {SourceKind::RevenueRefund, "701", "", "850020", {}},
     {"a Restituição de Receita 701: 860098 22/03/2024 150,00", "a Restituição de Receita 701: 860097 23/03/2024 150,00"}},
    // Printed as 880910 while the line kept 880010: that cheque pays the line.
    {"AnOrderLinePrintedUnderANumberItDidNotTake",
     {{"O", "2010", "", "1234-5", "880910", "2024-03-15", 480.00}},
     {},
     {SourceKind::PaymentOrder, "2010", "", "880010", OrderLineKey{2010, 1}},
     {"a Ordem de Pagamento 2010: 880910 15/03/2024 480,00"}},
    {"TheLineRenumberedToThatCheque",
     {{"O", "2010", "", "1234-5", "880910", "2024-03-15", 480.00}},
     {},
     {SourceKind::PaymentOrder, "2010", "", "880910", OrderLineKey{2010, 1}},
     {}},
    {"TheLinesOwnNumberWhenItPrintsUnderAnother",
     {{"O", "2010", "", "1234-5", "880010", "2024-03-15", 480.00}},
     {},
     {SourceKind::PaymentOrder, "2010", "", "880910", OrderLineKey{2010, 1}},
     {"a Ordem de Pagamento 2010: 880010 15/03/2024 480,00"}},
    {"ALineOfTheSameAccount",
     {{"O", "91", "", "1234-5", "860999", "2024-03-15", 100.00}},
     {},
     {SourceKind::PaymentOrder, "91", "", "860456", OrderLineKey{910, 1}},
     {"a Ordem de Pagamento 91: 860999 15/03/2024 100,00"}},
    {"ALineOfAnotherAccount",
     {{"O", "91", "", "1234-5", "860999", "2024-03-15", 100.00}},
     {},
     {SourceKind::PaymentOrder, "91", "", "860456", OrderLineKey{910, 2}},
     {}},
    {"ANumberAnotherLineOfTheOrderCarries",
     {{"O", "2011", "", "1234-5", "880013", "2024-03-15", 10.00}},
     {"INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CHEQN, VALOR) VALUES (2011, 2, '1234-5', '880013', 10.00)"},
     {SourceKind::PaymentOrder, "2011", "", "880011", OrderLineKey{2011, 1}},
     {}},
    // Register row 1 of the shared fixture pays order 51 with 850001 (its first line): with the
    // second line loaded, that is another line's cheque; with no line loaded, the order's.
    {"AnOrdersOtherLine", {}, {}, {SourceKind::PaymentOrder, "51", "", "000321", OrderLineKey{501, 2}}, {}},
    {"AnOrderWithoutALoadedLine", {}, {}, {SourceKind::PaymentOrder, "51", "", "000321", {}},
     {"a Ordem de Pagamento 51: 850001 15/03/2024 1.000,00"}},
    {"KeysWiderThanTheRegisterFindNothing", {}, {}, {SourceKind::BankTransfer, "3110000000000000000000000000000", "",
                                                     "860020", {}},
     {}},
};

// Extra rows such as CHEQORD lines go in before the register rows, so a register row can refer to
// them.
TEST_P(AlreadyPaid, FindsTheLivePaymentsOfTheDocumentUnderAnotherNumber)
{
    const PaidCase &c = GetParam();
    for (const QString &sql : c.extraSql)
        dm.execute(sql);
    for (const Paid &p : c.registered)
        registerPaid(p);
    // The loaded line is passed apart from the cheque; payments() returns an empty list when
    // nothing matches.
    EXPECT_EQ(described(check.payments(chequeOf(c.printing), c.printing.line)), c.found);
}

// The case names become the test names, so each must be unique and made only of identifier
// characters.
INSTANTIATE_TEST_SUITE_P(Documents, AlreadyPaid, ::testing::ValuesIn(paidCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Uses the parameterised fixture without a parameter, for its database, prompt and check.
TEST_F(AlreadyPaid, TheClerkIsToldWhichChequeAndAskedNoByDefault)
{
    registerPaid({"O", "2010", "", "1234-5", "880910", "2024-03-15", 480.00});
    const ChequeData cheque = chequeOf({SourceKind::PaymentOrder, "2010", "", "880010", {}});
    // The prompt is cleared each round, so shown() holds only that round's message; No comes
    // first, so both answers are checked.
    for (const PromptButton answer : {No, Yes}) {
        prompt.clear();
        prompt.answer(answer);
        // Order 2010 already has cheque 880910 registered, so printing 880010 asks the question;
        // the result follows the clerk's answer.
        EXPECT_EQ(check.accepted(prompt, cheque, OrderLineKey{2010, 1}), answer == Yes);
        ASSERT_EQ(prompt.shown().size(), 1);
        const PromptMessage &question = prompt.shown().first().message;
        EXPECT_EQ(question.caption, "Atenção");
        EXPECT_EQ(question.buttons, Yes | No);
        EXPECT_EQ(question.defaultButton, No);
        EXPECT_EQ(question.text, "Já consta na Lista de Cheques Impressos um cheque de outro número que paga a Ordem "
                                 "de Pagamento 2010:\r\n- cheque Nº 880910 de 15/03/2024 - Valor: 480,00\r\n\r\n"
                                 "Deseja imprimir o cheque Nº 880010 mesmo assim?");
    }
    // Order 2011 has no register row in this test, so the check passes without showing anything.
    prompt.clear();
    EXPECT_TRUE(check.accepted(prompt, chequeOf({SourceKind::PaymentOrder, "2011", "", "880011", {}}),
                               OrderLineKey{2011, 1}));
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(AlreadyPaid, AGroupedRunAsksOnceNamingTheRowsWhoseOrdersArePaid)
{
    registerPaid({"O", "2010", "", "1234-5", "880910", "2024-03-15", 480.00});
    registerPaid({"O", "92", "", "1234-5", "860999", "2024-03-16", 150.00});
    const QList<AlreadyPaidCheck::RunRow> rows = {
        {QStringLiteral("cheque 860457 da Ordem de Pagamento 92"), {{920, 1}, {920, 2}}},
        {QStringLiteral("cheque 880011 da Ordem de Pagamento 2011"), {{2011, 1}}},
        {QStringLiteral("cheque 880010 da Ordem de Pagamento 2010"), {{2010, 1}}},
    };
    // Looks up several lines in one call and keys the result by line: both lines of 920 and the
    // line of 2010 have payments, and 2011 has none.
    const auto byLine = check.payments(QList<OrderLineKey>{{920, 1}, {920, 2}, {2011, 1}, {2010, 1}});
    EXPECT_EQ(byLine.size(), 3);
    EXPECT_FALSE(byLine.contains({2011, 1}));

    prompt.answer(No);
    // The one message names only the rows whose orders are paid; the 2011 row is left out, and the
    // row of 92 appears once although it covers two lines.
    EXPECT_FALSE(check.accepted(prompt, rows));
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown().first().message.defaultButton, No);
    EXPECT_EQ(prompt.shown().first().message.text,
              "Na Lista de Cheques Impressos já constam cheques de outro número que pagam ordens destes cheques da "
              "lista:\r\n"
              "- cheque 860457 da Ordem de Pagamento 92: a Ordem de Pagamento 92 já consta paga pelo cheque Nº 860999 "
              "de 16/03/2024 - Valor: 150,00\r\n"
              "- cheque 880010 da Ordem de Pagamento 2010: a Ordem de Pagamento 2010 já consta paga pelo cheque Nº "
              "880910 de 15/03/2024 - Valor: 480,00\r\n\r\n"
              "Deseja imprimir a lista mesmo assim? Não: nenhum cheque é impresso.");
    prompt.clear();
    // Only the 2011 row is passed, so nothing is paid, the run is accepted and no prompt is shown.
    EXPECT_TRUE(check.accepted(prompt, rows.mid(1, 1)));
    EXPECT_TRUE(prompt.shown().isEmpty());
}

} // namespace
