/*
 * Checks how the cheque register screen searches and lists: its initial state, the grid contents,
 * columns and colours, each filter, the refusal of incomplete or impossible dates, the
 * inconsistency box, the sort orders, filter texts taken as plain values, and keyboard moves.
 * Tests set the controls through the fixture's typing and choosing helpers, run search(), then
 * read the grid through cheques(), column() and grid(). Looping cases start from a fresh
 * TfrmChequeRel, so nothing chosen in one case reaches the next.
 */
#include "RegisterScreenFixture.h"

#include <QHeaderView>
#include <QLabel>

namespace kivo::test {
namespace {

using RegisterSearch = RegisterScreenFixture;

TEST_F(RegisterSearch, NoFilterListsEveryLiveRowByBankAndDateWithOrWithoutItsBankRegistered)
{
    // The view answers for hidden columns and widths, while grid() gives the model.
    auto *view = control<QTableView>(QStringLiteral("DBGCheques"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Localiza Cheques Impressos"));
    for (int item = 0; item < 4; ++item) // the search kind starts unchosen
        EXPECT_FALSE(control<QRadioButton>(QStringLiteral("RGLocaliza") + QString::number(item))->isChecked());
    // Order and grouping both start at their first option.
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("RadioOrdem0"))->isChecked());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("rbAgrupar0"))->isChecked());

    search();

    // No filter lists every cheque grouped by bank code: four of 001, one of 104 and three of 237.
    EXPECT_EQ(cheques(), allListed);
    EXPECT_EQ(column(3), (QStringList{"001", "001", "001", "001", "104", "237", "237", "237"}));
    EXPECT_EQ(column(0).first(), QStringLiteral("10/02/2024"));
    // Values show dot thousands and comma decimals.
    EXPECT_EQ(column(6),
              (QStringList{"250,50", "75,25", "1.000,00", "3.200,00", "10,00", "999,99", "1.000,00", "50,00"}));
    // "março" and "MARCO" are both March; a name that is no month gives 00.
    EXPECT_EQ(column(1), (QStringList{"10/02/2024", "05/03/2024", "15/03/2024", "28/04/2024", "10/03/2024",
                                      "12/03/2024", "20/03/2024", "02/00/2024"}));
    // 250,50 + 75,25 + 1.000,00 + 3.200,00 + 10,00 + 999,99 + 1.000,00 + 50,00 = 6.585,74.
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblTotais"))->text(),
              QStringLiteral("Cheques listados: 8     Valor total: 6.585,74"));
    QStringList titles;
    for (int i = 0; i < grid()->columnCount(); ++i)
        titles << grid()->headerData(i, Qt::Horizontal).toString();
    // The leading space in " FAVORECIDO ORIGINAL" is part of the title.
    EXPECT_EQ(titles, (QStringList{"DATA", "DATA NO CH", "CHEQUE", "BANCO", "AGENCIA", "CONTA", "VALOR", "FAVORECIDO",
                                   " FAVORECIDO ORIGINAL", "IMPRESSORA"}));
    // Column 8, the original payee, stays hidden until inconsistencies are asked for, and the
    // payee column then keeps 298 pixels.
    EXPECT_TRUE(view->isColumnHidden(8));
    EXPECT_EQ(view->columnWidth(7), 298);
    // Rows alternate between two background colours, starting with the darker one at row 0.
    EXPECT_EQ(grid()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(239, 239, 230));
    EXPECT_EQ(grid()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(247, 247, 239));
}

TEST_F(RegisterSearch, ColumnsAreWideEnoughForTheValuesListed)
{
    // Gives one row a value and an account longer than any fixture value, so the widths must
    // follow the data.
    execute(QStringLiteral("UPDATE CHEQUE_CONTROLE SET VALOR = 25000000, CONTA = '1234567890-1' WHERE CHEQUE = '440101'"));
    search();
    auto *view = control<QTableView>(QStringLiteral("DBGCheques"));
    // The row is found by its cheque number rather than assumed.
    const int row = int(cheques().indexOf(QStringLiteral("440101")));
    ASSERT_GE(row, 0);
    EXPECT_EQ(column(6).at(row), QStringLiteral("25.000.000,00"));
    for (int columnIndex : {5, 6}) {
        const QString text = grid()->index(row, columnIndex).data().toString();
        // The account and value columns must each be wider than the pixel advance of their text in
        // the view's font.
        EXPECT_GT(view->columnWidth(columnIndex), view->fontMetrics().horizontalAdvance(text)) << text.toStdString();
    }
    EXPECT_EQ(view->columnWidth(7), 298); // the payee keeps its width
}

