/*
 * Exercises the settings dialogs reached from the main window, on a window from
 * MainWindowFixture's start(). Each test drives widgets with QTest clicks and keys. When the code
 * under test opens a modal dialog, a zero-delay single-shot timer fires once that dialog's own
 * loop runs and drives it from there. Stored results are checked where each dialog writes them:
 * station-file keys for TConfForm and TConfImpre, CADCLI columns for TfrmParam. The message-box
 * and input-box tests check how QtPrompt sizes and titles its boxes.
 */
#include "MainWindowFixture.h"

#include "QStringPrinter.h"
#include "QtPrompt.h"
#include "TConfForm.h"
#include "TConfImpre.h"
#include "TForm1.h"
#include "TfrmParam.h"
#include "module/TDM.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QScopeGuard>
#include <QTimer>
#include <qpa/qplatformwindow.h>

using namespace kivo;

namespace {

class SettingsForms : public test::MainWindowFixture {
protected:
    // A radio button answers clicks on its circle and caption, not on the empty width beside.
    static void choose(QWidget &form, const char *name)
    {
        // The button is looked up by object name; an ASSERT in this void helper leaves only the
        // helper, so the calling test goes on.
        auto *button = form.findChild<QRadioButton *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        // Clicks 8 pixels from the left edge at mid-height, which lands on the circle rather than
        // on the empty width.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
};

TEST_F(SettingsForms, ContinuousFormWritesOnlyValuesThatPass)
{
    TFrmPrincipalChq &w = start();
    // Rows run in order against one file, so a rejected row must leave the value from the last
    // accepted row, 125 from height 400.
    struct Case {
        int height, count;
        QString error;   // empty: accepted
        QString formsLF; // what the file holds afterwards
    } cases[] = {
        {70, 1, "", "22"},
        {308, 4, "", "24"},
        {145, 2, "", "22"}, // 72,5 rounds to 72 (half to even): 22,4 lines; 73 would give 23
        {400, 1, "", "125"},
        {69, 2, "O seguinte erro ocorreu.\rErro:Valor Inválido para Campo Altura\rO Cheque deve Medir pelo menos 70mm", "125"},
        {0, 2, "O seguinte erro ocorreu.\rErro:Campo Altura não Informado", "125"},
        {100, 0, "O seguinte erro ocorreu.\rErro:Valor Inválido para Campo Qtde\rDeve Existir pelo menos um Cheque por Folha", "125"},
    };
    for (const Case &c : cases) {
        prompt.clear();
        // A new dialog per row reads the file as the previous row left it.
        TConfForm form(w.ChequeSettingsFile);
        form.show();
        form.edAltura->setValue(c.height);
        form.edQtde->setValue(c.count);
        QTest::mouseClick(form.btnOK, Qt::LeftButton);
        EXPECT_EQ(prompt.texts(), c.error.isEmpty() ? QStringList() : QStringList{c.error}) << c.height;
        // The dialog stays open when a message was shown and closes when the values were written.
        EXPECT_EQ(form.isVisible(), !c.error.isEmpty()) << c.height;
        EXPECT_EQ(station("FormsLF"), c.formsLF) << c.height;
    }
    EXPECT_EQ(station("AlturaForm"), "400");
    // The dialog opens with the stored values; Enter moves on instead of closing.
    TConfForm again(w.ChequeSettingsFile);
    again.show();
    // The stored values are read back from the station file: height 400, count 1.
    EXPECT_EQ(again.edAltura->value(), 400);
    EXPECT_EQ(again.edQtde->value(), 1);
    again.edAltura->setFocus();
    QTest::keyClick(again.edAltura, Qt::Key_Return);
    EXPECT_TRUE(again.isVisible());
}

TEST_F(SettingsForms, ParametersSaveTheChoiceAndOkWithoutChangesCommits)
{
    start();
    TDM &dm = *entry->dataModule();
    {
        TfrmParam form(dm);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // A fresh setup opens with the copy choice on N and with the rgSalva group hidden.
        EXPECT_TRUE(form.findChild<QRadioButton *>("rgCopia_N")->isChecked());
        EXPECT_TRUE(form.rgSalva->isHidden());
        QTest::mouseClick(form.btnOK, Qt::LeftButton);
        EXPECT_EQ(form.result(), QDialog::Accepted);
        // OK without changes is accepted and leaves no transaction open in the data module.
        EXPECT_FALSE(dm.activeTransaction.has_value());
    }
    {
        TfrmParam form(dm);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        choose(form, "rgCopia_P");
        choose(form, "rgDados_S");
        QTest::mouseClick(form.btnOK, Qt::LeftButton);
    }
    // Concatenating both columns checks that the second dialog saved both choices, P and S.
    EXPECT_EQ(dm.queryValue("SELECT CHEQUE_COPIA || CHEQUE_DADOS FROM CADCLI").toString(), "PS");
    {
        TfrmParam form(dm);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        choose(form, "rgCopia_S");
        // Escape rejects the dialog, so the S chosen just before is discarded and the column stays
        // P.
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    EXPECT_EQ(dm.queryValue("SELECT CHEQUE_COPIA FROM CADCLI").toString(), "P");
    // None of the three dialogs showed a message.
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(SettingsForms, PrinterChoiceListsTheSystemsPrintersAndIsWritten)
{
    TFrmPrincipalChq &w = start();
    {
        // A station whose print service is out of reach has no printers: an empty list.
        qputenv("CUPS_SERVER", QByteArray("/nonexistent/cups.sock"));
        // The guard unsets the variable at the end of the block, so the later dialog sees the
        // system's printers again.
        const auto restore = qScopeGuard([] { qunsetenv("CUPS_SERVER"); });
        TConfImpre dialog;
        EXPECT_EQ(dialog.cbImpressora->count(), 0);
    }
    // Fires inside chooseMatrixPrinter's modal exec, where the printer dialog is the active modal
    // widget.
    QTimer::singleShot(0, [] {
        auto *open = qobject_cast<TConfImpre *>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        // An editable combo lets the test enter a printer name that need not exist on this
        // machine.
        open->cbImpressora->setEditable(true);
        open->cbImpressora->setEditText("Epson LX-300");
        QTest::mouseClick(open->btnOK, Qt::LeftButton);
    });
    w.chooseMatrixPrinter();
    EXPECT_EQ(w.lblImpressora->text(), "Impressora Configurada: Epson LX-300");
    EXPECT_EQ(station("PortaMatrix"), "Epson LX-300");
}

TEST_F(SettingsForms, DesignStartShowsThePackagesBeforeTheMainWindow)
{
    installation.environment().setArguments({"ok", "design"});
    QStringList tops;
    // Starts true, so if an ASSERT leaves the lambda early, the check after start() fails.
    bool mainWindowShown = true;
    QTimer::singleShot(0, [&] {
        auto *packages = qobject_cast<TForm1 *>(QApplication::activeModalWidget());
        ASSERT_NE(packages, nullptr);
        EXPECT_EQ(packages->windowTitle(), "Package Information");
        for (int i = 0; i < packages->TreeView1->topLevelItemCount(); ++i)
            tops << packages->TreeView1->topLevelItem(i)->text(0);
        const QTreeWidgetItem *program = packages->TreeView1->topLevelItem(0);
        EXPECT_EQ(program->child(0)->text(0), "Contains");
        EXPECT_EQ(program->child(0)->child(0)->text(0), "main (Main Unit )");
        EXPECT_EQ(program->child(1)->text(0), "Requires");
        // While the packages dialog is modal, the status bar does not yet read "Ano", so the main
        // window has not been filled in.
        mainWindowShown = entry->mainWindow()->stbAno->text().startsWith("Ano");
        // Escape closes the packages dialog, and start() then goes on to the main window.
        QTest::keyClick(packages, Qt::Key_Escape);
    });
    start();
    EXPECT_FALSE(mainWindowShown); // the window was shown after the packages closed
    EXPECT_TRUE(tops.contains("kivo_data"));
    // Exactly one top-level entry names the Qt core library.
    EXPECT_EQ(tops.filter("libQt6Core").size(), 1);
    EXPECT_EQ(entry->mainWindow()->stbAno->text(), "Ano 2024");
}

// What the window system shows as a message box's title: the caption and nothing else.
TEST_F(SettingsForms, MessageBoxTitleIsTheCaptionAlone)
{
    // A subclass gives access to QPlatformWindow's protected formatWindowTitle, the formatting the
    // platform applies to titles; the result must equal the caption, with nothing added after the
    // separator.
    struct TitleOf : QPlatformWindow {
        static QString rendered(const QString &title) { return formatWindowTitle(title, QStringLiteral(" — ")); }
    };
    QString title;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        title = TitleOf::rendered(box->windowTitle());
        box->close();
    });
    // show() blocks until the timer closes the box.
    QtPrompt().show("Erro na Base de Dados", "texto", PromptIcon::Error);
    EXPECT_EQ(title, "Erro na Base de Dados");
}

// The report templates' name box: a narrow box has its title cut by the window manager.
TEST_F(SettingsForms, InputBoxIsWideEnoughForItsWholeCaption)
{
    const QString caption = QStringLiteral("Gerador de Relatórios");
    int width = 0;
    int needed = 0;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), caption);
        width = box->width();
        // The needed width must exceed the caption's bare text advance, and the box must be at
        // least that wide, so its title is not cut.
        needed = QtPrompt::widthForCaption(*box, caption);
        auto *edit = box->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("Cópia do cheque"));
        // Return accepts the box, so input() returns the typed text rather than no value.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(QtPrompt().input(caption, QStringLiteral("Nome do Relatório"), QString()),
              std::optional(QStringLiteral("Cópia do cheque")));
    EXPECT_GT(needed, QFontMetrics(QApplication::font()).horizontalAdvance(caption));
    EXPECT_GE(width, needed);
}

} // namespace

