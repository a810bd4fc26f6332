#include "RegisterScreenFixture.h"

#include <QFile>

namespace kivo::test {
namespace {

using RegisterActions = RegisterScreenFixture;

TEST_F(RegisterActions, DeletingMarksTheRowAndItLeavesTheListAndBothReports)
{
    const QString insertingSql = dm.cdsCHEQUE.sql();
    search();
    click(QStringLiteral("BBProximo_Registro"));
    ASSERT_EQ(screen->CDSLocaliza.value(QStringLiteral("CHEQUE")).toString(), QStringLiteral("440102"));
    prompt.answer(Ok);
    click(QStringLiteral("btnExcluirCheque"));

    ASSERT_EQ(prompt.shown().size(), 1);
    const PromptMessage &question = prompt.shown()[0].message;
    EXPECT_EQ(question.caption, QStringLiteral("Confirma"));
    EXPECT_EQ(question.text, QStringLiteral("Excluir Cheque Impresso?"));
    EXPECT_EQ(question.buttons, Ok | Cancel);
    EXPECT_EQ(question.defaultButton, Cancel);
    EXPECT_EQ(scalar(QStringLiteral("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 1990000102")).toString(),
              QStringLiteral("S"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE EXCLUIDO = 'S'")).toInt(), 3);
    EXPECT_EQ(dm.cdsCHEQUE.sql(), insertingSql);

    QStringList remaining = allListed;
    remaining.removeAll(QStringLiteral("440102"));
    EXPECT_EQ(cheques(), remaining);
    for (const char *report : {"ImprimirnaImpressoraSelecionada1", "ImprimirnaLaserJatodeTinta1"}) {
        trigger(QLatin1String(report));
        const QString text = lastReportText();
        EXPECT_FALSE(text.contains(QStringLiteral("440102"))) << report;
        EXPECT_TRUE(text.contains(QStringLiteral("440101"))) << report;
    }
}

TEST_F(RegisterActions, DeletingStopsWithoutAnOk)
{
    search();
    click(QStringLiteral("btnExcluirCheque")); // the default answer, Cancel
    EXPECT_TRUE(scalar(QStringLiteral("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 1990000101")).isNull());
    EXPECT_EQ(cheques(), allListed);

    screen = std::make_unique<TfrmChequeRel>(context, dm, *reports);
    prompt.clear();
    click(QStringLiteral("btnExcluirCheque"));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Nenhum cheque selecionado!")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE EXCLUIDO = 'S'")).toInt(), 2);
}

TEST_F(RegisterActions, NavigationButtonsMoveTheCurrentRow)
{
    click(QStringLiteral("BBUltimo_Registro")); // nothing listed yet: nothing moves
    search();
    const std::pair<const char *, int> steps[] = {
        {"BBUltimo_Registro", 6},   {"BBProximo_Registro", 6},  {"BBRegistro_Anterior", 5},
        {"BBPrimeiro_Registro", 0}, {"BBRegistro_Anterior", 0}, {"BBProximo_Registro", 1},
    };
    auto *view = control<QTableView>(QStringLiteral("DBGCheques"));
    for (const auto &[button, row] : steps) {
        SCOPED_TRACE(button);
        click(QLatin1String(button));
        EXPECT_EQ(screen->CDSLocaliza.currentRow(), row);
        EXPECT_EQ(view->currentIndex().row(), row);
    }
    // Choosing a row on the grid moves the list there too.
    view->setCurrentIndex(grid()->index(3, 2));
    EXPECT_EQ(screen->CDSLocaliza.value(QStringLiteral("CHEQUE")).toString(), QStringLiteral("440103"));
}

class RegisterExport : public RegisterScreenFixture {
protected:
    RegisterExport()
    {
        path = QDir(dir.path()).filePath(QStringLiteral("lista.csv"));
        screen->chooseExportFile = [this](const QString &proposed) {
            proposals << proposed;
            return path;
        };
    }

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
    execute(QStringLiteral("UPDATE CHEQUE_CONTROLE SET FAVORECIDO = ? WHERE NUMERO = 1990000101"),
            {QStringLiteral("=HIPERLINK(\"x\";1)")});
    search();
    const QStringList lines = exportedLines();
    EXPECT_EQ(proposals, QStringList{QStringLiteral("Cheques Impressos.csv")});
    // Codes go as ="..." texts, so that a spreadsheet keeps 000777 and 001 with their zeros.
    EXPECT_EQ(lines, (QStringList{
                         "DATA;DATA NO CH;CHEQUE;BANCO;AGENCIA;CONTA;VALOR;FAVORECIDO;IMPRESSORA",
                         "10/02/2024;10/02/2024;\"=\"\"440101\"\"\";\"=\"\"001\"\"\";\"=\"\"0123-4\"\"\";\"=\"\"1234-5\"\"\";250,50;\"'=HIPERLINK(\"\"x\"\";1)\";BEMATECH",
                         "05/03/2024;05/03/2024;\"=\"\"440102\"\"\";\"=\"\"001\"\"\";\"=\"\"0123-4\"\"\";\"=\"\"5555-1\"\"\";75,25;JOAO PEREIRA;LASER/JATO TINTA",
                         "15/03/2024;15/03/2024;\"=\"\"850001\"\"\";\"=\"\"001\"\"\";\"=\"\"0123-4\"\"\";\"=\"\"1234-5\"\"\";1000,00;PECAS AGUIA LTDA;LASER/JATO TINTA",
                         "28/03/2024;28/04/2024;\"=\"\"440103\"\"\";\"=\"\"001\"\"\";\"=\"\"0123-4\"\"\";\"=\"\"1234-5\"\"\";3200,00;CONSTRUTORA ALFA LTDA;MATRICIAL",
                         "12/03/2024;12/03/2024;\"=\"\"440106\"\"\";\"=\"\"237\"\"\";\"=\"\"4567\"\"\";\"=\"\"9876-0\"\"\";999,99;JOSE DA CONCEICAO;MATRICIAL",
                         "20/03/2024;20/03/2024;\"=\"\"000777\"\"\";\"=\"\"237\"\"\";\"=\"\"4567\"\"\";\"=\"\"9876-0\"\"\";1000,00;JOSE DA CONCEICAO;MATRICIAL",
                         "02/04/2024;02/00/2024;\"=\"\"440104\"\"\";\"=\"\"237\"\"\";\"=\"\"4567\"\"\";\"=\"\"9876-0\"\"\";50,00;PAPELARIA BETA;SLIP",
                         "",
                         "Total por Banco;Nome;Cheques;Valor",
                         "\"=\"\"001\"\"\";BANCO ATLÂNTICO S.A.;4;4525,75",
                         "\"=\"\"237\"\"\";BANCO PLANALTO S.A.;3;2049,99",
                         "Total Geral;;7;6575,74",
                         "",
                     }));
    EXPECT_EQ(prompt.shown().last().message.icon, PromptIcon::Information);
}

TEST_F(RegisterExport, TheOriginalPayeeGoesWithItsColumn)
{
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("chInc")), Qt::LeftButton);
    const QStringList lines = exportedLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("DATA;DATA NO CH;CHEQUE;BANCO;AGENCIA;CONTA;VALOR;FAVORECIDO;FAVORECIDO ORIGINAL;IMPRESSORA"));
    EXPECT_EQ(lines[1], QStringLiteral("05/03/2024;05/03/2024;\"=\"\"440102\"\"\";\"=\"\"001\"\"\";\"=\"\"0123-4\"\"\";\"=\"\"5555-1\"\"\";75,25;JOAO PEREIRA;"
                                       "JOAO PEREIRA DA SILVA;LASER/JATO TINTA"));
}

TEST_F(RegisterExport, NothingIsWrittenWithoutAListOrAWritableFile)
{
    click(QStringLiteral("btnExportar"));
    EXPECT_TRUE(proposals.isEmpty());
    EXPECT_EQ(prompt.shown().last().message.caption, QStringLiteral("ATENÇÃO"));

    search();
    path = QDir(dir.path()).filePath(QStringLiteral("sem-pasta/lista.csv"));
    click(QStringLiteral("btnExportar"));
    EXPECT_EQ(prompt.shown().last().message.caption, QStringLiteral("Erro"));
    EXPECT_TRUE(prompt.shown().last().message.text.contains(path));
    EXPECT_FALSE(QFile::exists(path));

    screen->chooseExportFile = [](const QString &) { return QString(); }; // cancelled
    const auto shownBefore = prompt.shown().size();
    click(QStringLiteral("btnExportar"));
    EXPECT_EQ(prompt.shown().size(), shownBefore);
}

} // namespace
} // namespace kivo::test
