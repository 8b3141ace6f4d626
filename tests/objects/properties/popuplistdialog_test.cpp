/*
 * Tests the popup-list properties dialog against fake dialog controls. Each test sets fields of
 * the inherited object and calls Open() to load them into the controls. It then drives the
 * controls with SetText, SetChecked, Check, Click or Select, and calls Ok(). Afterwards it reads
 * back the object, the controls or the recorded messages. Open() reloads from the object each
 * time, so a test can reopen after Ok() to see what was stored. Enabled() both reports the two
 * control groups and checks that every control in a group follows its group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/objects/popuplistobject.h"
#include "dialogtestsupport.h"

using namespace kib;

namespace {

using Strings = std::vector<std::string>;

class PopupListDialog : public ::testing::Test, public KindDialog<PopupListObject> {
protected:
    // Four characters is enough to pass the ID check in Ok(), so tests only hit that check when
    // they change the ID. The "COL" case below shows three characters being refused.
    PopupListDialog() { object->objectId = "COLR"; }

    // The Add handler reads the item edit when the button is clicked, so the text is set first.
    // This matches a user typing and then pressing Add.
    void AddItem(const std::string& item)
    {
        controls->SetText(PopupListTemplate::ItemEdit, item);
        Click(PopupListTemplate::AddButton);
    }
    // Database controls enabled, static-text controls enabled.
    std::pair<bool, bool> Enabled() const
    {
        // Each group must switch as one: creator, field ID and the link box follow the type edit,
        // and the item edit, Add and Delete follow the list. The returned pair uses the type edit
        // and the list to stand for their groups.
        for (const PopupListTemplate control :
             {PopupListTemplate::CreatorEdit, PopupListTemplate::FieldIdEdit, PopupListTemplate::LinkOtherFieldsBox})
            EXPECT_EQ(controls->Enabled(control), controls->Enabled(PopupListTemplate::TypeEdit));
        for (const PopupListTemplate control :
             {PopupListTemplate::ItemEdit, PopupListTemplate::AddButton, PopupListTemplate::DeleteButton})
            EXPECT_EQ(controls->Enabled(control), controls->Enabled(PopupListTemplate::ItemList));
        return {controls->Enabled(PopupListTemplate::TypeEdit), controls->Enabled(PopupListTemplate::ItemList)};
    }
};

} // namespace

TEST_F(PopupListDialog, AStaticListOpensWithItsItems)
{
    // Items are newline-separated. The empty line between Green and Blue is expected to be
    // skipped, so the list gets three entries, not four.
    object->text = "Red\nGreen\n\nBlue\n";
    const FakeDialogControls& controls = Open();
    EXPECT_TRUE(controls.IsChecked(PopupListTemplate::StaticListRadio));
    EXPECT_FALSE(controls.IsChecked(PopupListTemplate::DatabaseLinkRadio));
    // A static list has the database group disabled and the item group enabled.
    EXPECT_EQ(Enabled(), std::pair(false, true));
    EXPECT_EQ(controls.Items(PopupListTemplate::ItemList), (Strings{"Red", "Green", "Blue"}));
}

TEST_F(PopupListDialog, ADatabaseLinkOpensWithItsDatabaseValues)
{
    object->flags = PopupListObject::kDatabaseLink | PopupListObject::kLinkOtherFields;
    SetFixedText(object->databaseType, "DATA");
    SetFixedText(object->databaseCreator, "CRTR");
    SetFixedText(object->databaseFieldId, "NAME");
    const FakeDialogControls& controls = Open();
    EXPECT_TRUE(controls.IsChecked(PopupListTemplate::DatabaseLinkRadio));
    EXPECT_TRUE(controls.IsChecked(PopupListTemplate::LinkOtherFieldsBox));
    EXPECT_EQ(Enabled(), std::pair(true, false));
    EXPECT_EQ(controls.Text(PopupListTemplate::TypeEdit), "DATA");
    EXPECT_EQ(controls.Text(PopupListTemplate::CreatorEdit), "CRTR");
    EXPECT_EQ(controls.Text(PopupListTemplate::FieldIdEdit), "NAME");
}

TEST_F(PopupListDialog, SwitchingToAStaticListClearsLinkOtherFieldsAndKeepsTheValues)
{
    object->flags = PopupListObject::kDatabaseLink | PopupListObject::kLinkOtherFields;
    SetFixedText(object->databaseType, "DATA");
    SetFixedText(object->databaseCreator, "CRTR");
    FakeDialogControls& controls = Open();
    // The database radio is cleared directly so only one of the pair is checked. Check then
    // switches the static radio on and runs the dialog's reaction to it.
    controls.SetChecked(PopupListTemplate::DatabaseLinkRadio, false);
    Check(PopupListTemplate::StaticListRadio, true);
    EXPECT_EQ(Enabled(), std::pair(false, true));
    EXPECT_FALSE(controls.IsChecked(PopupListTemplate::LinkOtherFieldsBox));
    ASSERT_TRUE(Ok());
    // After Ok, both the link bit and the link-other-fields bit are gone. The type and creator
    // bytes are still kept as typed.
    EXPECT_EQ(object->flags, 0);
    EXPECT_EQ(FixedText(object->databaseType), "DATA");
    EXPECT_EQ(FixedText(object->databaseCreator), "CRTR");

    // Reopening reloads the now-static object, and switching back to the link re-enables the
    // database group.
    Open().SetChecked(PopupListTemplate::StaticListRadio, false);
    Check(PopupListTemplate::DatabaseLinkRadio, true);
    EXPECT_EQ(Enabled(), std::pair(true, false));
}

TEST_F(PopupListDialog, AddTakesUpTo29CharactersAndEmptiesTheEdit)
{
    FakeDialogControls& controls = Open();
    AddItem("Red");
    // An empty edit adds nothing. The 40-character text is cut to its first 29 characters, and the
    // edit is emptied after each add.
    AddItem("");
    AddItem(std::string(40, 'g'));
    EXPECT_EQ(controls.Items(PopupListTemplate::ItemList), (Strings{"Red", std::string(29, 'g')}));
    EXPECT_EQ(controls.Text(PopupListTemplate::ItemEdit), "");
}

TEST_F(PopupListDialog, DeleteRemovesTheSelectedItem)
{
    object->text = "Red\nGreen\nBlue\n";
    FakeDialogControls& controls = Open();
    Click(PopupListTemplate::DeleteButton); // nothing selected: nothing removed
    EXPECT_EQ(controls.ListCount(PopupListTemplate::ItemList), 3);
    // Row 1 is Green, so deleting leaves Red and Blue. Ok then writes each item followed by a
    // newline.
    controls.Select(PopupListTemplate::ItemList, 1);
    Click(PopupListTemplate::DeleteButton);
    EXPECT_EQ(controls.Items(PopupListTemplate::ItemList), (Strings{"Red", "Blue"}));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->text, "Red\nBlue\n");
}

TEST_F(PopupListDialog, OkRebuildsTheItemsAndDropsItemsOver100Characters)
{
    // Loaded items may exceed the 29 characters Add allows. Ok drops the 101-character item but
    // keeps the 100-character one, so 100 is the largest length kept.
    object->text = std::string(101, 'x') + "\n" + std::string(100, 'y') + "\n";
    Open();
    AddItem("Blue");
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->text, std::string(100, 'y') + "\nBlue\n");
}

TEST_F(PopupListDialog, OkTakesFourCharactersOfEachDatabaseValueAndTheLinkFlags)
{
    FakeDialogControls& controls = Open();
    controls.SetChecked(PopupListTemplate::StaticListRadio, false);
    Check(PopupListTemplate::DatabaseLinkRadio, true);
    // "TYPES" has five characters, and only the first four, "TYPE", are stored. "ID" is
    // zero-padded, which the FixedBytes<5> comparisons below show with their terminating zero.
    controls.SetText(PopupListTemplate::TypeEdit, "TYPES");
    controls.SetText(PopupListTemplate::CreatorEdit, "CRTR");
    controls.SetText(PopupListTemplate::FieldIdEdit, "ID");
    Check(PopupListTemplate::LinkOtherFieldsBox, true);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->flags, PopupListObject::kDatabaseLink | PopupListObject::kLinkOtherFields);
    EXPECT_EQ(object->databaseType, (FixedBytes<5>{'T', 'Y', 'P', 'E', 0}));
    EXPECT_EQ(object->databaseFieldId, (FixedBytes<5>{'I', 'D', 0, 0, 0}));
}

TEST_F(PopupListDialog, TheChecksComeInOrderAndTheDatabaseOnlyWithALink)
{
    // Each case opens the dialog fresh and expects either one message or acceptance. The rows show
    // the ID is checked before the type, and the type before the creator. The type and creator are
    // only checked when the link radio is on, as the last row passes with both empty.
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
    for (const auto& c : kCases) {
        // Messages are cleared per case, so each comparison sees only that case's output.
        messages->clear();
        FakeDialogControls& controls = Open();
        controls.SetText(SharedControl::Id, c.id);
        controls.SetChecked(PopupListTemplate::DatabaseLinkRadio, c.link);
        controls.SetChecked(PopupListTemplate::StaticListRadio, !c.link);
        controls.SetText(PopupListTemplate::TypeEdit, c.type);
        controls.SetText(PopupListTemplate::CreatorEdit, c.creator);
        // Ok() must succeed exactly when no message is expected. The streamed text names the
        // failing case.
        EXPECT_EQ(Ok(), c.message == nullptr) << c.id << c.type << c.creator;
        EXPECT_EQ(Messages(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
    }
}
