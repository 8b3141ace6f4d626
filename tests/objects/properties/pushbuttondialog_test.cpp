/*
 * Tests the push-button properties dialog through fake dialog controls, over a project with three
 * forms named Orders, Items and Customers. Each test sets fields on the fixture's object or
 * document, calls Open to fill the controls, drives them with Choose, Click or SetChecked, and
 * calls Ok to write them back to the object. The tests pin down how the action list is built, how
 * a Goto Form entry's position maps to a stored action code, and how Configure and the create-new
 * box follow the chosen action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/objects/pushbuttonobject.h"
#include "dialogtestsupport.h"

using namespace kib;

namespace {

// Fixture joining gtest with KindDialog, which supplies object, document, Open, Ok and the control
// helpers; the three names passed to KindDialog become the project's forms in slots 0, 1 and 2.
class PushButtonDialog : public ::testing::Test, public KindDialog<PushButtonObject> {
protected:
    PushButtonDialog() : KindDialog({"Orders", "Items", "Customers"}) {}
};

} // namespace

TEST_F(PushButtonDialog, TheActionListEndsWithOneGotoFormEntryPerForm)
{
    const FakeDialogControls& controls = Open();
    const std::vector<std::string>& actions = controls.Items(ButtonTemplate::ActionList);
    // The list holds 28 fixed actions (indices 0 to 27), one separator, then one Goto Form entry
    // per form: 28 + 1 + 3 = 32.
    ASSERT_EQ(actions.size(), 32u);
    EXPECT_EQ(actions[0], "No Action");
    EXPECT_EQ(actions[11], "Print");
    EXPECT_EQ(actions[27], "Pen Erase Mode");
    // The separator sits at index 28, so Goto Form entries start at 29.
    EXPECT_EQ(actions[28], std::string(45, '-'));
    EXPECT_EQ(actions[29], "Goto Form \"Orders\"");
    EXPECT_EQ(actions[30], "Goto Form \"Items\"");
    EXPECT_EQ(actions[31], "Goto Form \"Customers\"");
    EXPECT_EQ(controls.Items(ButtonTemplate::StyleList), std::vector<std::string>{"Normal Text"});
    EXPECT_EQ(controls.Selection(ButtonTemplate::StyleList), 0);
}

TEST_F(PushButtonDialog, FormsWithoutANameAreNotListed)
{
    // Clearing the name of slot 1 drops "Items": 28 + 1 + 2 = 31 entries, and Customers moves up
    // to index 30.
    document.Data().forms[1].name.clear();
    const std::vector<std::string>& actions = Open().Items(ButtonTemplate::ActionList);
    ASSERT_EQ(actions.size(), 31u);
    EXPECT_EQ(actions[30], "Goto Form \"Customers\"");
}

TEST_F(PushButtonDialog, OpeningShowsTheActionAndItsBoxes)
{
    object->actionCode = 11;
    object->noFrame = 1;
    FakeDialogControls& controls = Open();
    EXPECT_EQ(controls.Selection(ButtonTemplate::ActionList), 11);
    EXPECT_TRUE(controls.IsChecked(ButtonTemplate::NoFrameBox));
    EXPECT_FALSE(controls.IsChecked(ButtonTemplate::CreateNewBox));
    EXPECT_TRUE(controls.Enabled(ButtonTemplate::ConfigureButton));

    // Action code 30 is the Goto Form entry for slot 1; Configure is disabled for it, while Print
    // (11) enables it.
    object->actionCode = 30;
    object->createNew = 1;
    FakeDialogControls& again = Open();
    EXPECT_EQ(again.Selection(ButtonTemplate::ActionList), 30);
    EXPECT_TRUE(again.IsChecked(ButtonTemplate::CreateNewBox));
    EXPECT_FALSE(again.Enabled(ButtonTemplate::ConfigureButton));
}

TEST_F(PushButtonDialog, OkStoresTheChosenActionAndBoxes)
{
    // Covers a plain action, Print, the last fixed action, the separator index and Goto Form
    // entries; odd codes also tick No Frame, so both values of noFrame get stored.
    for (int action : {0, 5, 11, 14, 27, 28, 29, 31}) {
        FakeDialogControls& controls = Open();
        Choose(ButtonTemplate::ActionList, action);
        controls.SetChecked(ButtonTemplate::NoFrameBox, action % 2 == 1);
        ASSERT_TRUE(Ok());
        EXPECT_EQ(object->actionCode, action);
        EXPECT_EQ(object->noFrame, action % 2);
        // Only the style "Normal Text" is offered, so buttonStyle is written as 0 for each action
        // here.
        EXPECT_EQ(object->buttonStyle, 0);
    }
}

TEST_F(PushButtonDialog, AndCreateNewTogglesOnlyForGotoForm)
{
    FakeDialogControls& controls = Open();
    // With a fixed action (5) selected, clicking the box leaves it unchecked; with a Goto Form
    // entry (29) the click checks it.
    Choose(ButtonTemplate::ActionList, 5);
    Click(ButtonTemplate::CreateNewBox);
    EXPECT_FALSE(controls.IsChecked(ButtonTemplate::CreateNewBox));
    Choose(ButtonTemplate::ActionList, 29);
    Click(ButtonTemplate::CreateNewBox);
    EXPECT_TRUE(controls.IsChecked(ButtonTemplate::CreateNewBox));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->actionCode, 29);
    EXPECT_EQ(object->createNew, 1);

    // Reopening with the stored Goto Form action 29 lets the box toggle at once, with no new
    // choice needed.
    FakeDialogControls& again = Open();
    Click(ButtonTemplate::CreateNewBox);
    EXPECT_FALSE(again.IsChecked(ButtonTemplate::CreateNewBox));
    Click(ButtonTemplate::CreateNewBox);
    EXPECT_TRUE(again.IsChecked(ButtonTemplate::CreateNewBox));
}

TEST_F(PushButtonDialog, ChangingTheActionClearsAndCreateNewAndEnablesConfigureForPrint)
{
    object->actionCode = 29;
    object->createNew = 1;
    FakeDialogControls& controls = Open();
    EXPECT_FALSE(controls.Enabled(ButtonTemplate::ConfigureButton));
    // Choosing Print clears the checked create-new box, and Ok still stores createNew as 0 after
    // switching back to a Goto Form entry.
    Choose(ButtonTemplate::ActionList, 11);
    EXPECT_FALSE(controls.IsChecked(ButtonTemplate::CreateNewBox));
    EXPECT_TRUE(controls.Enabled(ButtonTemplate::ConfigureButton));
    Choose(ButtonTemplate::ActionList, 30);
    EXPECT_FALSE(controls.Enabled(ButtonTemplate::ConfigureButton));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->actionCode, 30);
    EXPECT_EQ(object->createNew, 0);
}

TEST_F(PushButtonDialog, GotoFormEntriesAreStoredByTheFormsSlot)
{
    ASSERT_TRUE(document.DeleteForm(1)); // slots 0 and 2 remain: entries 29 and 30
    FakeDialogControls& controls = Open();
    EXPECT_EQ(controls.Items(ButtonTemplate::ActionList)[30], "Goto Form \"Customers\"");
    // Once a slot is free, list index and stored code differ: index 30 is slot 2, stored as 29 + 2
    // = 31, and reopening maps 31 back to index 30.
    Choose(ButtonTemplate::ActionList, 30);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->actionCode, 31); // the form of slot 2
    EXPECT_EQ(Open().Selection(ButtonTemplate::ActionList), 30);
}

TEST_F(PushButtonDialog, AGotoFormWhoseFormIsGoneStaysAsItWas)
{
    object->actionCode = 30;
    ASSERT_TRUE(document.DeleteForm(1));
    // With slot 1 gone no entry stands for code 30, so nothing is selected (-1) and Ok leaves the
    // code untouched.
    EXPECT_EQ(Open().Selection(ButtonTemplate::ActionList), -1);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->actionCode, 30);
}

TEST_F(PushButtonDialog, ObjectsOutsideAProjectListNoForms)
{
    ObjectTable loose;
    PushButtonObject button;
    // The button lives in a bare ObjectTable with no document behind it; the editor and fake
    // controls are wired by hand rather than through KindDialog.
    button.Init({30, 40, 100, 55}, "Go", 0, &loose);
    ObjectPropertiesEditor editor(button);
    FakeDialogControls controls(button.PropertiesTemplate());
    editor.Open(controls);
    // 28 fixed actions plus the separator, with no Goto Form entries.
    EXPECT_EQ(controls.ListCount(ButtonTemplate::ActionList), 29);
}
