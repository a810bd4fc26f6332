#include "PrintFixture.h"

#include "ChequePreviewView.h"
#include "LookupGrid.h"
#include "TfrmlocalizaEmpenho.h"
#include "report/TextFitting.h"

namespace kivo::test {
namespace {

// Commitment 18 (fixture-amount-words.sql): parcel 1 of 1.777.777,77, whose words need a third
// line of 50 characters; parcel 2 of 777.777.777,77. Commitment 19 pays a creditor whose name
// takes 60 characters.
const QString millionWords = QString::fromUtf8(
    "UM MILHÃO, SETECENTOS E SETENTA E SETE MIL, SETECENTOS E SETENTA E SETE REAIS E SETENTA E SETE CENTAVOS");

class AmountWords : public PrintFixture {
public:
    // For the cases' own steps.
    using PrintFixture::choosePrinter;
    using PrintFixture::execute;
    using PrintFixture::matrix;
    using PrintFixture::portBytes;
    using PrintFixture::transcript;

protected:
    // The commitment typed as a clerk does; one with parcels opens the lookup, where the parcel
    // is chosen. The fields the document leaves empty are then filled.
    TImpCheque &openCommitment(const QString &number, int parcel = 0)
    {
        TImpCheque &s = openWithCommands();
        if (parcel > 0)
            whenDialog<TfrmlocalizaEmpenho>([parcel](TfrmlocalizaEmpenho &d) {
                d.grid->first();
                while (d.grid->currentValue(QStringLiteral("NUMSUB")).toInt() != parcel)
                    d.grid->next();
                d.accept();
            });
        typeAndLeave(s.edEmpenho, number, s.de);
        settle();
        if (parcel > 0) {
            EXPECT_TRUE(dialogSeen);
            s.edEmpenhoSub->setFocus(Qt::MouseFocusReason);
            settle();
            leaveTo(s.edBanco);
        }
        s.edBanco->setText(QStringLiteral("001"));
        s.edAgencia->setText(QStringLiteral("0123-4"));
        s.edConta->setText(QStringLiteral("1234-5"));
        s.edCheque->setText(QStringLiteral("881800"));
        return s;
    }

    std::vector<QVariantList> recordedWords()
    {
        return recordedColumns(QStringLiteral("EXTENSO_LINHA1, EXTENSO_LINHA2"));
    }

    void emptySpool()
    {
        QDir spool(QDir(work.path()).filePath(QStringLiteral("spool")));
        spool.removeRecursively();
        spool.mkpath(QStringLiteral("."));
        simulate();
    }

    void expectNothingSent()
    {
        EXPECT_TRUE(transcript().isEmpty()) << transcript().join(u'\n').toStdString();
        for (const char *port : {"COM1", "LPT1"})
            EXPECT_TRUE(portBytes(QString::fromLatin1(port)).isEmpty()) << port;
        EXPECT_TRUE(pdfs.files().isEmpty());
        EXPECT_TRUE(matrix.delivered.isEmpty());
        EXPECT_TRUE(recorded().empty());
    }
};

// The laser cheque of 1.777.777,77 carries its words whole, on two lines the page holds at
// full size; the preview shows them so and warns of nothing, and the register keeps them.
TEST_F(AmountWords, TheLaserPrintsTheWholeWordsOfAnAmountTooLongForTheUsualLines)
{
    TImpCheque &s = openCommitment(QStringLiteral("18"), 1);
    ASSERT_EQ(s.edValorCH->text(), "1.777.777,77");
    choosePrinter("ckLaser");
    const RenderedPage &preview = s.imgPreview->document().pages.first();
    const RenderedItem *line1 = preview.find(QStringLiteral("ppExtenso"));
    const RenderedItem *line2 = preview.find(QStringLiteral("ppExtenso1"));
    ASSERT_TRUE(line1 && line2);
    EXPECT_EQ(line1->text + u' ' + line2->text, millionWords);
    for (const RenderedItem *line : {line1, line2}) {
        EXPECT_FALSE(line->cut);
        EXPECT_EQ(line->font.pointSize, 12);
    }
    EXPECT_FALSE(s.lblAvisoExtenso->isVisible()) << s.lblAvisoExtenso->text().toStdString();

    pressPrint(s);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(pdfs.files().size(), 1);
    const QList<PdfWord> words = pdfWords();
    for (const char *word : {"MILHÃO,", "MIL,", "REAIS", "CENTAVOS"})
        EXPECT_NE(findWord(words, QString::fromUtf8(word)), nullptr) << word;
    const auto rows = recordedWords();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), line1->text);
    EXPECT_EQ(rows[0][1].toString(), line2->text);
}

