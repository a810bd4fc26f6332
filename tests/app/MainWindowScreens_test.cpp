/*
 * Drives the real main window through its menus, pop-up items and buttons on a simulated station
 * and the test database. It checks which screen each item opens, that child screens close by every
 * way out, and that replacing one screen with another keeps loaded data. Helpers show the window,
 * run a named button or menu item, and pump deferred deletions so that closed screens are really
 * destroyed. Modal dialogs are answered from a timer so their blocking loop returns. Child screens
 * are frames in the window's MDI area, and the tests check that at most one frame exists at a
 * time.
 */
#include "MainWindowFixture.h"

#include "QStringPrinter.h"
#include "TFRMBancos.h"
#include "TImpCheque.h"
#include "module/TDM.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace kivo;

namespace {

// The screens of the real main window, opened by its menus, pop-up menu and buttons, and
// closed by every way out, on the test database.
class MainWindowScreens : public test::MainWindowFixture {
protected:
    // The default first argument "ok" lets the program run; MainWindow_test shows that "abc" makes
    // it refuse to start.
    TFrmPrincipalChq &shown(const QStringList &arguments = {"ok"})
    {
        installation.environment().setArguments(arguments);
        TFrmPrincipalChq &w = start();
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        settle();
        return w;
    }
    // Three rounds, since deleting one widget can post more deferred deletions and events;
    // afterwards QPointers to closed screens read null and frames() no longer counts them.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    // Every frame the area holds, closed ones not yet destroyed included.
    static QList<QMdiSubWindow *> frames(const TFrmPrincipalChq &w)
    {
        // Counts children rather than subWindowList(), so a frame that was closed but not yet
        // deleted still counts until settle() runs.
        return w.mdiArea->findChildren<QMdiSubWindow *>();
    }
    void run(TFrmPrincipalChq &w, const char *name)
    {
        // A button with that object name is clicked first; otherwise the menu action of that name
        // is triggered, and a name matching neither fails this helper.
        if (auto *button = w.findChild<QAbstractButton *>(QLatin1String(name))) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QAction *action = w.menuItem(QLatin1String(name));
            ASSERT_NE(action, nullptr) << name;
            action->trigger();
        }
        settle();
    }
    // The class of the modal dialog that `name` shows, closed with its close box.
    QString modalOpenedBy(TFrmPrincipalChq &w, const char *name)
    {
        // The click shows a modal that blocks in its own event loop. The timer, started first,
        // finds the active modal widget every 10 ms, records its class and closes it so the call
        // returns. If no modal appears, an empty string comes back.
        QString seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&seen] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                seen = QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        answer.start(10);
        run(w, name);
        return seen;
    }
    static QString childClass(const TFrmPrincipalChq &w)
    {
        QWidget *child = w.activeChild();
        return child ? QString::fromLatin1(child->metaObject()->className()) : QString();
    }
};

TEST_F(MainWindowScreens, EveryMenuItemPopUpItemAndButtonOpensItsScreen)
{
    TFrmPrincipalChq &w = shown();
    // "mnFormulario" and "ppFormulario" open the same dialog, one from the menu and one from the
    // pop-up.
    const struct {
        const char *name;
        const char *screen;
    } modal[] = {
        {"mnRelacaoCheques", "kivo::TfrmChequeRel"}, {"mnFormulario", "kivo::TConfForm"},
        {"ppFormulario", "kivo::TConfForm"},         {"mnPersonalizada", "kivo::TFrmPERS"},
        {"mnParametros", "kivo::TfrmParam"},         {"mnImpressora", "kivo::TConfImpre"},
        {"mnTaloes", "kivo::TFrmTaloes"},            {"mnControleFolhas", "kivo::TFrmControleFolhas"},
    };
    for (const auto &c : modal) {
        EXPECT_EQ(modalOpenedBy(w, c.name), c.screen) << c.name;
        // After the close, no modal may remain active.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
    }
    const struct {
        const char *name;
        const char *screen;
    } children[] = {
        {"mnImprimirCheque", "kivo::TImpCheque"},
        {"btnCadastroBancos", "kivo::TFRMBancos"},
        {"mnCadastroBancos", "kivo::TFRMBancos"},
        {"btnEmitirCheque", "kivo::TImpCheque"},
    };
    // Each child opens maximized, and opening one while another is open still leaves one frame.
    for (const auto &c : children) {
        run(w, c.name);
        EXPECT_EQ(childClass(w), c.screen) << c.name;
        EXPECT_EQ(frames(w).size(), 1) << c.name;
        EXPECT_TRUE(w.mdiArea->subWindowList().front()->isMaximized()) << c.name;
    }
}

