/*
 * Checks how the field properties editor shows a field's stored type code, attribute bits, font
 * and equation when the dialog opens. It also checks how choosing a type enables and clears the
 * type-dependent controls, and how OK writes the choices back to the object. The FieldDialog
 * fixture joins the gtest fixture with KindDialog, gives the field a valid four-character ID, and
 * reopens the dialog after setting fieldType so each case starts from the stored object.
 * EnabledControls folds the enabled state of seven controls into a five-flag Enabled value, while
 * also asserting that the paired controls move together.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "designer/objects/fieldobject.h"
#include "dialogtestsupport.h"

using namespace kib;

namespace {

// Which of the type-dependent controls are enabled: scroll bar, equation, table ID and
// column, "Default To Now" and "Now ALWAYs", alarm.
struct Enabled {
    // Field order matters: operator<< prints the flags in this order, and the case tables below
    // list them in the same order.
    bool scrollBar;
    bool equation;
    bool table;
    bool dateDefaults;
    bool alarm;
    // The defaulted comparison checks all five flags.
    bool operator==(const Enabled&) const = default;
};

// Prints each flag as a digit, so a text field shows as 10000 and a failed EXPECT_EQ displays a
// five-digit pattern in field order.
std::ostream& operator<<(std::ostream& out, const Enabled& e)
{
    return out << e.scrollBar << e.equation << e.table << e.dateDefaults << e.alarm;
}

// Table ID and column, and Default To Now and Now Always, are each enabled as a pair. Only one
// member of each pair goes into the result, and the other is checked to match it.
Enabled EnabledControls(const FakeDialogControls& controls)
{
    EXPECT_EQ(controls.Enabled(FieldTemplate::TableIdEdit), controls.Enabled(FieldTemplate::ColumnList));
    EXPECT_EQ(controls.Enabled(FieldTemplate::DefaultToNowBox), controls.Enabled(FieldTemplate::NowAlwaysBox));
    return {controls.Enabled(FieldTemplate::ScrollBarBox), controls.Enabled(FieldTemplate::EquationEdit),
            controls.Enabled(FieldTemplate::TableIdEdit), controls.Enabled(FieldTemplate::DefaultToNowBox),
            controls.Enabled(FieldTemplate::AlarmBox)};
}

class FieldDialog : public ::testing::Test, public KindDialog<FieldObject> {
protected:
    // A four-character ID lets Ok pass the ID check in every test that does not change it.
    FieldDialog() { object->objectId = "FLD1"; }

    // The type is set before opening because Open reads the object as it stands; any dialog from
    // an earlier Open is replaced.
    FakeDialogControls& OpenWithType(std::uint16_t type)
    {
        object->fieldType = type;
        return Open();
    }
};

} // namespace

TEST_F(FieldDialog, TheListsHoldTheTypesFontsAndColumns)
{
    const FakeDialogControls& controls = Open();
    EXPECT_EQ(controls.Items(FieldTemplate::TypeList),
              (std::vector<std::string>{"Text", "Date", "Time", "Numeric", "Calculated", "Calculated Date",
                                        "Calculated Time", "Table Column Sum", "Table Column Average", "Alarm"}));
    EXPECT_EQ(controls.Items(FieldTemplate::FontList),
              (std::vector<std::string>{"Standard", "Bold", "Large", "Large Bold"}));
    // The column list holds five fixed entries labelled from 1, while its selection index counts
    // from 0.
    EXPECT_EQ(controls.Items(FieldTemplate::ColumnList), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(FieldDialog, OpeningEnablesTheControlsOfTheKind)
{
    // Codes 0x4000 and 0x8000 enable the same controls as 1 and 2, while 0x8001 through 0x8003
    // enable none of the five. Code 12 matches no list entry, yet it enables like type 0: the
    // scroll bar only.
    const struct {
        std::uint16_t type;
        Enabled enabled;
    } kCases[] = {
        {0, {true, false, false, false, false}},      {1, {false, false, false, true, false}},
        {2, {false, false, false, true, true}},       {3, {false, false, false, false, false}},
        {4, {false, true, false, false, false}},      {5, {false, true, false, false, false}},
        {6, {false, true, false, false, true}},       {7, {false, false, true, false, false}},
        {8, {false, false, true, false, false}},      {9, {false, false, false, false, false}},
        {0x4000, {false, false, false, true, false}}, {0x8000, {false, false, false, true, true}},
        {0x8001, {false, false, false, false, false}}, {0x8002, {false, false, false, false, false}},
        {0x8003, {false, false, false, false, false}}, {12, {true, false, false, false, false}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(EnabledControls(OpenWithType(c.type)), c.enabled) << "type " << c.type;
}

TEST_F(FieldDialog, ChangingTheTypeEnablesItsControlsAndClearsTheOthers)
{
    // Indexed by type list entry 0 to 9. Each set matches the one for codes 0 to 9 in the opening
    // test.
    const Enabled kByEntry[] = {
        {true, false, false, false, false}, {false, false, false, true, false}, {false, false, false, true, true},
        {false, false, false, false, false}, {false, true, false, false, false}, {false, true, false, false, false},
        {false, true, false, false, true},  {false, false, true, false, false}, {false, false, true, false, false},
        {false, false, false, false, false},
    };
    for (int entry = 0; entry < 10; ++entry) {
        FakeDialogControls& controls = OpenWithType(0x8000); // time, default to now: most boxes on
        // All four boxes are checked before the choice, so the test can see which ones the type
        // change clears. The dialog is reopened on 0x8000 each round, so no round depends on the
        // one before.
        controls.SetChecked(FieldTemplate::DefaultToNowBox, true);
        controls.SetChecked(FieldTemplate::NowAlwaysBox, true);
        controls.SetChecked(FieldTemplate::AlarmBox, true);
        controls.SetChecked(FieldTemplate::ScrollBarBox, true);
        Choose(FieldTemplate::TypeList, entry);
        const Enabled enabled = EnabledControls(controls);
        EXPECT_EQ(enabled, kByEntry[entry]) << "entry " << entry;
        // Disabled boxes are cleared, enabled ones keep their state.
        EXPECT_EQ(controls.IsChecked(FieldTemplate::DefaultToNowBox), enabled.dateDefaults) << "entry " << entry;
        EXPECT_EQ(controls.IsChecked(FieldTemplate::NowAlwaysBox), enabled.dateDefaults) << "entry " << entry;
        EXPECT_EQ(controls.IsChecked(FieldTemplate::AlarmBox), enabled.alarm) << "entry " << entry;
        EXPECT_EQ(controls.IsChecked(FieldTemplate::ScrollBarBox), enabled.scrollBar) << "entry " << entry;
    }
}

TEST_F(FieldDialog, TheEquationAndTableKeepTheirTextWhenDisabled)
{
    object->hasEquation = 1;
    SetFixedText(object->equation, "A+B");
    FakeDialogControls& controls = OpenWithType(4);
    // Entry 3 disables the equation edit, yet the control keeps its text on screen; what OK stores
    // for it is checked separately.
    Choose(FieldTemplate::TypeList, 3);
    EXPECT_FALSE(controls.Enabled(FieldTemplate::EquationEdit));
    EXPECT_EQ(controls.Text(FieldTemplate::EquationEdit), "A+B");
}

TEST_F(FieldDialog, ChoosingATableColumnTypeSelectsTheFirstColumn)
{
    FakeDialogControls& controls = OpenWithType(0);
    controls.SetText(FieldTemplate::TableIdEdit, "TBL1");
    // Entry 8 is a table column type and selects column 0. After column 3 is chosen, switching to
    // entry 7 resets the selection to 0 again, while the table ID text is kept.
    Choose(FieldTemplate::TypeList, 8);
    EXPECT_EQ(controls.Selection(FieldTemplate::ColumnList), 0);
    Choose(FieldTemplate::ColumnList, 3);
    Choose(FieldTemplate::TypeList, 7);
    EXPECT_EQ(controls.Selection(FieldTemplate::ColumnList), 0);
    EXPECT_EQ(controls.Text(FieldTemplate::TableIdEdit), "TBL1");
}

TEST_F(FieldDialog, OpeningShowsTheStoredTypeAndBoxes)
{
    // Codes with defaults or an alarm select their base entry. For example, 0x4000 shows as Date
    // with Default To Now, 0x8001 as Time with the alarm box, and 0x8003 as entry 6 with the
    // alarm. Code 12 matches no entry, so the selection is -1.
    const struct {
        std::uint16_t type;
        int entry;
        bool defaultToNow;
        bool alarm;
    } kCases[] = {
        {0, 0, false, false},          {1, 1, false, false},          {2, 2, false, false},
        {6, 6, false, false},          {9, 9, false, false},          {0x4000, 1, true, false},
        {0x8000, 2, true, false},      {0x8001, 2, false, true},      {0x8002, 2, true, true},
        {0x8003, 6, false, true},      {12, -1, false, false},
    };
    for (const auto& c : kCases) {
        const FakeDialogControls& controls = OpenWithType(c.type);
        EXPECT_EQ(controls.Selection(FieldTemplate::TypeList), c.entry) << "type " << c.type;
        EXPECT_EQ(controls.IsChecked(FieldTemplate::DefaultToNowBox), c.defaultToNow) << "type " << c.type;
        EXPECT_EQ(controls.IsChecked(FieldTemplate::AlarmBox), c.alarm) << "type " << c.type;
    }
}

TEST_F(FieldDialog, EveryTypeCodeSurvivesTheDialog)
{
    // Each code, including the unknown 12, is opened fresh and must be written back unchanged when
    // OK runs without edits.
    for (std::uint16_t type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x4000, 0x8000, 0x8001, 0x8002, 0x8003, 12}) {
        OpenWithType(type);
        ASSERT_TRUE(Ok());
        EXPECT_EQ(object->fieldType, type);
    }
    EXPECT_EQ(object->GetKind(), ObjectKind::TextField); // the unknown code 12 still reads as text
}

TEST_F(FieldDialog, OkTurnsTheChoiceIntoTheTypeCode)
{
    // Each row gives a type entry and the state of the two boxes, then the code and kind OK must
    // produce. For example, entry 2 with both boxes checked gives 0x8002, a time field that
    // defaults to now and has an alarm.
    const struct {
        int entry;
        bool defaultToNow;
        bool alarm;
        std::uint16_t type;
        ObjectKind kind;
    } kCases[] = {
        {1, false, false, 1, ObjectKind::DateField},
        {1, true, false, 0x4000, ObjectKind::DateNowField},
        {2, false, false, 2, ObjectKind::TimeField},
        {2, true, false, 0x8000, ObjectKind::TimeNowField},
        {2, false, true, 0x8001, ObjectKind::TimeAlarmField},
        {2, true, true, 0x8002, ObjectKind::TimeNowAlarmField},
        {6, false, true, 0x8003, ObjectKind::CalculatedTimeAlarmField},
        {6, false, false, 6, ObjectKind::CalculatedTimeField},
        {3, false, false, 3, ObjectKind::NumericField},
        {9, false, false, 9, ObjectKind::AlarmField},
    };
    for (const auto& c : kCases) {
        // The boxes are set directly after the choice, without Check, so the editor gets no
        // command for them and OK reads their state as it finds it.
        FakeDialogControls& controls = OpenWithType(0);
        Choose(FieldTemplate::TypeList, c.entry);
        controls.SetChecked(FieldTemplate::DefaultToNowBox, c.defaultToNow);
        controls.SetChecked(FieldTemplate::AlarmBox, c.alarm);
        ASSERT_TRUE(Ok());
        EXPECT_EQ(object->fieldType, c.type) << "entry " << c.entry;
        EXPECT_EQ(object->GetKind(), c.kind) << "entry " << c.entry;
    }
}

TEST_F(FieldDialog, TimeDefaultingToNowOpensAgainAsTime)
{
    OpenWithType(0);
    Choose(FieldTemplate::TypeList, 2);
    // Check sends the click command, unlike SetChecked, so the editor sees the box change as it
    // would from the user.
    Check(FieldTemplate::DefaultToNowBox, true);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->GetKind(), ObjectKind::TimeNowField);
    // Reopening on code 0x8000 must bring back entry 2 with the box both checked and enabled.
    const FakeDialogControls& again = Open();
    EXPECT_EQ(again.Selection(FieldTemplate::TypeList), 2);
    EXPECT_TRUE(again.IsChecked(FieldTemplate::DefaultToNowBox));
    EXPECT_TRUE(again.Enabled(FieldTemplate::DefaultToNowBox));
}

TEST_F(FieldDialog, DateAfterTimeKeepsDefaultToNowAndNumericClearsIt)
{
    FakeDialogControls& controls = OpenWithType(0x8000);
    // Code 0x8000 opens with Default To Now already checked. Now Always is checked by hand, so
    // both boxes of the pair can be seen surviving the switch to Date and then cleared by Numeric.
    controls.SetChecked(FieldTemplate::NowAlwaysBox, true);
    Choose(FieldTemplate::TypeList, 1);
    EXPECT_TRUE(controls.Enabled(FieldTemplate::DefaultToNowBox));
    EXPECT_TRUE(controls.IsChecked(FieldTemplate::DefaultToNowBox));
    EXPECT_TRUE(controls.IsChecked(FieldTemplate::NowAlwaysBox));
    Choose(FieldTemplate::TypeList, 3);
    EXPECT_FALSE(controls.Enabled(FieldTemplate::DefaultToNowBox));
    EXPECT_FALSE(controls.IsChecked(FieldTemplate::DefaultToNowBox));
    EXPECT_FALSE(controls.Enabled(FieldTemplate::NowAlwaysBox));
    EXPECT_FALSE(controls.IsChecked(FieldTemplate::NowAlwaysBox));
}

TEST_F(FieldDialog, OpeningShowsTheAttributeBitsSortAndFont)
{
    object->fieldAttributes = FieldObject::kSingleLine | FieldObject::kRightJustify | FieldObject::kHasScrollBar |
                              FieldObject::kNowAlways;
    object->sortField = 1;
    object->fontId = 7;
    FakeDialogControls& controls = OpenWithType(0);
    EXPECT_TRUE(controls.IsChecked(FieldTemplate::SingleLineBox));
    EXPECT_TRUE(controls.IsChecked(FieldTemplate::RightJustifyBox));
    EXPECT_TRUE(controls.IsChecked(FieldTemplate::ScrollBarBox));
    EXPECT_TRUE(controls.IsChecked(FieldTemplate::ReadOnlyBox)); // the editable bit is clear
    EXPECT_TRUE(controls.IsChecked(FieldTemplate::SortBox));
    EXPECT_FALSE(controls.IsChecked(FieldTemplate::NowAlwaysBox)); // only dates and times that default to now show it
    // Font id 7 is shown as entry 3, Large Bold.
    EXPECT_EQ(controls.Selection(FieldTemplate::FontList), 3);

    // Now Always shows only for the codes that default to now; on code 1, the stored bit is not
    // shown.
    EXPECT_TRUE(OpenWithType(0x4000).IsChecked(FieldTemplate::NowAlwaysBox));
    EXPECT_TRUE(OpenWithType(0x8000).IsChecked(FieldTemplate::NowAlwaysBox));
    EXPECT_FALSE(OpenWithType(1).IsChecked(FieldTemplate::NowAlwaysBox));
    // The scroll bar box is for text fields only.
    object->fieldAttributes = FieldObject::kHasScrollBar;
    EXPECT_FALSE(OpenWithType(3).IsChecked(FieldTemplate::ScrollBarBox));
}

TEST_F(FieldDialog, FontsMapToPalmFontNumbers)
{
    // Font ids 0, 1 and 2 map straight to entries and 7 maps to entry 3. Any other id, such as 5
    // or -1, falls back to entry 0. In the other direction, OK on entry 3 writes 7 back.
    for (const auto& [fontId, entry] : {std::pair{0, 0}, {1, 1}, {2, 2}, {7, 3}, {5, 0}, {-1, 0}}) {
        object->fontId = fontId;
        EXPECT_EQ(Open().Selection(FieldTemplate::FontList), entry) << fontId;
    }
    for (const auto& [entry, fontId] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 7}}) {
        Open();
        Choose(FieldTemplate::FontList, entry);
        ASSERT_TRUE(Ok());
        EXPECT_EQ(object->fontId, fontId) << entry;
    }
}

TEST_F(FieldDialog, OkSetsTheAttributeBitsAndSortFlag)
{
    FakeDialogControls& controls = OpenWithType(0);
    controls.SetChecked(FieldTemplate::SingleLineBox, true);
    controls.SetChecked(FieldTemplate::RightJustifyBox, true);
    controls.SetChecked(FieldTemplate::ScrollBarBox, true);
    controls.SetChecked(FieldTemplate::ReadOnlyBox, true);
    controls.SetChecked(FieldTemplate::SortBox, true);
    ASSERT_TRUE(Ok());
    // Read Only checked leaves kEditable clear, so the stored bits are exactly the three layout
    // boxes that were checked.
    EXPECT_EQ(object->fieldAttributes,
              FieldObject::kSingleLine | FieldObject::kRightJustify | FieldObject::kHasScrollBar);
    EXPECT_EQ(object->sortField, 1);

    FakeDialogControls& again = Open();
    again.SetChecked(FieldTemplate::SingleLineBox, false);
    again.SetChecked(FieldTemplate::ReadOnlyBox, false);
    again.SetChecked(FieldTemplate::SortBox, false);
    ASSERT_TRUE(Ok());
    // Unchecking Read Only sets kEditable, and clearing Single Line drops its bit, while the
    // untouched boxes keep theirs.
    EXPECT_EQ(object->fieldAttributes, FieldObject::kEditable | FieldObject::kRightJustify | FieldObject::kHasScrollBar);
    EXPECT_EQ(object->sortField, 0);
}

TEST_F(FieldDialog, NowAlwaysIsKeptWithTheDateDefaultingToNow)
{
    FakeDialogControls& controls = OpenWithType(0);
    Choose(FieldTemplate::TypeList, 1);
    controls.SetChecked(FieldTemplate::DefaultToNowBox, true);
    controls.SetChecked(FieldTemplate::NowAlwaysBox, true);
    ASSERT_TRUE(Ok());
    // Date with Default To Now becomes code 0x4000, while Now Always is stored as an attribute bit
    // rather than in the type code.
    EXPECT_EQ(object->fieldType, 0x4000);
    EXPECT_EQ(object->fieldAttributes, FieldObject::kEditable | FieldObject::kNowAlways);
    EXPECT_TRUE(Open().IsChecked(FieldTemplate::NowAlwaysBox));
}

TEST_F(FieldDialog, TheScrollBarBoxWarnsWhenChecked)
{
    FakeDialogControls& controls = OpenWithType(0);
    // The warning comes from the click command that Check sends. Unchecking also sends a click but
    // adds no second message.
    Check(FieldTemplate::ScrollBarBox, true);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages().front(),
              QStringLiteral(
                  "This ScrollBar property is an Advanced Feature that \n allows a field to send Event notices to a "
                  "scrollbar. \n \n Enabling this feature will require that you manually \n add a ScrollBar to the "
                  "form after generating your \n application. The Scrollbar resource can be added \n using RscEdit "
                  "on POSE (Palm OS Emulator) or on \n your palm device. \n \n If this property is selected and you "
                  "do not add the \n resource, your application will cause a Fatal Error \n upon entering the form."));
    EXPECT_EQ(messages->messages().front().icon, framework::MessageIcon::Warning);
    EXPECT_TRUE(controls.IsChecked(FieldTemplate::ScrollBarBox));
    Check(FieldTemplate::ScrollBarBox, false);
    EXPECT_EQ(Messages().size(), 1);
}

TEST_F(FieldDialog, ATableColumnFieldStoresTableIdAndColumn)
{
    FakeDialogControls& controls = OpenWithType(0);
    Choose(FieldTemplate::TypeList, 7);
    controls.SetText(FieldTemplate::TableIdEdit, "TBL1");
    Choose(FieldTemplate::ColumnList, 2);
    ASSERT_TRUE(Ok());
    // A table column type reuses the equation bytes: first the four-character table ID, then the
    // column index as a raw byte (entry 2 gives byte 2), then a zero.
    EXPECT_EQ(object->hasEquation, 1);
    EXPECT_EQ((std::array<std::uint8_t, 6>{object->equation[0], object->equation[1], object->equation[2],
                                           object->equation[3], object->equation[4], object->equation[5]}),
              (std::array<std::uint8_t, 6>{'T', 'B', 'L', '1', 2, 0}));
    EXPECT_EQ(object->GetEquation(), std::string("TBL1\x02"));

    FakeDialogControls& again = Open();
    EXPECT_EQ(again.Text(FieldTemplate::TableIdEdit), "TBL1");
    EXPECT_EQ(again.Selection(FieldTemplate::ColumnList), 2);
    Choose(FieldTemplate::ColumnList, 0);
    ASSERT_TRUE(Ok());
    // Column entry 0 stores a zero byte after the ID, which ends the string, so the equation reads
    // back as just the ID.
    EXPECT_EQ(object->GetEquation(), "TBL1");
}

TEST_F(FieldDialog, ACalculatedFieldStoresItsEquationUpTo99Characters)
{
    FakeDialogControls& controls = OpenWithType(0);
    Choose(FieldTemplate::TypeList, 5);
    controls.SetText(FieldTemplate::EquationEdit, std::string(120, 'x'));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->hasEquation, 1);
    // A 120-character entry is cut to 99 characters, and the shorter text survives a reopen
    // unchanged.
    EXPECT_EQ(object->GetEquation(), std::string(99, 'x'));
    EXPECT_EQ(Open().Text(FieldTemplate::EquationEdit), std::string(99, 'x'));
}

TEST_F(FieldDialog, LeavingACalculatedTypeEmptiesTheEquationButKeepsItsFlag)
{
    object->hasEquation = 1;
    SetFixedText(object->equation, "A*2");
    FakeDialogControls& controls = OpenWithType(4);
    EXPECT_EQ(controls.Text(FieldTemplate::EquationEdit), "A*2");
    Choose(FieldTemplate::TypeList, 3);
    ASSERT_TRUE(Ok());
    // Switching to Numeric zeroes every byte of the stored equation, yet hasEquation stays 1.
    EXPECT_EQ(object->hasEquation, 1);
    EXPECT_EQ(object->equation, FixedBytes<FieldObject::kEquationSize>{});
    EXPECT_EQ(Open().Text(FieldTemplate::EquationEdit), "");
}

TEST_F(FieldDialog, ACalculatedTimeWithAlarmKeepsNoEquation)
{
    object->hasEquation = 1;
    SetFixedText(object->equation, "T+1");
    OpenWithType(0x8003);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->fieldType, 0x8003);
    // Code 0x8003 opens with the equation edit disabled, and OK stores an empty equation in place
    // of the old text.
    EXPECT_EQ(object->GetEquation(), "");
}

TEST_F(FieldDialog, TheIdMustHaveFourCharacters)
{
    FakeDialogControls& controls = Open();
    controls.SetText(SharedControl::Id, "FLD");
    Choose(FieldTemplate::TypeList, 3);
    // A three-character ID makes OK fail and leaves the object untouched: the type chosen before
    // OK is not stored and the ID stays FLD1.
    EXPECT_FALSE(Ok());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("The Field ID must contain 4 characters.")});
    EXPECT_EQ(object->fieldType, 0);
    EXPECT_EQ(object->objectId, "FLD1");
}
