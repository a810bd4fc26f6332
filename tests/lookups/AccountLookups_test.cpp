/*
 * Drives the two account lookup dialogs, TFListConta and TFrmpesqconta, through their widgets with
 * QTest clicks and key presses, then checks the rows, values and prompts they produce. Each test
 * builds a dialog from the fixture's objects and shows it with open(). It reads the grid back
 * through column(), usually narrowed by only() to the accounts in knownAccounts so other rows in
 * the data do not enter the comparison. The fixture's prompt object records every question a
 * dialog asks and supplies the answer queued before the click that triggers it.
 */
#include "LookupFixture.h"
#include "LookupNavigator.h"
#include "TFListConta.h"
#include "TFrmpesqconta.h"
#include "TypeCheckList.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace kivo;

namespace {

// Account numbers the assertions care about. The list is already in sorted string order ('9100-9'
// before '9100-A' because '9' sorts before 'A'), so a sorted result can be compared with it
// directly, or with a copy of it minus one entry.
const QStringList knownAccounts = {"1234-5", "5555-1", "7777-7", "8888-8", "9000-1", "9000-2", "9000-3", "9100-0", "9100-1",
                                   "9100-2", "9100-3", "9100-4", "9100-5", "9100-6", "9100-7", "9100-8", "9100-9",
                                   "9100-A", "9100-B", "9100-C", "9100-D", "9100-E", "9100-F", "9876-0"};

using AccountListTest = test::LookupFixture;

TEST_F(AccountListTest, TheBankFilterComparesCodesAsNumbersWithinTheEntity)
{
    // One table row: the MultiEntity setting, the bank code passed to the constructor and the
    // sorted accounts expected.
    struct Case {
        bool multiEntity;
        QString bank;
        QStringList accounts;
    };
    // '001' and '1' expect the same accounts, so leading zeros must not matter. 'abc' expects
    // nothing while 'CX' expects 9000-3. An empty code with MultiEntity on expects every known
    // account except 5555-1, which also drops out of the other multi-entity cases but is present
    // when MultiEntity is off.
    const QList<Case> cases = {
        {false, "001", {"1234-5", "5555-1", "7777-7", "9000-2"}},
        {false, "1", {"1234-5", "5555-1", "7777-7", "9000-2"}},
        {true, "001", {"1234-5", "7777-7", "9000-2"}},
        {true, "237", {"9876-0"}},
        {true, "abc", {}},
        {true, "CX", {"9000-3"}},
        {true, "", {"1234-5", "7777-7", "8888-8", "9000-1", "9000-2", "9000-3", "9100-0", "9100-1", "9100-2", "9100-3",
                    "9100-4", "9100-5", "9100-6", "9100-7", "9100-8", "9100-9", "9100-A", "9100-B", "9100-C",
                    "9100-D", "9100-E", "9100-F", "9876-0"}},
    };
    for (const Case &c : cases) {
        dm.MultiEntity = c.multiEntity;
        // A fresh list is built per case, so the flag and bank code set for this case are the only
        // inputs.
        TFListConta list(context, dm, c.bank);
        open(list);
        // Sorting makes the check independent of the grid's order, which this test does not cover.
        QStringList found = only(column(*list.grid, "CONTA"), knownAccounts);
        found.sort();
        EXPECT_EQ(found, c.accounts) << c.multiEntity << " " << c.bank.toStdString();
        // The fourth column title is checked in every case, so no filter may change the column
        // layout.
        EXPECT_EQ(list.grid->model()->headerData(3, Qt::Horizontal).toString(), "NOME CONTA");
    }
}

TEST_F(AccountListTest, ButtonsMoveAndOkHandsTheAccountBack)
{
    TFListConta list(context, dm, "104");
    open(list);
    // ASSERT rather than EXPECT: the values read after OK only mean something if exactly one row
    // is shown.
    ASSERT_EQ(list.grid->visibleRowCount(), 1);
    QTest::mouseClick(list.btnOK, Qt::LeftButton);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(list.conta(), "9000-1");
    EXPECT_EQ(list.agencia(), "0900");
    EXPECT_EQ(list.banco(), "104");

    // Built without a bank code; shownOrder captures the grid's own order, so the navigator steps
    // are checked against whatever order the dialog uses.
    TFListConta all(context, dm);
    open(all);
    const QStringList shownOrder = column(*all.grid, "CONTA");
    // Applied in sequence: last, then previous (second to last), then first, then next (second
    // row). Previous and next move relative to the row the button before landed on. With fewer
    // than two rows the size() - 2 index would be out of range.
    const QList<QPair<QToolButton *, int>> moves = {{all.navigator->btnUltimo, int(shownOrder.size()) - 1},
                                                    {all.navigator->btnAnterior, int(shownOrder.size()) - 2},
                                                    {all.navigator->btnPrimeiro, 0},
                                                    {all.navigator->btnProximo, 1}};
    for (const auto &[button, row] : moves) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(all.conta(), shownOrder[row]) << button->objectName().toStdString();
    }
    QTest::mouseClick(all.btnCancelar, Qt::LeftButton);
    EXPECT_EQ(all.result(), QDialog::Rejected);
}

