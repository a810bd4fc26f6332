/*
 * Drives ProgramEntry against a temporary installation, with a scripted prompt that records each
 * message instead of showing it. SetUp points the shared AppContext at that prompt and at the
 * installation's environment, and sets EMPRESA to 1. This happens after `entry` was built from the
 * context, so the pointers only need to be in place before start() is called. start() returns no
 * value when the program may go on, or an exit code when it must end. The stop-request tests block
 * the termination signals before starting, raise SIGTERM from a timer and expect the message loop
 * to end with 0.
 */
#include "ProgramEntry.h"
#include "QtPrompt.h"
#include "TFrmPrincipalChq.h"
#include "TerminationSignals.h"

#include "DatabaseError.h"
#include "QStringPrinter.h"
#include "ScriptedPrompt.h"
#include "TempInstallation.h"
#include "Version.h"
#include "context/AppContext.h"
#include "module/TDM.h"
#include "module/UnhandledErrorHandler.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

using namespace kivo;

namespace {

class ProgramEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        context.prompt = &prompt;
        context.environment = &installation.environment();
        installation.environment().setUserValue(QStringLiteral("EMPRESA"), QStringLiteral("1"));
    }
    // start() installs a process-wide error handler tied to this fixture's prompt; installing an
    // empty one keeps it from outliving the test.
    void TearDown() override { UnhandledErrorHandler::install({}); }

    test::TempInstallation installation;
    test::ScriptedPrompt prompt;
    AppContext context;
    // Declared last because members are built in declaration order, so the context it receives
    // already exists.
    ProgramEntry entry{context};
};

TEST_F(ProgramEntryTest, StartsConnectedWithTheMainWindowAndTheReportModule)
{
    // No value means start succeeded and the message loop may run.
    EXPECT_FALSE(entry.start().has_value());
    EXPECT_TRUE(prompt.shown().isEmpty());
    TFrmPrincipalChq *w = entry.mainWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(entry.reportModule(), nullptr);
    EXPECT_TRUE(entry.dataModule()->isConnected());
    EXPECT_EQ(w->stbAno->text(), "Ano 2024");
    EXPECT_EQ(w->stbVersao->text(), QString("Versão : ") + ProgramVersion);
    EXPECT_EQ(QDir::cleanPath(w->ChequeSettingsFile), QDir::cleanPath(installation.paramChequeIni()));
}

TEST_F(ProgramEntryTest, FindsTheStationFileWhateverTheCaseOfItsName)
{
    const QString other = installation.programFolder() + "/PARAMCHEQUE.INI";
    // The upper-case name checks that the station file is found whatever its case, and that the
    // callback receives the path actually found on disk.
    QFile::rename(installation.paramChequeIni(), other);
    QString seen;
    ProgramEntry run(context, [&seen](AppContext &, const QString &stationFile) { seen = stationFile; });
    ASSERT_FALSE(run.start().has_value());
    EXPECT_EQ(QDir::cleanPath(seen), QDir::cleanPath(other));
    EXPECT_EQ(QDir::cleanPath(run.mainWindow()->ChequeSettingsFile), QDir::cleanPath(other));
}

TEST_F(ProgramEntryTest, RefusesToRunWhenNotStartedByTheSuite)
{
    // The empty list, a lone "OK" and a pair starting with "sim" are all refused; the design test
    // further down starts with "ok", "design".
    for (const QStringList &args : {QStringList{}, QStringList{"OK"}, QStringList{"sim", "design"}}) {
        // The prompt is shared across iterations, so clearing it keeps front() on this iteration's
        // message.
        prompt.clear();
        installation.environment().setArguments(args);
        bool stationRead = false;
        ProgramEntry run(context, [&stationRead](AppContext &, const QString &) { stationRead = true; });
        // Refusal ends with code 0, and the station-file callback must never run.
        EXPECT_EQ(run.start(), std::optional<int>(0));
        ASSERT_FALSE(prompt.shown().isEmpty());
        EXPECT_EQ(prompt.shown().front().message.caption, "Atenção");
        EXPECT_EQ(prompt.shown().front().message.text, "Este programa só pode ser executado pelo Módulo Contas !");
        EXPECT_EQ(prompt.shown().front().message.icon, PromptIcon::Error);
        EXPECT_FALSE(stationRead);
    }
}

