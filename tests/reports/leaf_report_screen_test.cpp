/*
 * Drives TFrmControleFolhas on the embedded test database as a user would: it picks combo entries,
 * types into masked date fields and clicks buttons. It then checks what the report sink received
 * or what the prompt showed. Reports go to a MemoryReportSink, whose rendered items printedLines
 * reads as "leaf state" pairs. One test swaps in a FileReportSink and reads the PDF through
 * pdftotext. Other tests cover the request's error messages, CSV export through a replaced file
 * chooser, and opening on a database whose CHEQUE_ATUALIZACAO steps stop before 6.
 */
#include "QStringPrinter.h"

#include "FixedClock.h"
#include "ScriptedPrompt.h"
#include "TempInstallation.h"
#include "context/AppContext.h"
#include "firebird/Statement.h"
#include "leaves/TFrmControleFolhas.h"
#include "module/TDM.h"
#include "report/FileReportSink.h"
#include "report/MemoryReportSink.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace kivo::test {
namespace {

// The leaf report's screen on the embedded test database: the books of account 756 / 3080 /
// 8080-X (fixture-leaf-report.sql).
class LeafReportScreen : public ::testing::Test {
protected:
    // The context is filled before the screen is built, since the screen is given the context.
    LeafReportScreen()
    {
        context.prompt = &prompt;
        context.clock = &clock;
        context.reportSink = &memory;
        screen = std::make_unique<TFrmControleFolhas>(context, dm);
    }

