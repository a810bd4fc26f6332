/*
 * Checks the report template manager TFRelatorio over templates stored in RB_RELATORIOS for the
 * form ImpCheque and the fixture's copy report. Each stored template is marked by the text of its
 * "marca" element, so markOf(report) tells which template the report holds after a selection, load
 * or deletion. Tests queue prompt answers first, call the manager's click handlers directly, then
 * read the table through templates() and rows() and the list through lines(). A template stored as
 * supplied can be copied but not altered, deleted or renamed, and commands act on the selected row
 * even when two rows share a name.
 */
#include "StoreFixture.h"
#include "TFRelatorio.h"
#include "report/ReportTemplateError.h"

#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QTreeWidget>

namespace kivo::test {
namespace {

class TemplateManager : public StoreFixture {
protected:
    TemplateManager()
    {
        // Alfa is the default (S); Fornecido, stored with the extra argument 7, is the one the
        // manager treats as supplied.
        storeTemplate(QStringLiteral("Alfa"), QStringLiteral("ALFA"), QStringLiteral("S"));
        storeTemplate(QStringLiteral("Beta"), QStringLiteral("BETA"), QStringLiteral("N"));
        storeTemplate(QStringLiteral("Fornecido"), QStringLiteral("FORNECIDO"), QStringLiteral("N"), 7);
    }

    // The manager of the copy report, listed, with the named line selected.
    TFRelatorio &open(const QString &selected = {})
    {
        // A new manager per call replaces the previous one, so each open lists the table as it
        // stands now.
        manager = std::make_unique<TFRelatorio>(*module, QStringLiteral("ImpCheque"), report);
        manager->Listar();
        if (!selected.isEmpty())
            select(selected);
        return *manager;
    }

    void select(const QString &name)
    {
        auto *list = manager->findChild<QTreeWidget *>(QStringLiteral("lvRelatorios"));
        const auto found = list->findItems(name, Qt::MatchExactly, 0);
        // A fatal failure here returns from select only; the calling test runs on with no row
        // selected.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found.first());
    }

