/*
 * Tests IMPRIMIR_PERSONALIZADO and its helpers, which place a cheque's amount, amount in words,
 * payee, city and date on a matrix page at the line and column pairs of a personalised layout. The
 * fixture calls the printer with a lookup that records each bank code it is asked for and returns
 * the given layout, a scripted prompt that records messages, and a sink that keeps each delivered
 * page with its delivery settings. The tests read the page's lines, cells and format back to check
 * accent removal, word wrapping, fields cut at the last column, lines per inch, refused positions
 * and the messages that stop a print.
 */
#include "ChequeData.h"
#include "Error.h"
#include "matrix/MatrixJob.h"
#include "matrix/PersonalizedCheque.h"
#include "matrix/PersonalizedLayoutLoader.h"
#include "matrix/PersonalizedTexts.h"
#include "TextRoutines.h"
#include "MatrixTestHelpers.h"
#include "RecordingMatrixSink.h"
#include "ScriptedPrompt.h"
#include "TestDatabase.h"
#include "firebird/Attachment.h"
#include "firebird/Transaction.h"
#include "options/PrinterOptions.h"

#include <QTemporaryDir>
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

using test::sampleCheque;

using test::at;

class PersonalizedChequeTest : public ::testing::Test {
protected:
    // The lookup returns the same layout whatever bank it is given and appends the code to
    // banksAsked, so a test can tell whether the lookup ran and with which code.
    PersonalizedOutcome print(const ChequeData &data, std::optional<PersonalizedLayout> layout)
    {
        return IMPRIMIR_PERSONALIZADO(data, options, [&](const QString &bank) {
            banksAsked << bank;
            return layout;
        }, prompt, sink);
    }

    // Left at its defaults, the page goes out as a preview; tests that set chVis false get a
    // delivery with preview off.
    PrinterOptions options;
    test::ScriptedPrompt prompt;
    test::RecordingMatrixSink sink;
    QStringList banksAsked;
};

