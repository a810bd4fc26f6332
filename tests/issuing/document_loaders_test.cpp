// The document loads of the issuing screen, on the test database, through a screen of plain
// fields: what each load fills, clears, asks, tells and focuses.
#include "BankAccountLoader.h"
#include "BankLayoutCache.h"
#include "CommandLineLoad.h"
#include "CommitmentLoader.h"
#include "DocumentLoading.h"
#include "PaymentOrderLoader.h"
#include "RefundLoader.h"
#include "SourceDocuments.h"
#include "TransferLoader.h"

#include "Error.h"
#include "FixedClock.h"
#include "QStringPrinter.h"
#include "ScriptedPrompt.h"
#include "TempInstallation.h"
#include "module/TDM.h"

#include <gtest/gtest.h>

using namespace kivo;

namespace {

using Fields = QList<QPair<QString, QString>>;

// The screen as plain fields; the lookups answer with `choice` (nothing: closed unchosen).
class ScreenOfFields final : public DocumentScreen {
public:
    // fields holds what the case preset and what the loads wrote. text() reads a field never set
    // as empty, while the test body reads a missing field as "(untouched)".
    QHash<QString, QString> fields;
    // focus, told and lookups record, in call order, each focus move, each message and each lookup
    // opened, and are compared with the case's lists as a whole.
    QStringList focus, told, lookups;
    std::optional<QVariantMap> choice;

    QString text(const QString &field) const override { return fields.value(field); }
    // Assignments are written in the order items() yields them, so a later value for the same name
    // overwrites an earlier one.
    void apply(const FieldAssignments &assignments) override
    {
        for (const auto &[name, value] : assignments.items())
            fields[name] = value;
    }
    void moveFocus(const QString &field) override { focus << field; }
    // showChequeTab does nothing here, so no case can observe it.
    void showChequeTab() override {}
    // The icon is dropped; only the message text is recorded.
    void tell(const QString &message, PromptIcon) override { told << message; }

    // Each chooser records one line naming the lookup and its arguments, then answers with choice.
    // A commitment lookup with no date records "empenho  102", with two spaces, because only the
    // ends are trimmed.
    std::optional<QVariantMap> chooseCommitment(const QString &date, const QString &commitment) override
    {
        return opened(QStringLiteral("empenho %1 %2").arg(date, commitment));
    }
    // The query is ignored; only the typed order is recorded, so a search by cheque number, which
    // passes no typed order, records just "ordem".
    std::optional<QVariantMap> chooseOrderLine(const LookupQuery &, const QString &typedOrder) override
    {
        return opened(QStringLiteral("ordem %1").arg(typedOrder));
    }
    std::optional<QVariant> chooseTransfer(const LookupQuery &) override
    {
        const auto row = opened(QStringLiteral("transferência"));
        // The transfer chooser hands back only the NTRANSF of the chosen row, or nothing when
        // choice is empty.
        return row ? std::optional(row->value(QStringLiteral("NTRANSF"))) : std::nullopt;
    }
    std::optional<QVariantMap> chooseRefund(const LookupQuery &, const QString &entry, const QString &cheque) override
    {
        return opened(QStringLiteral("receita %1 %2").arg(entry, cheque));
    }
    std::optional<QVariantMap> chooseBank() override { return opened(QStringLiteral("bancos")); }
    std::optional<QVariantMap> chooseAccount(const QString &bank) override
    {
        return opened(QStringLiteral("contas %1").arg(bank));
    }

private:
    std::optional<QVariantMap> opened(const QString &lookup)
    {
        // Trimming drops the space left by an empty last argument: a refund lookup for entry 70
        // with a blank cheque records "receita 70".
        lookups << lookup.trimmed();
        return choice;
    }
};

// The loads of one screen, as the issuing screen holds them.
struct Loads {
    // Every loader is built on the same DocumentLoading, so they share the screen, the source
    // documents and the clock, and one case can call several of them.
    explicit Loads(DocumentLoading &loading)
        : commitments(loading), orders(loading), transfers(loading), refunds(loading), bankAccount(loading)
    {
    }
    CommitmentLoader commitments;
    PaymentOrderLoader orders;
    TransferLoader transfers;
    RefundLoader refunds;
    BankAccountLoader bankAccount;
};

// before presets fields and act runs the loader calls. choice answers every lookup. after,
// lookups, told and focus hold what is expected; in after, "(untouched)" marks a field the load
// must never write.
struct LoadCase {
    const char *name;
    Fields before;
    // act is a plain function pointer, so the lambdas in the tables must capture nothing and reach
    // the loaders only through the Loads passed in.
    void (*act)(Loads &);
    std::optional<QVariantMap> choice;
    Fields after; // "" for a field the load cleared
    QStringList lookups, told, focus;
};

// Lets GoogleTest print a failing case by its name instead of dumping its bytes.
void PrintTo(const LoadCase &c, std::ostream *out)
{
    *out << c.name;
}

// Members are built in declaration order and each depends on earlier ones. dm needs prompt and
// installation, documents needs dm, loading needs screen, documents and clock, and loads needs
// loading. Reordering them would hand a constructor an object not yet built.
class DocumentLoaders : public ::testing::TestWithParam<LoadCase> {
protected:
    // Entity 1 is set for every test. The parameterized body also turns MultiEntity on, while the
    // two TEST_F tests at the end leave it as TDM sets it.
    DocumentLoaders() { dm.EntityCode = QStringLiteral("1"); }

