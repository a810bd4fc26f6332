/*
 * Checks that the lookup screens take typed quotes, SQL wildcards and comment marks as plain text.
 * Each test opens a dialog through the shared fixture. It first confirms that the digit-only and
 * masked fields refuse the hostile strings. It then types each string into the free-text fields,
 * searches, and compares the rows found, narrowed to the rows these tests know, with what a
 * literal match gives. Row counts of every table the lookups read are taken when the test is built
 * and taken again in TearDown, so a search that changed data fails even when its own results look
 * right.
 */
#include "LookupFixture.h"
#include "TFrmpesqconta.h"
#include "TLocalizaCheq.h"
#include "TLocalizaReceita.h"
#include "TfrmlocalizaEmpenho.h"
#include "TfrmpesqTransf.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace kivo;

namespace {

// Quotes, wildcards, a statement separator and comments: each must be matched as plain
// text and never reach the statement.
const QStringList hostileTexts = {"' OR '1'='1", "%", "_", ";--", "x'); DELETE FROM DESCON; --"};

class HostileInputTest : public test::LookupFixture {
protected:
    // Runs before SetUp and before any dialog exists, so the counts reflect the database before
    // any search.
    HostileInputTest() { before = tableSizes(); }

    // Rows of every table a lookup reads: a search must leave them as they were.
    QList<qint64> tableSizes()
    {
        QList<qint64> sizes;
        // A table that a lookup starts to read must be added here, or changes to it go unnoticed.
        for (const char *table : {"DESCON", "DESPES", "DESSUB", "DESFOR", "TRANSFERENCIA", "RECEIT", "CHEQORD",
                                  "VINGRUPO", "VINCODIGO"})
            sizes << dm.queryValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toLongLong();
        return sizes;
    }

    // Fails any test whose searches inserted or deleted rows, even when all of its own
    // expectations held.
    void TearDown() override { EXPECT_EQ(tableSizes(), before); }