TEST_F(PersonalizedChequeTest, StoredLayoutPlacesEveryField)
{
    QTemporaryDir dir;
    fb::Attachment attachment =
        fb::Attachment::connect(test::TestDatabase::params(test::TestDatabase::createCopy(dir.path())));
    fb::Transaction transaction = attachment.begin();
    const auto stored = loadPersonalizedLayout(transaction, QStringLiteral("001"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->NOME.isEmpty());
    EXPECT_FALSE(loadPersonalizedLayout(transaction, QStringLiteral("999")).has_value());

    options.chVis = false;
    ASSERT_EQ(print(sampleCheque(), stored), PersonalizedOutcome::Printed);
    ASSERT_EQ(sink.delivered.size(), 1);
    const MatrixPage &page = sink.delivered[0].page;
    EXPECT_EQ(page.format(), (MatrixPageFormat{6, 20, 80, MatrixPitch::Cpi10}));
    EXPECT_EQ(page.lineText(2), at(60, QStringLiteral(" #1.234,56#")));
    EXPECT_EQ(page.lineText(4), at(12, QStringLiteral("UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E")));
    EXPECT_EQ(page.lineText(5), at(2, QStringLiteral("CINQUENTA E SEIS CENTAVOS")));
    EXPECT_EQ(page.lineText(7), at(4, QStringLiteral("Jose da Conceicao")));
    EXPECT_EQ(page.lineText(9), at(30, QStringLiteral("SAO PAULO      05   MARCO             2024")));
    EXPECT_EQ(page.lastUsedLine(), 9);
    EXPECT_FALSE(page.cell(2, 62).bold);
    EXPECT_FALSE(sink.delivered[0].delivery.preview);
    EXPECT_EQ(sink.delivered[0].delivery.caption, QStringLiteral("Visualizar Impressão"));
    EXPECT_EQ(sink.delivered[0].delivery.route, MatrixDelivery::Route::SystemPrinter);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

// The largest amount's words take four lines of 50: every line after the first goes to the
// second place, so no word is lost.
TEST_F(PersonalizedChequeTest, EveryLineOfTheWordsAfterTheFirstSharesTheSecondPlace)
{
    // At 80 columns the remainder of these words, printed from column 2, would run past the page
    // and no words would print, so the page is widened to 140.
    ChequeData data = sampleCheque();
    data.amountText = QStringLiteral("999.999.999.999,99");
    PersonalizedLayout wide = test::fixtureLayout();
    wide.QTDC = 140;
    ASSERT_EQ(print(data, wide), PersonalizedOutcome::Printed);
    const MatrixPage &page = sink.delivered[0].page;
    EXPECT_EQ(page.lineText(4), at(12, QStringLiteral("NOVECENTOS E NOVENTA E NOVE BILHOES, NOVECENTOS E")));
    EXPECT_EQ(page.lineText(5), at(2, QStringLiteral("NOVENTA E NOVE MILHOES, NOVECENTOS E NOVENTA E "
                                                     "NOVE MIL, NOVECENTOS E NOVENTA E NOVE REAIS E "
                                                     "NOVENTA E NOVE CENTAVOS")));
    // chVis keeps its default here, so this delivery is a preview.
    EXPECT_TRUE(sink.delivered[0].delivery.preview);
}

// The words of a personalised cheque are printed only when both lines end before the page's
// last column, where the page would cut them.
TEST_F(PersonalizedChequeTest, WordLinesFitTheLayoutsColumnsOrThereAreNone)
{
    // The words of the largest amount, 166 characters: a first line of 49, a blank, and a
    // remainder of 116.
    const QString words = QStringLiteral("NOVECENTOS E NOVENTA E NOVE BILHOES, NOVECENTOS E NOVENTA E NOVE MILHOES, "
                                         "NOVECENTOS E NOVENTA E NOVE MIL, NOVECENTOS E NOVENTA E NOVE REAIS E "
                                         "NOVENTA E NOVE CENTAVOS");
    // mid(50) skips the blank at index 49, so the break falls between "NOVECENTOS E" and
    // "NOVENTA".
    const QString second = words.mid(50);
    PersonalizedLayout layout = test::fixtureLayout(); // line 1 from column 12, line 2 from column 2
    const struct {
        int columns;
        int firstColumn;
        bool fits;
    } cases[] = {
        {int(second.size()) + 1, 12, true},  // the second line ends on the last column
        {int(second.size()), 12, false},     // one column short
        {int(second.size()) + 1, 93, false}, // the first line runs past the page
        {0, 12, false},                      // the engine's 80 columns
    };
    for (const auto &c : cases) {
        layout.QTDC = c.columns;
        layout.VL1B = c.firstColumn;
        const std::optional<AmountLines> lines = personalizedWordLines(words, layout);
        EXPECT_EQ(lines.has_value(), c.fits) << c.columns << " " << c.firstColumn;
        if (lines) {
            EXPECT_EQ(lines->line1, words.left(49));
            EXPECT_EQ(lines->line2, second);
        }
    }
}

// The payee and the city end at the page's last column: what runs past it is named, with what
// the page prints of it.
TEST_F(PersonalizedChequeTest, CutFieldsAreThoseThatRunPastTheLastColumn)
{
    // The page keeps (columns - start + 1) characters of a field. The payee starts at column 4, so
    // its 60 characters end on column 63; at 62 columns 59 are left, and at 40 columns 37 are
    // left. At 40 the city, from column 30, keeps 11 characters, "SÃO JOAQUIM".
    ChequeData data = sampleCheque();
    data.payee = QStringLiteral("CONSÓRCIO INTERMUNICIPAL DE SAÚDE DO VALE DO RIBEIRA - CISVR"); // 60
    data.city = QStringLiteral("SÃO JOAQUIM DO IRAPEMA");                                        // 22
    PersonalizedLayout layout = test::fixtureLayout(); // payee from column 4, city from column 30
    const struct {
        int columns;
        QList<CutField> cut;
    } cases[] = {
        {80, {}},
        {63, {}}, // the payee ends on the last column
        {62, {{QStringLiteral("Favorecido"), 59, data.payee.left(59)}}},
        {40, {{QStringLiteral("Favorecido"), 37, data.payee.left(37)},
              {QStringLiteral("Cidade"), 11, QStringLiteral("SÃO JOAQUIM")}}},
    };
    for (const auto &c : cases) {
        layout.QTDC = c.columns;
        EXPECT_EQ(personalizedCutFields(data, layout), c.cut) << c.columns;
        // Each case prints directly and clears the sink, so delivered[0] is the page of this case.
        options.chVis = false;
        sink.delivered.clear();
        print(data, layout);
        ASSERT_EQ(sink.delivered.size(), 1);
        // mid(3) drops the three blanks before column 4.
        const QString printedPayee = sink.delivered[0].page.lineText(7).mid(3);
        // The page prints without accents and without trailing blanks: the 37 characters kept at
        // 40 columns end in a blank after "DO", which the trim removes before comparing.
        EXPECT_EQ(printedPayee, TrimDireita(RemoveAcentos(c.cut.isEmpty() ? data.payee : c.cut.first().printed)))
            << c.columns;
    }
}

// Only the exact text "Seis" gives 6 lines per inch; an empty value, lower-case "seis" and "6" all
// give 8.
TEST_F(PersonalizedChequeTest, LinesPerInchComeFromLpp)
{
    const std::pair<const char *, int> cases[] = {{"Seis", 6}, {"Oito", 8}, {"", 8}, {"seis", 8}, {"6", 8}};
    for (const auto &[lpp, linesPerInch] : cases) {
        PersonalizedLayout layout = test::fixtureLayout();
        layout.LPP = QString::fromUtf8(lpp);
        sink.delivered.clear();
        print(sampleCheque(), layout);
        ASSERT_EQ(sink.delivered.size(), 1);
        EXPECT_EQ(sink.delivered[0].page.format().linesPerInch, linesPerInch) << lpp;
    }
}

// A position of zero or below refuses only its own field: each of the two bad positions shows one
// message, the amount and payee lines stay blank, and the outcome is still Printed while the words
// and the city and date line print.
TEST_F(PersonalizedChequeTest, PositionZeroIsRefusedWhileTheOtherFieldsPrint)
{
    PersonalizedLayout layout = test::fixtureLayout();
    layout.VLA = 0;
    layout.FAVORB = -3;
    ASSERT_EQ(print(sampleCheque(), layout), PersonalizedOutcome::Printed);
    EXPECT_EQ(prompt.texts(),
              QStringList(2, QStringLiteral("RDPRINT: Posição de Impressão inválida, Linha/Coluna devem ser > 0")));
    const MatrixPage &page = sink.delivered[0].page;
    EXPECT_EQ(page.lineText(2), QString());
    EXPECT_EQ(page.lineText(7), QString());
    EXPECT_EQ(page.lineText(4), at(12, QStringLiteral("UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E")));
    EXPECT_TRUE(page.lineText(9).endsWith(QStringLiteral("2024")));
}

// Without a bank code the print stops before the lookup runs; with a code the lookup runs once
// and, finding no layout, stops with its own message. Neither case delivers a page.
TEST_F(PersonalizedChequeTest, MissingBankOrLayoutStopsWithItsMessage)
{
    ChequeData data = sampleCheque();
    data.bankCode.clear();
    EXPECT_EQ(print(data, test::fixtureLayout()), PersonalizedOutcome::MissingBank);
    EXPECT_TRUE(banksAsked.isEmpty());

    data.bankCode = QStringLiteral("237");
    EXPECT_EQ(print(data, std::nullopt), PersonalizedOutcome::MissingLayout);
    EXPECT_EQ(banksAsked, QStringList{QStringLiteral("237")});

    ASSERT_EQ(prompt.shown().size(), 2);
    EXPECT_EQ(prompt.shown()[0].message.caption, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(prompt.shown()[0].message.text, QStringLiteral("Informe um Banco..,"));
    EXPECT_EQ(prompt.shown()[0].message.icon, PromptIcon::Information);
    EXPECT_EQ(prompt.shown()[1].message.text,
              QStringLiteral("Nenhum Layout Encontrado Para o Banco :237, "
                             "Acesse o Menu Configuração>> Impressão Matricial Persolizada"));
    EXPECT_TRUE(sink.delivered.isEmpty());
}

// An amount that fails to convert throws ConversionError out of the print before a matrix job
// opens, so no job is left open after any of the three cases.
TEST_F(PersonalizedChequeTest, BadAmountStopsBeforeAnyJobOpens)
{
    for (const char *amount : {"", "12,3a", "1.2.3,,4"}) {
        ChequeData data = sampleCheque();
        data.amountText = QString::fromUtf8(amount);
        EXPECT_THROW(print(data, test::fixtureLayout()), ConversionError) << amount;
        EXPECT_FALSE(MatrixJob::anyOpen());
    }
    EXPECT_TRUE(sink.delivered.isEmpty());
}

TEST_F(PersonalizedChequeTest, BlankDatePartsAreLeftOut)
{
    ChequeData data = sampleCheque();
    data.dateText = QStringLiteral("  /  /    ");
    print(data, test::fixtureLayout());
    EXPECT_EQ(sink.delivered[0].page.lineText(9), at(30, QStringLiteral("SAO PAULO")));
}

} // namespace
} // namespace kivo
