/*
 * Tests the cheque layout editor Tfrmlayout as it is reached from the bank register TFRMBancos.
 * inEditor opens the register on a bank, registers a handler for the modal editor, clicks
 * "&Layout" and returns the dialog's result once the handler has run. The tests check the defaults
 * chosen for banks that have no stored layout, saving and discarding through Cancela, Ok and
 * Escape, restoring the defaults, number-only input, and the preview and paper-test documents that
 * are rendered, including a PDF written from the preview. storedLayout reads LAYOUT_CHEQUE
 * directly, so every save or lack of save is checked in the table.
 */
#include "LayoutsFixture.h"
#include "LayoutSample.h"
#include "PdfText.h"
#include "TFRMBancos.h"
#include "Tfrmlayout.h"
#include "report/ReportFonts.h"
#include "report/ReportPainter.h"

#include <QTemporaryDir>

namespace kivo::test {
namespace {

class LayoutEditor : public LayoutsFixture {
protected:
    // Opens the bank register on `bank`, clicks "&Layout" and runs `work` in the editor,
    // which is then closed if `work` left it open. Returns the editor's result.
    int inEditor(const QString &bank, const std::function<void(Tfrmlayout &)> &work)
    {
        TFRMBancos screen(context, dm);
        screen.show();
        screen.locate(bank);
        // The editor works on the current bank row, so the test stops early if locate did not land
        // on the requested bank.
        EXPECT_EQ(dm.cdsBancos.value(QStringLiteral("BANCO")).toString(), bank);
        int result = -1;
        // The handler has to be registered before the click that opens the modal editor, because
        // the click only returns when the dialog ends.
        whenModal<Tfrmlayout>([&](Tfrmlayout &editor) {
            work(editor);
            // If the editor is still open, it is rejected here so its modal loop ends and the
            // click on btnLayout can return.
            if (editor.isVisible())
                editor.done(QDialog::Rejected);
            result = editor.result();
        });
        click(screen.btnLayout);
        return result;
    }

    // TOP1 LEFT1 TOP2 LEFT2 ... TOP7 LEFT7 as the boxes show them.
    static QString positions(const Tfrmlayout &editor)
    {
        QStringList out;
        for (std::size_t i = 0; i < editor.edTOP.size(); ++i)
            out << editor.edTOP[i]->text() << editor.edLEFT[i]->text();
        return out.join(QLatin1Char(' '));
    }

    static QString page(const Tfrmlayout &editor)
    {
        return editor.edPAGEH->text() + u'|' + editor.edPAGEW->text() + u'|' + editor.edESPACAOEXTENSO->text();
    }

    // The columns come in the order NOME, TOP1, LEFT1, LEFT7, PAGEH, PAGEW, ESPACAOEXTENSO, so
    // value(1) is TOP1; a bank with no layout row gives an empty list.
    QStringList storedLayout(const QString &bank)
    {
        return row(QStringLiteral("SELECT NOME, TOP1, LEFT1, LEFT7, PAGEH, PAGEW, ESPACAOEXTENSO "
                                  "FROM LAYOUT_CHEQUE WHERE BANCO = ?"),
                   {bank});
    }
};

// Banks 104 and 341 get their own default positions and page values, while 748 gets the general
// positions. The editor's name box always starts with the bank's SIGLA.
TEST_F(LayoutEditor, ABankWithoutALayoutStartsWithItsSiglaAndTheDefaultsOfItsCode)
{
    execute(QStringLiteral("INSERT INTO BANCOS (BANCO, SIGLA) VALUES ('104', 'CAIXA')"));
    execute(QStringLiteral("INSERT INTO BANCOS (BANCO, SIGLA) VALUES ('341', 'CERRADO')"));
    struct Case {
        QString bank, sigla, positions, page;
    };
    const Case cases[] = {
        {"104", "CAIXA", "0 138 7 35 21 17,7 30 90 30 118 30 130 30 168", "76|190|6"},
        {"341", "CERRADO", "0 138 11 37 27 18 36 90 36 123 36 134 36 168", "76|190|7"},
        // Other banks keep the page values the row has: a new row has none.
        {"748", "COOPERATIVA", "4 130 13 25 24 8 29 80 29 105 29 118 29 150", "||"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bank.toStdString());
        prompt.clear();
        // The No answer is taken by the save question that btnCancela raises, so nothing is
        // stored.
        prompt.answer(No);
        inEditor(c.bank, [&](Tfrmlayout &editor) {
            EXPECT_EQ(editor.windowTitle(),
                      QStringLiteral("Layout de Impressão do Cheque  * rbuilder *  ( Valores em milímetros )"));
            EXPECT_EQ(editor.edNOME->text(), c.sigla);
            EXPECT_EQ(positions(editor), c.positions);
            EXPECT_EQ(page(editor), c.page);
            click(editor.btnCancela);
            EXPECT_FALSE(editor.isVisible());
        });
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Deseja Salvar as alterações efetuadas ?")});
        EXPECT_TRUE(storedLayout(c.bank).isEmpty()) << "answering No stores nothing";
    }
}

TEST_F(LayoutEditor, CancelaAnsweredYesStoresTheNewLayoutWithItsPageValuesEmpty)
{
    prompt.answer(Yes);
    // Answering Yes to the save question stores the new row and then confirms it; the page columns
    // are stored empty, as the new row had none.
    inEditor(QStringLiteral("748"), [&](Tfrmlayout &editor) { click(editor.btnCancela); });
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Deseja Salvar as alterações efetuadas ?"),
                                           QStringLiteral("Layout salvo com Sucesso !")}));
    EXPECT_EQ(storedLayout(QStringLiteral("748")), (QStringList{"COOPERATIVA", "4", "130", "150", "", "", ""}));
}

