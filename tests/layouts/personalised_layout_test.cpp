/*
 * Tests the personalised cheque screen TFrmPERS and the two pickers it opens: TFListBancos to
 * choose a bank and TFrmLocLayout to find a stored layout. chooseWith registers a handler that
 * clicks a bank row in the picker and confirms it, then clicks the screen button that opens the
 * picker. The tests check the dataset state and the shown fields after a bank is chosen, storing,
 * deleting and dropping changes in CHEQUE_PERSONALIZADO, and the matrix pages printed for a test
 * cheque and for the guide. stored and shown read back the table and the screen, each as one
 * comparable line.
 */
#include "LayoutsFixture.h"
#include "TFListBancos.h"
#include "TFrmLocLayout.h"
#include "TFrmPERS.h"
#include "TableGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace kivo::test {
namespace {

class PersonalisedLayout : public LayoutsFixture {
protected:
    // The row is found by the model's first-column text and clicked on screen, and a missing row
    // fails the test without stopping it.
    static void clickRow(QTableView *grid, const QString &firstColumn)
    {
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            const QModelIndex index = grid->model()->index(r, 0);
            if (index.data().toString() == firstColumn) {
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << "no row " << firstColumn.toStdString();
    }

    // Clicks `button` and picks `bank` in the bank-layout list it shows.
    void chooseWith(QAbstractButton *button, const QString &bank)
    {
        // The bank is captured by value because the handler runs later, when the picker is shown
        // modally during the click below.
        whenModal<TFListBancos>([bank](TFListBancos &picker) {
            clickRow(picker.grdLayouts, bank);
            click(picker.btnOK);
        });
        click(button);
    }

    QStringList stored(const QString &bank)
    {
        return row(QStringLiteral("SELECT QTDL, QTDC, LPP, VLA, VLB, DATAA, DATAB FROM CHEQUE_PERSONALIZADO "
                                  "WHERE BANCO = ?"),
                   {bank});
    }

    static QString shown(const TFrmPERS &s)
    {
        // Bank, bank name, QTDL, QTDC, line spacing, then the first line and column boxes, joined
        // with '|' so empty fields stay visible.
        return QStringList{s.edBANCO->text(), s.lblNOME->text(), s.edQTDL->text(), s.edQTDC->text(),
                           s.cbLPP->currentText(), s.edLinha[0]->text(), s.edColuna[0]->text()}
            .join(u'|');
    }
};

TEST_F(PersonalisedLayout, ChoosingABankStartsANewLayoutOrEditsItsOwn)
{
    struct Case {
        QString bank;
        CachedTable::State state;
        QString shown;
    };
    // A bank with no stored layout starts an Insert with empty boxes, while a bank with a stored
    // layout is opened in Edit with its stored values.
    const Case cases[] = {
        {"237", CachedTable::State::Insert, "237|PLANALTO|||||"},
        {"001", CachedTable::State::Edit, "001|ATLÂNTICO|20|80|Seis|2|60"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bank.toStdString());
        TFrmPERS screen(context, dm);
        screen.show();
        EXPECT_EQ(screen.windowTitle(), QStringLiteral("Parâmetros para Impressão de Cheques Personalizados..."));
        // The boxes are only enabled once a bank is chosen.
        EXPECT_FALSE(screen.edQTDL->isEnabled()) << "nothing to type into before a bank is chosen";
        chooseWith(screen.btnBanco, c.bank);
        EXPECT_EQ(dm.cdsPERS.state(), c.state);
        EXPECT_EQ(shown(screen), c.shown);
        EXPECT_TRUE(screen.edQTDL->isEnabled());
        QStringList items;
        for (int i = 0; i < screen.cbLPP->count(); ++i)
            items << screen.cbLPP->itemText(i);
        EXPECT_EQ(items, (QStringList{"Seis", "Oito"}));
    }
    EXPECT_TRUE(stored(QStringLiteral("237")).isEmpty()) << "nothing is saved before OK";
}

TEST_F(PersonalisedLayout, OkStoresTheLayout)
{
    TFrmPERS screen(context, dm);
    screen.show();
    chooseWith(screen.btnIncluir, QStringLiteral("237"));
    type(screen.edQTDL, QStringLiteral("18"));
    type(screen.edQTDC, QStringLiteral("96"));
    screen.cbLPP->setFocus();
    QTest::keyClick(screen.cbLPP, Qt::Key_Down); // "Seis", the first item of an empty choice
    // The second Down moves on to "Oito", which is the LPP stored below.
    QTest::keyClick(screen.cbLPP, Qt::Key_Down);
    type(screen.edLinha[0], QStringLiteral("2"));
    type(screen.edColuna[0], QStringLiteral("70"));
    // edLinha[8] and edColuna[8] are stored in DATAA and DATAB, as the stored row shows: "1" and
    // "3".
    type(screen.edLinha[8], QStringLiteral("1"));
    type(screen.edColuna[8], QStringLiteral("3"));
    click(screen.btnOK);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Operação Concluida Com Sucesso")});
    EXPECT_EQ(prompt.shown().first().message.caption, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(stored(QStringLiteral("237")), (QStringList{"18", "96", "Oito", "2", "70", "1", "3"}));

    // Changed again through "&Alterar".
    click(screen.btnAlterar);
    type(screen.edQTDL, QStringLiteral("20"));
    click(screen.btnOK);
    EXPECT_EQ(stored(QStringLiteral("237")).value(0), QStringLiteral("20"));
}

TEST_F(PersonalisedLayout, ExcluirWithNothingLoadedAsksForABankThenForConfirmation)
{
    // Cancel runs first so that the 033 layout still exists when Ok deletes it.
    for (PromptButton answer : {Cancel, Ok}) {
        SCOPED_TRACE(answer);
        prompt.clear();
        TFrmPERS screen(context, dm);
        screen.show();
        prompt.answer(answer);
        // With nothing loaded, Excluir first opens the bank picker and then asks for confirmation,
        // with Cancel as the default button.
        chooseWith(screen.btnExcluir, QStringLiteral("033"));
        ASSERT_EQ(prompt.shown().size(), 1);
        const PromptMessage &question = prompt.shown().first().message;
        EXPECT_EQ(question.caption, QStringLiteral("Confirma"));
        EXPECT_EQ(question.text, QStringLiteral("Excluir Layout?"));
        EXPECT_EQ(question.defaultButton, Cancel);
        EXPECT_EQ(stored(QStringLiteral("033")).isEmpty(), answer == Ok);
    }
}

TEST_F(PersonalisedLayout, CancelarDropsTheChangesAndEscapeOrTheCloseBoxAlsoClose)
{
    enum class Leave { Cancelar, Escape, CloseBox };
    struct Case {
        const char *label;
        QString bank; // 001 has a layout, 237 gets a new one
        Leave leave;
    };
    const Case cases[] = {
        {"Cancelar on a layout", "001", Leave::Cancelar}, {"Escape on a layout", "001", Leave::Escape},
        {"Escape on a new layout", "237", Leave::Escape}, {"close box on a layout", "001", Leave::CloseBox},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QStringList before = stored(c.bank);
        TFrmPERS screen(context, dm);
        showActive(&screen);
        chooseWith(screen.btnBanco, c.bank);
        type(screen.edLinha[0], QStringLiteral("9"));
        type(screen.edQTDC, QStringLiteral("132"));
        // Only btnCancelar keeps the screen open: it reloads the stored values, so edLinha[0] goes
        // back to "2". Escape and the close box reject the dialog instead.
        switch (c.leave) {
        case Leave::Cancelar: click(screen.btnCancelar); break;
        case Leave::Escape: QTest::keyClick(screen.edLinha[0], Qt::Key_Escape); break;
        case Leave::CloseBox: screen.close(); break;
        }
        EXPECT_EQ(screen.isVisible(), c.leave == Leave::Cancelar);
        // No way of leaving may leave a database transaction open.
        EXPECT_FALSE(dm.activeTransaction.has_value());
        if (c.leave == Leave::Cancelar) {
            EXPECT_EQ(screen.edLinha[0]->text(), QStringLiteral("2"));
            // OK after Cancelar saves the reloaded values, so the stored row still matches what it
            // was before.
            click(screen.btnOK);
        } else {
            EXPECT_EQ(screen.result(), QDialog::Rejected);
        }
        EXPECT_EQ(stored(c.bank), before) << "nothing saved";
    }
}

TEST_F(PersonalisedLayout, TestChequeIsPrintedAtTheLineSpacingOfTheLayoutOnScreen)
{
    struct Case {
        QString bank;
        // Line spacing is taken from the combo on screen: choosing "Oito" for 001 prints at 8
        // lines per inch without saving it, and 033, with no spacing stored, also prints at 8.
        int choose; // -1 keeps the stored line spacing, else the list item chosen
        int linesPerInch;
        int amountLine, amountColumn;
    };
    const Case cases[] = {
        {"001", -1, 6, 2, 60},
        {"001", 1, 8, 2, 60}, // "Oito" chosen, not saved
        {"033", -1, 8, 1, 40}, // no line spacing stored
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bank.toStdString() + " " + std::to_string(c.choose));
        matrix.delivered.clear();
        TFrmPERS screen(context, dm);
        screen.show();
        chooseWith(screen.btnBanco, c.bank);
        if (c.choose >= 0) {
            screen.cbLPP->setFocus();
            QTest::keyClick(screen.cbLPP, Qt::Key_Down);
        }
        click(screen.btnVisualizar);
        ASSERT_EQ(matrix.delivered.size(), 1);
        const MatrixPage &page = matrix.delivered.first().page;
        EXPECT_EQ(page.format().linesPerInch, c.linesPerInch);
        EXPECT_TRUE(matrix.delivered.first().delivery.preview);
        // Columns count from 1, so the text at amountColumn starts at mid(amountColumn - 1).
        EXPECT_EQ(page.lineText(c.amountLine).mid(c.amountColumn - 1), QStringLiteral(" #1.000,00#"));
        EXPECT_TRUE(page.lines().join(u'\n').contains(QStringLiteral("15/03/2024")));
    }
}

TEST_F(PersonalisedLayout, TestChequeWithoutALayoutOnlySaysSo)
{
    TFrmPERS screen(context, dm);
    screen.show();
    // Without a loaded layout, btnVisualizar only shows a message and nothing reaches the matrix
    // printer.
    click(screen.btnVisualizar);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Selecione Um Layout Antes de Imprimir")});
    EXPECT_TRUE(matrix.delivered.isEmpty());

    click(screen.btnOrientador);
    ASSERT_EQ(matrix.delivered.size(), 1) << "the guide page needs no layout";
    const MatrixPage &guide = matrix.delivered.first().page;
    // The guide prints even with no layout: 18 lines, and the last line, index 17, is a column
    // ruler of "1234567890" eight times, 80 columns wide.
    EXPECT_EQ(guide.format().lines, 18);
    EXPECT_EQ(guide.lineText(17), QStringLiteral("1234567890").repeated(8));
}

TEST_F(PersonalisedLayout, LocalizarLoadsTheChosenLayout)
{
    TFrmPERS screen(context, dm);
    screen.show();
    QStringList expected;
    // The finder must list every stored layout with its bank name, ordered by bank, in the same
    // four columns.
    for (const QVariantList &r : rows(QStringLiteral("SELECT P.BANCO, B.NOME, P.QTDL, P.QTDC FROM CHEQUE_PERSONALIZADO P "
                                                     "JOIN BANCOS B ON B.BANCO = P.BANCO ORDER BY P.BANCO")))
        expected << r[0].toString() + u'|' + r[1].toString() + u'|' + r[2].toString() + u'|' + r[3].toString();
    whenModal<TFrmLocLayout>([&](TFrmLocLayout &finder) {
        EXPECT_EQ(finder.windowTitle(), QStringLiteral("Localizar Layout Personalizado ..."));
        QStringList listed;
        const QAbstractItemModel *model = finder.grdLayouts->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            listed << cells.join(u'|');
        }
        EXPECT_EQ(listed, expected);
        clickRow(finder.grdLayouts, QStringLiteral("033"));
        click(finder.btnOK);
    });
    click(screen.btnLocalizar);
    // Choosing 033 through btnLocalizar loads it in Browse state, and its empty line spacing
    // leaves the combo blank.
    EXPECT_EQ(shown(screen), QStringLiteral("033|BANCO DO LITORAL S.A.|12|60||1|40"));
    EXPECT_EQ(dm.cdsPERS.state(), CachedTable::State::Browse);
}

} // namespace
} // namespace kivo::test
