#include "ProgramEntry.h"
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
    }
    void TearDown() override { UnhandledErrorHandler::install({}); }

    test::TempInstallation installation;
    test::ScriptedPrompt prompt;
    AppContext context;
    ProgramEntry entry{context};
};

TEST_F(ProgramEntryTest, StartsConnectedWithTheMainWindowAndTheReportModule)
{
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
    QFile::rename(installation.paramChequeIni(), other);
    QString seen;
    ProgramEntry run(context, [&seen](AppContext &, const QString &stationFile) { seen = stationFile; });
    ASSERT_FALSE(run.start().has_value());
    EXPECT_EQ(QDir::cleanPath(seen), QDir::cleanPath(other));
    EXPECT_EQ(QDir::cleanPath(run.mainWindow()->ChequeSettingsFile), QDir::cleanPath(other));
}

TEST_F(ProgramEntryTest, RefusesToRunWhenNotStartedByTheSuite)
{
    for (const QStringList &args : {QStringList{}, QStringList{"OK"}, QStringList{"sim", "design"}}) {
        prompt.clear();
        installation.environment().setArguments(args);
        bool stationRead = false;
        ProgramEntry run(context, [&stationRead](AppContext &, const QString &) { stationRead = true; });
        EXPECT_EQ(run.start(), std::optional<int>(0));
        ASSERT_FALSE(prompt.shown().isEmpty());
        EXPECT_EQ(prompt.shown().front().message.caption, "Atenção");
        EXPECT_EQ(prompt.shown().front().message.text, "Este programa só pode ser executado pelo Módulo Contas !");
        EXPECT_EQ(prompt.shown().front().message.icon, PromptIcon::Error);
        EXPECT_FALSE(stationRead);
    }
}

TEST_F(ProgramEntryTest, MissingDatabaseEndsWithAnErrorCode)
{
    QFile::remove(installation.databasePath());
    EXPECT_EQ(entry.start(), std::optional<int>(1));
    EXPECT_EQ(prompt.texts(), QStringList({"Base de Dados do sistema não encontrada !!! O Sistema será finalizado."}));
    EXPECT_FALSE(entry.dataModule()->isConnected());
}

TEST_F(ProgramEntryTest, ErrorsEscapingEventHandlersAreShownAndTheProgramGoesOn)
{
    ASSERT_FALSE(entry.start().has_value()); // installs the handler
    struct Raising : QObject {
        bool event(QEvent *) override { throw DatasetError(QStringLiteral("Record/Key deleted")); }
    } raising;
    QEvent event(QEvent::User);
    EXPECT_FALSE(qApp->notify(&raising, &event));
    EXPECT_EQ(prompt.texts(), QStringList({"Este registro foi excluído por outro usuário!!"}));
}

} // namespace

TEST_F(ProgramEntryTest, AStopRequestFromTheSystemEndsTheMessageLoopOnceConnected)
{
    TerminationSignals::blockInEveryThread();
    ASSERT_FALSE(entry.start().has_value()); // the database client is loaded and connected
    TerminationSignals stopRequests;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(QApplication::exec(), 0);
}