TEST_F(RegisterSearch, FiltersNarrowTheList)
{
    struct Case {
        const char *label;
        QString recordedFrom, recordedTo, chequeFrom, chequeTo;
        int kind;
        QString text;
        QStringList expected;
    };
    // Kinds are 0 account, 1 bank, 2 printer and 3 cheque. Cheque 440104 carries a month name that
    // is no month, so no cheque-date period finds it, even 2000 to 2099. Texts compare exactly, so
    // "44010" and "1234" match nothing, and text with no kind chosen filters nothing.
    const Case cases[] = {
        {"recording date in March", "01/03/2024", "31/03/2024", {}, {}, -1, {},
         {"440102", "850001", "440103", "440105", "440106", "000777"}},
        {"cheque date in March: março and MARCO, not ABRIL nor a wrong month", {}, {}, "01/03/2024", "31/03/2024", -1,
         {}, {"440102", "850001", "440105", "440106", "000777"}},
        {"cheque date in April", {}, {}, "01/04/2024", "30/04/2024", -1, {}, {"440103"}},
        {"a wrong month is in no period", {}, {}, "01/01/2000", "31/12/2099", -1, {},
         {"440101", "440102", "850001", "440103", "440105", "440106", "000777"}},
        {"both periods", "01/03/2024", "31/03/2024", "01/03/2024", "31/03/2024", -1, {},
         {"440102", "850001", "440105", "440106", "000777"}},
        {"account", {}, {}, {}, {}, 0, "1234-5", {"440101", "850001", "440103"}},
        {"bank", {}, {}, {}, {}, 1, "237", {"440106", "000777", "440104"}},
        {"printer", {}, {}, {}, {}, 2, "MATRICIAL", {"440103", "440105", "440106", "000777"}},
        {"a bank the register of banks does not hold", {}, {}, {}, {}, 1, "104", {"440105"}},
        {"cheque", {}, {}, {}, {}, 3, "440102", {"440102"}},
        {"cheque compared exactly", {}, {}, {}, {}, 3, "44010", {}},
        {"account compared exactly", {}, {}, {}, {}, 0, "1234", {}},
        {"text without a kind", {}, {}, {}, {}, -1, "1234-5", allListed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        screen = std::make_unique<TfrmChequeRel>(context, dm, *reports);
        if (!c.recordedFrom.isEmpty()) {
            typeDate(QStringLiteral("EvDateEdit1"), c.recordedFrom);
            typeDate(QStringLiteral("EvDateEdit2"), c.recordedTo);
        }
        if (!c.chequeFrom.isEmpty()) {
            typeDate(QStringLiteral("evDatDataNoChDe"), c.chequeFrom);
            typeDate(QStringLiteral("evDatDataNoChAte"), c.chequeTo);
        }
        if (c.kind >= 0)
            choose(QStringLiteral("RGLocaliza"), c.kind);
        // The text is typed even with no kind chosen, to show that it then narrows nothing.
        typeText(QStringLiteral("MkEdtLocaliza"), c.text);
        search();
        EXPECT_EQ(cheques(), c.expected);
        // No filter case may raise a prompt.
        EXPECT_TRUE(prompt.shown().isEmpty());
    }
}

TEST_F(RegisterSearch, AnIncompletePeriodStopsTheSearchOnTheEmptyField)
{
    struct Case {
        const char *filled;
        const char *date;
        const char *focused;
    };
    // filled is the only field given a date; focused is its empty partner, where the search must
    // move the focus.
    const Case cases[] = {
        {"EvDateEdit1", "01/03/2024", "EvDateEdit2"},
        {"EvDateEdit2", "31/03/2024", "EvDateEdit1"},
        {"evDatDataNoChDe", "01/03/2024", "evDatDataNoChAte"},
        {"evDatDataNoChAte", "31/03/2024", "evDatDataNoChDe"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filled);
        screen = std::make_unique<TfrmChequeRel>(context, dm, *reports);
        screen->show();
        // Clears whatever came before, so only the search's message is counted.
        prompt.clear();
        typeDate(QLatin1String(c.filled), QLatin1String(c.date));
        search();
        ASSERT_EQ(prompt.shown().size(), 1);
        EXPECT_EQ(prompt.shown()[0].message.caption, QStringLiteral("ATENÇÃO"));
        EXPECT_EQ(prompt.shown()[0].message.text, QStringLiteral("Data não pode ficar vazia"));
        EXPECT_EQ(prompt.shown()[0].message.icon, PromptIcon::Information);
        EXPECT_EQ(screen->focusWidget(), control<QLineEdit>(QLatin1String(c.focused)));
        // The refused search lists nothing.
        EXPECT_EQ(grid()->rowCount(), 0);
    }
}

TEST_F(RegisterSearch, AnImpossibleDateIsRefusedWithItsOwnMessage)
{
    screen->show();
    // 31/02/2024 is no real day; the field's own text goes into the message, and focus returns to
    // that field.
    typeDate(QStringLiteral("EvDateEdit1"), QStringLiteral("31/02/2024"));
    typeDate(QStringLiteral("EvDateEdit2"), QStringLiteral("31/03/2024"));
    search();
    ASSERT_EQ(prompt.texts(), QStringList{QStringLiteral("'31/02/2024' não é uma data válida.")});
    EXPECT_EQ(screen->focusWidget(), control<QLineEdit>(QStringLiteral("EvDateEdit1")));
}

TEST_F(RegisterSearch, InconsistenciesShowTheOriginalPayeeColumn)
{
    auto *view = control<QTableView>(QStringLiteral("DBGCheques"));
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("chInc")), Qt::LeftButton);

    // Clicking the box searches at once: only the row whose payee was changed.
    EXPECT_EQ(cheques(), QStringList{QStringLiteral("440102")});
    // The original payee of 440102 shows in column 8, and the payee and original payee columns
    // each take 179 pixels.
    EXPECT_EQ(column(8), QStringList{QStringLiteral("JOAO PEREIRA DA SILVA")});
    EXPECT_FALSE(view->isColumnHidden(8));
    EXPECT_EQ(view->columnWidth(7), 179);
    EXPECT_EQ(view->columnWidth(8), 179);

    // A second click searches again without the box: all rows, column 8 hidden and the payee back
    // at 298.
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("chInc")), Qt::LeftButton);
    EXPECT_EQ(cheques(), allListed);
    EXPECT_TRUE(view->isColumnHidden(8));
    EXPECT_EQ(view->columnWidth(7), 298);
}

