// The issuing screen's rules that need no database: keys, locked fields, the history's line
// count, the command line, and which earlier-cheque values fill which fields.
#include "CommandLineLoad.h"
#include "EarlierChequeFill.h"
#include "IssuingEntryRules.h"

#include "Error.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kivo;

namespace {

EntryKey typed(const char *text)
{
    return {0, QString::fromUtf8(text), false};
}
EntryKey pressed(int key)
{
    return {key, key == Qt::Key_Return ? QStringLiteral("\r") : QString(), false};
}

struct KeyCase {
    const char *control;
    EntryKey key;
    EntryContext context;
    // What the screen does: close, next field, focus target, select, search, consumed.
    EntryOutcome expected;
};

const EntryContext browsing{true, QStringLiteral("N"), true};
const EntryContext typing{false, QStringLiteral("N"), true};
const EntryContext askingAccount{false, QStringLiteral("S"), true};
const EntryContext lockedValue{true, QStringLiteral("N"), false};

EntryOutcome outcome(bool close, bool next, const char *focus, bool selectAll, const char *search, bool consumed)
{
    return {close, next, QLatin1String(focus), selectAll, QLatin1String(search), consumed};
}

} // namespace

TEST(IssuingEntryRules, KeysGoWhereTheClerkExpects)
{
    const KeyCase cases[] = {
        // Escape closes while the form previews keys, and not while a number is typed.
        {"edFavorecido", pressed(Qt::Key_Escape), browsing, outcome(true, false, "", false, "", true)},
        {"edValorCH", pressed(Qt::Key_Escape), typing, outcome(false, false, "", false, "", false)},
        // Enter moves on; the history takes it as a line break.
        {"edFavorecido", pressed(Qt::Key_Return), browsing, outcome(false, true, "", false, "", true)},
        {"Memo1", pressed(Qt::Key_Return), browsing, outcome(false, false, "", false, "", false)},
        // The bank goes to the value, selected, or past a locked value to the date.
        {"edBanco", pressed(Qt::Key_Return), browsing, outcome(false, true, "edValorCH", true, "", true)},
        {"edBanco", pressed(Qt::Key_Enter), lockedValue, outcome(false, true, "EdtData", false, "", true)},
        // The value goes to the print button, or to the account where the cheque's data is asked.
        {"edValorCH", pressed(Qt::Key_Return), typing, outcome(false, false, "BitImpressao", false, "", true)},
        {"edValorCH", pressed(Qt::Key_Return), askingAccount, outcome(false, false, "edConta", false, "", true)},
        {"edCheque", pressed(Qt::Key_Return), typing, outcome(false, false, "BitImpressao", false, "", true)},
        // Amounts and numbers take digits, the comma and backspace, nothing else.
        {"edValorCH", typed("7"), typing, outcome(false, false, "", false, "", false)},
        {"edValorCH", typed(","), typing, outcome(false, false, "", false, "", false)},
        {"edValorCH", typed("\b"), typing, outcome(false, false, "", false, "", false)},
        {"edValorCH", typed("."), typing, outcome(false, false, "", false, "", true)},
        {"edCheque", typed("a"), typing, outcome(false, false, "", false, "", true)},
        {"edCheque", typed("-"), typing, outcome(false, false, "", false, "", true)},
        // Tab, the caret and the editing shortcuts still work there.
        {"edValorCH", pressed(Qt::Key_Tab), typing, outcome(false, false, "", false, "", false)},
        {"edValorCH", pressed(Qt::Key_Left), typing, outcome(false, false, "", false, "", false)},
        {"edCheque", {Qt::Key_A, QStringLiteral("\x01"), true}, typing, outcome(false, false, "", false, "", false)},
        // Other fields take any character.
        {"edFavorecido", typed("."), browsing, outcome(false, false, "", false, "", false)},
        // Enter in a document's cheque number searches for it; typing there is its own.
        {"edChequeO", pressed(Qt::Key_Return), browsing, outcome(false, true, "", false, "edChequeO", true)},
        {"edChequeO", typed("x"), browsing, outcome(false, false, "", false, "", false)},
        {"edNumCheque", pressed(Qt::Key_Return), browsing, outcome(false, true, "", false, "edNumCheque", true)},
        {"edChequeR", pressed(Qt::Key_Enter), browsing, outcome(false, true, "", false, "edChequeR", true)},
        {"edChequeR", typed("5"), browsing, outcome(false, false, "", false, "", false)},
    };
    for (const KeyCase &c : cases) {
        const EntryOutcome got = IssuingEntryRules::keyPressed(QLatin1String(c.control), c.key, c.context);
        const auto describe = [](const EntryOutcome &o) {
            return QStringLiteral("close=%1 next=%2 focus=%3 select=%4 search=%5 consumed=%6")
                .arg(o.closeScreen).arg(o.nextField).arg(o.focus).arg(o.selectAll).arg(o.search).arg(o.consumed);
        };
        EXPECT_EQ(describe(got), describe(c.expected)) << c.control << " key " << c.key.key << " '"
                                                       << c.key.text.toStdString() << "'";
    }
}

