/*
 * Tests the table properties dialog over a project with forms Orders, Items and Customers. The
 * fixture gives the table a valid id, source type and creator, so Ok passes unless a test breaks
 * one of them. The tests cover the edit-form list, whose entries map to form slots with 0 meaning
 * none, the record-set radios, the frame box, the fixed-width field edits, the per-column field
 * and width edits, and the order in which Ok's checks report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/objects/tableobject.h"
#include "dialogtestsupport.h"

using namespace kib;

namespace {

// Looks up a column's pair of edit controls in kTableColumnEdits; at throws std::out_of_range for
// a column index past its end.
ControlId FieldEdit(int column) { return kTableColumnEdits.at(static_cast<std::size_t>(column)).first; }
ControlId WidthEdit(int column) { return kTableColumnEdits.at(static_cast<std::size_t>(column)).second; }

using Strings = std::vector<std::string>;

class TableDialog : public ::testing::Test, public KindDialog<TableObject> {
protected:
    TableDialog() : KindDialog({"Orders", "Items", "Customers"})
    {
        object->objectId = "TBL1";
        // SetFixedText fills the fixed-size byte fields that the dialog shows as text.
        SetFixedText(object->sourceType, "DATA");
        SetFixedText(object->sourceCreator, "CRTR");
    }
};

} // namespace

TEST_F(TableDialog, TheEditFormListNamesTheProjectsForms)
{
    const FakeDialogControls& controls = Open();
    // "(None)" comes first, so while no slot is free a form's list index is its slot plus one.
    EXPECT_EQ(controls.Items(TableTemplate::EditFormList),
              (Strings{"(None)", "Goto Form \"Orders\"", "Goto Form \"Items\"", "Goto Form \"Customers\""}));
    EXPECT_EQ(controls.Selection(TableTemplate::EditFormList), 0);
}

TEST_F(TableDialog, OpeningShowsTheStoredDefinition)
{
    object->editForm = 2;
    object->recordSet = 1;
    object->drawFrame = 1;
    SetFixedText(object->sourceField, "ID");
    SetFixedText(object->secondaryField, "CUST");
    // Column 1 has width 0 and column 2 a negative width; columns 3 and 4 are empty.
    object->columnWidths = {30, 0, -5, 0, 0};
    object->columnFieldIds = {FixedBytes<4>{'N', 'A', 'M', 'E'}, FixedBytes<4>{'H', 'I', 'D', 'E'},
                              FixedBytes<4>{'Q', 'T', 'Y', 0}, {}, {}};
    const FakeDialogControls& controls = Open();
    EXPECT_EQ(controls.Selection(TableTemplate::EditFormList), 2);
    EXPECT_TRUE(controls.IsChecked(TableTemplate::RelatedRecordsRadio));
    EXPECT_FALSE(controls.IsChecked(TableTemplate::AllRecordsRadio));
    EXPECT_TRUE(controls.IsChecked(TableTemplate::DrawFrameBox));
    EXPECT_EQ(controls.Text(TableTemplate::TypeEdit), "DATA");
    EXPECT_EQ(controls.Text(TableTemplate::CreatorEdit), "CRTR");
    EXPECT_EQ(controls.Text(TableTemplate::SourceFieldEdit), "ID");
    EXPECT_EQ(controls.Text(TableTemplate::SecondaryFieldEdit), "CUST");
    EXPECT_EQ((Strings{controls.Text(FieldEdit(0)), controls.Text(WidthEdit(0))}), (Strings{"NAME", "30"}));
    // A column of width 0 keeps its field in the block but is not shown.
    EXPECT_EQ((Strings{controls.Text(FieldEdit(1)), controls.Text(WidthEdit(1))}), (Strings{"", ""}));
    // A negative width is shown as stored, and a field id shorter than four bytes ends at its
    // first zero byte.
    EXPECT_EQ((Strings{controls.Text(FieldEdit(2)), controls.Text(WidthEdit(2))}), (Strings{"QTY", "-5"}));
}

TEST_F(TableDialog, OkStoresColumnsFieldsAndChoices)
{
    FakeDialogControls& controls = Open();
    controls.SetText(FieldEdit(0), "NAME");
    controls.SetText(WidthEdit(0), "40");
    controls.SetText(FieldEdit(1), "PRICES");
    // Blanks around a width are accepted.
    controls.SetText(WidthEdit(1), " 25 ");
    controls.SetText(FieldEdit(2), "QTY");
    controls.SetText(WidthEdit(2), "wide");
    controls.SetText(FieldEdit(3), "");
    // An empty field does not stop its column's width from being stored.
    controls.SetText(WidthEdit(3), "70000");
    controls.SetText(TableTemplate::SourceFieldEdit, "ID");
    controls.SetText(TableTemplate::SecondaryFieldEdit, "CUSTOMER");
    controls.SetText(TableTemplate::TypeEdit, "TYPE");
    Choose(TableTemplate::EditFormList, 1);
    controls.SetChecked(TableTemplate::AllRecordsRadio, false);
    Check(TableTemplate::RelatedRecordsRadio, true);
    Check(TableTemplate::DrawFrameBox, true);
    ASSERT_TRUE(Ok());
    // "wide" is not a number and is stored as 0; 70000 wraps in the 16-bit width to 70000 - 65536
    // = 4464; the untouched fifth column stays 0.
    EXPECT_EQ(object->columnWidths, (std::array<std::int16_t, 5>{40, 25, 0, 4464, 0}));
    EXPECT_EQ(object->columnFieldIds[0], (FixedBytes<4>{'N', 'A', 'M', 'E'}));
    // Field ids keep only the first four characters, so "PRICES" becomes "PRIC".
    EXPECT_EQ(object->columnFieldIds[1], (FixedBytes<4>{'P', 'R', 'I', 'C'}));
    EXPECT_EQ(object->columnFieldIds[2], (FixedBytes<4>{'Q', 'T', 'Y', 0}));
    EXPECT_EQ(object->sourceField, (FixedBytes<5>{'I', 'D', 0, 0, 0}));
    // The five-byte fields hold at most four characters with zero bytes after them, so "CUSTOMER"
    // is cut to "CUST".
    EXPECT_EQ(object->secondaryField, (FixedBytes<5>{'C', 'U', 'S', 'T', 0}));
    EXPECT_EQ(object->sourceType, (FixedBytes<5>{'T', 'Y', 'P', 'E', 0}));
    EXPECT_EQ(object->editForm, 1);
    // Related records store recordSet 1; the next test shows all records storing 0.
    EXPECT_EQ(object->recordSet, 1);
    EXPECT_EQ(object->drawFrame, 1);
}

TEST_F(TableDialog, ShowAllRecordsAndNoEditForm)
{
    object->editForm = 3;
    object->recordSet = 1;
    FakeDialogControls& controls = Open();
    Choose(TableTemplate::EditFormList, 0);
    controls.SetChecked(TableTemplate::RelatedRecordsRadio, false);
    Check(TableTemplate::AllRecordsRadio, true);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->editForm, 0);
    EXPECT_EQ(object->recordSet, 0);
}

TEST_F(TableDialog, EditFormsAreNamedByTheirSlotAcrossFreeSlots)
{
    ASSERT_TRUE(document.DeleteForm(1)); // "Items": the list now shows Orders and Customers
    object->editForm = 3;                // the form of slot 2
    FakeDialogControls& controls = Open();
    EXPECT_EQ(controls.Items(TableTemplate::EditFormList),
              (Strings{"(None)", "Goto Form \"Orders\"", "Goto Form \"Customers\""}));
    // Slot 2 is now the second form listed, so the stored 3 selects index 2 and Ok writes 3 back,
    // while index 1 (Orders, slot 0) stores 1.
    EXPECT_EQ(controls.Selection(TableTemplate::EditFormList), 2);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->editForm, 3);

    Open();
    Choose(TableTemplate::EditFormList, 1);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->editForm, 1);
}

TEST_F(TableDialog, AnEditFormNoLongerListedStaysAsItWas)
{
    object->editForm = 2;
    ASSERT_TRUE(document.DeleteForm(1));
    // No listed entry stands for slot 1, so nothing is selected and Ok keeps the stored 2.
    EXPECT_EQ(Open().Selection(TableTemplate::EditFormList), -1);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->editForm, 2);
}

TEST_F(TableDialog, TheChecksComeInOrder)
{
    const struct {
        const char* id;
        const char* type;
        const char* creator;
        const char* message;
    } kCases[] = {
        {"TBL", "", "", "The Table ID must contain 4 characters."},
        {"TBL1", "DAT", "", "The Source Database Type field must contain 4 characters."},
        {"TBL1", "DATA", "CRT", "The Source Database Creator field must contain 4 characters."},
        {"TBL1", "DATA", "CRTR", nullptr},
    };
    // Each case repairs the previous failure and breaks the next field, showing the checks run as
    // id, type, creator with only the first failure reported; the last case passes with no
    // message.
    for (const auto& c : kCases) {
        messages->clear();
        FakeDialogControls& controls = Open();
        controls.SetText(SharedControl::Id, c.id);
        controls.SetText(TableTemplate::TypeEdit, c.type);
        controls.SetText(TableTemplate::CreatorEdit, c.creator);
        EXPECT_EQ(Ok(), c.message == nullptr) << c.id << c.type << c.creator;
        EXPECT_EQ(Messages(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
    }
}