// Each printer keeps its own lines: the register holds the words as that printer laid them.
TEST_F(AmountWords, TheRegisterKeepsTheLinesThePrinterPrinted)
{
    const struct {
        const char *name;
        std::function<void(AmountWords &, TImpCheque &)> choose;
        const char *line1, *line2;
    } cases[] = {
        // A device fills its first line of 54 letters.
        {"Menno", [](AmountWords &t, TImpCheque &) { t.choosePrinter("ckMenno"); },
         "UM MILHÃO, SETECENTOS E SETENTA E SETE MIL, SETECENTOS", "E SETENTA E SETE REAIS E SETENTA E SETE CENTAVOS"},
        // The personalised layout: the first line of the usual wrap, the rest on the second.
        {"MatrixPersonalised",
         [](AmountWords &t, TImpCheque &s) {
             t.choosePrinter("ckMatricial");
             s.chPer->setChecked(true);
             s.chVis->setChecked(false);
         },
         "UM MILHÃO, SETECENTOS E SETENTA E SETE MIL,",
         "SETECENTOS E SETENTA E SETE REAIS E SETENTA E SETE CENTAVOS"},
        // The adjusted report on the bank's layout: two lines, each as little full as can be
        // for the room the layout gives it.
        {"MatrixReport",
         [](AmountWords &t, TImpCheque &s) {
             t.choosePrinter("ckMatricial");
             click(s.cheqLayout);
         },
         "UM MILHÃO, SETECENTOS E SETENTA E SETE MIL,", "SETECENTOS E SETENTA E SETE REAIS E SETENTA E SETE CENTAVOS"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
        TImpCheque &s = openCommitment(QStringLiteral("18"), 1);
        c.choose(*this, s);
        pressPrint(s);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        const auto rows = recordedWords();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][0].toString(), QString::fromUtf8(c.line1));
        EXPECT_EQ(rows[0][1].toString(), QString::fromUtf8(c.line2));
    }
    ASSERT_FALSE(matrix.delivered.isEmpty());
    const QString page = matrix.delivered.first().page.lines().join(u'\n');
    EXPECT_TRUE(page.contains(QStringLiteral("SETECENTOS E SETENTA E SETE REAIS E SETENTA E SETE CENTAVOS")))
        << page.toStdString();
}

