/*
 * Drives the view's commands through OnCommand and OnUpdateCommand on the ViewTest fixture. It
 * checks adding each object kind, the full-form limit, aligning, spacing, deleting and clearing.
 * It also checks display toggles shared by all views of a document, the commands the view leaves
 * to other windows, and that a form saved and reloaded keeps its objects. Objects are placed with
 * place() and selected with select(); the first selected object is the reference for alignment.
 */
#include "support/viewfixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include "designer/commandids.h"
#include "designer/view/objectclipboard.h"

using namespace kib;

using CommandsTest = ViewTest;

// Every kind starts at the same place, so each new object is nudged 5 more each way per earlier
// object. The Graffiti indicator has its own 8 by 9 size.
TEST_F(CommandsTest, EachAddCommandPlacesItsKindAboveTheScreenNudgedClearOfTheOthers)
{
    const struct {
        int command;
        ObjectKind kind;
        Bounds start;
        const char* text;
        const char* id;
    } adds[] = {
        {cmd::AddLabel, ObjectKind::Label, {10, 10, 80, 25}, "Unlabled", "LBL!"},
        {cmd::AddField, ObjectKind::TextField, {10, 10, 80, 25}, "", ""},
        {cmd::AddPushButton, ObjectKind::PushButton, {10, 10, 80, 25}, "Button", ""},
        {cmd::AddRadioButton, ObjectKind::RadioButton, {10, 10, 80, 25}, "Button", ""},
        {cmd::AddCheckBox, ObjectKind::CheckBox, {10, 10, 80, 25}, "Button", ""},
        {cmd::AddPopupList, ObjectKind::PopupList, {10, 10, 80, 25}, "", ""},
        {cmd::AddTable, ObjectKind::Table, {10, 10, 80, 25}, "", ""},
        {cmd::AddDigitalInk, ObjectKind::DigitalInk, {10, 10, 80, 25}, "", ""},
        {cmd::AddGraffitiIndicator, ObjectKind::GraffitiIndicator, {10, 10, 18, 19}, "", ""},
    };
    int slot = 0;
    for (const auto& add : adds) {
        SCOPED_TRACE(add.command);
        EXPECT_TRUE(view->OnCommand(add.command));
        const FormObject& object = at(slot);
        EXPECT_EQ(object.GetKind(), add.kind);
        EXPECT_EQ(object.bounds, add.start.Moved(5 * slot, 5 * slot)); // every earlier one sits on the way
        EXPECT_EQ(object.text, add.text);
        EXPECT_EQ(object.objectId, add.id);
        EXPECT_EQ(object.slotIndex, slot);
        EXPECT_TRUE(selected(slot)) << "the new object is the selection";
        if (slot > 0) {
            EXPECT_FALSE(selected(slot - 1));
        }
        ++slot;
    }
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CommandsTest, AddingOrPastingToAFullFormCreatesNothingAndSaysNothing)
{
    // Filling every slot leaves no room, so neither adding nor duplicating can create anything.
    for (int i = 0; i < ObjectTable::kSlotCount; ++i)
        place({30, 30, 40, 40});
    select({7});
    for (int command : {cmd::AddLabel, cmd::AddGraffitiIndicator, cmd::Duplicate})
        view->OnCommand(command);
    EXPECT_FALSE(doc.IsModified()); // nothing was added
    // A full form is refused silently, with no message.
    EXPECT_TRUE(messages->messages().empty());
}