TEST(IssuingEntryRules, ALockedInstallationKeepsTheDocumentsValuesAndPayee)
{
    EXPECT_EQ(IssuingEntryRules::lockedFields(QStringLiteral("S")),
              (QStringList{"edValorCH", "edFavorecido", "edCidade", "edConta", "edAgencia", "edReceita"}));
    for (const char *setting : {"N", "", "s"})
        EXPECT_TRUE(IssuingEntryRules::lockedFields(QLatin1String(setting)).isEmpty()) << setting;
}

TEST(IssuingEntryRules, LeavingTheValueFormatsItAndRefusesWhatCannotBePrinted)
{
    const struct {
        const char *typed;
        PrinterKind printer;
        const char *shown;
        const char *refusalNames; // empty: accepted
    } cases[] = {
        {"1234,5", PrinterKind::Bematech, "1.234,50", ""},
        {" 1.234,56 ", PrinterKind::Laser, "1.234,56", ""},
        // Zero is the print command's to refuse.
        {"0", PrinterKind::Bematech, "0,00", ""},
        {"999999999999,99", PrinterKind::Matricial, "999.999.999.999,99", ""},
        {"1.000.000.000.000,00", PrinterKind::Matricial, "1.000.000.000.000,00", "999.999.999.999,99"},
        {"999999999999999,99", PrinterKind::Bematech, "999.999.999.999.999,99", "extenso"},
        // The PertoChek's own limit is told by the print: another printer may take the amount.
        {"21474836,48", PrinterKind::PertoChek, "21.474.836,48", ""},
    };
    for (const auto &c : cases) {
        const ValueLeft left = IssuingEntryRules::valueLeft(QString::fromUtf8(c.typed), c.printer);
        EXPECT_EQ(left.text, QLatin1String(c.shown)) << c.typed;
        EXPECT_EQ(left.refusal.has_value(), *c.refusalNames != 0) << c.typed;
        EXPECT_TRUE(left.refusal.value_or(QString()).contains(QString::fromUtf8(c.refusalNames))) << c.typed;
    }
    for (const char *notAnAmount : {"", ",,", "1,2,3"})
        EXPECT_THROW(IssuingEntryRules::valueLeft(QLatin1String(notAnAmount), PrinterKind::Bematech), ConversionError)
            << notAnAmount;
}

TEST(IssuingEntryRules, TheHistoryCountsItsLinesButNotALastLineBreak)
{
    const struct {
        const char *history;
        const char *caption;
    } cases[] = {{"", "Total de Linhas 0"},
                 {"UMA", "Total de Linhas 1"},
                 {"UMA\n", "Total de Linhas 1"},
                 {"UMA\nDUAS\nTRES", "Total de Linhas 3"},
                 {"\n\n", "Total de Linhas 2"}};
    for (const auto &c : cases)
        EXPECT_EQ(IssuingEntryRules::lineCountCaption(QString::fromUtf8(c.history)), QLatin1String(c.caption))
            << c.history;
}

TEST(CommandLineLoad, ReadsWhatToLoadAfterTheStartWord)
{
    using Kind = CommandLineLoad::Kind;
    const struct {
        QStringList arguments;
        Kind kind;
        const char *document;
    } cases[] = {
        {{"ok", "BAIXA", "903"}, Kind::OrderLines, "903"},
        {{"ok", " baixa ", " 903 "}, Kind::OrderLines, "903"},
        {{"ok", "TRANSF", "301"}, Kind::Transfer, "301"},
        {{"ok", "Receita", "701"}, Kind::RevenueEntry, "701"},
        {{"ok", "RECEITA", "7x"}, Kind::RevenueEntry, "7x"},
        // A mode without a document opens the screen and loads nothing.
        {{"ok", "BAIXA"}, Kind::OrderLines, ""},
        {{"ok", "TRANSF", "   "}, Kind::Transfer, ""},
        {{"ok", "EMPENHO", "101"}, Kind::Nothing, ""},
        {{"ok"}, Kind::Nothing, ""},
        {{}, Kind::Nothing, ""},
    };
    for (const auto &c : cases) {
        const CommandLineLoad load = CommandLineLoad::parse(c.arguments);
        EXPECT_EQ(load.kind, c.kind) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(load.document, QLatin1String(c.document)) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(load.loadsDocument(), c.kind != Kind::Nothing && *c.document) << c.arguments.join(u' ').toStdString();
    }
}