TEST_F(RegisterSearch, OrderFollowsTheGroupingAndTheChosenOrder)
{
    struct Case {
        int order;
        int grouping;
        QStringList expected;
    };
    // Order 1 sorts by cheque number within the bank, so 237 gives 000777, 440104, 440106. Order 3
    // sorts by value, so 001 gives 75,25, 250,50, 1.000,00, 3.200,00. Grouping 1 keeps each
    // account together, putting 440102 after the three cheques of account 1234-5.
    const Case cases[] = {
        {1, 0, {"440101", "440102", "440103", "850001", "440105", "000777", "440104", "440106"}},
        {2, 0, {"850001", "440101", "440103", "440102", "440105", "000777", "440104", "440106"}},
        {3, 0, {"440102", "440101", "850001", "440103", "440105", "440104", "440106", "000777"}},
        {0, 1, {"440101", "850001", "440103", "440102", "440105", "440106", "000777", "440104"}},
        {3, 1, {"440101", "850001", "440103", "440102", "440105", "440104", "440106", "000777"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " grouping " << c.grouping);
        choose(QStringLiteral("RadioOrdem"), c.order);
        choose(QStringLiteral("rbAgrupar"), c.grouping);
        search();
        EXPECT_EQ(cheques(), c.expected);
    }
}

TEST_F(RegisterSearch, AHostileFilterTextIsOnlyAValue)
{
    // One string holds the row count and value sum of CHEQUE_CONTROLE and the row count of BANCOS,
    // for comparison before and after.
    const QString countSql = QStringLiteral("SELECT (SELECT COUNT(*) || '/' || SUM(VALOR) FROM CHEQUE_CONTROLE) "
                                            "|| '/' || (SELECT COUNT(*) FROM BANCOS) FROM RDB$DATABASE");
    const QString before = scalar(countSql).toString();
    // A quote trick, a statement separator with a comment mark, a wildcard and a 40-digit number
    // are each tried under all four kinds, and each must list nothing and change nothing.
    const QString texts[] = {QStringLiteral("' OR '1'='1"), QStringLiteral("1'; DELETE FROM BANCOS; --"),
                             QStringLiteral("%"), QString(40, QLatin1Char('9'))};
    for (int kind = 0; kind < 4; ++kind) {
        for (const QString &text : texts) {
            SCOPED_TRACE(text.toStdString());
            screen = std::make_unique<TfrmChequeRel>(context, dm, *reports);
            choose(QStringLiteral("RGLocaliza"), kind);
            typeText(QStringLiteral("MkEdtLocaliza"), text);
            search();
            EXPECT_TRUE(cheques().isEmpty());
        }
    }
    EXPECT_EQ(scalar(countSql).toString(), before);
    // No error prompt appears either.
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(RegisterSearch, ChoosingAKindClearsTheTextAndFocusesIt)
{
    screen->show();
    choose(QStringLiteral("RGLocaliza"), 0);
    typeText(QStringLiteral("MkEdtLocaliza"), QStringLiteral("1234-5"));
    // Changing the kind empties what was typed and moves focus to the text field.
    choose(QStringLiteral("RGLocaliza"), 2);
    EXPECT_TRUE(control<QLineEdit>(QStringLiteral("MkEdtLocaliza"))->text().isEmpty());
    EXPECT_EQ(screen->focusWidget(), control<QLineEdit>(QStringLiteral("MkEdtLocaliza")));
}

TEST_F(RegisterSearch, EnterMovesToTheNextControl)
{
    screen->show();
    control<QLineEdit>(QStringLiteral("EvDateEdit1"))->setFocus();
    // Return in the first date field moves focus to the second.
    QTest::keyClick(screen->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(screen->focusWidget(), control<QLineEdit>(QStringLiteral("EvDateEdit2")));
    // Not even on a button does Enter act: it moves on.
    control<QPushButton>(QStringLiteral("frm_Cheque_Rel"))->setFocus();
    QTest::keyClick(screen->focusWidget(), Qt::Key_Enter);
    // Enter on the button only moves focus: no rows were listed and the screen did not close.
    EXPECT_NE(screen->focusWidget(), control<QPushButton>(QStringLiteral("frm_Cheque_Rel")));
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_TRUE(screen->isVisible());
}

} // namespace
} // namespace kivo::test
