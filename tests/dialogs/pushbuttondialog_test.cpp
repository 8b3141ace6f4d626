/*
 * Tests the push button properties dialog, whose action list holds fixed entries, a separator and
 * one Goto Form entry for each named form of the project. The fixture builds a project with three
 * named forms so the list has a known shape. Tests check how Open maps a stored action code to a
 * list position, how Ok maps it back, and how choosing an action drives the create-new box and the
 * configure button. Goto Form codes follow form slots rather than list positions, which matters
 * once a form is deleted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/objects/pushbuttonobject.h"
#include "dialogtestsupport.h"

using namespace kib;

namespace {

// Control ids of the push button template: the action and style lists, the no-frame and create-new
// boxes, and the configure button.
constexpr int kAction = 1020;
constexpr int kStyle = 1021;
constexpr int kNoFrame = 1041;
constexpr int kCreateNew = 1054;
constexpr int kConfigure = 1107;

class PushButtonDialog : public ::testing::Test, public KindDialog<PushButtonObject> {
protected:
    // The three names become forms in slots 0 to 2, giving Goto Form entries 29 to 31.
    PushButtonDialog() : KindDialog({"Orders", "Items", "Customers"}) {}
};

} // namespace

TEST_F(PushButtonDialog, TheActionListEndsWithOneGotoFormEntryPerForm)
{
    const FakeDialogControls& controls = Open();
    const std::vector<std::string>& actions = controls.Items(kAction);
    // 28 fixed entries from No Action at 0 to Pen Erase Mode at 27, then the separator of 45
    // dashes at 28, then three forms make 32.
    ASSERT_EQ(actions.size(), 32u);
    EXPECT_EQ(actions[0], "No Action");
    EXPECT_EQ(actions[11], "Print");
    EXPECT_EQ(actions[27], "Pen Erase Mode");
    EXPECT_EQ(actions[28], std::string(45, '-'));
    EXPECT_EQ(actions[29], "Goto Form \"Orders\"");
    EXPECT_EQ(actions[30], "Goto Form \"Items\"");
    EXPECT_EQ(actions[31], "Goto Form \"Customers\"");
    // The style list has a single entry and opens on it, which Ok stores as buttonStyle 0.
    EXPECT_EQ(controls.Items(kStyle), std::vector<std::string>{"Normal Text"});
    EXPECT_EQ(controls.Selection(kStyle), 0);
}

TEST_F(PushButtonDialog, FormsWithoutANameAreNotListed)
{
    // A nameless form gets no entry, so Customers moves from 31 to 30.
    document.Data().forms[1].name.clear();
    const std::vector<std::string>& actions = Open().Items(kAction);
    ASSERT_EQ(actions.size(), 31u);
    EXPECT_EQ(actions[30], "Goto Form \"Customers\"");
}

TEST_F(PushButtonDialog, OpeningShowsTheActionAndItsBoxes)
{
    // Action 11 is Print, which enables configure; a Goto Form action at 30 disables it and shows
    // the stored create-new flag.
    object->actionCode = 11;
    object->noFrame = 1;
    FakeDialogControls& controls = Open();
    EXPECT_EQ(controls.Selection(kAction), 11);
    EXPECT_TRUE(controls.IsChecked(kNoFrame));
    EXPECT_FALSE(controls.IsChecked(kCreateNew));
    EXPECT_TRUE(controls.Enabled(kConfigure));

    object->actionCode = 30;
    object->createNew = 1;
    FakeDialogControls& again = Open();
    EXPECT_EQ(again.Selection(kAction), 30);
    EXPECT_TRUE(again.IsChecked(kCreateNew));
    EXPECT_FALSE(again.Enabled(kConfigure));
}

TEST_F(PushButtonDialog, OkStoresTheChosenActionAndBoxes)
{
    // With no form deleted, each position, the separator at 28 included, is stored as its own
    // code; noFrame follows the box as 0 or 1.
    for (int action : {0, 5, 11, 14, 27, 28, 29, 31}) {
        FakeDialogControls& controls = Open();
        Choose(kAction, action);
        controls.SetChecked(kNoFrame, action % 2 == 1);
        ASSERT_TRUE(Ok());
        EXPECT_EQ(object->actionCode, action);
        EXPECT_EQ(object->noFrame, action % 2);
        EXPECT_EQ(object->buttonStyle, 0);
    }
}

TEST_F(PushButtonDialog, AndCreateNewTogglesOnlyForGotoForm)
{
    FakeDialogControls& controls = Open();
    // With a non-Goto action, clicking create-new leaves it unchecked; after choosing entry 29 the
    // same click checks it.
    Choose(kAction, 5);
    Click(kCreateNew);
    EXPECT_FALSE(controls.IsChecked(kCreateNew));
    Choose(kAction, 29);
    Click(kCreateNew);
    EXPECT_TRUE(controls.IsChecked(kCreateNew));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->actionCode, 29);
    EXPECT_EQ(object->createNew, 1);

    FakeDialogControls& again = Open();
    // Reopened on action 29 with createNew set, clicks toggle the box off and on.
    Click(kCreateNew);
    EXPECT_FALSE(again.IsChecked(kCreateNew));
    Click(kCreateNew);
    EXPECT_TRUE(again.IsChecked(kCreateNew));
}

TEST_F(PushButtonDialog, ChangingTheActionClearsAndCreateNewAndEnablesConfigureForPrint)
{
    object->actionCode = 29;
    object->createNew = 1;
    FakeDialogControls& controls = Open();
    EXPECT_FALSE(controls.Enabled(kConfigure));
    // Leaving Goto Form clears create-new and Print enables configure; choosing 30 then disables
    // configure, and Ok stores createNew 0 though the object started with 1.
    Choose(kAction, 11);
    EXPECT_FALSE(controls.IsChecked(kCreateNew));
    EXPECT_TRUE(controls.Enabled(kConfigure));
    Choose(kAction, 30);
    EXPECT_FALSE(controls.Enabled(kConfigure));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->actionCode, 30);
    EXPECT_EQ(object->createNew, 0);
}

TEST_F(PushButtonDialog, GotoFormEntriesAreStoredByTheFormsSlot)
{
    ASSERT_TRUE(document.DeleteForm(1)); // slots 0 and 2 remain: entries 29 and 30
    FakeDialogControls& controls = Open();
    EXPECT_EQ(controls.Items(kAction)[30], "Goto Form \"Customers\"");
    // Entry 30 now lists the form in slot 2, so Ok stores code 31, and reopening maps 31 back to
    // position 30.
    Choose(kAction, 30);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->actionCode, 31); // the form of slot 2
    EXPECT_EQ(Open().Selection(kAction), 30);
}

TEST_F(PushButtonDialog, AGotoFormWhoseFormIsGoneStaysAsItWas)
{
    // Code 30 pointed at slot 1; with that form deleted Open selects nothing, and Ok leaves the
    // code as it was instead of storing a position.
    object->actionCode = 30;
    ASSERT_TRUE(document.DeleteForm(1));
    EXPECT_EQ(Open().Selection(kAction), -1);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->actionCode, 30);
}

TEST_F(PushButtonDialog, ObjectsOutsideAProjectListNoForms)
{
    ObjectTable loose;
    PushButtonObject button;
    // A table with no document has no forms to list, so the action list holds only the 28 fixed
    // entries and the separator.
    button.Init({30, 40, 100, 55}, "Go", 0, &loose);
    ObjectPropertiesEditor editor(button);
    FakeDialogControls controls(button.PropertiesTemplate());
    editor.Open(controls);
    EXPECT_EQ(controls.ListCount(kAction), 29);
}