// Bank 999 is expected to list nothing, so confirming must not fail on an empty grid.
TEST_F(AccountListTest, ConfirmingAnEmptyListReturnsEmptyValues)
{
    TFListConta list(context, dm, "999");
    open(list);
    // Both Return on the empty grid and OK are sent. The test only requires the dialog to end
    // accepted with empty account and bank.
    QTest::keyClick(list.grid, Qt::Key_Return);
    QTest::mouseClick(list.btnOK, Qt::LeftButton);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(list.conta(), "");
    EXPECT_EQ(list.banco(), "");
}

// The dialog member is initialised before the constructor body sets MultiEntity. The expectations
// that depend on the flag (the disabled entity field, the missing 5555-1) can therefore only hold
// if the dialog reads the flag after construction, for example when it is opened.
class AccountSearchTest : public test::LookupFixture {
protected:
    AccountSearchTest() { dm.MultiEntity = true; }

    // Only the known accounts the grid shows, kept in grid order; several tests sort the result
    // before comparing.
    QStringList accounts() const { return only(column(*dialog.grid, "CONTA"), knownAccounts); }

    TFrmpesqconta dialog{context, dm};
};

TEST_F(AccountSearchTest, OpensOnEveryAccountOfTheEntityWithTheEntityFixed)
{
    open(dialog);
    EXPECT_EQ(dialog.edempresa->text(), "1");
    EXPECT_FALSE(dialog.edempresa->isEnabled());
    // Every known account but 5555-1, the one account the single-entity test below finds only
    // after typing entity 2.
    QStringList entitys = knownAccounts;
    entitys.removeOne("5555-1");
    QStringList found = accounts();
    found.sort();
    EXPECT_EQ(found, entitys);
    // Collects the text of every item in the type check list, so the presence checks below cover
    // all its entries.
    QStringList types;
    for (int i = 0; i < dialog.ENS->count(); ++i)
        types << dialog.ENS->item(i)->text();
    EXPECT_TRUE(types.contains("(sem tipo)"));
    for (const char *type : {"AP", "CM", "CV", "RT", "A0", "AF"})
        EXPECT_TRUE(types.contains(type)) << type;
}

// Uses the plain fixture, so MultiEntity keeps its default. The entity field is enabled, and
// typing 2 then Return narrows the known accounts to 5555-1.
TEST_F(AccountListTest, WithOneEntityTheEntityFieldIsAnOrdinaryFilter)
{
    TFrmpesqconta dialog(context, dm);
    open(dialog);
    EXPECT_TRUE(dialog.edempresa->isEnabled());
    EXPECT_TRUE(column(*dialog.grid, "CONTA").contains("5555-1"));
    type(dialog.edempresa, "2");
    QTest::keyClick(dialog.edempresa, Qt::Key_Return);
    EXPECT_EQ(only(column(*dialog.grid, "CONTA"), knownAccounts), QStringList({"5555-1"}));
}