    // EXPECT instead of ASSERT, because fatal gtest assertions need a void function; a missing
    // widget comes back as null.
    template <typename Widget = QWidget>
    Widget *control(const char *name) const
    {
        auto *widget = screen->findChild<Widget *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // ASSERT here leaves only this helper, not the test, so later steps still run after a missing
    // entry.
    void pick(const char *combo, const QString &text)
    {
        auto *box = control<QComboBox>(combo);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }
    // The cursor goes to 0 and the slashes are dropped, so the digits fill the mask's places as
    // typed keys.
    void typeDate(const char *field, const QString &date)
    {
        auto *edit = control<QLineEdit>(field);
        edit->setFocus();
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, QString(date).remove(QLatin1Char('/')));
    }
    void click(const char *button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    void execute(const QString &sql)
    {
        fb::Transaction t = dm.Conexao().begin();
        fb::execute(t, sql);
        t.commit();
    }
    QStringList comboItems(const char *combo) const
    {
        QStringList out;
        auto *box = control<QComboBox>(combo);
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // "leaf state" of each printed line of the last report.
    QStringList printedLines() const
    {
        QStringList out;
        // Items are walked in page order, and each dbSituacao is paired with the last dbFolha
        // seen; for example, "101 Impressa". It needs at least one rendered report.
        for (const RenderedPage &page : memory.last().pages) {
            QString leaf;
            for (const RenderedItem &item : page.items) {
                if (item.name == u"dbFolha")
                    leaf = item.text;
                else if (item.name == u"dbSituacao")
                    out << leaf + u' ' + item.text;
            }
        }
        return out;
    }

    // The account exactly as the account combo lists it.
    static inline const QString account = QStringLiteral("Banco 756 - Agência 3080 - Conta 8080-X");

    TempInstallation installation;
    ScriptedPrompt prompt;
    // Declared after the prompt and the installation, so both exist when the data module is built.
    TDM dm{prompt, installation.environment()};
    FixedClock clock{QDateTime(QDate(2024, 4, 10), QTime(9, 15))};
    MemoryReportSink memory;
    AppContext context;
    std::unique_ptr<TFrmControleFolhas> screen;
};

TEST_F(LeafReportScreen, ABookPrintsEveryLeafWithItsStateToPdf)
{
    QTemporaryDir folder;
    FileReportSink pdf(folder.path());
    // For this test only, reports go to PDF files in a folder that outlives the sink.
    context.reportSink = &pdf;
    EXPECT_TRUE(comboItems("cbConta").contains(account));
    pick("cbConta", account);
    EXPECT_EQ(comboItems("cbTalao"), (QStringList{"Todos os talões", "Talão 8001: folhas 101 a 110, recebido em 15/01/2024",
                                                  "Talão 8002: folhas 111 a 115, recebido em 01/03/2024"}));
    pick("cbTalao", "Talão 8001: folhas 101 a 110, recebido em 15/01/2024");
    // Choosing a book disables the from-date field.
    EXPECT_FALSE(control<QLineEdit>("edDataDe")->isEnabled()) << "a book is reported whole";
    click("btnVisualizar");
    EXPECT_EQ(prompt.texts(), QStringList{});
    ASSERT_EQ(pdf.files().size(), 1);

    QProcess pdftotext;
    // "-layout" keeps the page's columns, and "-" sends the text to standard output.
    pdftotext.start(QStringLiteral(KIVO_PDFTOTEXT), {QStringLiteral("-layout"), pdf.files().last(), QStringLiteral("-")});
    pdftotext.waitForFinished();
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char *expected :
         {"PREFEITURA DE SÃO TESTE", "Controle de Folhas de Cheques",
          "Conta 8080-X", "Talão 8001: folhas 101 a 110, recebido em 15/01/2024",
          "MARIA DAS DORES", "REF. ORD. PAG.: 61", "C - Cancelada antes da entrega: Valor errado",
          "KRVKIVO8 em 05/02/2024 10:00", "Totais por situação"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // AV-1 lies in no book, so a book's report leaves it out.
    EXPECT_FALSE(text.contains(QStringLiteral("AV-1"))) << "cheques in no book belong to the account's report";
}

TEST_F(LeafReportScreen, TheAccountOrAPeriodWithWhatLiesInNoBook)
{
    // The account number is given in lower case with a trailing space, and the report still comes
    // out for the account.
    screen->choose({"756", "3080", "8080-x "});
    click("btnVisualizar");
    // The whole account lists the leaves of both books, then 999 and AV-1, which lie in no book.
    EXPECT_EQ(printedLines(),
              (QStringList{"101 Impressa", "102 Excluída", "103 Inutilizada", "104 Pulada", "105 Inutilizada",
                           "106 Impressa", "107 Livre", "108 Livre", "109 Livre", "110 Livre", "111 Livre",
                           "112 Livre", "113 Livre", "114 Livre", "115 Livre", "999 Impressa", "AV-1 Impressa"}));

    typeDate("edDataDe", "01/02/2024");
    typeDate("edDataAte", "29/02/2024");
    click("btnVisualizar");
    // With the period, leaves 111 to 115 and 999 drop out while AV-1 stays.
    EXPECT_EQ(printedLines(),
              (QStringList{"101 Impressa", "102 Excluída", "103 Inutilizada", "104 Pulada", "105 Inutilizada",
                           "106 Impressa", "107 Livre", "108 Livre", "109 Livre", "110 Livre", "AV-1 Impressa"}));
    // The filter label on the first page states the account and the period.
    EXPECT_EQ(memory.last().pages.front().find(QStringLiteral("lblFiltro"))->text,
              QStringLiteral("Banco 756   Agência 3080   Conta 8080-X   Período de 01/02/2024 até 29/02/2024"));
    EXPECT_EQ(prompt.texts(), QStringList{});
}

TEST_F(LeafReportScreen, WrongFieldsAndAnEmptyReportAreToldAndNothingIsPrinted)
{
    // With nothing chosen, the account's message comes first.
    click("btnVisualizar");
    EXPECT_EQ(prompt.texts(), QStringList{"Escolha a conta do relatório."});

    pick("cbConta", account);
    // The prompt is cleared between steps so that each step compares only its own message.
    prompt.clear();
    typeDate("edDataDe", "31/02/2024");
    click("btnVisualizar");
    EXPECT_EQ(prompt.texts(), QStringList{"'31/02/2024' não é uma data válida."});

    prompt.clear();
    // The bad date is cleared before the next date is typed.
    control<QLineEdit>("edDataDe")->clear();
    typeDate("edDataDe", "01/01/2025");
    click("btnVisualizar");
    EXPECT_EQ(prompt.texts(), QStringList{"Nenhuma folha nem cheque da conta para o que foi pedido."});
    // Nothing was rendered, so the memory sink stays empty.
    EXPECT_TRUE(memory.isEmpty());
}

TEST_F(LeafReportScreen, ExportsTheLinesAndTheirTotals)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("folhas.csv"));
    QString proposed;
    // Replacing the chooser avoids a dialog: it records the proposed name and returns a path in
    // the temporary folder.
    screen->chooseExportFile = [&](const QString &name) {
        proposed = name;
        return path;
    };
    screen->choose({"756", "3080", "8080-X"}, 8002);
    click("btnExportar");
    EXPECT_EQ(proposed, QStringLiteral("Controle de Folhas.csv"));
    EXPECT_EQ(prompt.texts(), QStringList{"Controle de folhas exportado para o arquivo " + path});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first three bytes come before the header and are skipped; lines end in CRLF.
    const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"));
    // The leaf number is written as an ="111" formula cell, and a free leaf leaves its other
    // columns empty.
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"Talão;Folha;Situação;Data;Valor;Favorecido;Documento;Motivo;Responsável",
                                            "Talão 8002: folhas 111 a 115, recebido em 01/03/2024;\"=\"\"111\"\"\";"
                                            "Livre;;;;;;"}));
    // The totals give each state and its count; book 8002 has five free leaves, 111 to 115.
    EXPECT_TRUE(lines.contains(QStringLiteral("Livre;5"))) << lines.join('\n').toStdString();
}

TEST_F(LeafReportScreen, ADatabaseWithoutTheLedgerSaysWhatToRun)
{
    // Deleting the steps from 6 on makes the database look as if it has not been upgraded that
    // far.
    execute(QStringLiteral("DELETE FROM CHEQUE_ATUALIZACAO WHERE PASSO >= 6"));
    prompt.clear();
    TFrmControleFolhas::open(context, dm, nullptr);
    // Opening shows exactly one message, and that message names the upgrade script.
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts()[0].contains(QStringLiteral("upgrade-database.sh"))) << prompt.texts()[0].toStdString();
}

} // namespace
} // namespace kivo::test
