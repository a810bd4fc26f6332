/*
 * Drives the bank register screen (TFRMBancos) and the layout picker (TFListBancos) through their
 * real buttons, grid and boxes, on the database copy from LayoutsFixture. After each action the
 * tests check the BANCOS and LAYOUT_CHEQUE rows, the prompts shown and the cdsBancos dataset
 * behind the grid. Helpers read one stored row as text, encode which of eight controls are enabled
 * as a string of digits, and click grid rows by the text in their first column. BankUsage's
 * refusal text is checked on its own, without a screen. The print test renders the report to a PDF
 * and reads its words back.
 */
#include "BankUsage.h"
#include "LayoutsFixture.h"
#include "PdfText.h"
#include "TFListBancos.h"
#include "TFRMBancos.h"
#include "TableGrid.h"
#include "report/ReportPainter.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace kivo::test {
namespace {

// Adds to LayoutsFixture the readers for a bank's stored rows and the clicks that work the
// register.
class BankRegister : public LayoutsFixture {
protected:
    QStringList storedBank(const QString &bank)
    {
        // Returns an empty list when no row exists, which the delete tests take as meaning the
        // bank was deleted.
        return row(QStringLiteral("SELECT BANCO, NOME, SIGLA FROM BANCOS WHERE BANCO = ?"), {bank});
    }

    QStringList storedLayout(const QString &bank)
    {
        // Null columns come back as "". A freshly enabled layout therefore ends in three empty
        // strings, as in HabilitarGivesANewBankItsStartingLayout.
        return row(QStringLiteral("SELECT NOME, TOP1, LEFT1, TOP7, LEFT7, PAGEH, PAGEW, ESPACAOEXTENSO "
                                  "FROM LAYOUT_CHEQUE WHERE BANCO = ?"),
                   {bank});
    }

    // Which of the register's controls are enabled, one digit each.
    static QString enabled(const TFRMBancos &s)
    {
        QString out;
        // The digits follow the legend in ControlsFollowTheStateOfTheBanks (I A E L G P H code).
        // For example, "11111000" is browsing: the four buttons and the grid are on, and the edit
        // panel, Habilitar and the code box are off.
        for (QWidget *w : std::initializer_list<QWidget *>{s.btnIncluir, s.btnAlterar, s.btnExcluir,
                                                           s.btnLayout, s.grdBancos, s.pnlEdicao,
                                                           s.btnHabilitar, s.edBANCO})
            out += w->isEnabled() ? u'1' : u'0';
        return out;
    }

    static void clickRow(QTableView *grid, const QString &firstColumn, bool twice = false)
    {
        // Clicks the first row whose column 0 text matches, at the centre of that cell in viewport
        // coordinates.
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            const QModelIndex index = grid->model()->index(r, 0);
            if (index.data().toString() != firstColumn)
                continue;
            const QPoint at = grid->visualRect(index).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            // The double click follows the single one. The picker uses it to accept a row.
            if (twice)
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            return;
        }
        // A missing row marks the test as failed but lets it continue, so the checks that follow
        // report what they find.
        ADD_FAILURE() << "no row " << firstColumn.toStdString();
    }

    // Leaves the screen in insert mode without confirming, so each test chooses between OK,
    // Habilitar or Cancelar.
    void newBank(TFRMBancos &screen, const QString &code, const QString &name, const QString &sigla)
    {
        click(screen.btnIncluir);
        type(screen.edBANCO, code);
        type(screen.edNOME, name);
        type(screen.edSIGLA, sigla);
    }
};

