/*
 * Tests selecting, moving and resizing with the mouse and the arrow keys in the form view, using
 * three stacked fields. It also covers locked controls, the status line, the popup-menu request
 * and a double-click that opens the properties dialog. Each test checks selection, bounds, the
 * status text and whether the document counts as modified.
 */
#include "support/viewfixture.h"

#include <QDialog>

#include "designer/commandids.h"
#include "support/modaldialog.h"

using namespace kib;

namespace {

// Three fields one below the other: slot 0 at Palm (10, 20), slot 1 at (10, 40), slot 2 at (10, 60).
class MouseTest : public ViewTest {
protected:
    MouseTest()
    {
        // Each field is 70 by 15 in view pixels, and the tops are 20 apart. That leaves 5-pixel
        // gaps, which the band tests reach into.
        for (int top : {40, 60, 80})
            place({30, top, 100, top + 15});
    }
};

} // namespace

TEST_F(MouseTest, ClickingEmptySpaceDeselectsEverythingAndShowsReady)
{
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        DesignerSettings::Instance().Set({.controlsLocked = locked});
        // Two objects are selected first, so on both passes the click has something to clear.
        select({0, 2});
        click({150, 150});
        EXPECT_FALSE(selected(0) || selected(1) || selected(2));
        EXPECT_EQ(lastStatus(), locked ? "READY  | CONTROLS LOCKED!" : "Ready");
    }
}

TEST_F(MouseTest, ClickingAnUnselectedObjectSelectsOnlyItAndReportsIt)
{
    at(2).objectId = "Name";
    select({0, 1});
    // (50, 85) is inside slot 2, which replaces slots 0 and 1. The status gives its Palm place
    // (10, 60), its size and its ID.
    click({50, 85});
    EXPECT_FALSE(selected(0));
    EXPECT_FALSE(selected(1));
    EXPECT_TRUE(selected(2));
    EXPECT_EQ(lastStatus(), "x: 10 y: 60  |  w: 70  h: 15  | Field ID: Name  ");
    // Slot 0 has no ID, and the status line shows that as dashes.
    click({50, 45});
    EXPECT_EQ(lastStatus(), "x: 10 y: 20  |  w: 70  h: 15  | Field ID: ----  ");
    EXPECT_FALSE(doc.IsModified()); // selecting changes nothing in the project
}

TEST_F(MouseTest, DraggingASelectedObjectMovesTheWholeSelection)
{
    select({0, 1});
    // Grabbing slot 0 at (50, 45) and releasing at (60, 50) moves both selected slots by (10, 5).
    // Slot 2 is unselected and keeps top 80.
    drag({50, 45}, {60, 50});
    EXPECT_EQ(at(0).bounds, (Bounds{40, 45, 110, 60}));
    EXPECT_EQ(at(1).bounds, (Bounds{40, 65, 110, 80}));
    EXPECT_EQ(at(2).bounds, (Bounds{30, 80, 100, 95}));
    EXPECT_TRUE(selected(0) && selected(1));
    // The status line gives slot 1's new place: {40, 65} less 20 on each axis is Palm (20, 45).
    EXPECT_EQ(lastStatus(), "x: 20 y: 45  |  w: 70  h: 15  | Field ID: ----  ");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MouseTest, ShiftClickTogglesOneObjectAndKeepsTheRest)
{
    select({0, 1});
    // Shift-click on a selected object drops only that one; on an unselected object it adds it.
    click({50, 45}, Qt::ShiftModifier);
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(1));
    click({50, 85}, Qt::ShiftModifier);
    EXPECT_TRUE(selected(1));
    EXPECT_TRUE(selected(2));
}