// btnLayout asks before restoring. Only Yes replaces the typed TOP1 of 9 with the defaults; No and
// Cancel leave it. For 033 the page values 80|180|6 are kept in every case.
TEST_F(LayoutEditor, LayoutButtonRestoresTheDefaultsOnlyWhenAnsweredYes)
{
    struct Case {
        QString bank;
        PromptButton answer;
        QString positions, page;
    };
    const Case cases[] = {
        {"001", Yes, "4 141 10 35 23 16 30 90 30 112 30 129 30 165", "76|190|5"},
        // Any other bank: the general positions, its own page size and spacing kept.
        {"033", Yes, "4 130 13 25 24 8 29 80 29 105 29 118 29 150", "80|180|6"},
        {"033", No, "9 140 12 30 22 14 31 85 31 110 31 125 31 160", "80|180|6"},
        {"033", Cancel, "9 140 12 30 22 14 31 85 31 110 31 125 31 160", "80|180|6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bank.toStdString() + " " + std::to_string(c.answer));
        prompt.clear();
        const QStringList before = storedLayout(c.bank);
        prompt.answer(c.answer);
        // The second answer is used by the save question from btnCancela, after the restore
        // question has taken the first answer.
        prompt.answer(No); // leaving without saving
        inEditor(c.bank, [&](Tfrmlayout &editor) {
            type(editor.edTOP[0], QStringLiteral("9"));
            click(editor.btnLayout);
            EXPECT_EQ(positions(editor), c.positions);
            EXPECT_EQ(page(editor), c.page);
            click(editor.btnCancela);
        });
        // The first prompt shown is the restore question, with Yes, No and Cancel buttons and the
        // caption "Atenção".
        const auto &question = prompt.shown().first().message;
        EXPECT_EQ(question.text, QStringLiteral("Deseja restaurar as configurações iniciais do layout do cheque?"));
        EXPECT_EQ(question.caption, QStringLiteral("Atenção"));
        EXPECT_EQ(question.buttons, Yes | No | Cancel);
        EXPECT_EQ(storedLayout(c.bank), before) << "restoring saves nothing";
    }
}

TEST_F(LayoutEditor, OkWithoutEditsShowsNothingAndSavesNothing)
{
    const QStringList before = storedLayout(QStringLiteral("001"));
    // An Ok with no edits accepts the dialog silently and leaves the row unchanged.
    const int result = inEditor(QStringLiteral("001"), [&](Tfrmlayout &editor) { click(editor.btnOk); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(storedLayout(QStringLiteral("001")), before);
}

TEST_F(LayoutEditor, OkStoresTheTypedValues)
{
    // Both decimal separators are accepted: "7,5" is stored as 7.5 and "70.25" as 70.25. The
    // untouched columns keep their stored values 140, 160, 180 and 6.
    const int result = inEditor(QStringLiteral("033"), [&](Tfrmlayout &editor) {
        type(editor.edNOME, QStringLiteral("LITORAL 2"));
        type(editor.edTOP[0], QStringLiteral("7,5"));
        type(editor.edPAGEH, QStringLiteral("70.25"));
        click(editor.btnOk);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Layout salvo com Sucesso !")});
    EXPECT_EQ(prompt.shown().first().message.caption, QStringLiteral("Atenção"));
    EXPECT_EQ(storedLayout(QStringLiteral("033")), (QStringList{"LITORAL 2", "7.5", "140", "160", "70.25", "180", "6"}));
}

TEST_F(LayoutEditor, BoxesTakeOnlyNumbers)
{
    inEditor(QStringLiteral("033"), [&](Tfrmlayout &editor) {
        // Anything that is not a digit or a comma is dropped as it is typed, so "3a0,5x" becomes
        // "30,5". The dataset field LEFT2 already holds 30.5 before any save.
        type(editor.edLEFT[1], QStringLiteral("3a0,5x"));
        EXPECT_EQ(editor.edLEFT[1]->text(), QStringLiteral("30,5"));
        EXPECT_DOUBLE_EQ(dm.cdsLayoutChq.value(QStringLiteral("LEFT2")).toDouble(), 30.5);
    });
}

TEST_F(LayoutEditor, EnterGoesToTheNextFieldAndEscAsksBeforeLeaving)
{
    prompt.answer(No);
    const int result = inEditor(QStringLiteral("033"), [&](Tfrmlayout &editor) {
        showActive(&editor);
        type(editor.edTOP[0], QStringLiteral("5"));
        // Return only moves the focus to the next box, without closing the editor or raising a
        // prompt.
        QTest::keyClick(editor.edTOP[0], Qt::Key_Return);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_TRUE(editor.edLEFT[0]->hasFocus());
        EXPECT_TRUE(prompt.shown().isEmpty());
        // Escape asks the save question; No closes the editor as Rejected, and TOP1 stays at its
        // stored 3.
        QTest::keyClick(editor.edLEFT[0], Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Deseja Salvar as alterações efetuadas ?")});
    EXPECT_EQ(storedLayout(QStringLiteral("033")).value(1), QStringLiteral("3"));
}

TEST_F(LayoutEditor, PreviewShowsTheSampleChequeAtTheUnsavedValues)
{
    prompt.answer(No);
    inEditor(QStringLiteral("033"), [&](Tfrmlayout &editor) {
        // These values are typed but never saved, and the preview must use them: TOP1 12.5, LEFT3
        // 20, page width 200 and spacing 8.
        type(editor.edTOP[0], QStringLiteral("12,5"));
        type(editor.edLEFT[2], QStringLiteral("20"));
        type(editor.edPAGEW, QStringLiteral("200"));
        type(editor.edESPACAOEXTENSO, QStringLiteral("8"));
        click(editor.btnVisualizar);
        click(editor.btnCancela);
    });
    // The preview makes exactly one document at the typed width of 200 and the stored height of
    // 80.
    ASSERT_EQ(reports.documents().size(), 1);
    const ReportDocument &document = reports.last();
    EXPECT_DOUBLE_EQ(document.page.width, 200);
    EXPECT_DOUBLE_EQ(document.page.height, 80);
    ASSERT_EQ(document.pages.size(), 1);
    struct Label {
        QString name, text;
        double top, left, width;
    };
    // The word lines are filled with asterisks beyond their width, which clips them.
    const Label labels[] = {
        {"lblValor", "#100,00#", 12.5, 140, 0},
        {"lblExtenso1", "(cem reais)*", 12, 30, 142.875},
        {"lblExtenso2", "*", 20, 20, 157.427},
        {"lblNome", "KORVANE S/A", 22, 20, 0},
        {"lblCidade", "TARVELO", 31, 85, 0},
        {"lblDia", "28", 31, 110, 0},
        {"lblMes", "setembro", 31, 125, 0},
        {"lblAno", "2006", 31, 160, 0},
    };
    for (const Label &l : labels) {
        SCOPED_TRACE(l.name.toStdString());
        const RenderedItem *item = document.pages[0].find(l.name);
        ASSERT_NE(item, nullptr);
        if (l.width > 0) {
            EXPECT_TRUE(item->text.startsWith(l.text));
            // The label text ends with its first '*', so from that point on the rendered text must
            // be all asterisks. For "*" this covers the whole text.
            EXPECT_EQ(item->text.mid(l.text.size() - 1), QString(item->text.size() - l.text.size() + 1, u'*'));
            // The filler is at least as wide as the label, while the label's rect keeps its set
            // width, so the asterisks are clipped at the rect edge.
            EXPECT_GE(ReportFonts::textWidth(item->font, item->text), l.width);
            EXPECT_NEAR(item->rect.width(), l.width, 1e-6);
        } else {
            EXPECT_EQ(item->text, l.text);
        }
        EXPECT_NEAR(item->rect.top(), l.top, 1e-6);
        EXPECT_NEAR(item->rect.left(), l.left, 1e-6);
        EXPECT_EQ(item->font.family, QStringLiteral("Courier New"));
        EXPECT_EQ(item->font.pointSize, 12);
        EXPECT_FALSE(item->opaque);
    }

    // On the printed page the payee starts 20 mm from the left edge.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("amostra.pdf"));
    // The document is also written as a PDF and its words are read back, so the payee's 20 mm has
    // to survive the printed page and not only the item rect.
    ReportPainter::writePdf(document, pdf);
    const auto words = readPdfWords(pdf);
    const PdfWord *payee = findWord(words, QStringLiteral("KORVANE"));
    ASSERT_NE(payee, nullptr);
    EXPECT_NEAR(payee->box.left(), 20, 0.5);
    EXPECT_EQ(storedLayout(QStringLiteral("033")).value(1), QStringLiteral("3")) << "the preview saves nothing";
}

TEST_F(LayoutEditor, PaperTestPrintsTheSampleInsideTheChequeOutlineWithARuler)
{
    inEditor(QStringLiteral("033"), [&](Tfrmlayout &editor) { click(editor.btnTeste); });
    ASSERT_EQ(reports.documents().size(), 1);
    const ReportDocument &document = reports.last();
    // The paper test prints on a 297 × 210 page, A4 in landscape, and shifts every item by
    // calibrationOffset. The amount lands at o + 3 and o + 140, which are 033's stored TOP1 and
    // LEFT1.
    EXPECT_DOUBLE_EQ(document.page.width, 297);
    EXPECT_DOUBLE_EQ(document.page.height, 210);
    const double o = LayoutSample::calibrationOffset;
    const RenderedPage &page = document.pages[0];
    const RenderedItem *amount = page.find(QStringLiteral("lblValor"));
    ASSERT_NE(amount, nullptr);
    EXPECT_NEAR(amount->rect.top(), o + 3, 1e-6);
    EXPECT_NEAR(amount->rect.left(), o + 140, 1e-6);

    // The outline is the cheque's 180 x 80 mm page; numbered ticks every 10 mm.
    auto hasLine = [&](QRectF rect) {
        return std::any_of(page.items.begin(), page.items.end(), [&](const RenderedItem &i) {
            return i.kind == RenderedItem::Kind::Line && qAbs(i.rect.left() - rect.left()) < 1e-6
                && qAbs(i.rect.top() - rect.top()) < 1e-6 && qAbs(i.rect.width() - rect.width()) < 1e-6
                && qAbs(i.rect.height() - rect.height()) < 1e-6;
        });
    };
    // The four edges are checked first, then one 4 mm tick above the top edge at 100 mm and one
    // left of the side edge at 50 mm.
    EXPECT_TRUE(hasLine({o, o, 180, 0}));
    EXPECT_TRUE(hasLine({o, o + 80, 180, 0}));
    EXPECT_TRUE(hasLine({o, o, 0, 80}));
    EXPECT_TRUE(hasLine({o + 180, o, 0, 80}));
    EXPECT_TRUE(hasLine({o + 100, o - 4, 0, 4}));
    EXPECT_TRUE(hasLine({o - 4, o + 50, 4, 0}));
    QStringList numbers;
    // Text items with no name are the ruler numbers. The ruler must reach 180 and 80, the cheque's
    // width and height, and must not go on to 190.
    for (const RenderedItem &i : page.items)
        if (i.kind == RenderedItem::Kind::Text && i.name.isEmpty())
            numbers << i.text;
    EXPECT_TRUE(numbers.contains(QStringLiteral("180")));
    EXPECT_TRUE(numbers.contains(QStringLiteral("80")));
    EXPECT_FALSE(numbers.contains(QStringLiteral("190")));
}

} // namespace
} // namespace kivo::test
