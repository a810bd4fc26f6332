/*
 * Drives the printed-cheque register screen through RegisterScreenFixture. Searching fills the
 * list, buttons delete, void, move between rows and export, and the database, the queued prompt
 * answers and the logged prompts show the effect. prompt.answer and answerInput queue replies
 * before the click that asks; a question with none queued takes its default, which is Cancel for
 * the deletion. Several tests rebuild screen and clear prompt to start from a screen with nothing
 * searched, and RegisterExport swaps the file chooser for one that returns a path in the test's
 * folder, then reads the written file back.
 */
#include "RegisterScreenFixture.h"
#include "VoidQuestion.h"

#include <QFile>

namespace kivo::test {
namespace {

using RegisterActions = RegisterScreenFixture;

TEST_F(RegisterActions, DeletingMarksTheRowAndItLeavesTheListAndBothReports)
{
    // Kept to show below that deleting leaves the query of cdsCHEQUE as it was.
    const QString insertingSql = dm.cdsCHEQUE.sql();
    search();
    // Moves from the first listed cheque, 440101, to the second, the one deleted here.
    click(QStringLiteral("BBProximo_Registro"));
    ASSERT_EQ(screen->CDSLocaliza.value(QStringLiteral("CHEQUE")).toString(), QStringLiteral("440102"));
    // Queued before the click so the confirmation is answered Ok.
    prompt.answer(Ok);
    click(QStringLiteral("btnExcluirCheque"));

    ASSERT_EQ(prompt.shown().size(), 1);
    const PromptMessage &question = prompt.shown()[0].message;
    EXPECT_EQ(question.caption, QStringLiteral("Confirma"));
    EXPECT_EQ(question.text, QStringLiteral("Excluir Cheque Impresso?\n\nCheque: 440102\nBanco: 001 - BANCO ATLÂNTICO "
                                            "S.A.\nAgência: 0123-4\nConta: 5555-1\nValor: 75,25\nFavorecido: JOAO PEREIRA"));
    EXPECT_EQ(question.buttons, Ok | Cancel);
    // With Cancel as the default, a confirmation with no queued answer deletes nothing, which
    // DeletingStopsWithoutAnOk relies on.
    EXPECT_EQ(question.defaultButton, Cancel);
    // The row is marked with EXCLUIDO = 'S' rather than removed from CHEQUE_CONTROLE.
    EXPECT_EQ(scalar(QStringLiteral("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 1990000102")).toString(),
              QStringLiteral("S"));
    // Three deleted rows: this one and the two the fixture starts with, the count
    // DeletingStopsWithoutAnOk finds unchanged.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE EXCLUIDO = 'S'")).toInt(), 3);
    EXPECT_EQ(dm.cdsCHEQUE.sql(), insertingSql);

    QStringList remaining = allListed;
    remaining.removeAll(QStringLiteral("440102"));
    EXPECT_EQ(cheques(), remaining);
    // Both print actions must drop the deleted cheque yet keep its neighbour 440101, so an empty
    // report would fail.
    for (const char *report : {"ImprimirnaImpressoraSelecionada1", "ImprimirnaLaserJatodeTinta1"}) {
        trigger(QLatin1String(report));
        const QString text = lastReportText();
        EXPECT_FALSE(text.contains(QStringLiteral("440102"))) << report;
        EXPECT_TRUE(text.contains(QStringLiteral("440101"))) << report;
    }
}

TEST_F(RegisterActions, TheDeletionQuestionNamesTheChequeAsTheRowHoldsIt)
{
    const QString longPayee = QStringLiteral("ASSOCIAÇÃO DOS PRODUTORES RURAIS DO VALE DO RIO PARDO E REGIÃO - APRUVALE 80");
    // The register row is read as it stands: a null payee removes the Favorecido line, and a long
    // payee is shown whole.
    execute(QStringLiteral("UPDATE CHEQUE_CONTROLE SET FAVORECIDO = NULL WHERE NUMERO = 1990000106"));
    execute(QStringLiteral("UPDATE CHEQUE_CONTROLE SET FAVORECIDO = ? WHERE NUMERO = 1990000103"), {longPayee});
    const std::pair<QString, QString> cases[] = {
        // Its bank is not in the register of banks: the code alone.
        {"440105", "Cheque: 440105\nBanco: 104\nAgência: 0001\nConta: 1111-1\nValor: 10,00\n"
                   "Favorecido: BANCO DESCONHECIDO"},
        // No payee: no payee line.
        {"440106", "Cheque: 440106\nBanco: 237 - BANCO PLANALTO S.A.\nAgência: 4567\nConta: 9876-0\nValor: 999,99"},
        {"440103", "Cheque: 440103\nBanco: 001 - BANCO ATLÂNTICO S.A.\nAgência: 0123-4\nConta: 1234-5\n"
                   "Valor: 3.200,00\nFavorecido: " + longPayee},
    };
    for (const auto &[cheque, named] : cases) {
        SCOPED_TRACE(cheque.toStdString());
        // A new screen per case starts with nothing searched, and clearing prompt leaves only this
        // case's question to check.
        screen = std::make_unique<TfrmChequeRel>(context, dm, *reports);
        prompt.clear();
        // Option 3 of RGLocaliza with the number typed in lists only that cheque, as the
        // still-listed check confirms.
        choose(QStringLiteral("RGLocaliza"), 3);
        typeText(QStringLiteral("MkEdtLocaliza"), cheque);
        search();
        click(QStringLiteral("btnExcluirCheque")); // answered Cancel
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_EQ(prompt.texts()[0], QStringLiteral("Excluir Cheque Impresso?\n\n") + named);
        EXPECT_EQ(cheques(), QStringList{cheque}) << "still listed";
    }
}

TEST_F(RegisterActions, DeletingStopsWithoutAnOk)
{
    search();
    click(QStringLiteral("btnExcluirCheque")); // the default answer, Cancel
    // EXCLUIDO stays null, so the row stays listed.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 1990000101")).isNull());
    EXPECT_EQ(cheques(), allListed);

    // A fresh screen has no search and so no current row, which the delete button reports instead
    // of asking.
    screen = std::make_unique<TfrmChequeRel>(context, dm, *reports);
    prompt.clear();
    click(QStringLiteral("btnExcluirCheque"));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Nenhum cheque selecionado!")});
    // Still only the fixture's two deleted rows.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE EXCLUIDO = 'S'")).toInt(), 2);
}

TEST_F(RegisterActions, NavigationButtonsMoveTheCurrentRow)
{
    click(QStringLiteral("BBUltimo_Registro")); // nothing listed yet: nothing moves
    search();
    // Eight rows are listed, 0 to 7; moving past either end stays put, at 7 after the last and at
    // 0 after the first.
    const std::pair<const char *, int> steps[] = {
        {"BBUltimo_Registro", 7},   {"BBProximo_Registro", 7},  {"BBRegistro_Anterior", 6},
        {"BBPrimeiro_Registro", 0}, {"BBRegistro_Anterior", 0}, {"BBProximo_Registro", 1},
    };
    auto *view = control<QTableView>(QStringLiteral("DBGCheques"));
    for (const auto &[button, row] : steps) {
        SCOPED_TRACE(button);
        click(QLatin1String(button));
        // The dataset and the grid must agree on the current row after each step.
        EXPECT_EQ(screen->CDSLocaliza.currentRow(), row);
        EXPECT_EQ(view->currentIndex().row(), row);
    }
    // Choosing a row on the grid moves the list there too.
    view->setCurrentIndex(grid()->index(3, 2));
    // Grid row 3 holds 440103, the fourth cheque in list order.
    EXPECT_EQ(screen->CDSLocaliza.value(QStringLiteral("CHEQUE")).toString(), QStringLiteral("440103"));
}

class RegisterExport : public RegisterScreenFixture {
protected:
    // Replaces the file dialog: every proposed name is recorded, and the chosen path is always the
    // test's own lista.csv.
    RegisterExport()
    {
        path = QDir(dir.path()).filePath(QStringLiteral("lista.csv"));
        screen->chooseExportFile = [this](const QString &proposed) {
            proposals << proposed;
            return path;
        };
    }