TEST_F(BankRegister, ControlsFollowTheStateOfTheBanks)
{
    TFRMBancos screen(context, dm);
    showActive(&screen);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Cadastro de Bancos"));
    EXPECT_EQ(screen.btnExcluir->toolTip(), QStringLiteral("Eliminar Banco Selecionado na Lista"));
    EXPECT_EQ(screen.btnIncluir->toolTip(), QStringLiteral("Incluir novo Banco"));
    EXPECT_EQ(screen.btnAlterar->toolTip(), QStringLiteral("Alterar Banco Selecionado na Lista"));
    EXPECT_EQ(screen.btnImprimir->toolTip(), QStringLiteral("Imprimir Lista de Bancos"));
    //                    I A E L G P H code
    EXPECT_EQ(enabled(screen), QStringLiteral("11111000"));
    click(screen.btnIncluir);
    // Incluir turns off the four buttons and the grid, turns on the panel, Habilitar and the code
    // box, and puts the focus on the code.
    EXPECT_EQ(enabled(screen), QStringLiteral("00000111"));
    EXPECT_TRUE(screen.edBANCO->hasFocus());
    click(screen.btnCancelar);
    EXPECT_EQ(enabled(screen), QStringLiteral("11111000"));
    EXPECT_TRUE(screen.btnIncluir->hasFocus());
    click(screen.btnAlterar);
    // Alterar differs from Incluir only in the code box, which stays off.
    EXPECT_EQ(enabled(screen), QStringLiteral("00000110")) << "the code of a registered bank cannot change";
    click(screen.btnCancelar);
    // The boxes show the selected bank.
    clickRow(screen.grdBancos, QStringLiteral("237"));
    EXPECT_EQ(screen.edNOME->text(), QStringLiteral("BANCO PLANALTO S.A."));
}

TEST_F(BankRegister, IncluirAndAlterarStoreTheBankWithOk)
{
    TFRMBancos screen(context, dm);
    screen.show();
    newBank(screen, QStringLiteral("399"), QStringLiteral("BANCO DO SERTÃO S.A."), QStringLiteral("SERTÃO"));
    // OK stores the new row and goes back to browsing.
    click(screen.btnOK);
    EXPECT_EQ(storedBank(QStringLiteral("399")), (QStringList{"399", "BANCO DO SERTÃO S.A.", "SERTÃO"}));
    EXPECT_EQ(enabled(screen), QStringLiteral("11111000"));

    clickRow(screen.grdBancos, QStringLiteral("237"));
    click(screen.btnAlterar);
    type(screen.edNOME, QStringLiteral("PLANALTO BANCO MÚLTIPLO"));
    click(screen.btnOK);
    EXPECT_EQ(storedBank(QStringLiteral("237")), (QStringList{"237", "PLANALTO BANCO MÚLTIPLO", "PLANALTO"}));
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(BankRegister, CodeBoxKeysMoveBetweenFields)
{
    TFRMBancos screen(context, dm);
    showActive(&screen);
    // Return, keypad Enter and Down each move from the code box to the name. Cancelar in between
    // restarts insert mode for the next key.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down}) {
        click(screen.btnIncluir);
        QTest::keyClick(screen.edBANCO, key);
        EXPECT_TRUE(screen.edNOME->hasFocus()) << key;
        click(screen.btnCancelar);
    }
    click(screen.btnIncluir);
    // Up also leaves the code box, but not for the name, and it does not close the screen.
    QTest::keyClick(screen.edBANCO, Qt::Key_Up);
    EXPECT_FALSE(screen.edBANCO->hasFocus());
    EXPECT_FALSE(screen.edNOME->hasFocus());
    EXPECT_TRUE(screen.isVisible());
}

TEST_F(BankRegister, ADuplicateCodeIsRefusedWithThePrimaryKeyMessage)
{
    TFRMBancos screen(context, dm);
    screen.show();
    // Bank 001 is already registered, so OK hits the primary key. The message is shown once and
    // the stored row keeps its old values.
    newBank(screen, QStringLiteral("001"), QStringLiteral("OUTRO"), QStringLiteral("OUTRO"));
    click(screen.btnOK);
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains(QStringLiteral("Violação de Chave Primária")));
    EXPECT_EQ(storedBank(QStringLiteral("001")), (QStringList{"001", "BANCO ATLÂNTICO S.A.", "ATLÂNTICO"}));
}

