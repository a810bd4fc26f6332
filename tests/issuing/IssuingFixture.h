#pragma once

#include "TImpCheque.h"

#include "FixedClock.h"
#include "QStringPrinter.h"
#include "ScriptedPrompt.h"
#include "TempInstallation.h"

#include "context/AppContext.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "module/TDM.h"
#include "settings/IniFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace kivo::test {

// The issuing screen on a temporary installation with its own copy of the test database,
// the scripted prompt and a fixed clock (15/03/2024). Errors no handler caught are kept.
class IssuingFixture : public ::testing::Test {
protected:
    IssuingFixture()
    {
        context.prompt = &prompt;
        context.clock = &clock;
        context.environment = &installation.environment();
        dm.EntityCode = QStringLiteral("1");
        // A dialog no test answers would wait for ever: it is closed and the test fails.
        watchdog.setInterval(200);
        QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            modalTicks = modal ? modalTicks + 1 : 0;
            if (modal && modalTicks > 15) {
                ADD_FAILURE() << "unanswered dialog " << modal->metaObject()->className();
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                modalTicks = 0;
            }
        });
        watchdog.start();
    }

    ~IssuingFixture() override
    {
        if (screen)
            screen->hide();
    }

    // Opens the screen as the main window does, with the program's arguments after "ok".
    TImpCheque &open(const QStringList &arguments = {})
    {
        installation.environment().setArguments(QStringList{QStringLiteral("ok")} + arguments);
        screen = std::make_unique<TImpCheque>(context, dm, installation.paramChequeIni());
        screen->resize(1200, 760);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        settle();
        return *screen;
    }

    // Lets queued focus moves happen, with the screen active again after a dialog closed
    // (there is no window manager to give it back).
    void settle()
    {
        QCoreApplication::processEvents();
        if (screen && screen->isVisible() && QApplication::activeWindow() != screen.get()) {
            QApplication::setActiveWindow(screen.get());
            QCoreApplication::processEvents();
        }
    }

    // A click on a check box or option button, on its label.
    static void click(QAbstractButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    void station(const QString &key, const QString &value)
    {
        IniFile(installation.paramChequeIni()).writeString(QStringLiteral("Cheque"), key, value);
    }
    QString stationValue(const QString &key) const
    {
        return IniFile(installation.paramChequeIni()).readString(QStringLiteral("Cheque"), key);
    }

    // A statement on the test database, in its own transaction.
    void execute(const QString &sql, const QVariantList &params = {})
    {
        fb::Transaction t = dm.Conexao().begin();
        fb::execute(t, sql, params);
        t.commit();
    }

    // The user types into a field (after clicking into it) and leaves it for `next`.
    void type(QLineEdit *field, const QString &text)
    {
        field->setFocus(Qt::MouseFocusReason);
        settle();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void leaveTo(QWidget *next)
    {
        next->setFocus(Qt::TabFocusReason);
        settle();
    }
    void typeAndLeave(QLineEdit *field, const QString &text, QWidget *next)
    {
        type(field, text);
        leaveTo(next);
    }
    void pressEnter(QWidget *field)
    {
        field->setFocus(Qt::MouseFocusReason);
        settle();
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }

    // The objectName of the control with the focus.
    static QString focusName()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    template <typename Widget = QWidget> Widget *control(const char *name) const
    {
        auto *found = screen->findChild<Widget *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString textOf(const char *name) const
    {
        if (auto *edit = screen->findChild<QLineEdit *>(QLatin1String(name)))
            return edit->text();
        if (auto *label = screen->findChild<QLabel *>(QLatin1String(name)))
            return label->text();
        if (auto *memo = screen->findChild<QPlainTextEdit *>(QLatin1String(name)))
            return memo->toPlainText();
        ADD_FAILURE() << "no control " << name;
        return {};
    }

    // Answers the next modal dialog of that class when it shows; `act` accepts or rejects it.
    template <typename Dialog> void whenDialog(std::function<void(Dialog &)> act)
    {
        dialogSeen = false;
        auto *timer = new QTimer(screen.get());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, act] {
            if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                dialogSeen = true;
                act(*dialog);
            }
        });
        timer->start();
    }

    TempInstallation installation;
    ScriptedPrompt prompt;
    FixedClock clock;
    AppContext context;
    QStringList errors;
    TDM dm{prompt, installation.environment(), [this](QObject *, std::exception_ptr error) {
               try {
                   std::rethrow_exception(error);
               } catch (const std::exception &e) {
                   errors << QString::fromUtf8(e.what());
               }
           }};
    std::unique_ptr<TImpCheque> screen;
    bool dialogSeen = false;
    QTimer watchdog;
    int modalTicks = 0;
};

} // namespace kivo::test
