/*
 * Tests how the form view turns drags, clicks, keys, zoom commands, the wheel and drops into new
 * object bounds, selection and zoom factor. The fixture places a field and a label. Each test
 * drives the view through the ViewTest helpers (place, select, drag, click, key), then reads back
 * bounds, selection, the status line or the undo stack. Points given to those helpers are widget
 * points, which equal view pixels only at factor 1, so zoomed tests convert them through screen().
 */
#include "support/viewfixture.h"

#include <QAbstractButton>
#include <QMimeData>

#include "designer/commandids.h"
#include "designer/objects/properties/objectpropertiesdialog.h"
#include "designer/objects/properties/sharedcontrol.h"
#include "designer/view/objectdrag.h"
#include "designer/view/resizehandles.h"
#include "support/modaldialog.h"

using namespace kib;

namespace {

// A field at Palm (20, 30), 40 by 20, and a label below it.
class ManipulationTest : public ViewTest {
protected:
    // Bounds are left, top, right, bottom in view pixels, 20 above the Palm coordinates on each
    // axis. So {40, 50, 80, 70} is the field at Palm (20, 30) that the status line reports later.
    ManipulationTest()
    {
        place({40, 50, 80, 70});
        place(ObjectKind::Label, {40, 90, 70, 102});
    }

    void zoomTo(int factor)
    {
        // The widget then takes the size hint, which grows with the factor (240 by 270 at factor
        // 1, 720 by 810 at factor 3). That puts the whole enlarged surface inside the widget for
        // clicks and grabs.
        view->SetZoom(factor);
        view->resize(view->sizeHint());
    }
    // The widget point over a view pixel at the current factor: the middle of its square.
    QPoint screen(QPoint viewPoint) const { return viewPoint * view->Zoom() + QPoint(1, 1) * (view->Zoom() / 2); }
};

} // namespace

TEST_F(ManipulationTest, EachOfTheEightHandlesDragsItsOwnEdges)
{
    const Bounds start{40, 50, 80, 70};
    const struct {
        QPoint grab; // at factor 1, inside the handle
        Bounds expected;
    } handles[] = {
        {{78, 68}, {40, 50, 86, 73}}, // bottom-right
        {{41, 51}, {46, 53, 80, 70}}, // top-left
        {{60, 51}, {40, 53, 80, 70}}, // top
        {{78, 51}, {40, 53, 86, 70}}, // top-right
        {{78, 60}, {40, 50, 86, 70}}, // right
        {{60, 68}, {40, 50, 80, 73}}, // bottom
        {{41, 68}, {46, 50, 80, 73}}, // bottom-left
        {{41, 60}, {46, 50, 80, 70}}, // left
    };
    for (const auto& handle : handles) {
        SCOPED_TRACE(testing::Message() << handle.grab.x() << "," << handle.grab.y());
        // Bounds and selection are reset on each pass, so every handle starts from the same 40 by
        // 20 rectangle.
        at(0).bounds = start;
        select({0});
        // Only the edges the grabbed handle owns take the (6, 3) offset. For top-left, left
        // becomes 40 + 6 = 46 and top 50 + 3 = 53, while right and bottom stay 80 and 70.
        drag(handle.grab, handle.grab + QPoint(6, 3));
        EXPECT_EQ(at(0).bounds, handle.expected);
    }
}

TEST_F(ManipulationTest, ASideTooShortForThreeHandlesHasNoMiddleOne)
{
    select({1}); // the label, 30 by 12: no room for handles in the middle of its left and right sides
    drag({41, 96}, {44, 98});
    EXPECT_EQ(at(1).bounds, (Bounds{43, 92, 73, 104})); // moved
    // After the move the top side runs from 43 to 73, so x 57 is inside its middle handle, and
    // only the top edge goes from 92 up to 90.
    drag({57, 92}, {57, 90}); // the top side is long enough for its middle handle
    EXPECT_EQ(at(1).bounds, (Bounds{43, 90, 73, 104}));
}

TEST_F(ManipulationTest, AHandleDraggedPastTheOppositeEdgeLeavesTwoPixels)
{
    select({0});
    drag({41, 51}, {100, 100}); // top-left beyond the bottom-right corner
    // The left edge stops at right - 2 = 78 and the top at bottom - 2 = 68, however far past the
    // corner the handle goes.
    EXPECT_EQ(at(0).bounds, (Bounds{78, 68, 80, 70}));
    drag({79, 69}, {10, 10}); // and the bottom-right handle back past the other corner
    // The other way round, right stops at left + 2 = 80 and bottom at top + 2 = 70, so the 2 by 2
    // rectangle is unchanged.
    EXPECT_EQ(at(0).bounds, (Bounds{78, 68, 80, 70}));
}

