/*
 * Tests the popup-list properties dialog, which chooses between a static list of items and a
 * database link, and stores the result in the object's text, its flags and three fixed-size
 * database fields. The fixture gives the object a valid ID so that only the case under test can
 * fail Ok, and its Enabled helper checks that each group of controls follows its leading control
 * before reporting the two groups' states. Tests switch the radio buttons through Check so the
 * dialog reacts, edit items with Add and Delete, then call Ok and compare the stored text and
 * flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/objects/popuplistobject.h"
#include "dialogtestsupport.h"

using namespace kib;

namespace {

// Control ids of the popup-list template: the two source radio buttons, the database type, creator
// and field ID edits, the link-other-fields box, the item list, its edit, and the Add and Delete
// buttons.
constexpr int kStaticList = 1032;
constexpr int kDatabaseLink = 1033;
constexpr int kType = 1039;
constexpr int kCreator = 1041;
constexpr int kFieldId = 1043;
constexpr int kLinkOtherFields = 1096;
constexpr int kItems = 1035;
constexpr int kItemEdit = 1040;
constexpr int kAdd = 1036;
constexpr int kDelete = 1037;

using Strings = std::vector<std::string>;

class PopupListDialog : public ::testing::Test, public KindDialog<PopupListObject> {
protected:
    // A valid four-character ID keeps the ID check from failing Ok in tests about other controls.
    PopupListDialog() { object->objectId = "COLR"; }

    // Types into the item edit and clicks Add, the way a user adds one entry.
    void AddItem(const std::string& item)
    {
        controls->SetText(kItemEdit, item);
        Click(kAdd);
    }
    // Database controls enabled, static-text controls enabled.
    std::pair<bool, bool> Enabled() const
    {
        // Each follower must share its leader's state, so the returned pair fully describes the
        // dialog; a control left out of step fails here rather than going unnoticed.
        for (int control : {kCreator, kFieldId, kLinkOtherFields})
            EXPECT_EQ(controls->Enabled(control), controls->Enabled(kType));
        for (int control : {kItemEdit, kAdd, kDelete})
            EXPECT_EQ(controls->Enabled(control), controls->Enabled(kItems));
        return {controls->Enabled(kType), controls->Enabled(kItems)};
    }
};

} // namespace

TEST_F(PopupListDialog, AStaticListOpensWithItsItems)
{
    // Items are newline-separated; the empty line between Green and Blue is dropped when the list
    // is filled, leaving three entries.
    object->text = "Red\nGreen\n\nBlue\n";
    const FakeDialogControls& controls = Open();
    EXPECT_TRUE(controls.IsChecked(kStaticList));
    EXPECT_FALSE(controls.IsChecked(kDatabaseLink));
    EXPECT_EQ(Enabled(), std::pair(false, true));
    EXPECT_EQ(controls.Items(kItems), (Strings{"Red", "Green", "Blue"}));
}

TEST_F(PopupListDialog, ADatabaseLinkOpensWithItsDatabaseValues)
{
    object->flags = PopupListObject::kDatabaseLink | PopupListObject::kLinkOtherFields;
    // SetFixedText fills the fixed-size byte arrays the object keeps for each database value.
    SetFixedText(object->databaseType, "DATA");
    SetFixedText(object->databaseCreator, "CRTR");
    SetFixedText(object->databaseFieldId, "NAME");
    const FakeDialogControls& controls = Open();
    EXPECT_TRUE(controls.IsChecked(kDatabaseLink));
    EXPECT_TRUE(controls.IsChecked(kLinkOtherFields));
    EXPECT_EQ(Enabled(), std::pair(true, false));
    EXPECT_EQ(controls.Text(kType), "DATA");
    EXPECT_EQ(controls.Text(kCreator), "CRTR");
    EXPECT_EQ(controls.Text(kFieldId), "NAME");
}

TEST_F(PopupListDialog, SwitchingToAStaticListClearsLinkOtherFieldsAndKeepsTheValues)
{
    object->flags = PopupListObject::kDatabaseLink | PopupListObject::kLinkOtherFields;
    SetFixedText(object->databaseType, "DATA");
    SetFixedText(object->databaseCreator, "CRTR");
    FakeDialogControls& controls = Open();
    // The link radio is unchecked by hand first; Check then checks the static radio and fires its
    // handler, which clears link-other-fields and disables the database group.
    controls.SetChecked(kDatabaseLink, false);
    Check(kStaticList, true);
    EXPECT_EQ(Enabled(), std::pair(false, true));
    EXPECT_FALSE(controls.IsChecked(kLinkOtherFields));
    ASSERT_TRUE(Ok());
    // Flags drop to 0, yet the type and creator bytes are kept, so switching back to a link still
    // has them.
    EXPECT_EQ(object->flags, 0);
    EXPECT_EQ(FixedText(object->databaseType), "DATA");
    EXPECT_EQ(FixedText(object->databaseCreator), "CRTR");

    // Reopening and switching the other way enables the database group again.
    Open().SetChecked(kStaticList, false);
    Check(kDatabaseLink, true);
    EXPECT_EQ(Enabled(), std::pair(true, false));
}

TEST_F(PopupListDialog, AddTakesUpTo29CharactersAndEmptiesTheEdit)
{
    FakeDialogControls& controls = Open();
    AddItem("Red");
    // An empty edit adds nothing and a 40-character text is cut to 29 characters; after each Add
    // the edit is left empty.
    AddItem("");
    AddItem(std::string(40, 'g'));
    EXPECT_EQ(controls.Items(kItems), (Strings{"Red", std::string(29, 'g')}));
    EXPECT_EQ(controls.Text(kItemEdit), "");
}

TEST_F(PopupListDialog, DeleteRemovesTheSelectedItem)
{
    object->text = "Red\nGreen\nBlue\n";
    FakeDialogControls& controls = Open();
    Click(kDelete); // nothing selected: nothing removed
    EXPECT_EQ(controls.ListCount(kItems), 3);
    // Selecting index 1 removes Green; Ok then writes the remaining items back with a newline
    // after each, the last one included.
    controls.Select(kItems, 1);
    Click(kDelete);
    EXPECT_EQ(controls.Items(kItems), (Strings{"Red", "Blue"}));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->text, "Red\nBlue\n");
}

TEST_F(PopupListDialog, OkRebuildsTheItemsAndDropsItemsOver100Characters)
{
    // The 101-character item loads but is dropped when Ok rebuilds the text, while the
    // 100-character one is kept, so 100 is the longest item Ok stores, although Add itself stops
    // at 29.
    object->text = std::string(101, 'x') + "\n" + std::string(100, 'y') + "\n";
    Open();
    AddItem("Blue");
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->text, std::string(100, 'y') + "\nBlue\n");
}

TEST_F(PopupListDialog, OkTakesFourCharactersOfEachDatabaseValueAndTheLinkFlags)
{
    FakeDialogControls& controls = Open();
    controls.SetChecked(kStaticList, false);
    Check(kDatabaseLink, true);
    // TYPES has five characters: Ok keeps the first four and ends the five bytes with a zero,
    // while ID is zero-filled to five bytes.
    controls.SetText(kType, "TYPES");
    controls.SetText(kCreator, "CRTR");
    controls.SetText(kFieldId, "ID");
    Check(kLinkOtherFields, true);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->flags, PopupListObject::kDatabaseLink | PopupListObject::kLinkOtherFields);
    EXPECT_EQ(object->databaseType, (FixedBytes<5>{'T', 'Y', 'P', 'E', 0}));
    EXPECT_EQ(object->databaseFieldId, (FixedBytes<5>{'I', 'D', 0, 0, 0}));
}

TEST_F(PopupListDialog, TheChecksComeInOrderAndTheDatabaseOnlyWithALink)
{
    // Each case sets the ID, the source and the two database edits; a null message means Ok must
    // succeed and report nothing.
    const struct {
        const char* id;
        bool link;
        const char* type;
        const char* creator;
        const char* message;
    } kCases[] = {
        {"COL", true, "", "", "The Popup-List ID must contain 4 characters."},
        {"COLR", true, "DAT", "", "The Database Info Type field must contain 4 characters."},
        {"COLR", true, "DATA", "CRT", "The Database Info  Creator field must contain 4 characters."},
        {"COLR", true, "DATA", "CRTR", nullptr},
        {"COLR", false, "", "", nullptr},
    };
    // The cases show the checks run ID, then type, then creator, stopping at the first failure;
    // with the static list chosen, empty database edits pass.
    for (const auto& c : kCases) {
        // Messages collect across Ok calls, so they are cleared before each case.
        messages->clear();
        FakeDialogControls& controls = Open();
        // 1004 is the object ID edit.
        controls.SetText(1004, c.id);
        controls.SetChecked(kDatabaseLink, c.link);
        controls.SetChecked(kStaticList, !c.link);
        controls.SetText(kType, c.type);
        controls.SetText(kCreator, c.creator);
        EXPECT_EQ(Ok(), c.message == nullptr) << c.id << c.type << c.creator;
        EXPECT_EQ(Messages(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
    }
}