TEST_F(ProgramEntryTest, MissingDatabaseEndsWithAnErrorCodeAndTheEnginesReason)
{
    QFile::remove(installation.databasePath());
    // A missing database ends with code 1 and exactly one message, whose parts are separated by
    // carriage returns.
    EXPECT_EQ(entry.start(), std::optional<int>(1));
    ASSERT_EQ(prompt.texts().size(), 1);
    const QStringList lines = prompt.texts().front().split(u'\r');
    EXPECT_EQ(lines.front(), "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
    // The engine's own words follow on the next line, naming the file it could not open.
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(QFileInfo(installation.databasePath()).fileName())) << lines[1].toStdString();
    EXPECT_FALSE(entry.dataModule()->isConnected());
}

TEST_F(ProgramEntryTest, ErrorsEscapingEventHandlersAreShownAndTheProgramGoesOn)
{
    ASSERT_FALSE(entry.start().has_value()); // installs the handler
    struct Raising : QObject {
        bool event(QEvent *) override { throw DatasetError(QStringLiteral("Record/Key deleted")); }
    } raising;
    QEvent event(QEvent::User);
    // The exception leaves event() inside notify(); the installed handler turns the engine's text
    // into the user message and notify returns false instead of ending the program.
    EXPECT_FALSE(qApp->notify(&raising, &event));
    EXPECT_EQ(prompt.texts(), QStringList({"Este registro foi excluído por outro usuário!!"}));
}

} // namespace

TEST_F(ProgramEntryTest, AStopRequestFromTheSystemEndsTheMessageLoopOnceConnected)
{
    // Blocked before any other thread exists so that SIGTERM reaches the program only through
    // TerminationSignals, not through its default action, which ends the process.
    TerminationSignals::blockInEveryThread();
    ASSERT_FALSE(entry.start().has_value()); // the database client is loaded and connected
    TerminationSignals stopRequests;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // Fallback: if the stop request is ignored, the loop ends with 1 after ten seconds, so the
    // test fails instead of hanging.
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);
    // Raised only once exec() has started dispatching.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(QApplication::exec(), 0);
}

namespace {

// A dialog that refuses to be closed, as a screen in the middle of an edit may.
class StubbornDialog : public QDialog {
protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// Ends the test's loops if the stop request was not obeyed in time.
struct GiveUp {
    GiveUp()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            gaveUp = true;
            // Rejecting the open modal dialog lets its own exec() return, and 99 then makes the
            // test's expectations fail.
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->done(QDialog::Rejected);
            QCoreApplication::exit(99);
        });
        timer.start(10000);
    }
    QTimer timer;
    bool gaveUp = false;
};

} // namespace

TEST_F(ProgramEntryTest, AStopRequestEndsTheProgramAlsoWhileADialogWaits)
{
    TerminationSignals::blockInEveryThread();
    ASSERT_FALSE(entry.start().has_value());
    TerminationSignals stopRequests;
    GiveUp giveUp;
    bool dialogReturned = false;
    // The dialog runs its own loop inside the main one; SIGTERM arrives 50 ms after it opens, and
    // both loops must end with the main one returning 0.
    QTimer::singleShot(0, [&dialogReturned] {
        StubbornDialog dialog;
        QTimer::singleShot(50, [] { std::raise(SIGTERM); });
        dialog.exec();
        dialogReturned = true;
    });
    EXPECT_EQ(QApplication::exec(), 0);
    // Shows that the dialog's exec() returned and the code after it ran.
    EXPECT_TRUE(dialogReturned);
    EXPECT_FALSE(giveUp.gaveUp);
}

TEST_F(ProgramEntryTest, AStopRequestEndsTheProgramAlsoWhileAStartMessageWaits)
{
    TerminationSignals::blockInEveryThread();
    // The real message boxes: the missing database's message waits for an answer.
    QtPrompt boxes;
    context.prompt = &boxes;
    QFile::remove(installation.databasePath());
    GiveUp giveUp;
    // Raised while run() still waits on the missing-database box; run must still return the error
    // code 1.
    QTimer::singleShot(200, [] { std::raise(SIGTERM); });
    EXPECT_EQ(entry.run(), 1);
    EXPECT_FALSE(giveUp.gaveUp);
    // Sets it back to Qt's default, true, for the tests that follow.
    QGuiApplication::setQuitOnLastWindowClosed(true);
}
