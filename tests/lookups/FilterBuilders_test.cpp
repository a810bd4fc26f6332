/*
 * Checks the SQL condition builders from FilterBuilders.h by comparing each returned
 * SqlCondition's text and bound values with expected ones. Typed text must reach the query only as
 * bound values, never inside the condition text. A parameterised table covers the builders that
 * take no error output, and expectBuilt runs the ones that report refused input through a QString
 * out-parameter.
 */
#include "FilterBuilders.h"
#include "QStringPrinter.h"

#include <QDate>
#include <tuple>
#include <gtest/gtest.h>

using namespace kivo;

namespace {

// The pattern is bound as VARCHAR(1000) with backslash as the escape character. That is why the
// expected patterns carry typed % and _ preceded by a backslash.
const QString like = QStringLiteral(" LIKE CAST(? AS VARCHAR(1000)) ESCAPE '\\'");

// One table row: a case name, the condition actually built, and the expected text and values.
struct BuilderCase {
    const char *name;
    SqlCondition built;
    QString text;
    QVariantList values;
};

// Lets GoogleTest print a failing parameter as its case name.
void PrintTo(const BuilderCase &c, std::ostream *out)
{
    *out << c.name;
}

class BuilderTable : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(BuilderTable, BuildsTheConditionWithTypedTextAsValues)
{
    const BuilderCase &c = GetParam();
    EXPECT_EQ(c.built.text, c.text);
    EXPECT_EQ(c.built.values, c.values);
}

// The sixteen type codes 'A0' to 'AF', formatted as in the account search test.
QStringList sixteenTypes()
{
    QStringList types;
    for (int i = 0; i < 16; ++i)
        types << QStringLiteral("A%1").arg(i, 1, 16).toUpper();
    return types;
}

// Sixteen 'TIPO = ?' terms joined with OR inside one pair of parentheses, to check that no checked
// type is dropped.
QString sixteenEqualities()
{
    QStringList parts;
    for (int i = 0; i < 16; ++i)
        parts << QStringLiteral("TIPO = ?");
    return QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QVariantList asValues(const QStringList &texts)
{
    QVariantList out;
    for (const QString &t : texts)
        out << t;
    return out;
}

const QString upperNome = QStringLiteral("UPPER(NOME)") + like;

// Case names become test names, so each must be unique and contain only identifier characters. The
// empty type turns into IS NULL without a bound value.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuilderTable,
    ::testing::Values(
        BuilderCase{"FirstWordBeginsFurtherWordsAreContained", PESQUISA("NOME", "MARIA;SILVA"),
                    upperNome + " AND " + upperNome, {"MARIA%", "%SILVA%"}},
        BuilderCase{"WordsAreTrimmedAndUpperCased", PESQUISA("NOME", " maria ; da silva "),
                    upperNome + " AND " + upperNome, {"MARIA%", "%DA SILVA%"}},
        BuilderCase{"BlankTextGivesNoCondition", PESQUISA("NOME", "   "), "", {}},
        BuilderCase{"EmptyFurtherWordIsSkipped", PESQUISA("NOME", "MARIA;"), upperNome, {"MARIA%"}},
        BuilderCase{"TypedWildcardsAreLiteral", PESQUISA("NOME", "100%_X"), upperNome, {"100\\%\\_X%"}},
        BuilderCase{"QuotesAndCommentsStayInTheValue", PESQUISA("NOME", "O'B;--"),
                    upperNome + " AND " + upperNome, {"O'B%", "%--%"}},
        BuilderCase{"MaskBlanksMatchAnyCharacter", maskedPrefix("CFPRO", "04.   .    "),
                    "CFPRO" + like, {"04.___.____%"}},
        BuilderCase{"MaskOtherCharactersAreLiteral", maskedPrefix("CODLO", "1% "), "CODLO" + like, {"1\\%_%"}},
        BuilderCase{"PrefixIsLiteral", likePrefix("BALCO", "11_1"), "BALCO" + like, {"11\\_1%"}},
        BuilderCase{"TextIsTrimmedAndBoundAsLongText", textEquals("PROC", " 00012 "),
                    "PROC = CAST(? AS VARCHAR(1000))", {"00012"}},
        BuilderCase{"BlankTextGivesNoEquality", textEquals("PROC", "  "), "", {}},
        BuilderCase{"NoCheckedTypeGivesNoCondition", DEVOLVE_FILTRO_OU({}, "TIPO"), "", {}},
        BuilderCase{"CheckedTypesJoinWithOr", DEVOLVE_FILTRO_OU({"CM", "RT"}, "TIPO"),
                    "(TIPO = ? OR TIPO = ?)", {"CM", "RT"}},
        BuilderCase{"EmptyTypeIsNull", DEVOLVE_FILTRO_OU({"CM", ""}, "TIPO"), "(TIPO = ? OR TIPO IS NULL)", {"CM"}},
        BuilderCase{"SixteenCheckedTypesAllTakePart", DEVOLVE_FILTRO_OU(sixteenTypes(), "TIPO"), sixteenEqualities(),
                    asValues(sixteenTypes())}),
    [](const auto &info) { return std::string(info.param.name); });

// Each blank in a mask becomes the one-character wildcard; other characters pass unchanged, and
// empty input gives empty output.
TEST(DevolveComTraco, TurnsEverySpaceIntoTheOneCharacterWildcard)
{
    const QList<QPair<QString, QString>> cases = {
        {"04.   .    .    .    ", "04.___.____.____.____"},
        {"  /  /    ", "__/__/____"},
        {"3.3.90.30.00", "3.3.90.30.00"},
        {"", ""},
    };
    for (const auto &[masked, pattern] : cases)
        EXPECT_EQ(DEVOLVECOMTRACO(masked), pattern) << masked.toStdString();
}

using TypedCase = std::tuple<QString, QString, QVariantList, QString>; // typed, condition, values, message

// Runs one builder over the cases with column 'C'. For refused input the builder must return an
// empty condition and set the message.
void expectBuilt(SqlCondition (*build)(const QString &, const QString &, QString &), const QList<TypedCase> &cases)
{
    for (const auto &[typed, text, values, message] : cases) {
        QString error;
        const SqlCondition built = build("C", typed, error);
        EXPECT_EQ(built.text, text) << typed.toStdString();
        EXPECT_EQ(built.values, values) << typed.toStdString();
        EXPECT_EQ(error, message) << typed.toStdString();
    }
}

// Leading zeros are dropped ('00123' binds 123), blank text gives no condition, and '12;--' is
// refused with a message.
TEST(TypedValues, NumbersAreBoundAsWholeNumbersOrRefusedWithAMessage)
{
    expectBuilt(numberEquals, {
                                  {"00123", "C = CAST(? AS BIGINT)", {qlonglong(123)}, ""},
                                  {"  ", "", {}, ""},
                                  {"12;--", "", {}, "'12;--' não é um número válido."},
                              });
}

// The blank mask gives no condition. A partly filled date is refused, and its message quotes the
// trimmed text '15/03/'.
TEST(TypedValues, DatesAreBoundAsDatesOrRefusedWithAMessage)
{
    expectBuilt(dateEquals, {
                                {"15/03/2024", "C = ?", {QDate(2024, 3, 15)}, ""},
                                {"  /  /    ", "", {}, ""},
                                {"31/02/2024", "", {}, "'31/02/2024' não é uma data válida."},
                                {"15/03/    ", "", {}, "'15/03/' não é uma data válida."},
                            });
}

} // namespace