TEST_F(ManipulationTest, OnlyTheCornerHandleOfAnUnselectedObjectResizesAndNotAGraffitiIndicator)
{
    drag({41, 51}, {46, 56}); // an unselected object's corner area moves it
    EXPECT_EQ(at(0).bounds, (Bounds{45, 55, 85, 75}));
    const int graffiti = place(ObjectKind::GraffitiIndicator, {120, 120, 128, 129});
    select({graffiti});
    // The indicator is 8 by 9, and (121, 121) is in its top-left handle, yet the drag of (9, 9)
    // shifts all four edges.
    drag({121, 121}, {130, 130});
    EXPECT_EQ(at(graffiti).bounds, (Bounds{129, 129, 137, 138})); // moved, not resized
}

TEST_F(ManipulationTest, MouseBandHandlesAndKeysWorkInPalmPixelsAtEveryFactor)
{
    for (int factor : {1, 2, 4, 8}) {
        SCOPED_TRACE(factor);
        zoomTo(factor);
        // Bounds are reset for each factor, so the same view-pixel expectations hold on every
        // pass.
        at(0).bounds = {40, 50, 80, 70};
        at(1).bounds = {40, 90, 70, 102};
        click(screen({150, 150}));
        EXPECT_FALSE(selected(0));

        click(screen({45, 55}));
        EXPECT_TRUE(selected(0));
        EXPECT_EQ(lastStatus(), "x: 20 y: 30  |  w: 40  h: 20  | Field ID: ----  ");
        // A drag of (7, 3) view pixels is 7 × factor by 3 × factor widget pixels. The field moves
        // by (7, 3) whatever the factor, and the status line follows in Palm units.
        drag(screen({45, 55}), screen({52, 58}));
        EXPECT_EQ(at(0).bounds, (Bounds{47, 53, 87, 73}));
        EXPECT_EQ(lastStatus(), "x: 27 y: 33  |  w: 40  h: 20  | Field ID: ----  ");

        drag(screen({86, 72}), screen({90, 80})); // the bottom-right handle
        EXPECT_EQ(at(0).bounds, (Bounds{47, 53, 91, 81}));

        // An arrow key moves by one view pixel at every factor, not by one widget pixel.
        key(Qt::Key_Left);
        EXPECT_EQ(at(0).bounds, (Bounds{46, 53, 90, 81}));

        drag(screen({30, 85}), screen({45, 95})); // a band over the label's corner
        EXPECT_TRUE(selected(1));
        EXPECT_FALSE(selected(0));
    }
}