// Words a printer cannot carry whole are refused before anything is sent or recorded: the
// clerk is told the amount, why, and what to do. The preview said so already.
TEST_F(AmountWords, WordsThePrinterCannotCarryWholeAreRefusedBeforeAnythingIsSent)
{
    const struct {
        const char *name;
        int parcel;
        const char *layout; // the bank's layout, changed before the screen opens
        std::function<void(AmountWords &, TImpCheque &)> choose;
        const char *amount;
        const char *where;
        const char *remedy;
    } cases[] = {
        {"PertoChek", 1, nullptr,
         [](AmountWords &t, TImpCheque &s) {
             t.choosePrinter("RBPerto_Chek");
             s.optPertoCOM->setChecked(true);
         },
         "1.777.777,77", "nas duas linhas em que a impressora PertoChek o escreve (45 e 50 letras)",
         "Imprima este cheque em outra impressora"},
        {"Menno", 2, nullptr, [](AmountWords &t, TImpCheque &) { t.choosePrinter("ckMenno"); }, "777.777.777,77",
         "nas duas linhas em que a impressora CheckPrinter (Menno) o escreve (54 e 60 letras)",
         "Imprima este cheque em outra impressora"},
        {"Elgin", 2, nullptr, [](AmountWords &t, TImpCheque &) { t.choosePrinter("ckELGIN"); }, "777.777.777,77",
         "nas duas linhas em que a impressora ImpreCheq (ELGIN) o escreve (54 e 60 letras)",
         "Imprima este cheque em outra impressora"},
        // With the stub the words start 12 columns further right.
        {"MatrixTextModeWithStub", 1, nullptr,
         [](AmountWords &t, TImpCheque &s) {
             t.choosePrinter("ckMatricial");
             s.chPer->setChecked(false);
             s.ckCanhoto->setChecked(true);
         },
         "1.777.777,77", "nas duas linhas do modo texto da impressora (49 e 58 colunas, pelo layout do banco)",
         "Leve a 1ª linha do extenso mais para a esquerda no layout do banco"},
        {"MatrixReportOnANarrowPage", 2, "UPDATE LAYOUT_CHEQUE SET PAGEW = 120 WHERE BANCO = '001'",
         [](AmountWords &t, TImpCheque &s) {
             t.choosePrinter("ckMatricial");
             click(s.cheqLayout);
         },
         "777.777.777,77", "nas duas linhas do cheque, nem no menor tamanho de letra legível",
         "Alongue as linhas do valor por extenso no layout do banco"},
        {"MatrixPersonalised", 2, "UPDATE CHEQUE_PERSONALIZADO SET QTDC = 70 WHERE BANCO = '001'",
         [](AmountWords &t, TImpCheque &s) {
             t.choosePrinter("ckMatricial");
             s.chPer->setChecked(true);
             s.chVis->setChecked(false);
         },
         "777.777.777,77", "nas duas linhas do layout personalizado do banco (até a coluna 70)",
         "Leve as linhas do extenso mais para a esquerda em \"Impressão Matricial Personalizada (rdprint)\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.layout)
            execute(QString::fromUtf8(c.layout));
        TImpCheque &s = openCommitment(QStringLiteral("18"), c.parcel);
        c.choose(*this, s);
        if (QString::fromLatin1(c.name) != QLatin1String("MatrixPersonalised")) // the preview reads no personalised layout
            EXPECT_TRUE(s.lblAvisoExtenso->text().contains(QString::fromUtf8(c.where)))
                << s.lblAvisoExtenso->text().toStdString();
        prompt.clear();
        pressPrint(s);
        ASSERT_EQ(prompt.texts().size(), 1) << prompt.texts().join(u'|').toStdString();
        const QString told = prompt.texts().first();
        EXPECT_TRUE(told.startsWith(QStringLiteral("O valor por extenso do cheque de R$ %1 não cabe inteiro %2:\r\n")
                                        .arg(QString::fromUtf8(c.amount), QString::fromUtf8(c.where))))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("nada foi impresso. ") + QString::fromUtf8(c.remedy)))
            << told.toStdString();
        EXPECT_EQ(focusName(), "edValorCH");
        expectNothingSent();
    }
}

