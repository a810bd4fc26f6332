/*
 * Tests design edits made through the designer dialog: new elements and bands, copy and paste
 * through the system clipboard, and loading and saving template files. Each test drives the dialog
 * of the DesignerFixture and reads the resulting template back through model(). The undo stack
 * shows that each accepted change is one step that can be reverted, and an empty stack shows that
 * a refused change left nothing behind. Messages for the user are captured by m_prompt, so each
 * refusal is checked by its exact text.
 */
#include "DesignerFixture.h"

#include "report/designer/ElementClipboard.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

namespace kivo::test {
namespace {

using DesignChanges = DesignerFixture;

// Two triggers give Campo1 and then Campo2, so each new element takes the next free number; two
// undos remove both and also empty the selection.
TEST_F(DesignChanges, NewElementGoesToTheDetailBandWithAFreeNameAndUndoRemovesIt)
{
    dialog().findChild<QAction *>("actNovo_dataField")->trigger();
    const ReportElement *added = model().design().element("Campo1");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->type, ElementType::DataField);
    EXPECT_EQ(model().selection(), QList<ElementRef>{ref("Campo1")});
    // The new element lands in band index 1, the band the test name calls the detail band.
    EXPECT_EQ(model().selection().first().band, 1);
    dialog().findChild<QAction *>("actNovo_dataField")->trigger();
    EXPECT_NE(model().design().element("Campo2"), nullptr);
    model().undoStack().undo();
    model().undoStack().undo();
    EXPECT_EQ(model().design().element("Campo1"), nullptr);
    EXPECT_TRUE(model().selection().isEmpty());
}

// lblBanco stands at left 10, top 5 in the sample design, so its pasted copy at 12, 7 shows the
// paste offset of 2 in each direction; the text and field are carried over unchanged.
TEST_F(DesignChanges, CopiedElementsPasteOffsetWithNewNamesInOneStep)
{
    model().select({ref("lblBanco"), ref("dbBanco")});
    dialog().copy();
    dialog().paste();
    ASSERT_NE(model().design().element("lblBanco1"), nullptr);
    ASSERT_NE(model().design().element("dbBanco1"), nullptr);
    EXPECT_DOUBLE_EQ(element("lblBanco1").left, 12);
    EXPECT_DOUBLE_EQ(element("lblBanco1").top, 7);
    EXPECT_EQ(element("lblBanco1").text, "Banco:");
    EXPECT_EQ(element("dbBanco1").field, "BANCO");
    EXPECT_EQ(model().selection().size(), 2);
    // A second paste gives lblBanco2, because lblBanco1 is now taken.
    dialog().paste();
    EXPECT_NE(model().design().element("lblBanco2"), nullptr);
    // Each undo removes one whole paste of two elements, leaving band 1 with only its original
    // two.
    model().undoStack().undo();
    model().undoStack().undo();
    EXPECT_EQ(model().design().bands[1].elements.size(), 2u);
}

TEST_F(DesignChanges, DamagedOrUnknownClipboardElementsAreRefused)
{
    // Each case puts raw bytes on the clipboard under the element mime type. Malformed JSON and a
    // well-formed element of an unknown type each get their own refusal.
    const std::pair<QByteArray, QString> cases[] = {
        {"not json", "Os elementos copiados estão danificados e não podem ser colados."},
        {R"([{"type":"barcode","left":1,"top":1}])", "Tipo de elemento desconhecido no relatório: \"barcode\"."},
    };
    for (const auto &[bytes, message] : cases) {
        m_prompt.clear();
        // The clipboard takes ownership of the mime data once it is set, so it is not deleted
        // here.
        auto *mime = new QMimeData;
        mime->setData(ElementClipboard::mimeType, bytes);
        QGuiApplication::clipboard()->setMimeData(mime);
        dialog().paste();
        EXPECT_EQ(m_prompt.texts(), QStringList{message});
        // A count of zero means the refused paste pushed no undo step.
        EXPECT_EQ(model().undoStack().count(), 0);
    }
}

// The sample design already has a title band, so adding one is refused by name. The summary band
// is added as the third band and becomes the selected one.
TEST_F(DesignChanges, BandsAreAddedOnceEachAndDeletedWithTheirElements)
{
    dialog().addBand(BandType::Title);
    EXPECT_EQ(m_prompt.texts(), QStringList{"O relatório já tem a faixa \"Título\"."});
    dialog().addBand(BandType::Summary);
    ASSERT_EQ(model().design().bands.size(), 3u);
    EXPECT_EQ(model().selectedBand(), 2);

    model().selectBand(1);
    // Deleting band 1 also takes lblBanco with it, and one undo brings back the band and its
    // elements together.
    dialog().actExcluir->trigger();
    ASSERT_EQ(model().design().bands.size(), 2u);
    EXPECT_EQ(model().design().element("lblBanco"), nullptr);
    model().undoStack().undo();
    EXPECT_NE(model().design().element("lblBanco"), nullptr);
}

TEST_F(DesignChanges, AGroupBandNeedsItsField)
{
    // answerInput scripts the reply to the group field input box. A blank reply is refused with a
    // second prompt, and a cancelled reply (nullopt) adds no band at all.
    m_prompt.answerInput(QStringLiteral("  "));
    dialog().addBand(BandType::GroupFooter);
    ASSERT_EQ(m_prompt.shown().size(), 2); // the input box, then the refusal
    EXPECT_EQ(m_prompt.texts().last(), "Informe o campo do grupo.");
    m_prompt.answerInput(std::nullopt);
    dialog().addBand(BandType::GroupFooter);
    EXPECT_EQ(model().design().bands.size(), 2u);
}

// One damaged template case: a label for SCOPED_TRACE, the file content, and the reason expected
// after the common load error prefix.
struct BadFile {
    const char *what;
    QByteArray bytes;
    QString message;
};

TEST_F(DesignChanges, ADamagedTemplateFileIsRefusedAndTheDesignKept)
{
    const BadFile cases[] = {
        {"garbage", QByteArray("\x00\x01PK garbage", 12), "O conteúdo não é um modelo de relatório do KIVO."},
        {"other json", R"({"format":"other"})", "O conteúdo não é um modelo de relatório do KIVO."},
        {"unknown element",
         R"({"format":"kivo-report","version":1,"bands":[{"type":"detail","elements":[{"type":"chart"}]}]})",
         "Tipo de elemento desconhecido no relatório: \"chart\"."},
        {"rotation", R"({"format":"kivo-report","version":1,"bands":[{"type":"detail","elements":[{"type":"label","name":"x","rotation":45}]}]})",
         "O elemento \"x\" tem rotação 45; só 0 e 90 graus são aceitos."},
    };
    // The design as JSON before any open, compared after each failed load to show the design was
    // kept.
    const QByteArray before = model().design().toJson();
    for (const BadFile &c : cases) {
        SCOPED_TRACE(c.what);
        m_prompt.clear();
        const QString path = m_dir.filePath(QStringLiteral("RUIM.RTM"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        // chooseOpenFile stands in for the file dialog and returns the file just written.
        dialog().chooseOpenFile = [&](const QString &) { return path; };
        dialog().openFile();
        ASSERT_EQ(m_prompt.shown().size(), 1);
        EXPECT_EQ(m_prompt.shown()[0].message.caption, "Atenção");
        EXPECT_EQ(m_prompt.texts()[0], "O arquivo \"RUIM.RTM\" não pôde ser carregado: " + c.message);
        EXPECT_EQ(model().design().toJson(), before);
        EXPECT_EQ(model().undoStack().count(), 0);
    }
}

// lblBanco is moved from left 10 to 11, saved, and the move undone. Opening the saved file brings
// back 11, and a single undo returns to 10, so the load is one undo step.
TEST_F(DesignChanges, ATemplateSavedToAFileLoadsBackAsOneUndoableChange)
{
    const QString path = m_dir.filePath(QStringLiteral("COPIA.RTM"));
    model().select({ref("lblBanco")});
    model().moveSelection(1, 0);
    dialog().chooseSaveFile = [&](const QString &, const QString &proposed) {
        EXPECT_EQ(proposed, "Cópia.RTM");
        return path;
    };
    dialog().saveFile();
    model().undoStack().undo();
    dialog().chooseOpenFile = [&](const QString &) { return path; };
    dialog().openFile();
    EXPECT_TRUE(m_prompt.texts().isEmpty());
    EXPECT_DOUBLE_EQ(element("lblBanco").left, 11);
    model().undoStack().undo();
    EXPECT_DOUBLE_EQ(element("lblBanco").left, 10);
}

} // namespace
} // namespace kivo::test