TEST_F(MouseTest, ABandSelectsWhatItTouchesAndAShiftBandTogglesIt)
{
    drag({20, 38}, {35, 62}); // touches slots 0 and 1 at their left edges
    EXPECT_TRUE(selected(0));
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(2));
    EXPECT_EQ(lastStatus(), "Ready");

    // This band runs leftward. It reaches slot 1 (bottom 75) and slot 2 (top 80), so Shift turns
    // slot 1 off and slot 2 on, and slot 0 stays.
    drag({110, 70}, {90, 90}, Qt::ShiftModifier); // touches slots 1 and 2
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(selected(1));
    EXPECT_TRUE(selected(2));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MouseTest, LockedControlsStillSelectButNeverMoveOrResize)
{
    DesignerSettings::Instance().Set({.controlsLocked = true});
    click({50, 45});
    EXPECT_TRUE(selected(0));
    EXPECT_EQ(lastStatus(), "x: 10 y: 20  |  w: 70  h: 15  | Field ID: ---- | CONTROLS LOCKED!  ");
    drag({50, 45}, {70, 70});  // a move
    // (97, 52) is inside slot 0's bottom-right handle; the slot spans 30 to 100 across and 40 to
    // 55 down.
    drag({97, 52}, {120, 70}); // the resize handle
    EXPECT_EQ(at(0).bounds, (Bounds{30, 40, 100, 55}));
    drag({20, 58}, {40, 62}); // a band still selects
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(doc.IsModified());

    key(Qt::Key_Right); // the keyboard is not locked
    EXPECT_EQ(at(1).bounds, (Bounds{31, 60, 101, 75}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MouseTest, ResizingPastTheOppositeEdgeLeavesTwoPixels)
{
    select({0});
    drag({97, 52}, {120, 70});
    // The handle drag of (23, 18) widens and deepens slot 0. (120, 70) is then inside its new
    // bottom-right handle near (123, 73).
    EXPECT_EQ(at(0).bounds, (Bounds{30, 40, 123, 73}));
    drag({120, 70}, {10, 20});
    // Dragging that handle beyond the top-left corner stops right and bottom two pixels past left
    // and top.
    EXPECT_EQ(at(0).bounds, (Bounds{30, 40, 32, 42}));
    EXPECT_EQ(lastStatus(), "x: 10 y: 20  |  w: 2  h: 2  | Field ID: ----  ");
}

TEST_F(MouseTest, AGraffitiIndicatorMovesButNeverResizes)
{
    // The indicator is 8 by 9, and (56, 127) lies near its bottom-right corner.
    const int graffiti = place(ObjectKind::GraffitiIndicator, {50, 120, 58, 129});
    select({graffiti});
    drag({56, 127}, {66, 137}); // its own handle moves it
    EXPECT_EQ(at(graffiti).bounds, (Bounds{60, 130, 68, 139}));

    select({0}); // dragging another object's handle resizes that one only
    drag({97, 52}, {107, 57});
    EXPECT_EQ(at(0).bounds, (Bounds{30, 40, 110, 60}));
    EXPECT_EQ(at(graffiti).bounds, (Bounds{60, 130, 68, 139}));

    // The indicator stays selected with slot 0, as the Down key below shows. Shift+Right widens
    // slot 0 from right 110 to 111 but leaves the indicator's size alone.
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(at(graffiti).bounds, (Bounds{60, 130, 68, 139}));
    EXPECT_EQ(at(0).bounds, (Bounds{30, 40, 111, 60}));
    key(Qt::Key_Down);
    EXPECT_EQ(at(graffiti).bounds, (Bounds{60, 131, 68, 140}));
}

TEST_F(MouseTest, ArrowKeysMoveAndShiftArrowsResizeTheSelection)
{
    select({0, 2});
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers keys;
        Bounds expected;
    } steps[] = {
        {Qt::Key_Left, {}, {29, 40, 99, 55}},
        {Qt::Key_Up, {}, {29, 39, 99, 54}},
        {Qt::Key_Right, {}, {30, 39, 100, 54}},
        {Qt::Key_Down, {}, {30, 40, 100, 55}},
        {Qt::Key_Right, Qt::ShiftModifier, {30, 40, 101, 55}},
        {Qt::Key_Down, Qt::ShiftModifier, {30, 40, 101, 56}},
        {Qt::Key_Up, Qt::ShiftModifier, {30, 40, 101, 55}},
    };
    // Slot 2 starts exactly 40 below slot 0 and takes every key too, so its expected bounds are
    // slot 0's moved down by 40.
    for (const auto& step : steps) {
        key(step.key, step.keys);
        EXPECT_EQ(at(0).bounds, step.expected);
        EXPECT_EQ(at(2).bounds, step.expected.Moved(0, 40));
    }
    EXPECT_EQ(at(1).bounds, (Bounds{30, 60, 100, 75}));
    for (int i = 0; i < 71; ++i) // the 71st step passes the left edge
        key(Qt::Key_Left, Qt::ShiftModifier);
    // Slot 0 ends the table 71 wide. 69 steps bring it to 2, and the rest hold the right edge at
    // left + 2.
    EXPECT_EQ(at(0).bounds, (Bounds{30, 40, 32, 55}));
}

TEST_F(MouseTest, KeysWithNothingSelectedLeaveTheProjectUnmodified)
{
    key(Qt::Key_Left);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(at(0).bounds, (Bounds{30, 40, 100, 55}));
}

TEST_F(MouseTest, TheRightButtonAsksForThePopupMenuAndKeepsTheSelection)
{
    QSignalSpy popup(view.get(), &CKibView::popupMenuRequested);
    select({0});
    // (50, 85) is on slot 2, yet the right click neither selects it nor drops slot 0.
    QTest::mouseClick(view.get(), Qt::RightButton, {}, {50, 85});
    ASSERT_EQ(popup.count(), 1);
    // The signal carries the click as a global screen point.
    EXPECT_EQ(popup.at(0).at(0).toPoint(), view->mapToGlobal(QPoint(50, 85)));
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(selected(2));
}

TEST_F(MouseTest, DoubleClickingAnObjectReportsItAfterItsProperties)
{
    click({50, 65}); // the first click of a double-click arrives as a click
    // Rejecting the modal dialog as soon as it opens lets the double-click finish. The status line
    // then reports slot 1.
    WhenModalDialogRuns([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, {50, 65});
    EXPECT_TRUE(selected(1));
    EXPECT_EQ(lastStatus(), "x: 10 y: 40  |  w: 70  h: 15  | Field ID: ----  ");
    EXPECT_FALSE(doc.IsModified()); // the properties dialog was not confirmed
}