    // Exports through the button and reads the file back; it must open with the three prefix
    // bytes, which are dropped before splitting on CRLF, so a final CRLF leaves an empty last
    // element.
    QStringList exportedLines()
    {
        click(QStringLiteral("btnExportar"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        return QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    }

    QString path;
    QStringList proposals;
};

TEST_F(RegisterExport, WritesTheGridsColumnsAndTheTotalsByBank)
{
    // The formula payee must come back as '=HIPERLINK(""x"";1) inside quotes: apostrophe first,
    // inner quotes doubled, and quoted for the separator it holds.
    execute(QStringLiteral("UPDATE CHEQUE_CONTROLE SET FAVORECIDO = ? WHERE NUMERO = 1990000101"),
            {QStringLiteral("=HIPERLINK(\"x\";1)")});
    search();
    // Bank 001 sums 250,50 + 75,25 + 1000,00 + 3200,00 = 4525,75 over four cheques, 104 has no
    // name because it is not in the bank register, and the grand total is 4525,75 + 10,00 +
    // 2049,99 = 6585,74 over eight.
    const QStringList lines = exportedLines();
    // The chooser is offered this default name.
    EXPECT_EQ(proposals, QStringList{QStringLiteral("Cheques Impressos.csv")});
    // Codes go as ="..." texts, so that a spreadsheet keeps 000777 and 001 with their zeros.
    EXPECT_EQ(lines, (QStringList{
                         "DATA;DATA NO CH;CHEQUE;BANCO;AGENCIA;CONTA;VALOR;FAVORECIDO;IMPRESSORA",
                         "10/02/2024;10/02/2024;\"=\"\"440101\"\"\";\"=\"\"001\"\"\";\"=\"\"0123-4\"\"\";\"=\"\"1234-5\"\"\";250,50;\"'=HIPERLINK(\"\"x\"\";1)\";BEMATECH",
                         "05/03/2024;05/03/2024;\"=\"\"440102\"\"\";\"=\"\"001\"\"\";\"=\"\"0123-4\"\"\";\"=\"\"5555-1\"\"\";75,25;JOAO PEREIRA;LASER/JATO TINTA",
                         "15/03/2024;15/03/2024;\"=\"\"850001\"\"\";\"=\"\"001\"\"\";\"=\"\"0123-4\"\"\";\"=\"\"1234-5\"\"\";1000,00;PECAS AGUIA LTDA;LASER/JATO TINTA",
                         "28/03/2024;28/04/2024;\"=\"\"440103\"\"\";\"=\"\"001\"\"\";\"=\"\"0123-4\"\"\";\"=\"\"1234-5\"\"\";3200,00;CONSTRUTORA ALFA LTDA;MATRICIAL",
                         "10/03/2024;10/03/2024;\"=\"\"440105\"\"\";\"=\"\"104\"\"\";\"=\"\"0001\"\"\";\"=\"\"1111-1\"\"\";10,00;BANCO DESCONHECIDO;MATRICIAL",
                         "12/03/2024;12/03/2024;\"=\"\"440106\"\"\";\"=\"\"237\"\"\";\"=\"\"4567\"\"\";\"=\"\"9876-0\"\"\";999,99;JOSE DA CONCEICAO;MATRICIAL",
                         "20/03/2024;20/03/2024;\"=\"\"000777\"\"\";\"=\"\"237\"\"\";\"=\"\"4567\"\"\";\"=\"\"9876-0\"\"\";1000,00;JOSE DA CONCEICAO;MATRICIAL",
                         "02/04/2024;02/00/2024;\"=\"\"440104\"\"\";\"=\"\"237\"\"\";\"=\"\"4567\"\"\";\"=\"\"9876-0\"\"\";50,00;PAPELARIA BETA;SLIP",
                         "",
                         "Total por Banco;Nome;Cheques;Valor",
                         "\"=\"\"001\"\"\";BANCO ATLÂNTICO S.A.;4;4525,75",
                         "\"=\"\"104\"\"\";;1;10,00",
                         "\"=\"\"237\"\"\";BANCO PLANALTO S.A.;3;2049,99",
                         "Total Geral;;8;6585,74",
                         "",
                     }));
    // A finished export ends with an information prompt.
    EXPECT_EQ(prompt.shown().last().message.icon, PromptIcon::Information);
}

TEST_F(RegisterExport, TheOriginalPayeeGoesWithItsColumn)
{
    // No search() runs here; the test expects ticking chInc to leave a list to export, whose first
    // row is 440102.
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("chInc")), Qt::LeftButton);
    const QStringList lines = exportedLines();
    ASSERT_GE(lines.size(), 2);
    // The original payee column sits right after FAVORECIDO and ahead of IMPRESSORA.
    EXPECT_EQ(lines[0], QStringLiteral("DATA;DATA NO CH;CHEQUE;BANCO;AGENCIA;CONTA;VALOR;FAVORECIDO;FAVORECIDO ORIGINAL;IMPRESSORA"));
    EXPECT_EQ(lines[1], QStringLiteral("05/03/2024;05/03/2024;\"=\"\"440102\"\"\";\"=\"\"001\"\"\";\"=\"\"0123-4\"\"\";\"=\"\"5555-1\"\"\";75,25;JOAO PEREIRA;"
                                       "JOAO PEREIRA DA SILVA;LASER/JATO TINTA"));
}

TEST_F(RegisterExport, NothingIsWrittenWithoutAListOrAWritableFile)
{
    // With nothing listed the export warns and never asks for a file.
    click(QStringLiteral("btnExportar"));
    EXPECT_TRUE(proposals.isEmpty());
    EXPECT_EQ(prompt.shown().last().message.caption, QStringLiteral("ATENÇÃO"));

    search();
    // A path inside a folder that does not exist makes the write fail: the error names the path
    // and no file is left.
    path = QDir(dir.path()).filePath(QStringLiteral("sem-pasta/lista.csv"));
    click(QStringLiteral("btnExportar"));
    EXPECT_EQ(prompt.shown().last().message.caption, QStringLiteral("Erro"));
    EXPECT_TRUE(prompt.shown().last().message.text.contains(path));
    EXPECT_FALSE(QFile::exists(path));

    screen->chooseExportFile = [](const QString &) { return QString(); }; // cancelled
    // Counted so the cancelled choice can be shown to raise no prompt at all.
    const auto shownBefore = prompt.shown().size();
    click(QStringLiteral("btnExportar"));
    EXPECT_EQ(prompt.shown().size(), shownBefore);
}

} // namespace
} // namespace kivo::test

