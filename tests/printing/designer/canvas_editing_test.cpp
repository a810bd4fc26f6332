/*
 * Drives the report designer canvas with real key and mouse events. It checks element geometry in
 * millimetres and the undo stack. SetUp shows the dialog and waits until it is exposed, because
 * mouse positions must map to a laid-out canvas. drag() presses, moves once and releases at
 * millimetre points, which pixel() converts. Each test begins on the sample design, where the
 * label sits at page (16, 23): margin 6 plus left 10, and margin 6 plus title 12 plus top 5.
 */
#include "DesignerFixture.h"

#include <QTest>

namespace kivo::test {
namespace {

class CanvasEditing : public DesignerFixture {
protected:
    void SetUp() override
    {
        DesignerFixture::SetUp();
        dialog().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
    }

    void drag(QPointF fromMm, QPointF toMm, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(&canvas(), Qt::LeftButton, modifiers, pixel(fromMm));
        QTest::mouseMove(&canvas(), pixel(toMm));
        QTest::mouseRelease(&canvas(), Qt::LeftButton, modifiers, pixel(toMm));
    }
};

// The label "Banco:" stands at page millimetres (16, 23) to (36, 28): margin 6, title band 12.
constexpr QPointF labelCentre(26, 25.5);

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    double left, top, width, height;
};

TEST_F(CanvasEditing, ArrowKeysMoveAndResizeInTenthsOrWholeMillimetresAndUndoRestores)
{
    // A plain arrow moves 0.1 mm and Shift moves 1 mm. Control resizes the width or height
    // instead, by 0.1 mm, or by 1 mm with Shift.
    const KeyCase cases[] = {
        {Qt::Key_Right, Qt::NoModifier, 10.1, 5, 20, 5},
        {Qt::Key_Left, Qt::NoModifier, 9.9, 5, 20, 5},
        {Qt::Key_Down, Qt::NoModifier, 10, 5.1, 20, 5},
        {Qt::Key_Up, Qt::ShiftModifier, 10, 4, 20, 5},
        {Qt::Key_Right, Qt::ShiftModifier, 11, 5, 20, 5},
        {Qt::Key_Right, Qt::ControlModifier, 10, 5, 20.1, 5},
        {Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, 10, 5, 20, 4},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(QTest::toString(c.key));
        // Selected again in every case, because each case ends with an undo.
        model().select({ref("lblBanco")});
        QTest::keyClick(&canvas(), c.key, c.modifiers);
        const ReportElement &e = element("lblBanco");
        EXPECT_DOUBLE_EQ(e.left, c.left);
        EXPECT_DOUBLE_EQ(e.top, c.top);
        EXPECT_DOUBLE_EQ(e.width, c.width);
        EXPECT_DOUBLE_EQ(e.height, c.height);
        model().undoStack().undo();
        EXPECT_DOUBLE_EQ(element("lblBanco").left, 10);
        EXPECT_DOUBLE_EQ(element("lblBanco").top, 5);
        EXPECT_DOUBLE_EQ(element("lblBanco").width, 20);
        EXPECT_DOUBLE_EQ(element("lblBanco").height, 5);
    }
}

TEST_F(CanvasEditing, TenSmallStepsAddUpToExactlyOneMillimetreEachUndoneSeparately)
{
    model().select({ref("lblBanco")});
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&canvas(), Qt::Key_Right);
    // DOUBLE_EQ allows only a few units in the last place, so ten 0.1 mm steps must land on 11
    // without accumulated rounding.
    EXPECT_DOUBLE_EQ(element("lblBanco").left, 11.0);
    // Each key press is its own undo entry, so one undo goes back only to 10.9.
    EXPECT_EQ(model().undoStack().count(), 10);
    model().undoStack().undo();
    EXPECT_DOUBLE_EQ(element("lblBanco").left, 10.9);
}

TEST_F(CanvasEditing, DragSnapsToTheGridAndIsOneUndoStep)
{
    // 10 + 7.3 = 17.3 becomes 17, and 5 + 2.6 = 7.6 becomes 8: each edge snaps to the nearest
    // whole millimetre.
    drag(labelCentre, labelCentre + QPointF(7.3, 2.6));
    EXPECT_EQ(model().selection(), QList<ElementRef>{ref("lblBanco")});
    EXPECT_DOUBLE_EQ(element("lblBanco").left, 17);
    EXPECT_DOUBLE_EQ(element("lblBanco").top, 8);
    EXPECT_DOUBLE_EQ(element("lblBanco").width, 20); // moved, not resized
    EXPECT_EQ(model().undoStack().count(), 1);
    model().undoStack().undo();
    EXPECT_DOUBLE_EQ(element("lblBanco").left, 10);
    EXPECT_DOUBLE_EQ(element("lblBanco").top, 5);
}