TEST_F(ManipulationTest, ZoomCommandsKeysAndTheWheelStepThroughWholeFactors)
{
    EXPECT_EQ(view->Zoom(), 1);
    view->OnCommand(cmd::ZoomIn);
    view->OnCommand(cmd::ZoomIn);
    // Each ZoomIn adds one to the factor, so two from 1 give 3, and the size hint is three times
    // the 240 by 270 surface.
    EXPECT_EQ(view->Zoom(), 3);
    EXPECT_EQ(view->sizeHint(), QSize(720, 810));
    view->OnCommand(cmd::ZoomOut);
    EXPECT_EQ(view->Zoom(), 2);
    view->OnCommand(cmd::ZoomActualSize);
    EXPECT_EQ(view->Zoom(), 1);

    QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, {0, 120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    // Ten Ctrl+wheel notches of 120 bring the factor to kMaxZoom and no further.
    for (int turn = 0; turn < 10; ++turn)
        QApplication::sendEvent(view.get(), &wheel);
    EXPECT_EQ(view->Zoom(), CKibView::kMaxZoom);
    framework::CommandState state;
    // At the largest factor ZoomIn reports itself disabled, and sending it anyway leaves the
    // factor alone.
    ASSERT_TRUE(view->OnUpdateCommand(cmd::ZoomIn, state));
    EXPECT_FALSE(state.enabled);
    view->OnCommand(cmd::ZoomIn);
    EXPECT_EQ(view->Zoom(), CKibView::kMaxZoom);

    view->resize(500, 900);
    // For a 500 by 900 widget, 500 / 240 gives 2 and 900 / 270 gives 3, and the smaller, 2, is
    // taken.
    view->OnCommand(cmd::ZoomFit);
    EXPECT_EQ(view->Zoom(), 2);
}

TEST_F(ManipulationTest, TheFittingFactorIsTheLargestWholeOneThatShowsTheSurface)
{
    const struct {
        QSize area;
        int factor;
    } cases[] = {
        {{100, 100}, 1}, {{240, 270}, 1}, {{480, 539}, 1}, {{480, 540}, 2}, {{1000, 1100}, 4}, {{5000, 5000}, 8},
    };
    // The factor is the smaller of width / 240 and height / 270 in whole numbers, kept between 1
    // and 8. For 480 by 539 that is 2 and 1, so 1. At 480 by 540 it reaches 2. 5000 by 5000 would
    // allow 18 but stops at 8.
    for (const auto& c : cases)
        EXPECT_EQ(CKibView::FittingZoom(c.area), c.factor) << c.area.width() << "x" << c.area.height();
}

TEST_F(ManipulationTest, EnlargedPixelsStayCrisp)
{
    zoomTo(4);
    const QImage shot = view->grab().toImage();
    // The grid dot at (25, 40) becomes a black 4 by 4 square with screen colour around it.
    for (int dx = 0; dx < 4; ++dx)
        for (int dy = 0; dy < 4; ++dy)
            EXPECT_EQ(shot.pixel(100 + dx, 160 + dy) & 0xFFFFFF, 0u);
    // Masking with 0xFFFFFF compares colour without alpha. x 104 is one pixel past the square on
    // the right, and x 99 one before it on the left.
    EXPECT_EQ(shot.pixel(104, 160) & 0xFFFFFF, ScreenGreen.rgb() & 0xFFFFFF);
    EXPECT_EQ(shot.pixel(99, 163) & 0xFFFFFF, ScreenGreen.rgb() & 0xFFFFFF);
}

TEST_F(ManipulationTest, SnapToGridPutsMovedAndResizedEdgesOnTheDots)
{
    DesignerSettings::Instance().Set({.snapToGrid = true});
    at(0).bounds = {41, 52, 81, 72};
    select({0, 1});
    drag({50, 60}, {56, 61}); // the first selected corner goes to (45, 55); the label keeps its distance
    // The field's top-left would land at (47, 53), and snapping takes it to (45, 55). The label
    // gets the same offset of (4, 3), so {40, 90} becomes {44, 93}.
    EXPECT_EQ(at(0).bounds, (Bounds{45, 55, 85, 75}));
    EXPECT_EQ(at(1).bounds, (Bounds{44, 93, 74, 105}));
    select({0});
    click({150, 150});
    select({0});
    drag({83, 73}, {91, 74}); // bottom-right handle: right 93 -> 95, bottom 76 -> 75
    EXPECT_EQ(at(0).bounds, (Bounds{45, 55, 95, 75}));

    // Set({}) turns snapping off, so the next drag of (1, 1) lands exactly on right 96 and bottom
    // 76.
    DesignerSettings::Instance().Set({});
    drag({93, 73}, {94, 74});
    EXPECT_EQ(at(0).bounds, (Bounds{45, 55, 96, 76}));
}

TEST_F(ManipulationTest, SelectAllTabAndShiftTabChooseObjects)
{
    place({100, 50, 120, 60});
    view->OnCommand(cmd::EditSelectAll);
    EXPECT_TRUE(selected(0) && selected(1) && selected(2));

    // The click on empty space clears the selection, so the first Tab picks slot 0. Tab wraps from
    // the last slot back to 0, and Backtab wraps from 0 to the last.
    click({150, 150});
    const struct {
        Qt::Key key;
        int expected;
    } walk[] = {{Qt::Key_Tab, 0}, {Qt::Key_Tab, 1}, {Qt::Key_Tab, 2}, {Qt::Key_Tab, 0}, {Qt::Key_Backtab, 2}, {Qt::Key_Backtab, 1}};
    for (const auto& step : walk) {
        key(step.key);
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(selected(slot), slot == step.expected) << "slot " << slot << " after going to " << step.expected;
    }
}

TEST_F(ManipulationTest, EnterOpensThePropertiesOfTheSelectedObject)
{
    key(Qt::Key_Return); // nothing selected: no dialog
    select({1});
    // The handler runs when the properties dialog opens modally. It types a name into the label's
    // text and presses OK, and the change then reaches the label as one step named Properties.
    WhenModalDialogRuns([](QWidget* modal) {
        auto* properties = qobject_cast<ObjectPropertiesDialog*>(modal);
        ASSERT_NE(properties, nullptr);
        properties->SetText(SharedControl::Text, "Name");
        qobject_cast<QAbstractButton*>(properties->Control(SharedControl::Ok))->click();
    });
    key(Qt::Key_Enter);
    EXPECT_EQ(at(1).text, "Name");
    EXPECT_EQ(doc.UndoStack().undoText(), QStringLiteral("Properties"));
}

TEST_F(ManipulationTest, ADroppedToolbarButtonAddsItsKindWhereItIsReleased)
{
    zoomTo(2);
    // A drop arrives as a drag-enter followed by the drop. It carries the command number as
    // decimal text under kAddObjectMimeType.
    auto drop = [this](const QByteArray& command, QPoint at) {
        QMimeData data;
        data.setData(QString::fromLatin1(kAddObjectMimeType), command);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &drop);
    };
    drop(QByteArray::number(cmd::AddPushButton), {200, 120});
    ASSERT_NE(objects().At(2), nullptr);
    EXPECT_EQ(at(2).GetKind(), ObjectKind::PushButton);
    // At factor 2 the widget point (200, 120) is view pixel (100, 60). That becomes the new
    // button's top-left corner, and the button is 70 by 15.
    EXPECT_EQ(at(2).bounds, (Bounds{100, 60, 170, 75}));
    EXPECT_EQ(doc.UndoStack().undoText(), QStringLiteral("Add Push Button"));
    drop(QByteArray::number(cmd::AddPushButton), {200, 120}); // on the same corner: nudged
    EXPECT_EQ(at(3).bounds, (Bounds{105, 65, 175, 80}));
    drop(QByteArray::number(cmd::Delete), {10, 10}); // not an add command
    EXPECT_EQ(objects().At(4), nullptr);
}