namespace kivo::test {
namespace {

// "Inutilizar" on a listed cheque: the reason asked (again when it is no reason, with a
// description for 'O'), the row marked deleted and the void recorded with its event in one
// step; the cheque leaves the list, and the duplicate check then refuses its number.
TEST_F(RegisterActions, VoidingAListedChequeAsksWhyDeletesItAndKeepsItsNumberConsumed)
{
    // Narrows the list to 440102 alone, so the list is empty once it is voided.
    choose(QStringLiteral("RGLocaliza"), 3);
    typeText(QStringLiteral("MkEdtLocaliza"), QStringLiteral("440102"));
    search();
    // Four replies in order: x is no reason and is asked again, " o " is taken as O after trimming
    // and upper-casing, a blank description is asked again, and then the real description.
    prompt.answerInput(QStringLiteral("x"));
    prompt.answerInput(QStringLiteral(" o "));
    prompt.answerInput(QStringLiteral("  "));
    prompt.answerInput(QString::fromUtf8("Devolvido pelo favorecido: endereço errado"));
    click(QStringLiteral("btnInutilizar"));
    // An input box is logged as its label and its starting value.
    const QString reason = VoidQuestion::reasonLabel(QStringLiteral("440102")) + u'\n';
    const QString describe = QString::fromUtf8("Descreva o motivo da inutilização:\n");
    // The expected log: the reason box, the letter warning, the reason box again, then the
    // description box twice, for the blank reply and the final one.
    EXPECT_EQ(prompt.texts(), (QStringList{reason, QString::fromUtf8("Informe o motivo com uma das letras I, C, E ou O."),
                                           reason, describe, describe}));
    // The reason label lists the letter choices; its E entry is checked here.
    EXPECT_TRUE(reason.contains(QString::fromUtf8("E - Extraviado ou roubado"))) << reason.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 1990000102")).toString(),
              QStringLiteral("S"));
    // The void keeps the leaf, the upper-case reason, the description as typed and the register
    // row it came from.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CHEQUE || ':' || MOTIVO || ':' || DESCRICAO || ':' || NUMERO "
                                    "FROM CHEQUE_INUTILIZADO WHERE CONTA = '5555-1'"))
                  .toString(),
              QString::fromUtf8("440102:O:Devolvido pelo favorecido: endereço errado:1990000102"));
    // One event, INUTILIZADO, tied to the same register row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT EVENTO || ':' || NUMERO FROM CHEQUE_EVENTO")).toString(),
              QStringLiteral("INUTILIZADO:1990000102"));
    EXPECT_EQ(cheques(), QStringList());

    // Cancelled at the question: nothing is written.
    choose(QStringLiteral("RGLocaliza"), 3);
    typeText(QStringLiteral("MkEdtLocaliza"), QStringLiteral("440101"));
    search();
    click(QStringLiteral("btnInutilizar")); // the input box cancelled
    // Neither the deletion mark nor a void is written when the box is cancelled.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 1990000101")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_INUTILIZADO WHERE CONTA = '1234-5'")).toInt(), 0);
}

} // namespace
} // namespace kivo::test
