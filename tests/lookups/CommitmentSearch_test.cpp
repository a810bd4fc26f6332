/*
 * Exercises TfrmlocalizaEmpenho, a search over commitments and their parcels. Tests type into its
 * filter fields, click its check boxes, buttons and column titles, and read back the grid, the
 * total labels and the selected row. The fixture keeps one dialog per test: search() clicks the
 * search button, and numbers() narrows the NEMPG column to the commitment numbers the tests assert
 * on. numbers() keeps duplicates, so a commitment listed once per parcel appears more than once.
 * Amounts are compared as displayed, with dot thousands and comma decimals, or as Numeric cents
 * when read from a row.
 */
#include "LookupFixture.h"
#include "TfrmlocalizaEmpenho.h"
#include "firebird/Numeric.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace kivo;

namespace {

class CommitmentSearchTest : public test::LookupFixture {
protected:
    TfrmlocalizaEmpenho dialog{context, dm};

    // The NEMPG values shown, restricted to the listed numbers, in grid order and with repeats
    // kept.
    QStringList numbers() const
    {
        return only(column(*dialog.grid, "NEMPG"), {"101", "102", "901", "902", "903", "904", "905"});
    }

    void search()
    {
        QTest::mouseClick(dialog.btnprocura, Qt::LeftButton);
    }
};

// Empty filters expect eight known rows, with 101 and 102 each listed twice and 905 absent.
TEST_F(CommitmentSearchTest, WithoutFiltersListsEveryPositiveCommitmentOrParcelInCommitmentOrder)
{
    open(dialog);
    search();
    EXPECT_EQ(numbers(), QStringList({"101", "101", "102", "102", "901", "902", "903", "904"}));
    QList<int> all;
    // Compared as integers because text order would put '1201' before '904'.
    for (const QString &number : column(*dialog.grid, "NEMPG"))
        all << number.toInt();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    // The first row of 102 is parcel 1; the next row is parcel 2 with its own value.
    const int parcel = int(column(*dialog.grid, "NEMPG").indexOf("102"));
    EXPECT_EQ(dialog.grid->displayText(parcel, "NUMSUB"), "1");
    EXPECT_EQ(dialog.grid->displayText(parcel + 1, "NUMSUB"), "2");
    EXPECT_EQ(dialog.grid->displayText(parcel + 1, "VADEM"), "2.000,00");
    // After a search the grid is expected to hold the focus.
    EXPECT_TRUE(dialog.grid->hasFocus());
}

TEST_F(CommitmentSearchTest, TotalsCountAndSumTheListedRows)
{
    struct Case {
        QLineEdit *TfrmlocalizaEmpenho::*field;
        QString typed;
        QString found, committed, paid;
    };
    // A commitment with parcels counts once through its parcels.
    const QList<Case> cases = {
        {&TfrmlocalizaEmpenho::edemp, "102", "2", "3.000,00", "1.000,00"},
        {&TfrmlocalizaEmpenho::edlocal, "03", "3", "1.800,00", "0,00"},
        {&TfrmlocalizaEmpenho::edFicha, "93", "1", "800,00", "200,00"},
        {&TfrmlocalizaEmpenho::edemp, "905", "0", "0,00", "0,00"},
        // Parcels without a payment of their own (NULL) add nothing, whatever the
        // commitment's own payment.
        {&TfrmlocalizaEmpenho::edemp, "1202", "2", "3.000,00", "400,00"},
        {&TfrmlocalizaEmpenho::editprocesso, "01201", "1", "5.000,00", "1.234,00"},
    };
    // No field is cleared between cases: the dialog is expected to clear them after each search,
    // as the test below checks. Otherwise earlier values would add to each case's filter.
    open(dialog);
    for (const Case &c : cases) {
        type(dialog.*(c.field), c.typed);
        search();
        EXPECT_EQ(dialog.lblEncontrados->text(), c.found) << c.typed.toStdString();
        EXPECT_EQ(dialog.lblValorEmpenhado->text(), c.committed) << c.typed.toStdString();
        EXPECT_EQ(dialog.lblValorPago->text(), c.paid) << c.typed.toStdString();
    }
}

// Rows are read through displayText by column name, so the check does not depend on column
// positions. A commitment without parcels shows an empty NUMSUB.
TEST_F(CommitmentSearchTest, EachRowShowsItsOwnAmountsAndAParcelsNullCountsAsZero)
{
    // Commitment 1202 has a deduction, an annulment and a payment of its own; its parcels
    // must not take them.
    const QList<QStringList> expected = {
        // NEMPG, NUMSUB, VADEM, DESCO, ANULA, VAPAG
        {"1201", "", "5.000,00", "310,25", "47,50", "1.234,00"},
        {"1202", "1", "1.200,00", "0,00", "0,00", "0,00"},
        {"1202", "2", "1.800,00", "130,40", "21,35", "400,00"},
    };
    open(dialog);
    type(dialog.EdNome, "DISTRIBUIDORA");
    search();
    QList<QStringList> found;
    // Walks every visible row in grid order; the expected list gives the row order as well as the
    // values.
    for (int row = 0; row < dialog.grid->visibleRowCount(); ++row) {
        QStringList values;
        for (const char *name : {"NEMPG", "NUMSUB", "VADEM", "DESCO", "ANULA", "VAPAG"})
            values << dialog.grid->displayText(row, QLatin1String(name));
        found << values;
    }
    EXPECT_EQ(found, expected);
}

// Typed text is shown upper-cased. Return in the type field runs the search, after which the name
// is cleared but the type stays, and no prompt is raised.
TEST_F(CommitmentSearchTest, FieldsAreClearedAfterTheSearchExceptTheType)
{
    open(dialog);
    type(dialog.EdNome, "maria");
    type(dialog.edTPEM, "o");
    EXPECT_EQ(dialog.EdNome->text(), "MARIA");
    QTest::keyClick(dialog.edTPEM, Qt::Key_Return);
    EXPECT_EQ(numbers(), QStringList({"901"}));
    EXPECT_EQ(dialog.EdNome->text(), "");
    EXPECT_EQ(dialog.edTPEM->text(), "O");
    EXPECT_EQ(prompt.shown().size(), 0);
}

// Fields are left filled between cases, relying on the dialog clearing them after each search. The
// two name cases with swapped words expect different commitments, so word order matters.
TEST_F(CommitmentSearchTest, FilterFieldsSelectTheirCommitments)
{
    struct Case {
        QLineEdit *TfrmlocalizaEmpenho::*field;
        QString typed;
        QStringList found;
    };
    const QList<Case> cases = {
        {&TfrmlocalizaEmpenho::edemp, "102", {"102", "102"}},
        {&TfrmlocalizaEmpenho::edSub, "2", {"102"}},
        {&TfrmlocalizaEmpenho::editprocesso, "00903", {"903"}},
        {&TfrmlocalizaEmpenho::edData, "02042024", {"902", "903"}},
        {&TfrmlocalizaEmpenho::edFicha, "93", {"904"}},
        {&TfrmlocalizaEmpenho::edlocal, "03", {"901", "902", "903"}},
        // A mask filled in its first group matches every programme beginning with it.
        {&TfrmlocalizaEmpenho::EdFuncional, "10", {"904"}},
        {&TfrmlocalizaEmpenho::EdFuncional, "04122", {"101", "102", "102", "901", "902", "903"}},
        {&TfrmlocalizaEmpenho::EdCategoria, "44", {"904"}},
        {&TfrmlocalizaEmpenho::EdNome, "MARIA;SILVA", {"901"}},
        {&TfrmlocalizaEmpenho::EdNome, "SILVA;MARIA", {"902"}},
        {&TfrmlocalizaEmpenho::EdNome, "MARIA", {"901", "903"}},
    };
    open(dialog);
    for (const Case &c : cases) {
        QLineEdit *field = dialog.*(c.field);
        type(field, c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(numbers(), c.found) << field->objectName().toStdString() << " " << c.typed.toStdString();
    }
}

TEST_F(CommitmentSearchTest, KindBoxesJoinWithOrAndRunTheSearchWhenClicked)
{
    struct Case {
        bool budgetary, remainders, otherExtras;
        QStringList found;
    };
    // Box states carry over from one case to the next; only the boxes whose state differs are
    // clicked.
    const QList<Case> cases = {
        {false, true, false, {"901"}},
        {false, false, true, {"902", "903"}},
        {false, true, true, {"901", "902", "903"}},
        {true, false, false, {"101", "101", "102", "102", "904"}},
        {true, true, true, {"101", "101", "102", "102", "901", "902", "903", "904"}},
    };
    open(dialog);
    for (const Case &c : cases) {
        const QList<QPair<QCheckBox *, bool>> boxes = {
            {dialog.CheckORC, c.budgetary}, {dialog.CHECKRESTOS, c.remainders}, {dialog.ChecKEXTRA, c.otherExtras}};
        // Each click both toggles the box and runs the search, which is why no search() call
        // follows. The point 5 pixels from the left edge hits the indicator.
        for (const auto &[box, wanted] : boxes)
            if (box->isChecked() != wanted)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        EXPECT_EQ(numbers(), c.found) << c.budgetary << c.remainders << c.otherExtras;
    }
}

TEST_F(CommitmentSearchTest, ExtraRowsAreWrittenInTheirKindsColourSelectedOrNot)
{
    open(dialog);
    search();
    QAbstractItemModel *model = dialog.grid->model();
    // Reads a colour role from the first cell of a row.
    const auto colour = [&](int row, int role) { return model->index(row, 0).data(role).value<QColor>(); };
    const QStringList found = column(*dialog.grid, "NEMPG");
    // Looked up by number, so the checks do not depend on where the search places each commitment.
    const int remainder = int(found.indexOf("901")), other = int(found.indexOf("902"));
    const int budget = int(found.indexOf("904"));
    EXPECT_EQ(colour(remainder, Qt::ForegroundRole), QColor(255, 0, 0));
    EXPECT_EQ(colour(remainder, LookupGridModel::SelectedForegroundRole), QColor(255, 0, 0));
    EXPECT_EQ(colour(other, Qt::ForegroundRole), QColor(0, 0, 128));
    EXPECT_EQ(colour(budget, Qt::ForegroundRole), QColor(Qt::black));
    // Record numbers count from one: the first row is odd.
    EXPECT_EQ(colour(0, Qt::BackgroundRole), QColor(239, 239, 230));
    // Alternate rows use two shades, and the selected colour differs from both.
    EXPECT_EQ(colour(1, Qt::BackgroundRole), QColor(247, 247, 239));
    EXPECT_EQ(colour(1, LookupGridModel::SelectedBackgroundRole), QColor(247, 222, 156));
}

TEST_F(CommitmentSearchTest, ANumberFromTheCallerSearchesWhenShownAndEnterHandsTheRowBack)
{
    dm.MultiEntity = true;
    // Filters are set before open() so the search runs when the dialog is shown. The date filter
    // is the empty mask.
    dialog.setDateFilter("  /  /    ");
    dialog.setCommitmentFilter("101");
    open(dialog);
    // Commitment 101 of the chamber (entity 2) is not listed.
    ASSERT_EQ(numbers(), QStringList({"101"}));
    // Return on the grid accepts, and selectedRow() returns the current row's columns by name.
    QTest::keyClick(dialog.grid, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QVariantMap row = dialog.selectedRow();
    EXPECT_EQ(row.value("NOME").toString(), "PEÇAS ÁGUIA LTDA");
    EXPECT_EQ(row.value("CODIF").toInt(), 100);
    EXPECT_EQ(row.value("EMPRESA").toInt(), 1);
    EXPECT_EQ(row.value("CFPRO").toString(), "04.122.0002.2001.0000");
    EXPECT_EQ(row.value("CATEC").toString(), "3.3.90.30.00");
    EXPECT_EQ(row.value("CODLO").toString(), "020100");
    EXPECT_EQ(row.value("PRODU").toString(), "Aquisição de peças");
    // Without parcels the commitment's own value, deduction and annulment come back.
    EXPECT_EQ(row.value("VADEM").value<Numeric>().cents(), 150000);
    EXPECT_EQ(row.value("DESCO").value<Numeric>().cents(), 10000);
    EXPECT_EQ(row.value("ANULA").value<Numeric>().cents(), 0);
}

TEST_F(CommitmentSearchTest, AParcelComesBackWithItsOwnValues)
{
    dialog.setCommitmentFilter("102");
    open(dialog);
    // Moves from parcel 1 to parcel 2, so the selection returns that parcel's values, not the
    // first row's.
    dialog.grid->next();
    QTest::mouseClick(dialog.btnSeleciona, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.value("NUMSUB").toInt(), 2);
    EXPECT_EQ(dialog.value("VADEM").value<Numeric>().cents(), 200000);
}

// The earlier full search sets the list this test then checks was not changed.
TEST_F(CommitmentSearchTest, ADateThatDoesNotExistIsExplainedAndChangesNothing)
{
    open(dialog);
    search();
    type(dialog.edData, "31022024");
    QTest::keyClick(dialog.edData, Qt::Key_Return);
    // An impossible date raises one prompt, leaves the eight rows in place and keeps the typed
    // text, reformatted with slashes.
    ASSERT_EQ(prompt.texts(), QStringList({"'31/02/2024' não é uma data válida."}));
    EXPECT_EQ(prompt.shown().front().message.caption, "Atenção");
    EXPECT_EQ(numbers().size(), 8);
    EXPECT_EQ(dialog.edData->text(), "31/02/2024");
}

TEST_F(CommitmentSearchTest, ArrowsMoveBetweenFieldsAndTitlesSortTheList)
{
    open(dialog);
    // Down and Up move focus between adjacent filter fields.
    dialog.edemp->setFocus();
    QTest::keyClick(dialog.edemp, Qt::Key_Down);
    EXPECT_TRUE(dialog.edSub->hasFocus());
    QTest::keyClick(dialog.edSub, Qt::Key_Up);
    EXPECT_TRUE(dialog.edemp->hasFocus());

    search();
    QHeaderView *titles = dialog.grid->horizontalHeader();
    const int valueColumn = 10; // "VALOR"
    ASSERT_EQ(dialog.grid->model()->headerData(valueColumn, Qt::Horizontal).toString(), "VALOR");
    // Clicks inside the VALOR title to order by it. Values are read as cents from every visible
    // row and must be ascending, with the cursor back on row 0.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(valueColumn) + 5, titles->height() / 2));
    QList<qint64> values;
    for (const QVariantMap &row : dialog.grid->visibleRows())
        values << row.value("VADEM").value<Numeric>().cents();
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.size(), dialog.grid->visibleRowCount());
    EXPECT_EQ(dialog.grid->currentIndex().row(), 0);
}

} // namespace
