#pragma once

#include "FixedClock.h"
#include "LookupGrid.h"
#include "QStringPrinter.h"
#include "ScriptedPrompt.h"
#include "TempInstallation.h"
#include "context/AppContext.h"
#include "module/TDM.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace kivo::test {

// A station on its own copy of the test database, with scripted messages; the entity is
// the prefecture (1) unless a test says otherwise.
class LookupFixture : public ::testing::Test {
protected:
    LookupFixture()
    {
        context.prompt = &prompt;
        context.clock = &clock;
        dm.EntityCode = QStringLiteral("1");
    }

    // One column of every row the grid shows, as text, in the order shown.
    static QStringList column(const LookupGrid &grid, const QString &name)
    {
        QStringList out;
        for (const QVariantMap &row : grid.visibleRows())
            out << row.value(name).toString();
        return out;
    }

    // The values among `known`, in the order given: other screens' test rows share the
    // database, so lists are compared on the rows these tests know.
    static QStringList only(const QStringList &values, const QStringList &known)
    {
        QStringList out;
        for (const QString &value : values)
            if (known.contains(value))
                out << value;
        return out;
    }

    // One column of every row as the grid shows it.
    static QStringList shown(const LookupGrid &grid, const QString &name)
    {
        QStringList out;
        for (int row = 0; row < grid.visibleRowCount(); ++row)
            out << grid.displayText(row, name);
        return out;
    }

    // Types the text into the field as a user does: focus, select all, type.
    static void type(QWidget *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // Shows the dialog without blocking, as exec() does before its loop, and makes it the
    // active window so that focus moves as for a user.
    static void open(QWidget &dialog)
    {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Runs `answer` on the next modal dialog of class T once it is open.
    template <typename T, typename Answer> static void whenModal(Answer answer)
    {
        QTimer::singleShot(0, [answer] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
        });
    }

    std::vector<QVariantList> rows(const QString &sql, const QVariantList &params = {})
    {
        return dm.queryRows(sql, params);
    }

    TempInstallation installation;
    ScriptedPrompt prompt;
    FixedClock clock;
    AppContext context;
    TDM dm{prompt, installation.environment()};
};

} // namespace kivo::test