TEST_F(MainWindowScreens, EveryChildClosesByEveryWayOut)
{
    // Every pair of screen and way out starts a fresh window. "another screen" opens the other
    // child, which must replace this one.
    const char *const screens[] = {"btnEmitirCheque", "btnCadastroBancos"};
    const char *const waysOut[] = {"Sair", "Escape", "close box", "another screen"};
    for (const char *screen : screens) {
        for (const char *way : waysOut) {
            TFrmPrincipalChq &w = shown();
            run(w, screen);
            QPointer<QWidget> child = w.activeChild();
            ASSERT_NE(child, nullptr) << screen;
            const QString label = QString::fromLatin1(screen) + u'/' + QLatin1String(way);
            const QString way_ = QLatin1String(way);
            if (way_ == "Sair") {
                QTest::mouseClick(w.btnSair, Qt::LeftButton);
            } else if (way_ == "Escape") {
                auto *issuing = qobject_cast<TImpCheque *>(child);
                // On the issuing screen Escape is sent to its field edEmpenho; the other screen
                // takes the key directly.
                QTest::keyClick(issuing ? static_cast<QWidget *>(issuing->edEmpenho) : child.data(), Qt::Key_Escape);
            } else if (way_ == "close box") {
                w.mdiArea->subWindowList().front()->close();
            } else {
                run(w, screen == screens[0] ? screens[1] : screens[0]);
            }
            settle();
            EXPECT_TRUE(child.isNull()) << label.toStdString();
            EXPECT_LE(frames(w).size(), 1) << label.toStdString();
            // After "another screen" exactly one frame, the new one, remains; every other way
            // leaves none.
            EXPECT_EQ(frames(w).size(), way_ == "another screen" ? 1 : 0) << label.toStdString();
            if (way_ != "another screen") {
                // With no child left, the title holds no "[".
                EXPECT_FALSE(w.windowTitle().contains(u'[')) << label.toStdString();
            }
            EXPECT_TRUE(w.isVisible()) << label.toStdString(); // only the child closed
        }
    }
}

TEST_F(MainWindowScreens, BankRegisterAsAChildCancelsAnEditBeforeItCloses)
{
    TFrmPrincipalChq &w = shown();
    run(w, "btnCadastroBancos");
    auto *banks = qobject_cast<TFRMBancos *>(w.activeChild());
    ASSERT_NE(banks, nullptr);
    // "&Cancelar" while browsing does nothing to a child window.
    QTest::mouseClick(banks->btnCancelar, Qt::LeftButton);
    settle();
    EXPECT_EQ(w.activeChild(), banks);

    QTest::mouseClick(banks->btnAlterar, Qt::LeftButton);
    banks->edNOME->setText(QStringLiteral("NOME QUE NÃO FICA"));
    // Enter in "Descrição" moves on to "Sigla".
    QTest::keyClick(banks->edNOME, Qt::Key_Return);
    // Enter in the name field moves focus to the next field instead of doing anything else.
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(banks->edSIGLA));
    // The first Escape leaves the edit, the second the screen.
    QTest::keyClick(banks, Qt::Key_Escape);
    settle();
    ASSERT_EQ(w.activeChild(), banks);
    // The first Escape ends the edit, which disables the edit panel, and keeps the screen.
    EXPECT_FALSE(banks->pnlEdicao->isEnabled());
    QTest::keyClick(banks, Qt::Key_Escape);
    settle();
    EXPECT_EQ(w.activeChild(), nullptr);
    // Counting rows with the typed name proves the cancelled edit was never saved.
    EXPECT_EQ(entry->dataModule()->queryValue("SELECT COUNT(*) FROM BANCOS WHERE NOME = 'NOME QUE NÃO FICA'").toInt(), 0);
}

TEST_F(MainWindowScreens, AScreenOpenedOverAnotherKeepsTheDataItLoaded)
{
    // Started for a payment order: the issuing screen opens with the order's cheque lines.
    TFrmPrincipalChq &w = shown({"ok", "BAIXA", "501"});
    // "BAIXA" with "501" starts for payment order 501, whose two cheque lines fill the grid.
    QPointer<TImpCheque> first = qobject_cast<TImpCheque *>(w.activeChild());
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->GridCheqord->model()->rowCount(), 2);
    run(w, "btnEmitirCheque");
    EXPECT_TRUE(first.isNull());
    auto *second = qobject_cast<TImpCheque *>(w.activeChild());
    ASSERT_NE(second, nullptr);
    // The first screen was destroyed before the second loaded the lines, not after.
    EXPECT_TRUE(entry->dataModule()->cdsCheqOrd.isOpen());
    EXPECT_EQ(second->GridCheqord->model()->rowCount(), 2);
    EXPECT_EQ(frames(w).size(), 1);
}

TEST_F(MainWindowScreens, TheIssuingScreenSavesItsChoiceWhenTheProgramEnds)
{
    TFrmPrincipalChq &w = shown();
    run(w, "btnEmitirCheque");
    auto *issuing = qobject_cast<TImpCheque *>(w.activeChild());
    ASSERT_NE(issuing, nullptr);
    // Ticking the laser choice is stored only when the program ends, through the pop-up "ppSair".
    QTest::mouseClick(issuing->ckLaser, Qt::LeftButton);
    run(w, "ppSair");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(station("ImpPadrao"), "Laser");
}

TEST_F(MainWindowScreens, AnErrorWhileTheWindowIsMadeIsToldAndTheProgramGoesOn)
{
    // A station file that cannot be written: the continuous form's defaults are not stored.
    QFile::remove(installation.paramChequeIni());
    // A folder where the station file should be makes the file unwritable. Start still returns no
    // exit code, the database stays connected, and the error reaches the prompt.
    ASSERT_TRUE(QDir().mkpath(installation.paramChequeIni()));
    entry.emplace(context);
    EXPECT_FALSE(entry->start().has_value());
    ASSERT_NE(entry->mainWindow(), nullptr);
    EXPECT_TRUE(entry->dataModule()->isConnected());
    EXPECT_FALSE(prompt.texts().filter("O seguinte erro ocorreu.").isEmpty()) << prompt.texts().join(u'|').toStdString();
}

} // namespace