    test::TempInstallation installation;
    test::ScriptedPrompt prompt;
    test::FixedClock clock; // 15/03/2024
    TDM dm{prompt, installation.environment()};
    SourceDocuments documents{dm};
    ScreenOfFields screen;
    DocumentLoading loading{screen, documents, clock};
    Loads loads{loading};
};

// Only the fields named in after are checked, so a load may write other fields freely. The
// lookups, messages and focus moves must match exactly, order included.
TEST_P(DocumentLoaders, FillClearAskTellAndFocusAsTheScreenExpects)
{
    const LoadCase &c = GetParam();
    dm.MultiEntity = true;
    for (const auto &[field, text] : c.before)
        screen.fields[field] = text;
    screen.choice = c.choice;
    c.act(loads);
    for (const auto &[field, text] : c.after)
        EXPECT_EQ(screen.fields.value(field, QStringLiteral("(untouched)")), text) << field.toStdString();
    EXPECT_EQ(screen.lookups, c.lookups);
    EXPECT_EQ(screen.told, c.told);
    EXPECT_EQ(screen.focus, c.focus);
}

// A commitment parcel row as a lookup returns it. The case using it expects net value 939,50,
// which is VADEM 1000.0 less DESCO 60.5. It also expects the memo "CHEQUE DESTINADO: SERVICOS",
// PRODU in capitals without the accent.
const QVariantMap parcelOne = {{"NEMPG", "102"}, {"NUMSUB", "1"},      {"NOME", "José da Conceição"},
                               {"CODIF", 101},   {"EMPRESA", 1},       {"CFPRO", "04.122"},
                               {"CATEC", "3.3"}, {"CODLO", "7"},       {"VADEM", 1000.0},
                               {"DESCO", 60.5},  {"ANULA", QVariant()}, {"PRODU", "Serviços"}};

// Commitment 101 has no parcels. It loads value 1.400,00, discount 100,00 and its payee, clears
// account and parcel, and takes the clock's date 15/03/2024. numberLeft alone changes nothing
// until numberTyped has run. For commitment 102, the parcel lookup gets the date typed in de, and
// a date already in EdtData is kept.
const LoadCase commitmentCases[] = {
    {"CommitmentWithoutParcels",
     {{"edEmpenho", "101"}, {"edConta", "9999"}, {"edEmpenhoSub", "3"}},
     [](Loads &l) { l.commitments.numberTyped(); l.commitments.numberLeft(); },
     std::nullopt,
     {{"edValorCH", "1.400,00"}, {"lblDesco", "100,00"}, {"edFavorecido", "PEÇAS ÁGUIA LTDA"}, {"payeeCode", "100"},
      {"edConta", ""}, {"edEmpenhoSub", ""}, {"EdtData", "15/03/2024"}},
     {}, {}, {}},
    {"CommitmentLeftUntypedIsNotReadAgain",
     {{"edEmpenho", "101"}, {"edConta", "9999"}},
     [](Loads &l) { l.commitments.numberLeft(); },
     std::nullopt,
     {{"edConta", "9999"}, {"edValorCH", "(untouched)"}},
     {}, {}, {}},
    {"CommitmentNotFound",
     {{"edEmpenho", "9999"}},
     [](Loads &l) { l.commitments.numberTyped(); l.commitments.numberLeft(); },
     std::nullopt,
     {{"edValorCH", "(untouched)"}},
     {}, {"Empenho não Encontrado"}, {"edEmpenho"}},
    {"CommitmentWithParcelsChosenInTheLookupKeepsATypedDate",
     {{"edEmpenho", "102"}, {"de", "01/03/2024"}, {"EdtData", "01/01/2024"}, {"lblCFPRO", "velho"}},
     [](Loads &l) { l.commitments.numberTyped(); l.commitments.numberLeft(); },
     parcelOne,
     {{"edEmpenhoSub", "1"}, {"lblLiqui", "939,50"}, {"edValorCH", "939,50"}, {"lblCFPRO", "04.122"},
      {"edCheque", "000777"}, {"edBanco", "237"}, {"EdtData", "01/01/2024"}, {"Memo1", "CHEQUE DESTINADO: SERVICOS"}},
     {"empenho 01/03/2024 102"}, {}, {"edBanco"}},
    {"ParcelChosenIsNotReadAgainUntilTheBankHadTheFocus",
     {{"edEmpenho", "102"}},
     [](Loads &l) {
         // After lookup() has been used, typing and leaving the number is expected to open nothing
         // until bankEntered. The same pair then opens the lookup again, giving two lookups and
         // two moves to edBanco.
         l.commitments.lookup();
         l.commitments.numberTyped();
         l.commitments.numberLeft(); // nothing
         l.commitments.bankEntered();
         l.commitments.numberTyped();
         l.commitments.numberLeft(); // the lookup again
     },
     parcelOne,
     {{"edEmpenhoSub", "1"}},
     {"empenho  102", "empenho  102"}, {}, {"edBanco", "edBanco"}},
    {"CommitmentLookupClosedFillsNothing",
     {{"edEmpenho", ""}, {"de", "__/__/____"}, {"edConta", "1"}},
     [](Loads &l) { l.commitments.lookup(); },
     std::nullopt,
     {{"edConta", ""}, {"edValorCH", "(untouched)"}},
     {"empenho"}, {}, {"edBanco"}},
    {"ParcelGivesItsNetValue",
     {{"edEmpenho", "1202"}, {"edEmpenhoSub", "2"}},
     [](Loads &l) { l.commitments.parcelLeft(); },
     std::nullopt,
     {{"edValorCH", "1.648,25"}},
     {}, {}, {}},
    {"ParcelMissing",
     {{"edEmpenho", "102"}, {"edEmpenhoSub", "9"}, {"edValorCH", "5,00"}},
     [](Loads &l) { l.commitments.parcelLeft(); },
     std::nullopt,
     {{"edValorCH", "5,00"}},
     {}, {"O sub-empenho Nº 9 do empenho 102 não foi encontrado."}, {"edEmpenhoSub"}},
};
// Each table becomes its own suite, named after its cases, so every name must be a valid
// GoogleTest name and unique within its table.
INSTANTIATE_TEST_SUITE_P(Commitments, DocumentLoaders, ::testing::ValuesIn(commitmentCases),
                         [](const auto &info) { return std::string(info.param.name); });

// An order typed with spaces around it still loads. A one-line order replaces the typed date with
// its payment date 20/03/2024 and takes the line's account. With two lines, the chosen row's
// CHAVE_ORDPG and CHEQORD go into varORDPG and varCHEQORD, and the typed date stays.
const LoadCase orderCases[] = {
    {"OrderWithOneLineTakesItsPaymentDate",
     {{"edOrdem", " 52 "}, {"EdtData", "01/01/2024"}, {"edConta", "9999"}},
     [](Loads &l) { l.orders.numberLeft(); },
     std::nullopt,
     {{"edCheque", "850002"}, {"edChequeO", "850002"}, {"varCHEQUE", "850002"}, {"nconta", "1234-5"},
      {"edValorCH", "1.000,00"}, {"EdtData", "20/03/2024"}, {"edConta", "1234-5"}},
     {}, {}, {}},
    {"OrderWithTwoLinesChosenInTheLookup",
     {{"edOrdem", "51"}, {"EdtData", "01/01/2024"}},
     [](Loads &l) { l.orders.numberLeft(); },
     QVariantMap{{"ORDPG", "51"}, {"CHAVE_ORDPG", 501}, {"CHEQORD", 2}, {"CHEQN", "000321"}},
     {{"edChequeO", "000321"}, {"varCHEQUE", "000321"}, {"nconta", "9876-0"}, {"edValorCH", "400,00"},
      {"edBanco", "237"}, {"EdtData", "01/01/2024"}, {"lblVadem", "1.500,00"}, {"varORDPG", "501"},
      {"varCHEQORD", "2"}},
     {"ordem 51"}, {}, {"edBanco"}},
    // Order 91 has cheque 860456 on two accounts: the line chosen is the one loaded.
    {"ANumberOnTwoAccountsLoadsTheChosenAccountsLine",
     {{"edOrdem", "91"}},
     [](Loads &l) { l.orders.numberLeft(); },
     QVariantMap{{"ORDPG", "91"}, {"CHAVE_ORDPG", 910}, {"CHEQORD", 2}, {"CHEQN", "860456"}},
     {{"edConta", "9876-0"}, {"nconta", "9876-0"}, {"edBanco", "237"}, {"edAgencia", "4567"},
      {"edValorCH", "250,00"}, {"varORDPG", "910"}, {"varCHEQORD", "2"}},
     {"ordem 91"}, {}, {"edBanco"}},
    {"AnUnnumberedLineIsAChequeOfItsOwn",
     {{"edOrdem", "94"}},
     [](Loads &l) { l.orders.numberLeft(); },
     QVariantMap{{"ORDPG", "94"}, {"CHAVE_ORDPG", 940}, {"CHEQORD", 2}, {"CHEQN", ""}},
     {{"edValorCH", "70,00"}, {"varCHEQUE", ""}, {"varORDPG", "940"}, {"varCHEQORD", "2"},
      {"Memo1", "CHEQUE DESTINADO: "}},
     {"ordem 94"}, {}, {"edBanco"}},
    {"ALookupClosedForgetsTheLineLoadedBefore",
     {{"edOrdem", "91"}, {"varCHEQUE", "850002"}, {"varORDPG", "502"}, {"varCHEQORD", "1"}},
     [](Loads &l) { l.orders.numberLeft(); },
     std::nullopt,
     {{"varCHEQUE", ""}, {"varORDPG", ""}, {"varCHEQORD", ""}},
     {"ordem 91"}, {}, {"edBanco"}},
    // Order 92 pays two lines of one account with cheque 860457: the cheque is their sum.
    {"AChequeOfTwoLinesCarriesTheirSum",
     {{"edChequeO", "860457"}},
     [](Loads &l) { l.orders.chequeSearched(); },
     std::nullopt,
     {{"edOrdem", "92"}, {"edValorCH", "150,00"}, {"varORDPG", "920"}, {"varCHEQORD", "1"}, {"lblDesco", "0,00"},
      {"lblVadem", "150,00"}},
     {}, {}, {}},
    {"AListedLineLoadsItsChequesSum",
     {{"edOrdem", "1"}},
     [](Loads &l) {
         // A listed line of order key 920, CHEQORD 2 and value 50,00 is expected to show order 92
         // with the cheque's total of 150,00 rather than the line's own value. It keeps CHEQORD 2,
         // whereas searching cheque 860457 gives 1.
         l.orders.listedLineChosen({{"ORDPG", 920}, {"CHEQORD", 2}, {"CHEQN", "860457"}, {"CONTA", "1234-5"},
                                    {"VALOR", 50.00}, {"ORDPGSEQ", 92}});
     },
     std::nullopt,
     {{"edOrdem", "92"}, {"edValorCH", "150,00"}, {"varORDPG", "920"}, {"varCHEQORD", "2"}},
     {}, {}, {}},
    {"OrderNotFoundClearsTheLoadedLine",
     {{"edOrdem", "9999"}, {"varCHEQUE", "850002"}, {"varORDPG", "502"}, {"varCHEQORD", "1"}, {"edValorCH", "1,00"},
      {"Memo1", "X"}},
     [](Loads &l) { l.orders.numberLeft(); },
     std::nullopt,
     {{"varCHEQUE", ""}, {"varORDPG", ""}, {"varCHEQORD", ""}, {"edValorCH", ""}, {"Memo1", ""}, {"edOrdem", "9999"}},
     {}, {"Número de Ordem de Pagto. não Encontrada"}, {"edOrdem"}},
    {"OrderLeftEmptyForgetsTheLoadedCheque",
     {{"edOrdem", "  "}, {"varCHEQUE", "850002"}, {"varORDPG", "502"}, {"varCHEQORD", "1"}, {"edConta", "1234-5"}},
     [](Loads &l) { l.orders.numberLeft(); },
     std::nullopt,
     {{"varCHEQUE", ""}, {"varORDPG", ""}, {"varCHEQORD", ""}, {"edConta", "1234-5"}},
     {}, {}, {}},
    {"OrderLineWithoutChequeNumber",
     {{"edOrdem", "1253"}},
     [](Loads &l) { l.orders.numberLeft(); },
     std::nullopt,
     {{"edValorCH", "654,32"}, {"edChequeO", ""}, {"varCHEQUE", ""}, {"lblVadem", "672,33"}},
     {}, {}, {}},
    {"ChequeNumberOfOneOrder",
     {{"edChequeO", "850002"}},
     [](Loads &l) { l.orders.chequeSearched(); },
     std::nullopt,
     {{"edOrdem", "52"}, {"varCHEQUE", "850002"}, {"edValorCH", "1.000,00"}},
     {}, {}, {}},
    {"ChequeNumberOfTwoOrdersLookupClosed",
     {{"edChequeO", "860001"}, {"edOrdem", "52"}, {"edValorCH", "1,00"}},
     [](Loads &l) { l.orders.chequeSearched(); },
     std::nullopt,
     {{"edOrdem", ""}, {"edValorCH", ""}},
     {"ordem"}, {}, {"edBanco"}},
    {"ChequeNumberInNoOrder",
     {{"edChequeO", "999999"}, {"edOrdem", "52"}},
     [](Loads &l) { l.orders.chequeSearched(); },
     std::nullopt,
     {{"edOrdem", ""}},
     {}, {"Número do Cheque não encontrado em Ordem de Pagto"}, {"edOrdem"}},
    {"ListedLineWithoutChequeLineIsIgnored",
     {{"edConta", "1234-5"}},
     [](Loads &l) { l.orders.listedLineChosen({{"ORDPG", 501}, {"CHEQORD", QVariant()}}); },
     std::nullopt,
     {{"edConta", "1234-5"}},
     {}, {}, {}},
    {"ListedLineOfAMissingOrder",
     {{"edConta", "1234-5"}},
     [](Loads &l) { l.orders.listedLineChosen({{"ORDPG", 99999}, {"CHEQORD", 1}}); },
     std::nullopt,
     {{"edConta", ""}},
     {}, {"Número de Ordem de Pagto. não Encontrada"}, {}},
};
// In the order table, a failed or blank load clears varCHEQUE, varORDPG and varCHEQORD. A blank
// order does it silently and keeps the account. A cheque on two orders with the lookup closed
// clears order and value. A listed line with null CHEQORD changes nothing, while one of a missing
// order clears the account and tells without moving focus.
INSTANTIATE_TEST_SUITE_P(PaymentOrders, DocumentLoaders, ::testing::ValuesIn(orderCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Transfer 301 fills value, payee, city, cheque, bank and date 18/03/2024, then focuses
// edFavorecido. An unknown number opens the transfer lookup and loads the chosen NTRANSF. Loaded
// from the command line, the value still loads but the payee field ends up cleared, even over a
// typed payee.
const LoadCase transferCases[] = {
    {"TransferPaysTheMunicipality",
     {{"edTransf", "301"}},
     [](Loads &l) { l.transfers.numberLeft(); },
     std::nullopt,
     {{"edValorCH", "2.500,00"}, {"edFavorecido", "PREFEITURA DE SÃO TESTE"}, {"edCidade", "SÃO TESTE"},
      {"edCheque", "850010"}, {"edBanco", "001"}, {"EdtData", "18/03/2024"}},
     {}, {}, {"edFavorecido"}},
    {"TransferNotFoundOpensTheLookup",
     {{"edTransf", "999"}, {"edValorCH", "1,00"}},
     [](Loads &l) { l.transfers.numberLeft(); },
     QVariantMap{{"NTRANSF", 301}},
     {{"edTransf", "301"}, {"edValorCH", "2.500,00"}},
     {"transferência"}, {}, {"edFavorecido"}},
    {"TransferChequeInNoTransfer",
     {{"edNumCheque", "000000"}, {"edValorCH", "1,00"}},
     [](Loads &l) { l.transfers.chequeSearched(); },
     std::nullopt,
     {{"edValorCH", ""}},
     {}, {"Número do Cheque não Encontrado em Transferências"}, {"edFavorecido"}},
    {"TransferChequeOfTwoTransfers",
     {{"edNumCheque", "860020"}},
     [](Loads &l) { l.transfers.chequeSearched(); },
     QVariantMap{{"NTRANSF", 312}},
     {{"edTransf", "312"}, {"edNumCheque", "860020"}},
     {"transferência"}, {}, {"edFavorecido"}},
    {"TransferFromTheCommandLineLeavesThePayee",
     {{"edFavorecido", "ALGUÉM"}},
     [](Loads &l) { l.transfers.commandLine(QStringLiteral("301")); },
     std::nullopt,
     {{"edFavorecido", ""}, {"edValorCH", "2.500,00"}},
     {}, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Transfers, DocumentLoaders, ::testing::ValuesIn(transferCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Refund 701 shows 150,00. Revenue 702 is refused as no refund, which clears both number fields. A
// search by cheque keeps the typed date, while a command-line load replaces it with the refund's
// date 22/03/2024 and fills the city.
const LoadCase refundCases[] = {
    {"RefundShowsItsValuePositive",
     {{"edReceita", "701"}},
     [](Loads &l) { l.refunds.numberLeft(); },
     std::nullopt,
     {{"edValorCH", "150,00"}, {"edCheque", "850020"}, {"edChequeR", "850020"}, {"EdtData", "22/03/2024"},
      {"edFavorecido", "JOSÉ DA CONCEIÇÃO"}},
     {}, {}, {}},
    {"OrdinaryRevenueIsNoRefund",
     {{"edReceita", "702"}, {"edChequeR", "1"}},
     [](Loads &l) { l.refunds.numberLeft(); },
     std::nullopt,
     {{"edReceita", ""}, {"edChequeR", ""}},
     {}, {"Número da Receita de Restituição. não Encontrada"}, {"edReceita"}},
    {"RefundByItsCheque",
     {{"edChequeR", "850020"}, {"EdtData", "01/01/2024"}},
     [](Loads &l) { l.refunds.chequeSearched(); },
     std::nullopt,
     {{"edReceita", "701"}, {"edValorCH", "150,00"}, {"EdtData", "01/01/2024"}},
     {}, {}, {}},
    {"RefundChequeInNoRefund",
     {{"edChequeR", "999999"}, {"edReceita", "701"}, {"edValorCH", "150,00"}},
     [](Loads &l) { l.refunds.chequeSearched(); },
     std::nullopt,
     {{"edReceita", ""}, {"edChequeR", ""}, {"edValorCH", ""}},
     {}, {"Número da Receita de Restituição. não Encontrada"}, {"edReceita"}},
    {"RefundLookupChosen",
     {{"edReceita", "70"}, {"de", "22/03/2024"}},
     [](Loads &l) { l.refunds.lookup(); },
     QVariantMap{{"NLANC", 701}, {"CHEQUE", "850020"}},
     {{"edReceita", "701"}, {"varCHEQNLANC", "701"}, {"edValorCH", "150,00"}},
     {"receita 70"}, {}, {"edBanco"}},
    {"RefundFromTheCommandLineTakesItsDate",
     {{"EdtData", "01/01/2024"}},
     [](Loads &l) { l.refunds.commandLine(CommandLineLoad::parse({"ok", "RECEITA", "701"})); },
     std::nullopt,
     {{"edReceita", "701"}, {"edValorCH", "150,00"}, {"EdtData", "22/03/2024"}, {"edCidade", "SÃO TESTE"}},
     {}, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Refunds, DocumentLoaders, ::testing::ValuesIn(refundCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A known account fills agency, bank and bank name. An account without a bank clears the agency
// but keeps the typed bank and its name, and an unknown account changes nothing. Bank 104 has no
// name, so lblBanco is cleared. A chosen account's BANCO " 001 " is written trimmed and its name
// looked up, then focus goes to edCheque.
const LoadCase bankAccountCases[] = {
    {"AccountCompletesAgencyAndBank",
     {{"edConta", "9876-0"}},
     [](Loads &l) { l.bankAccount.accountLeft(); },
     std::nullopt,
     {{"edAgencia", "4567"}, {"edBanco", "237"}, {"lblBanco", "PLANALTO"}},
     {}, {}, {}},
    {"AccountWithoutBankKeepsTheTypedBank",
     {{"edConta", "8888-8"}, {"edBanco", "001"}, {"lblBanco", "ATLÂNTICO"}},
     [](Loads &l) { l.bankAccount.accountLeft(); },
     std::nullopt,
     {{"edAgencia", ""}, {"edBanco", "001"}, {"lblBanco", "ATLÂNTICO"}},
     {}, {}, {}},
    {"UnknownAccountChangesNothing",
     {{"edConta", "0000-0"}, {"edAgencia", "1"}},
     [](Loads &l) { l.bankAccount.accountLeft(); },
     std::nullopt,
     {{"edAgencia", "1"}},
     {}, {}, {}},
    {"BankWithoutLayoutHasNoName",
     {{"edBanco", "104"}, {"lblBanco", "ATLÂNTICO"}},
     [](Loads &l) { l.bankAccount.bankLeft(); },
     std::nullopt,
     {{"lblBanco", ""}},
     {}, {}, {}},
    {"AccountChosenInTheListOfTheBank",
     {{"edBanco", "237"}},
     [](Loads &l) { l.bankAccount.chooseAccount(); },
     QVariantMap{{"CONTA", "1234-5"}, {"AGENCIA", "0123-4"}, {"BANCO", " 001 "}},
     {{"edConta", "1234-5"}, {"edBanco", "001"}, {"lblBanco", "ATLÂNTICO"}},
     {"contas 237"}, {}, {"edCheque"}},
    {"BankListClosed",
     {{"edBanco", "237"}},
     [](Loads &l) { l.bankAccount.chooseBank(); },
     std::nullopt,
     {{"edBanco", "237"}},
     {"bancos"}, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(BankAndAccount, DocumentLoaders, ::testing::ValuesIn(bankAccountCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DocumentLoaders, ALayoutEditedMeanwhileIsReadAgainOnceTheBankFieldIsLeft)
{
    BankLayoutCache layouts;
    // The first read for bank 001 gives page height 76 and keeps that layout.
    EXPECT_DOUBLE_EQ(layouts.layout(dm, QStringLiteral("001")).pageHeight, 76);
    dm.execute(QStringLiteral("UPDATE LAYOUT_CHEQUE SET PAGEH = 80 WHERE BANCO = '001'"));
    // Spaces around the code are ignored, so " 001 " reuses the kept layout and still sees 76
    // after PAGEH was changed to 80.
    EXPECT_DOUBLE_EQ(layouts.layout(dm, QStringLiteral(" 001 ")).pageHeight, 76); // the same bank, kept
    // forget also ignores the trailing space, so the next read goes back to the table and gives
    // 80.
    layouts.forget(QStringLiteral("001 ")); // as typed in the field
    EXPECT_DOUBLE_EQ(layouts.layout(dm, QStringLiteral("001")).pageHeight, 80);
}

TEST_F(DocumentLoaders, ARevenueEntryThatIsNoNumberIsShownAndNamedInTheError)
{
    // The entry "7O1" holds a letter, so the load throws ConversionError. By then the entry has
    // already been written to edReceita, but no value has been written.
    EXPECT_THROW(loads.refunds.commandLine(CommandLineLoad::parse({"ok", "RECEITA", "7O1"})), ConversionError);
    EXPECT_EQ(screen.fields.value("edReceita"), "7O1");
    EXPECT_FALSE(screen.fields.contains("edValorCH"));
}

} // namespace