    // Gives the name, modification time and default flag of each line, joined by '|'; a line with
    // no stored time has an empty middle field.
    QStringList lines() const
    {
        QStringList out;
        auto *list = manager->findChild<QTreeWidget *>(QStringLiteral("lvRelatorios"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0) + QLatin1Char('|') + list->topLevelItem(i)->text(1) +
                       QLatin1Char('|') + list->topLevelItem(i)->text(2);
        return out;
    }

    std::unique_ptr<TFRelatorio> manager;
};

TEST_F(TemplateManager, ListsThePairsTemplatesAndPreviewsTheSelectedOne)
{
    // Only Beta gets a time, listed as dd/MM/yyyy HH:mm, so 1 December 2023 at 8:05 shows as
    // "01/12/2023 08:05".
    execute(QStringLiteral("UPDATE RB_RELATORIOS SET MODIFICADO = ? WHERE NOME = 'Beta'"),
            {ReportTemplateTable::toStoredTime(QDateTime(QDate(2023, 12, 1), QTime(8, 5)))});
    TFRelatorio &m = open(QStringLiteral("Beta"));
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Gerênciador de Relatórios - KIVO 8.0"));
    EXPECT_EQ(lines(), (QStringList{"Alfa||S", "Beta|01/12/2023 08:05|N", "Fornecido||N"}));
    // Selecting a line loads its template into the report.
    EXPECT_EQ(markOf(report), QStringLiteral("BETA"));
}

TEST_F(TemplateManager, IncluirAsksUntilANameIsGiven)
{
    // Two answers are queued: the blank name is refused with one message, the name is asked again,
    // and "Novo" is taken.
    prompt.answerInput(QStringLiteral("  "));
    prompt.answerInput(QStringLiteral("Novo"));
    open().btnIncluirClick();
    EXPECT_EQ(prompt.texts().filter(QStringLiteral("Nome de Relatório Inválido")).size(), 1);
    EXPECT_EQ(templates(), (QStringList{"Alfa=S", "Beta=N", "Fornecido=N", "Novo=N"}));
    EXPECT_TRUE(lines().contains(QStringLiteral("Novo|15/03/2024 10:30|N")));
    // A new template starts from the built-in RelCopia design, with TIPO 1, no CHAVE_KORVANE and
    // no default flag.
    const auto stored = rows(QStringLiteral("SELECT LAYOUT, TIPO, CHAVE_KORVANE FROM RB_RELATORIOS WHERE NOME = 'Novo'"));
    EXPECT_EQ(stored[0][0].toByteArray(), BuiltInReports::design(QStringLiteral("RelCopia")).toJson());
    EXPECT_EQ(stored[0][1].toInt(), 1);
    EXPECT_TRUE(stored[0][2].isNull());
}

TEST_F(TemplateManager, CancelledNameStoresNothing)
{
    // Both the new and copy commands ask for a name; with no answer queued, the name counts as
    // cancelled and nothing is stored.
    for (auto action : {&TFRelatorio::btnIncluirClick, &TFRelatorio::mnCopiarClick}) {
        prompt.clear();
        (open(QStringLiteral("Beta")).*action)();
        EXPECT_EQ(prompt.texts().last(), QStringLiteral("Você clicou em \"Cancelar\". O Relatório não foi Salvo"));
        EXPECT_EQ(templates().size(), 3);
    }
}

TEST_F(TemplateManager, SuppliedTemplatesCanOnlyBeCopied)
{
    const struct {
        void (TFRelatorio::*action)();
        const char *message;
    } refused[] = {
        {&TFRelatorio::btnAlterarClick, "Esse Relatório não Pode Sofrer Alteração\r\nSe Desejar Altera-lo Clique em "
                                        "\"Opções\" >> \"Copiar\" e Salve com outro nome!"},
        {&TFRelatorio::btnExcluirClick, "Esse Relatório não Pode ser Excluído\r\nSe Desejar Altera-lo Clique em "
                                        "\"Opções\" >> \"Copiar\""},
        {&TFRelatorio::mnRenomearClick, "Esse Relatório não Pode Sofre Alteração\r\nSe Desejar Altera-lo Clique em "
                                        "\"Opções\" >> \"Copiar\""},
    };
    // The designer is stubbed to succeed, so each refusal below comes from Fornecido being
    // supplied, not from a missing designer.
    module->designer = [](Report &, QWidget *) { return true; };
    for (const auto &c : refused) {
        prompt.clear();
        (open(QStringLiteral("Fornecido")).*c.action)();
        // Each refused command shows exactly its own message and stores nothing.
        ASSERT_EQ(prompt.shown().size(), 1);
        EXPECT_EQ(prompt.shown()[0].message.text, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(templates(), (QStringList{"Alfa=S", "Beta=N", "Fornecido=N"}));

    prompt.answerInput(QStringLiteral("Minha cópia"));
    open(QStringLiteral("Fornecido")).mnCopiarClick();
    // The copy keeps Fornecido's layout but not its CHAVE_KORVANE, and it is not the default.
    const auto copy = rows(QStringLiteral("SELECT LAYOUT, CHAVE_KORVANE, PADRAO FROM RB_RELATORIOS WHERE NOME = ?"),
                           {QStringLiteral("Minha cópia")});
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(ReportTemplate::fromJson(copy[0][0].toByteArray()).element(QStringLiteral("marca"))->text,
              QStringLiteral("FORNECIDO"));
    EXPECT_TRUE(copy[0][1].isNull());
    EXPECT_EQ(copy[0][2].toString(), QStringLiteral("N"));
}

TEST_F(TemplateManager, AlterarWithoutTheDesignerSaysSoAndChangesNothing)
{
    ASSERT_TRUE(module->designer); // the program's module comes with the visual designer
    module->designer = {};
    open(QStringLiteral("Beta")).btnAlterarClick();
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown()[0].message.text,
              QStringLiteral("O editor visual de relatórios não está disponível nesta versão."));
}

TEST_F(TemplateManager, AlterarSavesTheDesignersWorkWhenConfirmed)
{
    // The stub edits the mark and reports a change, so the manager must ask before saving.
    module->designer = [](Report &r, QWidget *) {
        r.design().element(QStringLiteral("marca"))->text = QStringLiteral("ALTERADO");
        return true;
    };
    // With No first, both the stored layout and the report keep BETA; Yes then stores ALTERADO in
    // both.
    for (PromptButton answer : {No, Yes}) {
        prompt.clear();
        prompt.answer(answer);
        open(QStringLiteral("Beta")).btnAlterarClick();
        ASSERT_EQ(prompt.shown().size(), 1);
        EXPECT_EQ(prompt.shown().last().message.caption, QStringLiteral("Salvar alterações"));
        const auto stored = rows(QStringLiteral("SELECT LAYOUT FROM RB_RELATORIOS WHERE NOME = 'Beta'"));
        const QString expected = answer == Yes ? QStringLiteral("ALTERADO") : QStringLiteral("BETA");
        EXPECT_EQ(ReportTemplate::fromJson(stored[0][0].toByteArray()).element(QStringLiteral("marca"))->text, expected);
        EXPECT_EQ(markOf(report), expected); // work refused does not stay in the screen's report
    }

    // Closed without a change: nothing to ask.
    module->designer = [](Report &, QWidget *) { return false; };
    prompt.clear();
    open(QStringLiteral("Beta")).btnAlterarClick();
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(TemplateManager, ExcluirAndRenomear)
{
    // The first deletion is refused with No, and the second is accepted on the same line, which is
    // still selected.
    prompt.answer(No);
    open(QStringLiteral("Beta")).btnExcluirClick();
    EXPECT_EQ(templates().size(), 3);
    prompt.answer(Yes);
    manager->btnExcluirClick();
    EXPECT_EQ(templates(), (QStringList{"Alfa=S", "Fornecido=N"}));
    EXPECT_EQ(lines().size(), 2);

    // A blank new name is refused; renaming Alfa to Ômega keeps Alfa's default flag.
    prompt.answerInput(QStringLiteral(" "));
    open(QStringLiteral("Alfa")).mnRenomearClick();
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Nome de Relatório Inválido"));
    prompt.answerInput(QStringLiteral("Ômega"));
    manager->mnRenomearClick();
    EXPECT_EQ(templates(), (QStringList{"Fornecido=N", "Ômega=S"}));
}

TEST_F(TemplateManager, CommandsActOnTheSelectedRowByItsKey)
{
    // Two templates of one name: each line stands for its own row.
    storeTemplate(QStringLiteral("Gêmeo"), QStringLiteral("GEMEO 1"), QStringLiteral("N"));
    storeTemplate(QStringLiteral("Gêmeo"), QStringLiteral("GEMEO 2"), QStringLiteral("N"));
    // Both twins share the name but carry distinct marks.
    open();
    auto *list = manager->findChild<QTreeWidget *>(QStringLiteral("lvRelatorios"));
    const auto twins = list->findItems(QStringLiteral("Gêmeo"), Qt::MatchExactly, 0);
    ASSERT_EQ(twins.size(), 2);
    list->setCurrentItem(twins[1]);
    // The mark of the selected twin identifies it after the table changes.
    const QString chosen = markOf(report);
    // Meanwhile another station makes Beta the default.
    execute(QStringLiteral("UPDATE RB_RELATORIOS SET PADRAO = 'S' WHERE NOME = 'Beta'"));

    // The default is set on the chosen twin after Beta was made default outside the manager.
    // Afterwards exactly one row is default, and it is the chosen twin.
    manager->btnPadraoClick();
    const auto defaults = rows(QStringLiteral("SELECT LAYOUT FROM RB_RELATORIOS WHERE PADRAO = 'S'"));
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(ReportTemplate::fromJson(defaults[0][0].toByteArray()).element(QStringLiteral("marca"))->text, chosen);

    // Deleting one twin leaves the other.
    list = manager->findChild<QTreeWidget *>(QStringLiteral("lvRelatorios"));
    // Walks the twins until the selection loads the one that is not chosen; the ASSERT after the
    // loop catches the case where none differs.
    for (QTreeWidgetItem *line : list->findItems(QStringLiteral("Gêmeo"), Qt::MatchExactly, 0)) {
        list->setCurrentItem(line);
        if (markOf(report) != chosen)
            break;
    }
    const QString other = markOf(report);
    ASSERT_NE(other, chosen);
    prompt.answer(Yes);
    // Deleting the selected twin must remove that row alone and leave the chosen twin.
    manager->btnExcluirClick();
    const auto twinsLeft = rows(QStringLiteral("SELECT LAYOUT FROM RB_RELATORIOS WHERE NOME = ?"), {QStringLiteral("Gêmeo")});
    ASSERT_EQ(twinsLeft.size(), 1u);
    EXPECT_EQ(ReportTemplate::fromJson(twinsLeft[0][0].toByteArray()).element(QStringLiteral("marca"))->text, chosen);
}

TEST_F(TemplateManager, ExcluirClearsThePreviewAndLoadsNoOtherTemplate)
{
    // The status line counts the pages of what the preview draws.
    const auto status = [&] { return manager->findChild<QLabel *>(QStringLiteral("lblStatus"))->text(); };
    const auto list = [&] { return manager->findChild<QTreeWidget *>(QStringLiteral("lvRelatorios")); };
    // Beta is previewed as one page before its deletion.
    open(QStringLiteral("Beta"));
    EXPECT_EQ(status(), QStringLiteral("1 página(s)"));

    prompt.answer(Yes);
    manager->btnExcluirClick();
    // After the deletion nothing is selected and the status is empty, so no other template was
    // loaded into the preview; printing falls back to the default Alfa.
    EXPECT_EQ(list()->currentItem(), nullptr);
    EXPECT_EQ(status(), QString());
    EXPECT_EQ(markOf(report), QStringLiteral("ALFA")); // what printing now uses: the default

    select(QStringLiteral("Alfa"));
    prompt.answer(Yes);
    // Deleting the default as well leaves only Fornecido, and the report then holds the built-in
    // RelCopia design.
    manager->btnExcluirClick();
    EXPECT_EQ(lines(), QStringList{"Fornecido||N"});
    EXPECT_EQ(report.design().toJson(), BuiltInReports::design(QStringLiteral("RelCopia")).toJson());
}

TEST_F(TemplateManager, FailedSaveIsRolledBackAndExplained)
{
    // The check constraint makes any row named Proibido fail to save.
    execute(QStringLiteral("ALTER TABLE RB_RELATORIOS ADD CONSTRAINT CHK_NOME_PROIBIDO CHECK (NOME <> 'Proibido')"));
    prompt.answerInput(QStringLiteral("Proibido"));
    open(QStringLiteral("Beta")).mnRenomearClick();
    // The failed rename shows a message that starts with "Ocorreram Problemas..." and a carriage
    // return, and it leaves the table and Beta's line as they were.
    EXPECT_TRUE(prompt.texts().last().startsWith(QStringLiteral("Ocorreram Problemas...\r")));
    EXPECT_EQ(templates(), (QStringList{"Alfa=S", "Beta=N", "Fornecido=N"}));
    EXPECT_TRUE(lines().contains(QStringLiteral("Beta||N")));
}

TEST_F(TemplateManager, PadraoSwitchesTheDefaultAndOriginalClearsIt)
{
    // Making Beta the default clears Alfa's flag, and loading the ImpCheque template now yields
    // Beta.
    open(QStringLiteral("Beta")).btnPadraoClick();
    EXPECT_EQ(templates(), (QStringList{"Alfa=N", "Beta=S", "Fornecido=N"}));
    module->LoadReportTemplate(nullptr, QStringLiteral("ImpCheque"), report);
    EXPECT_EQ(markOf(report), QStringLiteral("BETA"));

    // The restore is declined once, then accepted; once accepted, no template keeps its default
    // flag.
    prompt.answer(No);
    manager->btnOriginalClick();
    EXPECT_EQ(templates(), (QStringList{"Alfa=N", "Beta=S", "Fornecido=N"}));
    prompt.answer(Yes);
    manager->btnOriginalClick();
    EXPECT_EQ(templates(), (QStringList{"Alfa=N", "Beta=N", "Fornecido=N"}));
    EXPECT_EQ(prompt.texts().last(),
              QStringLiteral("Layout Padrão Restaurado Com Sucesso! será Necessário Fechar a Tela Anterior..."));

    Report reopened(QStringLiteral("RelCopia")); // the screen opened again
    // With no default left, a fresh report loads the built-in RelCopia design.
    module->LoadReportTemplate(nullptr, QStringLiteral("ImpCheque"), reopened);
    EXPECT_EQ(reopened.design().toJson(), BuiltInReports::design(QStringLiteral("RelCopia")).toJson());
}

TEST_F(TemplateManager, ExportedFileLoadsBackAndForeignFilesAreRefused)
{
    // The export name drops commas, slashes, brackets of every kind, pipes, asterisks, hyphens,
    // acute accents, quotes and colons. It keeps letters, digits and spaces, and the result ends
    // in ".RTM".
    EXPECT_EQ(TFRelatorio::exportFileName(QStringLiteral("Cópia, nº 1/2 (teste) [a] {b} |c| *d* -e- ´f´ \"g\": h.")),
              QStringLiteral("Cópia nº 12 teste a b c d e f g h.RTM"));

    prompt.answer(Ok);
    // With nothing selected, the export only asks for a selection.
    open().mnSalvarArquivoClick();
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Selecione um Relatório"));

    QString proposed;
    const QString exported = dir.filePath(QStringLiteral("exportado.RTM"));
    // The save hook receives the proposed name and returns a path in the test folder.
    manager->chooseSaveFile = [&](const QString &, const QString &name) {
        proposed = name;
        return exported;
    };
    select(QStringLiteral("Beta"));
    manager->mnSalvarArquivoClick();
    // The proposed name is the template's name plus ".RTM".
    EXPECT_EQ(proposed, QStringLiteral("Beta.RTM"));
    EXPECT_EQ(ReportTemplate::fromFile(exported).element(QStringLiteral("marca"))->text, QStringLiteral("BETA"));

    manager->chooseOpenFile = [&](const QString &) { return exported; };
    prompt.answerInput(QStringLiteral("Recarregado"));
    // Loading the exported file stores it under the name answered, without the default flag.
    manager->mnCarregarArquivoClick();
    EXPECT_TRUE(templates().contains(QStringLiteral("Recarregado=N")));

    const QString foreign = dir.filePath(QStringLiteral("estranho.RTM"));
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes are not a template the loader reads, so loading throws ReportTemplateError and
    // stores nothing.
    file.write("TPF0\x0bTppReport");
    file.close();
    manager->chooseOpenFile = [&](const QString &) { return foreign; };
    prompt.answerInput(QStringLiteral("Estranho"));
    EXPECT_THROW(manager->mnCarregarArquivoClick(), ReportTemplateError);
    EXPECT_FALSE(templates().contains(QStringLiteral("Estranho=N")));
}

// One template is told from another by its whole page, also for a narrow, tall cheque page.
TEST_F(TemplateManager, PreviewShowsTheWholePage)
{
    ReportTemplate cheque = BuiltInReports::design(QStringLiteral("RelatorioAvulso"));
    // Beta's layout becomes the built-in RelatorioAvulso design before the manager opens.
    execute(QStringLiteral("UPDATE RB_RELATORIOS SET LAYOUT = ? WHERE NOME = 'Beta'"), {cheque.toJson()});
    TFRelatorio &m = open(QStringLiteral("Beta"));
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    // The short wait lets the preview's pending layout and paint events run after the window is
    // exposed.
    QTest::qWait(50);
    auto *view = m.findChild<QPrintPreviewWidget *>(QStringLiteral("ppViewer"))->findChild<QGraphicsView *>();
    ASSERT_NE(view, nullptr);
    QList<QGraphicsItem *> pages;
    // Top-level scene items are taken as pages, and the first page's scene rectangle is mapped to
    // viewport pixels.
    for (QGraphicsItem *item : view->scene()->items())
        if (!item->parentItem())
            pages << item;
    ASSERT_FALSE(pages.isEmpty());
    const QRect page = view->mapFromScene(pages.first()->sceneBoundingRect()).boundingRect();
    // The page must fit the viewport with 2 pixels to spare on each side, and fill more than half
    // its height.
    EXPECT_TRUE(view->viewport()->rect().adjusted(-2, -2, 2, 2).contains(page))
        << page.width() << "x" << page.height() << " in " << view->viewport()->width() << "x"
        << view->viewport()->height();
    EXPECT_GT(page.height(), view->viewport()->height() / 2); // and not a speck
}

TEST_F(TemplateManager, OkReportsTheOutcome)
{
    // OK with nothing changed still reports success.
    open().btnOKClick();
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Informações salvas com sucesso!"));
}

} // namespace
} // namespace kivo::test