TEST(CommandLineLoad, ADocumentThatIsNoWholeNumberIsNamedInTheError)
{
    EXPECT_EQ(CommandLineLoad::parse({"ok", "BAIXA", "903"}).number(), 903);
    const struct {
        QStringList arguments;
        const char *message;
    } cases[] = {{{"ok", "BAIXA", "9O3"}, "'9O3' não é uma ordem de pagamento válida"},
                 {{"ok", "BAIXA", "99999999999"}, "'99999999999' não é uma ordem de pagamento válida"},
                 {{"ok", "RECEITA", "70,1"}, "'70,1' não é um lançamento de receita válido"}};
    for (const auto &c : cases) {
        try {
            CommandLineLoad::parse(c.arguments).number();
            ADD_FAILURE() << "no error for " << c.arguments.join(u' ').toStdString();
        } catch (const ConversionError &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.message));
        }
    }
}

TEST(EarlierChequeFill, FillsOnlyTheFieldsLeftEmpty)
{
    const QVariantMap earlier = {{"BANCO", "001"}, {"CONTA", "1234-5"}, {"AGENCIA", QVariant()}, {"CHEQUE", "850001"}};
    const struct {
        QHash<QString, QString> screen;
        std::optional<QVariantMap> earlier;
        QList<QPair<QString, QString>> filled;
    } cases[] = {
        // Nothing typed: every field from the earlier cheque, a NULL agency as empty.
        {{}, earlier, {{"edBanco", "001"}, {"edConta", "1234-5"}, {"edAgencia", ""}, {"edCheque", "850001"}}},
        // Typed fields stay; blanks count as empty.
        {{{"edBanco", "237"}, {"edCheque", "  "}}, earlier, {{"edConta", "1234-5"}, {"edAgencia", ""}, {"edCheque", "850001"}}},
        {{{"edBanco", "237"}, {"edConta", "9"}, {"edAgencia", "1"}, {"edCheque", "5"}}, earlier, {}},
        // No earlier cheque: the empty fields are cleared (a blank one loses its blanks).
        {{{"edConta", " "}, {"edCheque", "77"}}, std::nullopt, {{"edBanco", ""}, {"edConta", ""}, {"edAgencia", ""}}},
    };
    for (const auto &c : cases) {
        const FieldAssignments fill =
            EarlierChequeFill::fill([&](const QString &field) { return c.screen.value(field); }, c.earlier);
        EXPECT_EQ(fill.items(), c.filled);
    }
}

TEST(IssuingEntryRules, TheScreenOpensOnTheModesDocumentOrOnTheListedOrderLines)
{
    const struct {
        std::optional<SourceKind> mode;
        bool listing;
        const char *field;
    } cases[] = {{SourceKind::Commitment, false, "edEmpenho"},   {SourceKind::PaymentOrder, false, "edOrdem"},
                 {SourceKind::BankTransfer, false, "edTransf"},  {SourceKind::RevenueRefund, false, "edReceita"},
                 {SourceKind::PaymentOrder, true, "GridCheqord"}, {std::nullopt, false, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(IssuingEntryRules::firstField(c.mode, c.listing), QLatin1String(c.field)) << c.field;
}

TEST(IssuingEntryRules, ATypedChequeNumberIsCopiedBetweenTheChequeAndItsDocument)
{
    const QHash<QString, QString> screen = {{"edChequeO", "850002"}, {"edNumCheque", ""}, {"edChequeR", "850020"}};
    const auto text = [&](const QString &field) { return screen.value(field); };
    const struct {
        const char *typedIn;
        std::optional<SourceKind> mode;
        const char *copiedTo;
    } cases[] = {
        {"edCheque", SourceKind::PaymentOrder, "edChequeO"},
        {"edChequeO", SourceKind::PaymentOrder, "edCheque"},
        // The transfer's field is empty: no document was loaded, so the cheque keeps its own.
        {"edCheque", SourceKind::BankTransfer, ""},
        {"edNumCheque", SourceKind::BankTransfer, "edCheque"},
        {"edCheque", SourceKind::RevenueRefund, "edChequeR"},
        // Another mode's field, and a commitment, which has none, copy nothing.
        {"edChequeR", SourceKind::PaymentOrder, ""},
        {"edCheque", SourceKind::Commitment, ""},
        {"edCheque", std::nullopt, ""},
        {"edValorCH", SourceKind::PaymentOrder, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IssuingEntryRules::chequeNumberCopy(QLatin1String(c.typedIn), c.mode, text),
                  QLatin1String(c.copiedTo))
            << c.typedIn;

    EXPECT_EQ(IssuingEntryRules::chequeNumberLeft("edNumCheque", "860020"), "edCheque");
    EXPECT_EQ(IssuingEntryRules::chequeNumberLeft("edChequeO", ""), "");
    EXPECT_EQ(IssuingEntryRules::chequeNumberLeft("edValorCH", "1,00"), "");
}
