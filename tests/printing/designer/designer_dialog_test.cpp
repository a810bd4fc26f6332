/*
 * Tests the designer dialog as a whole: its window state, saving, closing with and without unsaved
 * work, and the opener that other screens use. A saved design is checked by rendering both the
 * sample template and the saved one to PDF and comparing where words land. The whenOpen helper
 * queues a step on the event loop, so that it runs inside the modal loop that opener or edit
 * starts, and then rejects the dialog so that the call returns.
 */
#include "DesignerFixture.h"
#include "PdfText.h"

#include "report/Report.h"
#include "report/ReportPainter.h"
#include "report/ReportRenderer.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace kivo::test {
namespace {

using DesignerDialog = DesignerFixture;

// Renders the design with the fixture's sample data and a null QDateTime, writes the PDF to path,
// and reads back its words with their boxes.
QList<PdfWord> renderAndRead(const ReportTemplate &design, const QString &path)
{
    ReportPainter::writePdf(ReportRenderer(design, DesignerFixture::sampleData(), QDateTime()).render(), path);
    return readPdfWords(path);
}

TEST_F(DesignerDialog, IsTheMaximisedModalReportBuilder)
{
    EXPECT_EQ(dialog().windowTitle(), "ReportBuilder");
    EXPECT_TRUE(dialog().isModal());
    EXPECT_TRUE(dialog().windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(DesignerDialog, ASavedTemplatePrintsWithTheChange)
{
    model().select({ref("lblBanco"), ref("dbBanco")});
    // Each Shift+arrow press moves the selection by one unit. Five presses to the right and one
    // down must therefore appear as shifts of 5 and 1 in the PDF.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&canvas(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&canvas(), Qt::Key_Down, Qt::ShiftModifier);
    dialog().actSalvar->trigger();
    // After saving, changed() reports that the dialog has a saved design, while the model itself
    // is no longer marked modified.
    ASSERT_TRUE(dialog().changed());
    EXPECT_FALSE(model().isModified());

    const QList<PdfWord> before = renderAndRead(sampleDesign(), m_dir.filePath("before.pdf"));
    const QList<PdfWord> after = renderAndRead(dialog().savedDesign(), m_dir.filePath("after.pdf"));
    for (const char *word : {"Banco:", "001"}) {
        SCOPED_TRACE(word);
        const PdfWord *was = findWord(before, word);
        const PdfWord *now = findWord(after, word);
        ASSERT_TRUE(was && now);
        EXPECT_NEAR(now->box.left() - was->box.left(), 5, 0.1);
        EXPECT_NEAR(now->box.top() - was->box.top(), 1, 0.1);
    }
    // Label at page left 6 + 15 mm.
    EXPECT_NEAR(findWord(after, "Banco:")->box.left(), 21, 0.3);
}

TEST_F(DesignerDialog, ClosingWithUnsavedChangesAsks)
{
    struct Case {
        PromptButton answer;
        bool open;
        bool changed;
    };
    // Cancel keeps the dialog open with nothing saved, No closes it without saving, and Yes closes
    // it and saves. Each case runs SetUp again before showing the dialog.
    for (const Case &c : {Case{Cancel, true, false}, Case{No, false, false}, Case{Yes, false, true}}) {
        SetUp();
        dialog().show();
        model().select({ref("lblBanco")});
        model().moveSelection(1, 0);
        m_prompt.answer(c.answer);
        dialog().actFechar->trigger();
        ASSERT_EQ(m_prompt.shown().size(), 1);
        EXPECT_EQ(m_prompt.shown()[0].message.text, "O relatório foi alterado. Deseja salvar as alterações?");
        EXPECT_EQ(dialog().isVisible(), c.open);
        EXPECT_EQ(dialog().changed(), c.changed);
        m_prompt.clear();
    }
}

TEST_F(DesignerDialog, ClosingWithoutChangesAsksNothing)
{
    dialog().show();
    model().select({ref("lblBanco")});
    model().moveSelection(1, 0);
    dialog().actSalvar->trigger();
    // The save left no unsaved work, so reject closes without a question, and changed() still
    // reports the earlier save.
    dialog().reject();
    EXPECT_TRUE(m_prompt.shown().isEmpty());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(dialog().changed());
}

// Runs `step` on the designer once it is open and modal.
void whenOpen(const std::function<void(ReportDesignerDialog &)> &step)
{
    // A zero timeout runs the step on the next pass of the event loop, which is the loop of the
    // modal dialog, so activeModalWidget finds it. A failed ASSERT only leaves this lambda. The
    // reject at the end ends the modal loop.
    QTimer::singleShot(0, [step] {
        auto *open = qobject_cast<ReportDesignerDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        step(*open);
        open->reject();
    });
}

// lblBanco's top goes from 5 to 7.5 with the save. The next run adds 9 without saving and still
// gets 16.5 back with no prompt. The last run goes through edit, where the answer No drops the
// move of 2, leaves 16.5, and returns false.
TEST_F(DesignerDialog, TheOpenerEditsTheReportAndSaysWhetherItChanged)
{
    Report report(QStringLiteral("RelCopia"), sampleDesign());
    const auto opener = ReportDesignerDialog::opener(m_context, [&](const QString &) { return m_dir.path(); });

    whenOpen([](ReportDesignerDialog &d) {
        // Band 1, element 0 is lblBanco, the element whose top the test reads afterwards.
        d.model().select({{1, 0}});
        d.model().moveSelection(0, 2.5);
        d.actSalvar->trigger();
    });
    EXPECT_TRUE(opener(report, nullptr));
    EXPECT_DOUBLE_EQ(report.design().element("lblBanco")->top, 7.5);

    // Opened for the template manager, which asks once itself: work not saved is handed back
    // without a question of the designer's own.
    whenOpen([](ReportDesignerDialog &d) {
        d.model().select({{1, 0}});
        d.model().moveSelection(0, 9);
    });
    EXPECT_TRUE(opener(report, nullptr));
    EXPECT_TRUE(m_prompt.shown().isEmpty());
    EXPECT_DOUBLE_EQ(report.design().element("lblBanco")->top, 16.5);

    // Opened on its own, it asks; No drops the work.
    whenOpen([](ReportDesignerDialog &d) {
        d.model().select({{1, 0}});
        d.model().moveSelection(0, 2);
    });
    m_prompt.answer(No);
    EXPECT_FALSE(ReportDesignerDialog::edit(report, m_context, m_dir.path(), m_dir.path()));
    EXPECT_EQ(m_prompt.shown().size(), 1);
    EXPECT_DOUBLE_EQ(report.design().element("lblBanco")->top, 16.5);
}

} // namespace
} // namespace kivo::test