// A printer whose protocol sends only the first characters of the payee or the city is named
// beside the preview, and the print asks first, No by default: No sends nothing, Yes prints the
// cut text the clerk saw and the register keeps the whole payee. The personalised layout cuts
// at its last column; the print reads it, the preview does not.
TEST_F(AmountWords, ADeviceThatWouldCutThePayeeOrTheCityAsksFirst)
{
    const QString longPayee =
        QStringLiteral("CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE DO RIBEIRA E LITORAL SUL - CONSAUDE/SP");
    const struct {
        const char *name;
        std::function<void(AmountWords &, TImpCheque &)> choose;
        const char *told;
        std::function<bool(AmountWords &)> sentCut;
        const char *recordedPayee;
        bool previewTells = true;
    } cases[] = {
        {"PertoChek",
         [](AmountWords &t, TImpCheque &s) {
             t.choosePrinter("RBPerto_Chek");
             s.optPertoCOM->setChecked(true);
             s.edCidade->setText(QStringLiteral("SÃO JOAQUIM DO IRAPEMA"));
         },
         "A impressora PertoChek imprime cortado: Favorecido (só as primeiras 50 letras: \"CONSÓRCIO "
         "INTERMUNICIPAL DE SAÚDE DO VALE DO RIBEI\"), Cidade (só as primeiras 20 letras: \"SÃO JOAQUIM DO "
         "IRAPE\").",
         [](AmountWords &t) {
             return t.transcript().contains(QStringLiteral("EnvComm(\"#SAO JOAQUIM DO IRAPE\") = 1"));
         },
         "CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE DO RIBEIRA - CISVR"},
        {"Menno",
         [longPayee](AmountWords &t, TImpCheque &s) {
             t.choosePrinter("ckMenno");
             s.edFavorecido->clear();
             s.edFavorecido->setFocus();
             QTest::keyClicks(s.edFavorecido, longPayee);
         },
         "A impressora CheckPrinter (Menno) imprime cortado: Favorecido (só as primeiras 60 letras: \"CONSORCIO "
         "INTERMUNICIPAL DE SAUDE DO VALE DO RIBEIRA E LITOR\").",
         [longPayee](AmountWords &t) {
             const QByteArray bytes = t.portBytes(QStringLiteral("COM1"));
             return bytes.contains("\x1b\xa0" + longPayee.left(60).toLatin1() + '\r');
         },
         "CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE DO RIBEIRA E LITORAL SUL - CONSAUDE/SP"},
        {"MatrixPersonalised",
         [longPayee](AmountWords &t, TImpCheque &s) {
             t.choosePrinter("ckMatricial");
             s.chPer->setChecked(true);
             s.chVis->setChecked(false);
             s.edFavorecido->setText(longPayee);
         },
         "A impressora Matricial imprime cortado: Favorecido (só as primeiras 77 letras: \"CONSORCIO "
         "INTERMUNICIPAL DE SAUDE DO VALE DO RIBEIRA E LITORAL SUL - CONSAUDE\").",
         [longPayee](AmountWords &t) {
             const QStringList lines = t.matrix.delivered.value(0).page.lines();
             return lines.value(6) == QStringLiteral("   ") + longPayee.left(77);
         },
         "CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE DO RIBEIRA E LITORAL SUL - CONSAUDE/SP", false},
    };
    for (const auto &c : cases) {
        for (PromptButton answer : {No, Yes}) {
            SCOPED_TRACE(std::string(c.name) + (answer == Yes ? " Yes" : " No"));
            execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
            emptySpool();
            TImpCheque &s = openCommitment(QStringLiteral("19"));
            c.choose(*this, s);
            EXPECT_EQ(s.lblAvisoExtenso->text(),
                      c.previewTells ? QStringLiteral("Atenção: ") + QString::fromUtf8(c.told) : QString());
            prompt.clear();
            prompt.answer(answer);
            pressPrint(s);
            ASSERT_FALSE(prompt.shown().isEmpty());
            const PromptMessage &question = prompt.shown().first().message;
            EXPECT_EQ(question.caption, "Confirma");
            EXPECT_EQ(question.text,
                      QString::fromUtf8(c.told) + QStringLiteral("\r\nDeseja imprimir o cheque assim mesmo?"));
            EXPECT_EQ(question.buttons, Yes | No);
            EXPECT_EQ(question.defaultButton, No);
            if (answer == No) {
                expectNothingSent();
                continue;
            }
            EXPECT_TRUE(c.sentCut(*this));
            ASSERT_EQ(recorded().size(), 1u);
            EXPECT_EQ(recorded()[0][3].toString(), QString::fromUtf8(c.recordedPayee));
        }
    }
}

// An amount typed and printed with Alt+I before the field was left (and formatted) reaches the
// device as the words, the limits and the register read it: "1234" is 1.234,00.
TEST_F(AmountWords, AnAmountTypedAndPrintedAtOnceReachesTheDeviceAsItReads)
{
    const struct {
        const char *radioButton;
        const char *sent;
    } cases[] = {
        {"ckELGIN", "Imprecheq_CampoCheque(1, 3, \"000000123400\") = 1"},
        {"RBPerto_Chek", "EnvComm(\"$4000000123400001\") = 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.radioButton);
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
        emptySpool();
        TImpCheque &s = openWithCommands();
        loadOrder52(s);
        choosePrinter(c.radioButton);
        s.optPertoCOM->setChecked(true);
        type(s.edValorCH, QStringLiteral("1234"));
        QTest::keyClick(s.edValorCH, Qt::Key_I, Qt::AltModifier);
        QTest::qWait(200); // a shortcut clicks its button a moment later
        settle();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_TRUE(transcript().contains(QString::fromUtf8(c.sent))) << transcript().join(u'\n').toStdString();
        const auto rows = recorded();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), 1234.0);
    }
}

} // namespace
} // namespace kivo::test
