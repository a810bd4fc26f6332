/*
 * Tests the two list lookups, the cheque list and the refund list, which share LookupListDialog.
 * The tests cover the starting rows and their order, the date and money formats, live filtering
 * from the two edit fields, movement by arrow keys and navigator buttons, sorting by a header
 * click, acceptance by double-click or Enter, a query given by the caller, and row colours.
 * pairs() turns each row into "order/cheque" so the expected values read as short strings.
 * Comparisons go through only() so that rows from other tests in the shared database do not
 * matter. cents() makes the Numeric VALOR comparable as an exact integer.
 */
#include "LookupFixture.h"
#include "LookupNavigator.h"
#include "TLocalizaCheq.h"
#include "TLocalizaReceita.h"
#include "firebird/Numeric.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace kivo;

namespace {

using ListDialogsTest = test::LookupFixture;

// "order/cheque" of every row shown.
QStringList pairs(const LookupGrid &grid)
{
    QStringList out;
    for (const QVariantMap &row : grid.visibleRows())
        out << row.value("ORDPG").toString() + "/" + row.value("CHEQN").toString();
    return out;
}

const QStringList knownLines = {"501/000321", "501/850001", "502/850002", "903/", "903/850093"};
const QStringList knownOrders = {"51/000321", "51/850001", "52/850002", "93/850093"};
const QStringList knownRefunds = {"701", "702", "7010", "7020", "7030"};

qint64 cents(const QVariant &value)
{
    return value.value<Numeric>().cents();
}

TEST_F(ListDialogsTest, TheChequeListOpensOnEveryChequeLineByOrderAndCheque)
{
    TLocalizaCheq list(context, dm);
    open(list);
    EXPECT_EQ(list.windowTitle(), "Localizar O.P./Cheque");
    // A line still without its number is listed; deductions are not.
    const QStringList lines = pairs(*list.grid);
    // Comparing the narrowed list with the known one checks both that every known line is there
    // and their relative order.
    EXPECT_EQ(only(lines, knownLines), knownLines);
    EXPECT_FALSE(lines.contains("501/DESCON"));
    QList<int> orders;
    for (const QString &line : lines)
        orders << line.section('/', 0, 0).toInt();
    // The sort check covers every row shown, including rows from other tests, not only the known
    // ones.
    EXPECT_TRUE(std::is_sorted(orders.begin(), orders.end()));
    const int row = int(lines.indexOf("903/850093"));
    EXPECT_EQ(list.grid->displayText(row, "DTLAN"), "10/04/2024 10:30");
    // Amounts are shown with dots between thousands and a comma before the cents.
    EXPECT_EQ(list.grid->displayText(row, "VALOR"), "1.234.567,80");
    EXPECT_EQ(list.grid->model()->columnCount(), 5);
    EXPECT_GE(list.grid->columnWidth(2), 58);
}

TEST_F(ListDialogsTest, TheLastFieldTypedInDecidesTheChequeListsFilter)
{
    TLocalizaCheq list(context, dm);
    // Set before open(), so the first list comes from this query, with the entity 1 as its only
    // parameter.
    list.setQuery({"SELECT ORDPAG.ORDPGSEQ AS ORDPG, CHEQORD.CONTA, CHEQORD.CHEQN, CHEQORD.DTLAN,"
                   " SUM(CHEQORD.VALOR) AS VALOR FROM CHEQORD JOIN ORDPAG ON ORDPAG.ORDPG = CHEQORD.ORDPG"
                   " JOIN DESCON ON DESCON.CONTA = CHEQORD.CONTA WHERE CHEQORD.CHEQN <> 'DESCON'"
                   " AND DESCON.EMPRESA = ? GROUP BY ORDPAG.ORDPGSEQ, CHEQORD.CONTA, CHEQORD.CHEQN, CHEQORD.DTLAN",
                   {1}});
    open(list);
    struct Step {
        // A pointer to member lets each step name the field, and the same loop types into either
        // one.
        QLineEdit *LookupListDialog::*field;
        QString typed;
        QStringList found;
    };
    const QList<Step> steps = {
        {&LookupListDialog::edtOp, "51", {"51/000321", "51/850001"}},
        {&LookupListDialog::edtOp, "5", {}},
        {&LookupListDialog::edtCheq, "8500", {"51/850001", "52/850002", "93/850093"}},
        {&LookupListDialog::edtOp, "52", {"52/850002"}},
        {&LookupListDialog::edtOp, "", knownOrders},
    };
    for (const Step &s : steps) {
        type(list.*(s.field), s.typed);
        EXPECT_EQ(only(pairs(*list.grid), knownOrders), s.found) << s.typed.toStdString();
    }
}

TEST_F(ListDialogsTest, ArrowsOutsideTheGridAndTheButtonsMoveTheList)
{
    TLocalizaCheq list(context, dm);
    open(list);
    const QStringList lines = pairs(*list.grid);
    const auto current = [&] { return pairs(*list.grid).value(list.grid->currentIndex().row()); };
    list.edtCheq->setFocus();
    // Keys pressed in the cheque field move the grid's current row: starting at row 0, two Downs
    // reach row 2 and one Up goes back to row 1.
    QTest::keyClick(list.edtCheq, Qt::Key_Down);
    QTest::keyClick(list.edtCheq, Qt::Key_Down);
    EXPECT_EQ(current(), lines[2]);
    QTest::keyClick(list.edtCheq, Qt::Key_Up);
    EXPECT_EQ(current(), lines[1]);
    QTest::mouseClick(list.navigator->btnUltimo, Qt::LeftButton);
    EXPECT_EQ(current(), lines.last());
    QTest::mouseClick(list.navigator->btnPrimeiro, Qt::LeftButton);
    EXPECT_EQ(current(), lines.first());

    // A title click orders by that column from the first row.
    QHeaderView *titles = list.grid->horizontalHeader();
    // Clicks five pixels into the fifth header section, halfway down; the values checked next show
    // that this sorts by VALOR.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(4) + 5, titles->height() / 2));
    QList<qint64> values;
    for (const QVariantMap &row : list.grid->visibleRows())
        values << cents(row.value("VALOR"));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // Sorting puts the current row back on the first row.
    EXPECT_EQ(list.grid->currentIndex().row(), 0);

    // Taken after sorting, so this is the row the double-click below actually hits.
    const QVariantMap second = list.grid->visibleRows().value(1);
    const QPoint secondRow = list.grid->visualRect(list.grid->model()->index(1, 0)).center();
    QTest::mouseClick(list.grid->viewport(), Qt::LeftButton, {}, secondRow);
    QTest::mouseDClick(list.grid->viewport(), Qt::LeftButton, {}, secondRow);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(list.selectedRow(), second);
}

TEST_F(ListDialogsTest, TheRefundListFiltersByEntryOrChequeContainingTheText)
{
    TLocalizaReceita list(context, dm);
    open(list);
    EXPECT_EQ(list.windowTitle(), "Localizar Receita de Restituição");
    // The default query leaves out refunds 702 and 7020.
    EXPECT_EQ(only(column(*list.grid, "NLANC"), knownRefunds), QStringList({"701", "7010", "7030"}));
    EXPECT_EQ(list.grid->model()->headerData(0, Qt::Horizontal).toString(), "LANC.");
    EXPECT_EQ(list.grid->model()->headerData(3, Qt::Horizontal).toString(), "DATA ");

    type(list.edtOp, "701");
    // Unlike the cheque list's order field, the entry field matches any number containing "701",
    // so both 701 and 7010 appear.
    EXPECT_EQ(only(column(*list.grid, "NLANC"), knownRefunds), QStringList({"701", "7010"}));
    type(list.edtCheq, "0020");
    // The cheque text now decides alone. Cheques 850020 (of 701) and 950020 (of 7030) both contain
    // "0020".
    EXPECT_EQ(only(column(*list.grid, "NLANC"), knownRefunds), QStringList({"701", "7030"}));
    type(list.edtCheq, "");
    // Emptying the field typed last shows every row, even though edtOp still reads "701".
    EXPECT_EQ(only(column(*list.grid, "NLANC"), knownRefunds), QStringList({"701", "7010", "7030"}));

    type(list.edtOp, "7030");
    list.grid->setFocus();
    QTest::keyClick(list.grid, Qt::Key_Return);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(list.value("NLANC").toInt(), 7030);
    EXPECT_EQ(list.value("CHEQUE").toString(), "950020");
}

TEST_F(ListDialogsTest, TheCallersRefundQueryAndChequeTextAreUsed)
{
    TLocalizaReceita list(context, dm);
    list.setQuery({"SELECT A.NLANC, A.CONTA, A.CHEQUE, A.DTLAN, A.VAREC * -1 AS VAREC FROM RECEIT A"
                   " JOIN RECDIS R ON R.FICHA = A.FICHA WHERE R.EXTRA = 'N'"
                   " AND SUBSTRING(R.CODRE FROM 1 FOR 2) <> '95' AND A.VAREC < 0 AND A.CODIF > 0"
                   " AND A.CHEQUE = ? AND R.EMPRESA = ?",
                   {"850020", 1}});
    // Filled before open(), so the list opens already matching the caller's cheque.
    list.edtCheq->setText("850020");
    open(list);
    EXPECT_EQ(column(*list.grid, "NLANC"), QStringList({"701"}));
    // The query negates the negative VAREC, so the amount shows as positive.
    EXPECT_EQ(list.grid->displayText(0, "VAREC"), "150,00");
    QTest::mouseClick(list.btnCancelar, Qt::LeftButton);
    EXPECT_EQ(list.result(), QDialog::Rejected);
}

TEST_F(ListDialogsTest, ListRowsAlternateAndTheSelectedRowIsHighlighted)
{
    TLocalizaReceita list(context, dm);
    open(list);
    const QAbstractItemModel *model = list.grid->model();
    EXPECT_EQ(model->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(239, 239, 230));
    EXPECT_EQ(model->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(247, 247, 239));
    // Row 2 is read through the model's own SelectedBackgroundRole rather than through Qt's
    // selection.
    EXPECT_EQ(model->index(2, 1).data(LookupGridModel::SelectedBackgroundRole).value<QColor>(), QColor(247, 222, 156));
    EXPECT_EQ(model->index(2, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

} // namespace