TEST_F(AccountSearchTest, FilterFieldsSelectTheirAccountsOrderedByResource)
{
    struct Case {
        // Pointer to the dialog's line-edit member, so one loop can drive any of its filter
        // fields.
        QLineEdit *TFrmpesqconta::*field;
        QString typed;
        QStringList found;
    };
    // '9000' expects 9000-1, 9000-3, 9000-2, which is not account order: rows follow the resource
    // column. '002' and '0 2' in the group field expect the same account.
    const QList<Case> cases = {
        {&TFrmpesqconta::EDITCONTA, "12;5", {"1234-5"}},
        {&TFrmpesqconta::EDITCONTA, "9000", {"9000-1", "9000-3", "9000-2"}},
        {&TFrmpesqconta::editcontac, "0098", {"9876-0"}},
        {&TFrmpesqconta::editRECUR, "livre", {"1234-5"}},
        {&TFrmpesqconta::editbanco, "237", {"9876-0"}},
        {&TFrmpesqconta::edVingrupo, "002", {"9000-1"}},
        {&TFrmpesqconta::edVingrupo, "0 2", {"9000-1"}},
        {&TFrmpesqconta::edVinCodigo, "01", {"9000-1"}},
        {&TFrmpesqconta::edbalco, "11112", {"9000-1", "9000-2"}},
    };
    open(dialog);
    for (const Case &c : cases) {
        // Applies the member pointer to this dialog instance to get the actual widget.
        QLineEdit *field = dialog.*(c.field);
        type(field, c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(accounts(), c.found) << field->objectName().toStdString() << " " << c.typed.toStdString();
        // Clearing the field means each case filters by its own field alone instead of adding to
        // the previous ones.
        field->clear();
    }
    // Return with every field empty runs the search with no filter, giving the full list for the
    // order check.
    QTest::keyClick(dialog.EDITCONTA, Qt::Key_Return);
    const QStringList resources = column(*dialog.grid, "RECUR");
    // More than twenty rows are required so the ordering check is not trivially true.
    ASSERT_GT(resources.size(), 20);
    QStringList ordered = resources;
    std::sort(ordered.begin(), ordered.end());
    EXPECT_EQ(resources, ordered);
}

// Each step below undoes its checks before the next one, so each expectation depends only on the
// boxes checked in that step.
TEST_F(AccountSearchTest, CheckedTypesAndTheSituationRestrictTheList)
{
    open(dialog);
    // arg(i, 1, 16) writes i as one hex digit, and toUpper makes the whole text upper case: i = 10
    // gives 'a', so the item is 'AA'. The loop checks 'A0' through 'AF'.
    for (int i = 0; i < 16; ++i)
        dialog.ENS->setChecked(QStringLiteral("A%1").arg(i, 1, 16).toUpper(), true);
    QStringList found = accounts();
    found.sort();
    // All sixteen must take part: the expected accounts run from 9100-0 to 9100-F.
    EXPECT_EQ(found.size(), 16);
    EXPECT_EQ(found.first(), "9100-0");
    EXPECT_EQ(found.last(), "9100-F");
    for (int i = 0; i < 16; ++i)
        dialog.ENS->setChecked(QStringLiteral("A%1").arg(i, 1, 16).toUpper(), false);
    // Only the item keyed by the empty string is checked; just 9000-2 is expected.
    dialog.ENS->setChecked("", true);
    EXPECT_EQ(accounts(), QStringList({"9000-2"}));
    dialog.ENS->setChecked("", false);

    // Each situation change is followed by a click on the search button, and the list is read
    // after that click.
    dialog.situacaoButtons->button(TFrmpesqconta::Encerradas)->click();
    QTest::mouseClick(dialog.btnProcurar, Qt::LeftButton);
    EXPECT_EQ(accounts(), QStringList({"7777-7"}));
    dialog.situacaoButtons->button(TFrmpesqconta::Abertas)->click();
    QTest::mouseClick(dialog.btnProcurar, Qt::LeftButton);
    // 22 is the 23 multi-entity known accounts less the closed 7777-7.
    EXPECT_EQ(accounts().size(), 22);
    EXPECT_FALSE(accounts().contains("7777-7"));
}

TEST_F(AccountSearchTest, AClosedAccountIsRedAndConfirmingItAsksFirst)
{
    open(dialog);
    type(dialog.EDITCONTA, "7777");
    QTest::keyClick(dialog.EDITCONTA, Qt::Key_Return);
    ASSERT_EQ(accounts(), QStringList({"7777-7"}));
    // First cell of the only row, the closed account.
    const QModelIndex cell = dialog.grid->model()->index(0, 0);
    // A closed row is white on red. When selected it keeps the red background but switches to a
    // black foreground.
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(cell.data(LookupGridModel::SelectedForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(cell.data(LookupGridModel::SelectedBackgroundRole).value<QColor>(), QColor(255, 0, 0));

    // The answer is queued before the click. With No, exactly one question is recorded, the dialog
    // stays visible and the current account is still 7777-7.
    prompt.answer(No);
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    ASSERT_EQ(prompt.shown().size(), 1);
    const PromptMessage &asked = prompt.shown().front().message;
    EXPECT_EQ(asked.caption, "Atenção");
    EXPECT_EQ(asked.text, "Conta Encerrada na data de 31/12/2023!!!\rDeseja continuar assim mesmo?");
    EXPECT_EQ(asked.buttons, Yes | No);
    EXPECT_EQ(asked.defaultButton, No);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.conta(), "7777-7");

    // Return on the grid is a second way to confirm. With Yes queued, it ends the dialog accepted
    // with the account and its resource.
    prompt.answer(Yes);
    QTest::keyClick(dialog.grid, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.conta(), "7777-7");
    EXPECT_EQ(dialog.recur(), "CONVENIO");
}

// Bank 104 leaves one open account, so OK must accept without recording any prompt.
TEST_F(AccountSearchTest, AnOpenAccountIsConfirmedWithoutQuestion)
{
    open(dialog);
    type(dialog.editbanco, "104");
    QTest::keyClick(dialog.editbanco, Qt::Key_Return);
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.shown().size(), 0);
    EXPECT_EQ(dialog.conta(), "9000-1");
    EXPECT_EQ(dialog.recur(), "APLICACAO");
    // Balances are displayed with dots for thousands and a comma for decimals.
    EXPECT_EQ(dialog.grid->displayText(0, "SALDO"), "1.234.567,89");
}

TEST_F(AccountSearchTest, LeavingTheLinkFieldsChecksTheLinksExist)
{
    struct Case {
        QString group, code;
        QStringList messages;
    };
    // A group alone is checked by itself, and a group with a code is checked as a pair; the
    // message text differs between the two.
    const QList<Case> cases = {
        {"00", "", {}},
        {"009", "", {"Não existem vinculos iniciando com 009"}},
        {"002", "01", {}},
        {"002", "9", {"Não existem vinculos iniciando com grupo \"002\" and subgrupo iniciando com \"9\""}},
    };
    open(dialog);
    for (const Case &c : cases) {
        // The prompt log is cleared per case so each case sees only its own messages.
        prompt.clear();
        type(dialog.edVingrupo, c.group);
        type(dialog.edVinCodigo, c.code);
        // Moving focus to edbalco is the act that leaves the link fields and triggers the check.
        dialog.edbalco->setFocus();
        EXPECT_EQ(prompt.texts(), c.messages) << c.group.toStdString() << "/" << c.code.toStdString();
        for (const auto &shown : prompt.shown())
            EXPECT_EQ(shown.message.caption, "Atenção");
    }
}

// Showing another window takes the focus away without a prompt. A real move to another field of
// the same dialog still produces the message afterwards.
TEST_F(AccountSearchTest, AnotherWindowTakingTheFocusIsNotLeavingTheField)
{
    open(dialog);
    type(dialog.edVingrupo, "009");
    QWidget other;
    open(other);
    EXPECT_EQ(prompt.texts(), QStringList());
    open(dialog);
    // Focus goes back to the group field first, so the move to edbalco is a genuine leave of that
    // field.
    dialog.edVingrupo->setFocus();
    dialog.edbalco->setFocus();
    EXPECT_EQ(prompt.texts(), QStringList({"Não existem vinculos iniciando com 009"}));
}

TEST_F(AccountSearchTest, ATitleClickOrdersByThatColumnAndMovesToTheFirstRow)
{
    open(dialog);
    // Starting on the last row makes the jump back to row 0 after the click observable.
    dialog.grid->last();
    QHeaderView *titles = dialog.grid->horizontalHeader();
    const int contaColumn = 2;
    ASSERT_EQ(dialog.grid->model()->headerData(contaColumn, Qt::Horizontal).toString(), "CONTA");
    // Clicks 5 pixels inside the CONTA title, vertically centred, to hit that section and not its
    // neighbour.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(contaColumn) + 5, titles->height() / 2));
    const QStringList all = column(*dialog.grid, "CONTA");
    QStringList ordered = all;
    std::sort(ordered.begin(), ordered.end());
    EXPECT_EQ(all, ordered);
    EXPECT_EQ(dialog.grid->currentIndex().row(), 0);
    EXPECT_EQ(dialog.conta(), all.first());
}

} // namespace
