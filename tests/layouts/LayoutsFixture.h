#pragma once

#include "FixedClock.h"
#include "QStringPrinter.h"
#include "RecordingMatrixSink.h"
#include "ScriptedPrompt.h"
#include "TempInstallation.h"
#include "context/AppContext.h"
#include "firebird/Statement.h"
#include "module/TDM.h"
#include "report/MemoryReportSink.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QToolButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace kivo::test {

// A station on its own copy of the test database, with scripted answers, reports and
// matrix jobs kept in memory, and errors that escape a screen recorded.
class LayoutsFixture : public ::testing::Test {
protected:
    LayoutsFixture()
    {
        context.prompt = &prompt;
        context.clock = &clock;
        context.environment = &installation.environment();
        context.reportSink = &reports;
        context.matrixSink = &matrix;
    }

    void execute(const QString &sql, const QVariantList &params = {}) { dm.execute(sql, params); }

    std::vector<QVariantList> rows(const QString &sql, const QVariantList &params = {})
    {
        return dm.queryRows(sql, params);
    }

    // The values of one row as text ("" for null), in the order of the select list.
    QStringList row(const QString &sql, const QVariantList &params = {})
    {
        const auto found = rows(sql, params);
        QStringList out;
        if (!found.empty())
            for (const QVariant &v : found.front())
                out << (v.isNull() ? QString() : v.toString());
        return out;
    }

    // Focus moves only in the active window.
    static void showActive(QWidget *window)
    {
        window->show();
        QApplication::setActiveWindow(window);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    static void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Replaces the box's text as a user would: select all, then type.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Runs `action` on the next modal dialog of type T as soon as its exec() shows it.
    template <typename T> static void whenModal(std::function<void(T &)> action)
    {
        auto *timer = new QTimer;
        auto attempts = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, attempts, action] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!dialog && ++*attempts < 500)
                return;
            timer->stop();
            timer->deleteLater();
            if (dialog)
                action(*dialog);
            else
                ADD_FAILURE() << "no modal dialog of the expected kind was shown";
        });
        timer->start(5);
    }

    TempInstallation installation;
    ScriptedPrompt prompt;
    QStringList escapedErrors;
    TDM dm{prompt, installation.environment(), [this](QObject *, std::exception_ptr error) {
               try {
                   std::rethrow_exception(error);
               } catch (const std::exception &e) {
                   escapedErrors << QString::fromUtf8(e.what());
               }
           }};
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
    MemoryReportSink reports;
    RecordingMatrixSink matrix;
    AppContext context;
};

} // namespace kivo::test