    // Types the text into the field, presses Enter and returns the known rows found.
    QStringList searchWith(QLineEdit *field, const QString &text, const LookupGrid &grid, const QString &key,
                           const QStringList &known)
    {
        type(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        // Narrowing to `known` ignores rows that other screens' tests add to the shared database,
        // and keeps the order shown.
        return only(column(grid, key), known);
    }

    // Digit and masked fields refuse everything but digits: what stays is plain.
    static void expectRefused(const QList<QLineEdit *> &fields)
    {
        // Allows only digits, spaces, dots and slashes, which is what a mask can leave in the
        // display text; an empty text also passes.
        static const QRegularExpression plain(QStringLiteral("^[0-9 ./]*$"));
        for (QLineEdit *field : fields)
            for (const QString &text : hostileTexts) {
                type(field, text);
                EXPECT_TRUE(plain.match(field->displayText()).hasMatch())
                    << field->objectName().toStdString() << " kept " << field->displayText().toStdString();
                // Leaves the field empty, so the later searches in the same test are not filtered
                // by leftover text.
                field->clear();
            }
    }

    QList<qint64> before;
};

TEST_F(HostileInputTest, CommitmentSearchFindsOnlyLiteralMatches)
{
    TfrmlocalizaEmpenho dialog(context, dm);
    open(dialog);
    const QStringList known = {"101", "102", "901", "902", "903", "904"};
    expectRefused({dialog.edemp, dialog.edSub, dialog.editprocesso, dialog.edData, dialog.edFicha, dialog.edlocal,
                   dialog.EdFuncional, dialog.EdCategoria});
    for (QLineEdit *field : {dialog.EdNome, dialog.edTPEM}) {
        for (const QString &text : hostileTexts) {
            const QStringList found = searchWith(field, text, *dialog.grid, "NEMPG", known);
            // Only the supplier named with ";--" contains that text.
            const QStringList expected = field == dialog.EdNome && text == ";--" ? QStringList{"904"} : QStringList{};
            EXPECT_EQ(found, expected) << field->objectName().toStdString() << " " << text.toStdString();
        }
        // Cleared only after all texts have been tried: type() already replaces the previous text,
        // and clearing here keeps the next field searched on its own.
        field->clear();
    }
    // If "_" were a one-character wildcard, "O_BRIEN" would match the quote in O'BRIEN and find
    // 904. It finds nothing, which shows the underscore is compared as itself.
    const QList<QPair<QString, QStringList>> literal = {
        {"O'BRIEN 100%", {"904"}}, {"O'BRIEN 100_", {}}, {"O_BRIEN", {}}, {"O'BRIEN;%", {"904"}}};
    for (const auto &[text, expected] : literal)
        EXPECT_EQ(searchWith(dialog.EdNome, text, *dialog.grid, "NEMPG", known), expected) << text.toStdString();
}

TEST_F(HostileInputTest, AccountSearchFindsOnlyLiteralMatches)
{
    TFrmpesqconta dialog(context, dm);
    open(dialog);
    const QStringList known = {"1234-5", "9876-0", "5555-1", "8888-8", "7777-7", "9000-1", "9000-2"};
    // Every free-text field of the account search must find none of the known accounts for each
    // hostile text.
    for (QLineEdit *field : {dialog.edempresa, dialog.EDITCONTA, dialog.editcontac, dialog.editRECUR,
                             dialog.editbanco, dialog.edVingrupo, dialog.edVinCodigo, dialog.edbalco}) {
        for (const QString &text : hostileTexts) {
            EXPECT_EQ(searchWith(field, text, *dialog.grid, "CONTA", known), QStringList())
                << field->objectName().toStdString() << " " << text.toStdString();
            field->clear();
        }
    }
    // "O'HARA 5_%" would also match 9000-2 if "_" stood for the "0". Its empty result shows the
    // underscore is literal.
    EXPECT_EQ(searchWith(dialog.editRECUR, "O'HARA 50%", *dialog.grid, "CONTA", known), QStringList({"9000-2"}));
    EXPECT_EQ(searchWith(dialog.editRECUR, "O'HARA 5_%", *dialog.grid, "CONTA", known), QStringList());
}

TEST_F(HostileInputTest, TransferSearchFindsOnlyLiteralMatches)
{
    // The caller's query has no parameters, so the initial list holds every transfer.
    TfrmpesqTransf dialog(context, dm, {"SELECT NTRANSF FROM TRANSFERENCIA", {}});
    open(dialog);
    const QStringList known = {"301", "901", "902", "903"};
    expectRefused({dialog.Ntransf, dialog.DATAINICIO});
    for (QLineEdit *field : {dialog.NCheque, dialog.EDITCONTA, dialog.editdestino}) {
        for (const QString &text : hostileTexts) {
            EXPECT_EQ(searchWith(field, text, *dialog.grid, "NTRANSF", known), QStringList())
                << field->objectName().toStdString() << " " << text.toStdString();
            field->clear();
        }
    }
    // A quote inside the cheque number still finds transfer 903.
    EXPECT_EQ(searchWith(dialog.NCheque, "850'903", *dialog.grid, "NTRANSF", known), QStringList({"903"}));
}

TEST_F(HostileInputTest, ListFiltersMatchTypedTextLiterally)
{
    TLocalizaCheq cheques(context, dm);
    TLocalizaReceita refunds(context, dm);
    // Both lists are cast to their common base so that one loop can test them.
    for (LookupListDialog *list : {static_cast<LookupListDialog *>(&cheques), static_cast<LookupListDialog *>(&refunds)}) {
        open(*list);
        for (QLineEdit *field : {list->edtOp, list->edtCheq}) {
            for (const QString &text : hostileTexts) {
                // These lists filter while the user types, so no Enter is pressed.
                type(field, text);
                EXPECT_EQ(list->grid->visibleRowCount(), 0)
                    << list->windowTitle().toStdString() << " " << text.toStdString();
            }
            field->clear();
        }
        // Once both fields are empty the rows return, so the empty grids above came from the
        // filter and not from an empty list.
        EXPECT_GT(list->grid->visibleRowCount(), 0);
    }
}

} // namespace
