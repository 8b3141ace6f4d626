/*
 * Exercises the form canvas's zoom, scroll bars, window sizing, auto-scroll while dragging,
 * panning and keyboard scrolling through the CanvasTest fixture. Each test sets a zoom factor on
 * view, positions the scroll bars with scrollTo, then sends real mouse, wheel, key or
 * drag-and-drop events to view. It checks the scroll offset, zoom, frame geometry, object bounds,
 * selection, status text or undo text. Form positions are given in Palm pixels multiplied by the
 * zoom factor (times 8 at factor 8) and mapped to view coordinates by fixture helpers before being
 * sent.
 */
#include "support/canvasfixture.h"

#include <QApplication>
#include <QMimeData>
#include <QRegularExpression>

#include "designer/commandids.h"
#include "designer/view/objectdrag.h"

using namespace kib;

namespace {

// The Palm screen's bottom-right pixel, in view pixels.
const QPoint kScreenCorner(179, 179);

} // namespace

// The table covers no bars at 1 and 2, only the vertical bar at 3, and both at 8; the final repeat
// of 2 checks that the bars go away again when zooming back down.
TEST_F(CanvasTest, ScrollBarsShowExactlyWhenTheEnlargedFormIsLargerThanTheWindow)
{
    const struct {
        int factor;
        bool across;
        bool down;
    } cases[] = {{1, false, false}, {2, false, false}, {3, false, true}, {8, true, true}, {2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        view->SetZoom(c.factor);
        EXPECT_EQ(across().isVisible(), c.across);
        EXPECT_EQ(down().isVisible(), c.down);
        EXPECT_TRUE(frameInArea());
        // Scrolled to the far end, the form's last pixel is the last one in sight.
        scrollTo({across().maximum(), down().maximum()});
        const QSize form = view->sizeHint();
        // The viewport's rectangle is expressed in view coordinates, so it can be compared with
        // form pixels at the current scroll position.
        const QRect shown(inView({0, 0}), canvas->viewport()->size());
        // The form's last pixel is (width - 1, height - 1), so its containment means scrolling
        // reaches exactly the end of the form.
        EXPECT_TRUE(shown.contains(QPoint(form.width() - 1, form.height() - 1)));
    }
}

TEST_F(CanvasTest, TheWheelScrollsDownAndWithShiftSideways)
{
    view->SetZoom(8);
    scrollTo({0, 0});
    const QPoint middle = canvas->viewport()->rect().center();
    // A delta of -120 is one notch toward the user, which scrolls down, not up.
    wheel(middle, {0, -120});
    EXPECT_GT(offset().y(), 0);
    EXPECT_EQ(offset().x(), 0);
    const int downBy = offset().y();
    // With Shift the same notch goes to the horizontal bar and scrolls it by the same distance as
    // the vertical one.
    wheel(middle, {0, -120}, Qt::ShiftModifier);
    EXPECT_EQ(offset(), QPoint(downBy, downBy)) << "a notch sideways is as far as one down";
    wheel(middle, {0, 120}, Qt::ShiftModifier);
    // Reversing both notches must return to the origin; without Ctrl the zoom stays at 8.
    wheel(middle, {0, 120});
    EXPECT_EQ(offset(), QPoint(0, 0));
    EXPECT_EQ(view->Zoom(), 8);
}

// Each 120-unit notch changes the factor by one: 4 with +120 gives 5, and 8 with -240 gives 6. The
// scroll position must then be adjusted so the Palm pixel under the pointer stays the same.
TEST_F(CanvasTest, CtrlWheelZoomsAroundThePalmPixelUnderThePointer)
{
    const struct {
        int from;
        QPoint scrolled;
        QPoint pointer; // in the visible part
        int turn;
        int to;
    } cases[] = {
        {4, {0, 100}, {500, 300}, 120, 5},
        {8, {400, 800}, {300, 600}, -120, 7},
        {5, {150, 300}, {17, 9}, 240, 7},
        {8, {800, 1300}, {700, 500}, -240, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        view->SetZoom(c.from);
        scrollTo(c.scrolled);
        // An ASSERT, because a clamped scroll would make the pixel comparison below meaningless.
        ASSERT_EQ(offset(), c.scrolled);
        const QPoint palm = palmAt(c.pointer);
        wheel(c.pointer, {0, c.turn}, Qt::ControlModifier);
        EXPECT_EQ(view->Zoom(), c.to);
        EXPECT_EQ(palmAt(c.pointer), palm);
    }
}

// Four 30-unit deltas add up to 120, one whole notch, so the factor rises by exactly one; a fifth
// 30 is only a partial notch and changes nothing yet.
TEST_F(CanvasTest, AFineWheelZoomsOneFactorPerWholeNotch)
{
    view->SetZoom(4);
    for (int part = 0; part < 4; ++part)
        wheel({100, 100}, {0, 30}, Qt::ControlModifier);
    EXPECT_EQ(view->Zoom(), 5);
    wheel({100, 100}, {0, 30}, Qt::ControlModifier);
    EXPECT_EQ(view->Zoom(), 5);
}

TEST_F(CanvasTest, FitAfterActualSizeTakesTheLargestFactorForTheWindowAsItIs)
{
    view->SetZoom(8);
    // The frame size is kept so that the later fit is computed against the large window, not a
    // shrunk one.
    const QSize large = frame->size();
    view->OnCommand(cmd::ZoomActualSize);
    EXPECT_EQ(view->Zoom(), 1);
    EXPECT_EQ(frame->size(), large) << "a smaller form leaves the window as it is";
    view->OnCommand(cmd::ZoomFit);
    // Fit takes the factor from the canvas size as it is; since the window is still large, that
    // factor exceeds 1 and needs no scroll bars.
    EXPECT_EQ(view->Zoom(), CKibView::FittingZoom(canvas->size()));
    EXPECT_GT(view->Zoom(), 1);
    EXPECT_FALSE(across().isVisible());
    EXPECT_FALSE(down().isVisible());

    // A wide but short window limits the fit by its height, leaving only factor 1.
    frame->resize(1000, 300);
    view->OnCommand(cmd::ZoomFit);
    EXPECT_EQ(view->Zoom(), 1) << "fits by height";
}

TEST_F(CanvasTest, TheWindowGrowsWithTheFactorButNeverPastTheWorkArea)
{
    // The frame is moved away from the top left so that growing it runs into the work area's right
    // and bottom edges.
    frame->move(300, 200);
    view->SetZoom(1);
    QSize before = frame->size();
    for (int factor = 2; factor <= CKibView::kMaxZoom; ++factor) {
        SCOPED_TRACE(factor);
        view->SetZoom(factor);
        EXPECT_TRUE(frameInArea());
        EXPECT_GE(frame->width(), before.width());
        EXPECT_GE(frame->height(), before.height());
        before = frame->size();
    }
    // At the largest factor the frame is clamped so that its bottom-right lands on the last pixel
    // of the area's viewport.
    EXPECT_EQ(frame->geometry().bottomRight(), QPoint(area.viewport()->width() - 1, area.viewport()->height() - 1));
}

TEST_F(CanvasTest, AWindowRestoredAtANewFactorFitsItInsideTheWorkArea)
{
    // The factor changes while the window is maximized or minimized; restoring it must grow the
    // normal geometry for the larger form yet keep its position and stay inside the work area.
    for (const bool maximized : {true, false}) {
        view->SetZoom(1);
        frame->showNormal();
        frame->move(100, 50);
        frame->resize(300, 330);
        if (maximized)
            frame->showMaximized();
        else
            frame->showMinimized();
        view->SetZoom(8);
        frame->showNormal();
        EXPECT_TRUE(frameInArea());
        EXPECT_GT(frame->width(), 300) << "grown for the larger form";
        EXPECT_EQ(frame->pos(), QPoint(100, 50));
    }
}

TEST_F(CanvasTest, ADragNearAnEdgeScrollsAndTheObjectFollows)
{
    view->SetZoom(8);
    // The field lies out of sight at the bottom right: bring it into the window's top left.
    scrollTo(QPoint(kCornerLeft, kCornerTop) * 8 - QPoint(40, 40));
    // Two Palm pixels (16 view pixels at factor 8) inside the field's corner, so the press lands
    // on the field.
    const QPoint start = shownAt(QPoint(kCornerLeft + 2, kCornerTop + 2) * 8);
    QTest::mousePress(view, Qt::LeftButton, {}, inView(start));
    // Four pixels from the viewport's top edge, inside the zone that starts auto-scrolling.
    const QPoint nearTop = QPoint(start.x(), 4);
    const QPoint scrolledBefore = offset();
    QTest::mouseMove(view, inView({start.x(), 10}));
    QTest::mouseMove(view, inView(nearTop));
    // Auto-scroll runs on a timer, so the test waits up to two seconds for it to move more than 40
    // pixels up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return offset().y() < scrolledBefore.y() - 40; }, 2000));
    QTest::mouseRelease(view, Qt::LeftButton, {}, inView(nearTop));
    // The field followed the pointer up past where the window first showed.
    const Bounds moved = view->Objects().At(0)->bounds;
    // The pointer alone moved (start.y - nearTop.y) / 8 Palm pixels up; being more than 4 pixels
    // further shows that the scrolling carried the field.
    EXPECT_LT(moved.top, kCornerTop - (start.y() - nearTop.y()) / 8 - 4);
    // The pointer moved only vertically, so the left edge is unchanged.
    EXPECT_EQ(moved.left, kCornerLeft);
    EXPECT_EQ(doc.UndoStack().undoText(), "Move");
    const int scrolledTo = offset().y();
    // Waiting three timer periods shows that the auto-scroll timer stopped at release.
    QTest::qWait(3 * FormCanvas::kAutoScrollInterval);
    EXPECT_EQ(offset().y(), scrolledTo) << "no scrolling after the release";
}

TEST_F(CanvasTest, ABandDraggedToAnEdgeScrollsAndSelectsWhatItReached)
{
    view->SetZoom(8);
    scrollTo({800, 1000});
    // The band starts in empty space, so the press starts a selection band rather than a move.
    const QPoint start(300, 300); // empty space above and left of the field
    QTest::mousePress(view, Qt::LeftButton, {}, inView(start));
    // Two pixels inside the bottom-right corner, within the auto-scroll zone on both axes.
    const QPoint corner(canvas->viewport()->width() - 2, canvas->viewport()->height() - 2);
    QTest::mouseMove(view, inView(corner - QPoint(30, 30)));
    QTest::mouseMove(view, inView(corner));
    // The timer keeps scrolling until both bars reach their maximum; this is allowed up to five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return offset() == QPoint(across().maximum(), down().maximum()); }, 5000));
    QTest::mouseRelease(view, Qt::LeftButton, {}, inView(corner));
    // The band grows with the scrolling, so it reaches the field that was out of sight when the
    // press happened.
    EXPECT_TRUE(view->Selected().Contains(0)) << "the band reached the field at the bottom right";
}

TEST_F(CanvasTest, ANewObjectDraggedFromTheToolbarToAnEdgeScrollsAndLandsWhereLetGo)
{
    view->SetZoom(8);
    scrollTo({0, 0});
    QMimeData data;
    // The payload is the add command's id written as decimal text under the add-object MIME type.
    data.setData(QString::fromLatin1(kib::kAddObjectMimeType), QByteArray::number(cmd::AddLabel));
    const QPoint corner(canvas->viewport()->width() - 4, canvas->viewport()->height() - 4);
    QDragEnterEvent enter(inView(corner), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(view, &enter);
    QDragMoveEvent move(inView(corner), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(view, &move);
    // A single drag-move at the corner is enough to start the timer, which must scroll more than
    // 200 pixels each way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return offset().x() > 200 && offset().y() > 200; }, 2000));
    QDropEvent drop(inView(corner), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(view, &drop);
    const QPoint dropped = offset();
    QTest::qWait(3 * FormCanvas::kAutoScrollInterval);
    EXPECT_EQ(offset(), dropped) << "no scrolling after the drop";
    // The fixture's field holds slot 0, so the dropped label takes slot 1.
    ASSERT_NE(view->Objects().At(1), nullptr);
    const Bounds label = view->Objects().At(1)->bounds;
    // Dividing the viewport size by 8 gives the Palm pixels visible at scroll (0, 0); landing
    // beyond them shows the drop used the scrolled position.
    EXPECT_GT(label.left, canvas->viewport()->width() / 8) << "beyond what the window first showed";
    EXPECT_GT(label.top, canvas->viewport()->height() / 8);
}

TEST_F(CanvasTest, TheMiddleButtonAndSpaceDragPanWithoutTouchingTheForm)
{
    const struct {
        Qt::MouseButton button;
        bool space;
    } cases[] = {{Qt::MiddleButton, false}, {Qt::LeftButton, true}};
    view->SetZoom(8);
    view->setFocus();
    // The undo count is recorded so that any edit during panning would show.
    const int steps = doc.UndoStack().count();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.space)
            QTest::keyPress(view, Qt::Key_Space);
        // Pressed on the field, which a plain drag would move.
        scrollTo(QPoint(kCornerLeft, kCornerTop) * 8 - QPoint(200, 200));
        const QPoint grab(200 + 16, 200 + 16);
        const QPoint scrolled = offset();
        QTest::mousePress(view, c.button, {}, inView(grab));
        QTest::mouseMove(view, inView(grab + QPoint(50, 30)));
        QTest::mouseMove(view, inView(grab + QPoint(100, 60)));
        QTest::mouseRelease(view, c.button, {}, inView(grab + QPoint(100, 60)));
        if (c.space)
            QTest::keyRelease(view, Qt::Key_Space);
        // The content follows the pointer, so dragging by (100, 60) reduces the offset by exactly
        // that much.
        EXPECT_EQ(offset(), scrolled - QPoint(100, 60));
        EXPECT_EQ(view->Objects().At(0)->bounds, (Bounds{kCornerLeft, kCornerTop, 180, 180}));
        EXPECT_FALSE(view->Selected().Contains(0));
        EXPECT_EQ(doc.UndoStack().count(), steps);
    }
    // Space let go, the left button selects again.
    const QPoint onField = shownAt(QPoint(kCornerLeft + 2, kCornerTop + 2) * 8);
    QTest::mouseClick(view, Qt::LeftButton, {}, inView(onField));
    EXPECT_TRUE(view->Selected().Contains(0));
}

TEST_F(CanvasTest, TheKeyboardKeepsTheSelectionInSight)
{
    view->SetZoom(8);
    scrollTo({0, 0});
    view->setFocus();
    // Tab selects the first object, slot 0, and scrolls it into view from (0, 0).
    QTest::keyClick(view, Qt::Key_Tab);
    ASSERT_TRUE(view->Selected().Contains(0));
    const QRect shown(inView({0, 0}), canvas->viewport()->size());
    // The field in view pixels: its Palm corner and its 20 by 15 size, each times 8.
    const QRect field(QPoint(kCornerLeft, kCornerTop) * 8, QSize(20, 15) * 8);
    EXPECT_TRUE(shown.contains(field));

    // Moved off the screen's corner to the right by the keys, it stays in sight.
    for (int step = 0; step < 40; ++step)
        QTest::keyClick(view, Qt::Key_Right);
    // Each Right press moves the object by one Palm pixel, so 40 presses add 40 to its left edge.
    EXPECT_EQ(view->Objects().At(0)->bounds.left, kCornerLeft + 40);
    const QRect after(inView({0, 0}), canvas->viewport()->size());
    EXPECT_TRUE(after.contains(view->Objects().At(0)->bounds.ToQRect().topRight() * 8));

    // Page Down and Page Up scroll by the window's height.
    scrollTo({0, 0});
    QTest::keyClick(view, Qt::Key_PageDown);
    // Page Down scrolls by exactly the vertical bar's page step, and Page Up goes back to 0.
    EXPECT_EQ(offset().y(), down().pageStep());
    QTest::keyClick(view, Qt::Key_PageUp);
    EXPECT_EQ(offset().y(), 0);
}

TEST_F(CanvasTest, TheWheelTurnedDuringADragCarriesTheObjectAlong)
{
    view->SetZoom(8);
    scrollTo(QPoint(kCornerLeft, kCornerTop) * 8 - QPoint(200, 200));
    const QPoint start = shownAt(QPoint(kCornerLeft + 2, kCornerTop + 2) * 8);
    QSignalSpy status(view, &CKibView::statusMessage);
    // The status line carries "y: N" for the dragged object, and the lambda reads it from the last
    // message.
    const auto shownTop = [&] {
        return QRegularExpression("y: (\\d+)").match(status.last().at(0).toString()).captured(1).toInt();
    };
    QTest::mousePress(view, Qt::LeftButton, {}, inView(start));
    QTest::mouseMove(view, inView(start + QPoint(0, 16)));
    ASSERT_FALSE(status.isEmpty());
    const int draggedTo = shownTop();
    // The reported y is 20 less than the object's top, as the release check below shows; moving 16
    // view pixels is 2 Palm pixels, giving kCornerTop - 20 + 2.
    EXPECT_EQ(draggedTo, kCornerTop - 20 + 2);
    // The pointer stays still while the form scrolls under it, so the object has to move with the
    // form.
    wheel(start + QPoint(0, 16), {0, -120}); // one notch down
    EXPECT_GT(shownTop(), draggedTo + 4) << "the object moved with the form, the pointer standing still";
    QTest::mouseRelease(view, Qt::LeftButton, {}, inView(start + QPoint(0, 16)));
    // The drop stores the last reported position plus that same 20.
    EXPECT_EQ(view->Objects().At(0)->bounds.top, shownTop() + 20);
}

TEST_F(CanvasTest, ScrolledAtEightTimesAClickSelectsByPalmPixels)
{
    view->SetZoom(8);
    scrollTo({across().maximum(), down().maximum()});
    // Four view pixels at factor 8 is half a Palm pixel, so this point is inside Palm pixel (179,
    // 179).
    const QPoint corner = shownAt(kScreenCorner * 8 + QPoint(4, 4));
    // At full scroll the screen's corner has to be in sight, or the click would miss.
    ASSERT_TRUE(canvas->viewport()->rect().contains(corner));
    QSignalSpy status(view, &CKibView::statusMessage);
    QTest::mouseClick(view, Qt::LeftButton, {}, inView(corner));
    EXPECT_TRUE(view->Selected().Contains(0));
    ASSERT_FALSE(status.isEmpty());
    // The status text shows Palm coordinates, not view pixels, which proves the click was mapped
    // back through the zoom and the scroll.
    EXPECT_TRUE(status.last().at(0).toString().startsWith("x: 140 y: 145  |  w: 20  h: 15"))
        << status.last().at(0).toString().toStdString();
}