TEST_F(CommandsTest, AlignLeftMovesTheLaterSelectedObjectsToTheFirstOnesEdge)
{
    for (int i = 0; i < 10; ++i)
        place({30 + 7 * i, 30 + 10 * i, 50 + 9 * i, 38 + 10 * i});
    select({2, 5, 9});
    view->OnCommand(cmd::AlignLeft);
    // Slot 2 is selected first and is the reference: i = 2 gives left 30 + 14 = 44, and it stays
    // put.
    EXPECT_EQ(at(2).bounds, (Bounds{44, 50, 68, 58}));
    // The others take left 44 and keep their widths: slot 5 is 30 wide, slot 9 is 38.
    EXPECT_EQ(at(5).bounds, (Bounds{44, 80, 44 + 30, 88}));
    EXPECT_EQ(at(9).bounds, (Bounds{44, 120, 44 + 38, 128}));
    // Slot 4 is not selected and keeps {58, 70, 86, 78}.
    EXPECT_EQ(at(4).bounds, (Bounds{58, 70, 86, 78}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CommandsTest, EachAlignCommandKeepsTheSizeAndTruncatesHalves)
{
    // Reference 71 by 21, the other 20 by 11: the centre commands halve odd sizes.
    const struct {
        int command;
        Bounds expected;
    } aligns[] = {
        {cmd::AlignLeft, {30, 100, 50, 111}},
        {cmd::AlignRight, {81, 100, 101, 111}},
        {cmd::AlignTop, {50, 40, 70, 51}},
        {cmd::AlignBottom, {50, 50, 70, 61}},
        {cmd::AlignHorizontalCenters, {101 - 35 - 10, 100, 101 - 35 - 10 + 20, 111}},
        {cmd::AlignVerticalCenters, {50, 61 - 10 - 5, 70, 61 - 10 - 5 + 11}},
    };
    const int reference = place({30, 40, 101, 61});
    const int other = place({50, 100, 70, 111});
    select({reference, other});
    for (const auto& align : aligns) {
        SCOPED_TRACE(align.command);
        // The other object is reset before each command so that every case starts from the same
        // bounds.
        at(other).bounds = {50, 100, 70, 111};
        view->OnCommand(align.command);
        EXPECT_EQ(at(other).bounds, align.expected);
        EXPECT_EQ(at(reference).bounds, (Bounds{30, 40, 101, 61}));
    }
}

TEST_F(CommandsTest, AlignAndSpaceNeedTwoSelectedObjects)
{
    place({30, 40, 50, 50});
    place({60, 70, 90, 80});
    select({1});
    // With one object selected none of these commands has a reference, so nothing moves and
    // nothing is recorded.
    for (int command : {cmd::AlignLeft, cmd::AlignVerticalCenters, cmd::SpaceHorizontally, cmd::SpaceVertically})
        view->OnCommand(command);
    EXPECT_EQ(at(1).bounds, (Bounds{60, 70, 90, 80}));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CommandsTest, SpacingSpreadsTheSelectionEvenlyOrOverlapsItEvenly)
{
    const struct {
        int command;
        int sizes[3];
        int starts[3];
    } cases[] = {
        // W = 90: gap (156 - 90) / 4 = 16, first left 20 + 16.
        {cmd::SpaceHorizontally, {20, 30, 40}, {36, 72, 118}},
        // W = 200: gap (155 - 200) / 2 - 1 = -23, first left 21.
        {cmd::SpaceHorizontally, {60, 70, 70}, {21, 58, 105}},
        // H = 90: gap (140 - 90) / 4 = 12, first top 36 + 12.
        {cmd::SpaceVertically, {20, 30, 40}, {48, 80, 122}},
        // H = 150: gap (139 - 150) / 2 - 1 = -6, first top 37.
        {cmd::SpaceVertically, {50, 50, 50}, {37, 81, 125}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts[0]);
        objects().Clear();
        const bool horizontal = c.command == cmd::SpaceHorizontally;
        // Slot 0 starts furthest along the axis, yet ends first, so the spacing follows slot order
        // here and not starting positions.
        for (int i = 0; i < 3; ++i)
            place(horizontal ? Bounds{100 - 10 * i, 50 + i, 100 - 10 * i + c.sizes[i], 60 + i}
                             : Bounds{50 + i, 100 - 10 * i, 60 + i, 100 - 10 * i + c.sizes[i]});
        select({0, 1, 2});
        view->OnCommand(c.command);
        for (int i = 0; i < 3; ++i) {
            const Bounds& b = at(i).bounds;
            EXPECT_EQ(horizontal ? b.left : b.top, c.starts[i]);
            EXPECT_EQ(horizontal ? b.Width() : b.Height(), c.sizes[i]);
            EXPECT_EQ(horizontal ? b.top : b.left, 50 + i); // the other axis stays
        }
    }
}

TEST_F(CommandsTest, DeleteCompactsTheTableKeepingTheOrder)
{
    for (int i = 0; i < 5; ++i)
        place({30, 30 + 20 * i, 60, 40 + 20 * i});
    select({1, 3});
    view->OnCommand(cmd::Delete);
    // Slots 1 and 3 are deleted; the rest move down in order, and their slot indexes are
    // renumbered.
    const int expected[] = {0, 2, 4}; // by where each object was
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(at(slot).bounds.top, 30 + 20 * expected[slot]);
        EXPECT_EQ(at(slot).slotIndex, slot);
    }
    EXPECT_EQ(objects().At(3), nullptr);
    EXPECT_EQ(objects().At(4), nullptr);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CommandsTest, ClearDeletesTheSelectionWithoutCopyingIt)
{
    // The clipboard is cleared first, so finding no objects on it afterwards shows Clear did not
    // copy.
    QGuiApplication::clipboard()->clear();
    for (int i = 0; i < 3; ++i)
        place({30, 30 + 20 * i, 60, 40 + 20 * i});
    select({1});
    view->OnCommand(cmd::EditClear);
    EXPECT_EQ(at(1).bounds.top, 70);
    EXPECT_EQ(objects().At(2), nullptr);
    EXPECT_EQ(doc.UndoStack().undoText(), "Delete");
    EXPECT_FALSE(ObjectClipboard::Objects());
}

TEST_F(CommandsTest, DeleteWithNothingSelectedChangesNothing)
{
    place({30, 30, 60, 40});
    view->OnCommand(cmd::Delete);
    EXPECT_NE(objects().At(0), nullptr);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CommandsTest, DisplayTogglesFlipTheirCheckMarksForEveryView)
{
    const int toggles[] = {cmd::PalmScreenOn, cmd::PalmGridOn, cmd::LockControls};
    // Screen and grid start on and lock starts off.
    const bool initial[] = {true, true, false};
    ASSERT_EQ(doc.InsertForm(), 1);
    CKibView other(doc, 1);
    for (int i = 0; i < 3; ++i) {
        framework::CommandState state;
        ASSERT_TRUE(view->OnUpdateCommand(toggles[i], state));
        EXPECT_EQ(state.checked, initial[i]);
        EXPECT_TRUE(view->OnCommand(toggles[i]));
        // The toggle is read through a second view of the same document, so the state is shared
        // rather than held per view.
        ASSERT_TRUE(other.OnUpdateCommand(toggles[i], state));
        EXPECT_EQ(state.checked, !initial[i]);
        EXPECT_TRUE(state.enabled);
    }
    // After the loop the lock is on, which adds the suffix to the status text; toggling it again
    // removes the suffix.
    EXPECT_EQ(lastStatus(), "Ready  |  CONTROLS LOCKED!");
    view->OnCommand(cmd::LockControls);
    EXPECT_EQ(lastStatus(), "Ready");
}

TEST_F(CommandsTest, CommandsOfOtherWindowsAreLeftToThem)
{
    framework::CommandState state;
    for (int command : {cmd::EditUndo, cmd::FileSave, cmd::EditFormProperties, cmd::InsertForm}) {
        // Undo, save, form properties and insert form are neither enabled nor handled by the view,
        // leaving them to other handlers.
        EXPECT_FALSE(view->OnUpdateCommand(command, state));
        EXPECT_FALSE(view->OnCommand(command));
    }
    for (int command : {cmd::AddTable, cmd::ImportImage, cmd::SpaceVertically, cmd::EditCut, cmd::EditPaste,
                        cmd::Duplicate, cmd::FilePrint, cmd::FilePrintPreview})
        EXPECT_TRUE(view->OnUpdateCommand(command, state));
}

TEST_F(CommandsTest, ClosingAndReopeningAFormShowsTheSameObjectsInTheSamePlaces)
{
    EXPECT_EQ(&objects(), &doc.Objects(0)) << "the view shows the document's own objects";
    view->OnCommand(cmd::AddLabel);
    view->OnCommand(cmd::AddGraffitiIndicator);
    view->OnCommand(cmd::AddDigitalInk);
    select({0, 2});
    // Right moves the selection one pixel; Shift+Down grows it one pixel at the bottom, so the
    // label becomes {11, 10, 81, 26}.
    key(Qt::Key_Right);
    key(Qt::Key_Down, Qt::ShiftModifier);

    CloseView();
    CKibDoc saved;
    // Storing and reloading the document gives the same form image.
    ASSERT_TRUE(saved.Load(doc.Store()));
    EXPECT_EQ(saved.Objects(0).SaveFormImage(), doc.Objects(0).SaveFormImage());

    OpenView();
    const struct {
        ObjectKind kind;
        Bounds bounds;
    } expected[] = {
        {ObjectKind::Label, {11, 10, 81, 26}},
        {ObjectKind::GraffitiIndicator, {15, 15, 23, 24}},
        {ObjectKind::DigitalInk, {21, 20, 91, 36}},
    };
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(at(slot).GetKind(), expected[slot].kind);
        EXPECT_EQ(at(slot).bounds, expected[slot].bounds);
        EXPECT_FALSE(selected(slot));
    }
    EXPECT_EQ(at(0).objectId, "LBL!");
    EXPECT_EQ(objects().At(3), nullptr);
    // Reopening shows the same object table as before, not a copy of it.
    EXPECT_EQ(&objects(), &doc.Objects(0));
}