TEST_F(BankRegister, CancelarDropsTheEdit)
{
    TFRMBancos screen(context, dm);
    screen.show();
    clickRow(screen.grdBancos, QStringLiteral("237"));
    click(screen.btnAlterar);
    type(screen.edNOME, QStringLiteral("ALTERADO"));
    // Cancelar puts the stored name back in the box. The OK that follows still leaves the stored
    // name unchanged.
    click(screen.btnCancelar);
    EXPECT_EQ(screen.edNOME->text(), QStringLiteral("BANCO PLANALTO S.A."));
    click(screen.btnOK);
    EXPECT_EQ(storedBank(QStringLiteral("237")).value(1), QStringLiteral("BANCO PLANALTO S.A."));
}

TEST_F(BankRegister, CancelarWhileBrowsingClosesOnlyTheDialogAndEscapeBoth)
{
    {
        // Shown without exec, as a child of the main window: Cancelar while browsing leaves it
        // open, and Escape hides it.
        TFRMBancos child(context, dm);
        child.show();
        click(child.btnCancelar);
        EXPECT_TRUE(child.isVisible()) << "as the main window's child it stays";
        QTest::keyClick(&child, Qt::Key_Escape);
        EXPECT_FALSE(child.isVisible()) << "Escape leaves it";
    }
    TFRMBancos dialog(context, dm);
    // whenModal polls every 5 ms for up to 500 attempts until exec shows the dialog. Cancelar then
    // makes exec return Rejected.
    whenModal<TFRMBancos>([](TFRMBancos &shown) { click(shown.btnCancelar); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST_F(BankRegister, ExcluirAsksAndDeletesTheBankButNotItsLayout)
{
    struct Case {
        QString bank;
        PromptButton answer;
        bool deleted;
        QString explanation;
    };
    // Cancel keeps 389 and Ok deletes it. 033 is refused by the database because its layout refers
    // to it, and that explanation comes as a second message.
    const Case cases[] = {
        {"389", Cancel, false, {}},
        {"389", Ok, true, {}},
        // Its personalised layout still points at it.
        {"033", Ok, false, QStringLiteral("Existem Registros que dependem")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bank.toStdString() + " " + std::to_string(c.answer));
        // The prompt is cleared per case, so shown().first() is always this case's question.
        prompt.clear();
        const QStringList layout = storedLayout(c.bank);
        TFRMBancos screen(context, dm);
        screen.show();
        clickRow(screen.grdBancos, c.bank);
        prompt.answer(c.answer);
        click(screen.btnExcluir);
        const PromptMessage &question = prompt.shown().first().message;
        EXPECT_EQ(question.caption, QStringLiteral("Confirma"));
        EXPECT_EQ(question.text, QStringLiteral("Excluir Banco?"));
        EXPECT_EQ(question.buttons, Ok | Cancel);
        EXPECT_EQ(question.defaultButton, Cancel);
        EXPECT_EQ(storedBank(c.bank).isEmpty(), c.deleted);
        // locate on cdsBancos checks that the dataset behind the grid matches the table.
        EXPECT_EQ(dm.cdsBancos.locate(QStringLiteral("BANCO"), c.bank), !c.deleted) << "the grid agrees";
        // Compared with the layout read before the delete, so even a deleted bank leaves its
        // layout row as it was.
        EXPECT_EQ(storedLayout(c.bank), layout) << "the layout row stays";
        if (!c.explanation.isEmpty()) {
            ASSERT_EQ(prompt.texts().size(), 2);
            EXPECT_TRUE(prompt.texts().last().contains(c.explanation));
        }
    }
}

TEST_F(BankRegister, ABankThatAccountsOrPrintedChequesUseIsNotDeleted)
{
    // Counts printed cheques that still have their bank, to prove at the end that no refused
    // delete removed one.
    const QString printedChequesBefore = row(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONTROLE C "
                                                            "JOIN BANCOS B ON B.BANCO = C.BANCO")).value(0);
    struct Case {
        QString bank;
        QStringList named; // what the refusal names
    };
    const Case cases[] = {
        // An account and live printed cheques.
        {"237", {"O banco 237 não pode ser excluído", "9876-0", "cheques impressos"}},
        // Only a printed cheque deleted from the list: it comes back if printed again.
        {"422", {"1 cheque impresso (1 excluído da lista)"}},
        // Only a closed account of the other entity, its bank written without the zero.
        {"070", {"1 conta: 0700-9"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bank.toStdString());
        prompt.clear();
        const QStringList bank = storedBank(c.bank);
        const QStringList layout = storedLayout(c.bank);
        TFRMBancos screen(context, dm);
        screen.show();
        clickRow(screen.grdBancos, c.bank);
        prompt.answer(Ok);
        click(screen.btnExcluir);
        // The refusal comes before the question, so the scripted Ok is never used and only the
        // warning is shown.
        ASSERT_EQ(prompt.shown().size(), 1) << "refused before the question";
        const PromptMessage &refusal = prompt.shown().first().message;
        EXPECT_EQ(refusal.caption, QStringLiteral("Atenção"));
        EXPECT_EQ(refusal.icon, PromptIcon::Warning);
        for (const QString &part : c.named)
            EXPECT_TRUE(refusal.text.contains(part)) << refusal.text.toStdString();
        EXPECT_EQ(storedBank(c.bank), bank);
        EXPECT_EQ(storedLayout(c.bank), layout);
        EXPECT_TRUE(dm.cdsBancos.locate(QStringLiteral("BANCO"), c.bank)) << "the grid agrees";
        // After the refusal the screen is back in browsing state.
        EXPECT_EQ(enabled(screen), QStringLiteral("11111000"));
    }
    EXPECT_EQ(row(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONTROLE C JOIN BANCOS B ON B.BANCO = C.BANCO")).value(0),
              printedChequesBefore)
        << "every printed cheque keeps its bank";
}

TEST(BankUsage, TheRefusalNamesTheAccountsAndCountsTheCheques)
{
    const QStringList twelve{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    struct Case {
        QStringList accounts;
        int live, deleted;
        std::optional<QString> lines; // after the first line, before the last
    };
    // Examples: no accounts and no cheques give no refusal and inUse false. Twelve accounts list
    // the first ten, then "e mais 2". Three live and two deleted cheques count as "5 cheques
    // impressos (2 excluídos da lista)". One of each uses the singular forms.
    const Case cases[] = {
        {{}, 0, 0, std::nullopt},
        {{"9876-0"}, 0, 0, QStringLiteral("- 1 conta: 9876-0")},
        {{"1234-5", "5555-1"}, 1, 0, QStringLiteral("- 2 contas: 1234-5, 5555-1\n- 1 cheque impresso")},
        {{}, 3, 2, QStringLiteral("- 5 cheques impressos (2 excluídos da lista)")},
        {twelve, 0, 1,
         QStringLiteral("- 12 contas: 01, 02, 03, 04, 05, 06, 07, 08, 09, 10 e mais 2\n"
                        "- 1 cheque impresso (1 excluído da lista)")},
    };
    for (const Case &c : cases) {
        const BankUsage usage(c.accounts, c.live, c.deleted);
        EXPECT_EQ(usage.inUse(), c.lines.has_value());
        // The argument carries its own leading space; the expected text shows it joined directly
        // after "O banco".
        const std::optional<QString> refusal = usage.refusal(QStringLiteral(" 237"));
        if (!c.lines) {
            EXPECT_EQ(refusal, std::nullopt);
            continue;
        }
        // The refusal is a fixed first line, the case's lines, a blank line and a fixed last line.
        EXPECT_EQ(refusal, QStringLiteral("O banco 237 não pode ser excluído porque existem registros que "
                                          "dependem dele:\n") +
                               *c.lines + QStringLiteral("\n\nO banco continua cadastrado."));
    }
}

TEST_F(BankRegister, HabilitarGivesANewBankItsStartingLayout)
{
    TFRMBancos screen(context, dm);
    screen.show();
    newBank(screen, QStringLiteral("399"), QStringLiteral("BANCO DO SERTÃO S.A."), QStringLiteral("SERTÃO"));
    // Habilitar saves the bank being inserted and creates its starting layout. The layout is named
    // by the short name, four positions are filled, and PAGEH, PAGEW and ESPACAOEXTENSO are left
    // null.
    click(screen.btnHabilitar);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Habilitado com Sucesso !")});
    EXPECT_EQ(prompt.shown().first().message.caption, QStringLiteral("Atenção"));
    EXPECT_EQ(storedBank(QStringLiteral("399")), (QStringList{"399", "BANCO DO SERTÃO S.A.", "SERTÃO"}));
    EXPECT_EQ(storedLayout(QStringLiteral("399")), (QStringList{"SERTÃO", "4.76", "152.66", "29.9", "160.6", "", "", ""}));
    EXPECT_EQ(enabled(screen), QStringLiteral("11111000"));
}

TEST_F(BankRegister, HabilitarOnABankWithALayoutChangesNoLayoutAndStillSavesTheBank)
{
    const QStringList layout = storedLayout(QStringLiteral("033"));
    TFRMBancos screen(context, dm);
    screen.show();
    clickRow(screen.grdBancos, QStringLiteral("033"));
    click(screen.btnAlterar);
    type(screen.edSIGLA, QStringLiteral("LITORAL SUL"));
    // 033 already has a layout, which stays as it was, but the edited short name is still saved.
    click(screen.btnHabilitar);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Habilitado com Sucesso !")});
    EXPECT_EQ(storedBank(QStringLiteral("033")).value(2), QStringLiteral("LITORAL SUL"));
    EXPECT_EQ(storedLayout(QStringLiteral("033")), layout);
}

TEST_F(BankRegister, HabilitarWithoutACodeStoresNoLayout)
{
    TFRMBancos screen(context, dm);
    screen.show();
    newBank(screen, QString(), QStringLiteral("SEM CÓDIGO"), QStringLiteral("SEM"));
    // Without a code, the dataset error reaches the fixture's escaped-error handler instead of a
    // prompt, and no layout with an empty or null bank is written.
    click(screen.btnHabilitar);
    EXPECT_EQ(escapedErrors, QStringList{QStringLiteral("Field 'BANCO' must have a value")});
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_TRUE(rows(QStringLiteral("SELECT BANCO FROM LAYOUT_CHEQUE WHERE BANCO = '' OR BANCO IS NULL")).empty());
}

TEST_F(BankRegister, ImprimirListsTheBanksUnderTheEntityHeader)
{
    for (const QString &mostra : {QStringLiteral("S"), QStringLiteral("N")}) {
        SCOPED_TRACE(mostra.toStdString());
        // MOSTRA decides whether the entity logo is drawn. Only the "S" case goes on to check the
        // PDF.
        execute(QStringLiteral("UPDATE LOGO SET MOSTRA = ?"), {mostra});
        reports.clear();
        TFRMBancos screen(context, dm);
        screen.show();
        click(screen.btnImprimir);
        ASSERT_EQ(reports.documents().size(), 1);
        const ReportDocument &document = reports.last();
        // The logo is detected as any image item on the first page.
        const bool hasLogo = std::any_of(document.pages[0].items.begin(), document.pages[0].items.end(),
                                         [](const RenderedItem &i) { return i.kind == RenderedItem::Kind::Image; });
        EXPECT_EQ(hasLogo, mostra == QLatin1String("S"));
        if (mostra != QLatin1String("S"))
            continue;

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("bancos.pdf"));
        ReportPainter::writePdf(document, pdf);
        const PdfInfo info = readPdfInfo(pdf);
        EXPECT_NEAR(info.pageSize.width(), 215.9, 0.5);
        EXPECT_NEAR(info.pageSize.height(), 279.4, 0.5);
        const auto words = readPdfWords(pdf);
        for (const QString &word : {QStringLiteral("BANCOS"), QStringLiteral("CADASTRADOS"), QStringLiteral("PREFEITURA"),
                                   QStringLiteral("CONCEIÇÃO,"), QStringLiteral("11.222.333/0001-44"),
                                   QStringLiteral("Exercício:"), QStringLiteral("2024"), QStringLiteral("pag"),
                                   QStringLiteral("01"), QStringLiteral("COD"), QStringLiteral("SIGLA")})
            EXPECT_NE(findWord(words, word), nullptr) << word.toStdString();

        // One line per bank of the database, code, name and short name side by side.
        const auto banks = rows(QStringLiteral("SELECT BANCO, NOME, SIGLA FROM BANCOS ORDER BY BANCO"));
        // The banks are read in code order, so each code must appear lower on the page than the
        // one before. Name and short name are found by their first word. The short name must sit
        // on the code's line, within 1, and to its right.
        double previousTop = 0;
        for (const QVariantList &bank : banks) {
            const PdfWord *code = findWord(words, bank[0].toString());
            const PdfWord *name = findWord(words, bank[1].toString().section(u' ', 0, 0));
            const PdfWord *sigla = findWord(words, bank[2].toString().section(u' ', 0, 0));
            ASSERT_TRUE(code && name && sigla) << bank[0].toString().toStdString();
            EXPECT_GT(code->box.top(), previousTop) << "in code order";
            EXPECT_NEAR(sigla->box.top(), code->box.top(), 1);
            EXPECT_LT(code->box.left(), sigla->box.left());
            previousTop = code->box.top();
        }
    }
}

TEST_F(BankRegister, PickerListsTheBanksThatHaveALayout)
{
    QStringList layouts;
    // The expected list is every bank with a LAYOUT_CHEQUE row, in code order. 748 is a registered
    // bank without one.
    for (const QVariantList &r : rows(QStringLiteral("SELECT BANCO FROM LAYOUT_CHEQUE ORDER BY BANCO")))
        layouts << r[0].toString();
    TFListBancos picker(context, dm);
    picker.show();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Layout de Cheque"));
    QStringList listed;
    for (int r = 0; r < picker.grdLayouts->model()->rowCount(); ++r)
        listed << picker.grdLayouts->model()->index(r, 0).data().toString();
    EXPECT_EQ(listed, layouts);
    EXPECT_FALSE(listed.contains(QStringLiteral("748")));

    // The navigation buttons move the current row, and banco() reads the bank of the current row.
    click(picker.btnUltimo);
    EXPECT_EQ(picker.banco(), layouts.last());
    click(picker.btnPrimeiro);
    click(picker.btnProximo);
    EXPECT_EQ(picker.banco(), layouts.at(1));
    click(picker.btnAnterior);
    EXPECT_EQ(picker.banco(), layouts.first());
    // The double click accepts the picker on 237. nome() gives "PLANALTO", not the full name
    // stored in BANCOS.
    clickRow(picker.grdLayouts, QStringLiteral("237"), true);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.banco(), QStringLiteral("237"));
    EXPECT_EQ(picker.nome(), QStringLiteral("PLANALTO"));
}

TEST_F(BankRegister, PickerOpensTheRegisterOnItsBankAndListsWhatItEnabled)
{
    TFListBancos picker(context, dm);
    picker.show();
    clickRow(picker.grdLayouts, QStringLiteral("237"));
    // The register opens positioned on the picker's bank. Inside it, 748 gets a layout through
    // Alterar and Habilitar, and Cancelar then closes the dialog.
    whenModal<TFRMBancos>([&](TFRMBancos &screen) {
        EXPECT_EQ(dm.cdsBancos.value(QStringLiteral("BANCO")).toString(), QStringLiteral("237"));
        clickRow(screen.grdBancos, QStringLiteral("748"));
        click(screen.btnAlterar);
        click(screen.btnHabilitar);
        click(screen.btnCancelar);
    });
    // After the register closes, the picker stays on 237 and now also lists 748, whose layout is
    // named "COOPERATIVA".
    click(picker.btnBancos);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Habilitado com Sucesso !")});
    EXPECT_EQ(picker.banco(), QStringLiteral("237")) << "still on the bank it was on";
    clickRow(picker.grdLayouts, QStringLiteral("748"));
    EXPECT_EQ(picker.nome(), QStringLiteral("COOPERATIVA"));
    EXPECT_TRUE(picker.isVisible());
}

} // namespace
} // namespace kivo::test