TEST_F(CanvasEditing, DragWithoutTheGridFollowsTheMouse)
{
    // Turns the grid off, so the drag is no longer snapped.
    dialog().actGrade->trigger();
    ASSERT_FALSE(canvas().snapToGrid());
    drag(labelCentre, labelCentre + QPointF(7.3, 2.6));
    // The mouse moves in whole pixels: the element moves as far as the pixels went.
    const QPointF moved = canvas().toMm(pixel(labelCentre + QPointF(7.3, 2.6))) - canvas().toMm(pixel(labelCentre));
    EXPECT_NEAR(element("lblBanco").left, 10 + moved.x(), 0.001);
    EXPECT_NEAR(element("lblBanco").top, 5 + moved.y(), 0.001);
    EXPECT_NE(element("lblBanco").left, 17);
}

TEST_F(CanvasEditing, ShiftClickAndRubberBandSelectSeveralThatMoveTogether)
{
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, pixel(labelCentre));
    // (50, 25.5) lies inside the data field, which spans page x 46 to 66. A second Shift-click
    // removes it from the selection again.
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::ShiftModifier, pixel({50, 25.5}));
    EXPECT_EQ(model().selection().size(), 2);
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::ShiftModifier, pixel({50, 25.5}));
    EXPECT_EQ(model().selection(), QList<ElementRef>{ref("lblBanco")});

    // A band from an empty spot of the detail band around both elements.
    drag({14, 21}, {70, 30});
    EXPECT_EQ(model().selection().size(), 2);
    // Dragging one selected element moves both by 3 mm: 10 becomes 13 and 40 becomes 43.
    drag(labelCentre, labelCentre + QPointF(3, 0));
    EXPECT_DOUBLE_EQ(element("lblBanco").left, 13);
    EXPECT_DOUBLE_EQ(element("dbBanco").left, 43);
}

TEST_F(CanvasEditing, ClickOnAnEmptyBandSelectsTheBandAndOutsideThePage)
{
    // y 50 lies in the empty part of the detail band (18 to 58), which is band 1 after the title;
    // y 250 is below both bands.
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, pixel({100, 50}));
    EXPECT_TRUE(model().selection().isEmpty());
    EXPECT_EQ(model().selectedBand(), 1);
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, pixel({100, 250}));
    EXPECT_EQ(model().selectedBand(), -1);
}

TEST_F(CanvasEditing, CornerHandleResizesOnTheGrid)
{
    model().select({ref("lblBanco")});
    // The bottom-right corner moves to 41.2, 30.1 and snaps to 41, 30. That gives a width of 41 −
    // 16 = 25 and a height of 30 − 23 = 7.
    drag({36, 28}, {41.2, 30.1});
    EXPECT_DOUBLE_EQ(element("lblBanco").left, 10);
    EXPECT_DOUBLE_EQ(element("lblBanco").width, 25);
    EXPECT_DOUBLE_EQ(element("lblBanco").height, 7);
    // The top-left handle moves the left and top edges and keeps the other two.
    drag({16, 23}, {14, 22});
    // From page (14, 22): left 14 − 6 = 8 and top 22 − 18 = 4. The right edge (41) and the bottom
    // (30) stay, so the width is 27 and the height 8.
    EXPECT_DOUBLE_EQ(element("lblBanco").left, 8);
    EXPECT_DOUBLE_EQ(element("lblBanco").top, 4);
    EXPECT_DOUBLE_EQ(element("lblBanco").width, 27);
    EXPECT_DOUBLE_EQ(element("lblBanco").height, 8);
}

TEST_F(CanvasEditing, DeleteKeyRemovesTheSelectionAndUndoBringsItBack)
{
    model().select({ref("lblBanco")});
    QTest::keyClick(&canvas(), Qt::Key_Delete);
    EXPECT_EQ(model().design().element("lblBanco"), nullptr);
    // Deleting also empties the selection, so it holds no reference to a removed element.
    EXPECT_TRUE(model().selection().isEmpty());
    model().undoStack().undo();
    ASSERT_NE(model().design().element("lblBanco"), nullptr);
}

} // namespace
} // namespace kivo::test
