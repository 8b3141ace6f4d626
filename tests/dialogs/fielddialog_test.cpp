/*
 * Tests the field properties dialog through KindDialog<FieldObject> and FakeDialogControls.
 * Opening fills the controls from a FieldObject, and choosing an entry in the type list enables or
 * disables the boxes that depend on it. Ok writes the choices back into fieldType,
 * fieldAttributes, fontId, sortField and the equation bytes. Type codes 0 to 9 match the type list
 * entries by index, while 0x4000 and 0x8000 to 0x8003 combine the Date, Time or Calculated Time
 * entry with the Default To Now and Alarm boxes. Both directions are checked, so each code opens
 * as a choice and Ok gives the same code back.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "designer/objects/fieldobject.h"
#include "dialogtestsupport.h"

using namespace kib;

namespace {

// Control numbers of the dialog template, used to reach controls in the fake.
constexpr int kTypeList = 1070;
constexpr int kFontList = 1079;
constexpr int kSingleLine = 1018;
constexpr int kNowAlways = 1019;
constexpr int kScrollBar = 1020;
constexpr int kSort = 1076;
constexpr int kRightJustify = 1081;
constexpr int kReadOnly = 1082;
constexpr int kDefaultToNow = 1084;
constexpr int kAlarm = 1095;
constexpr int kEquation = 1006;
constexpr int kTableId = 1103;
constexpr int kColumn = 1100;

// Which of the type-dependent controls are enabled: scroll bar, equation, table ID and
// column, "Default To Now" and "Now ALWAYs", alarm.
struct Enabled {
    bool scrollBar;
    bool equation;
    bool table;
    bool dateDefaults;
    bool alarm;
    // The defaulted comparison lets one EXPECT_EQ compare all five flags.
    bool operator==(const Enabled&) const = default;
};

// Prints the five flags in field order as digits, so a failure shows a row like 10000.
std::ostream& operator<<(std::ostream& out, const Enabled& e)
{
    return out << e.scrollBar << e.equation << e.table << e.dateDefaults << e.alarm;
}

// Table ID and column, and the two now boxes, must be enabled together, so each pair is reported
// as one flag.
Enabled EnabledControls(const FakeDialogControls& controls)
{
    EXPECT_EQ(controls.Enabled(kTableId), controls.Enabled(kColumn));
    EXPECT_EQ(controls.Enabled(kDefaultToNow), controls.Enabled(kNowAlways));
    return {controls.Enabled(kScrollBar), controls.Enabled(kEquation), controls.Enabled(kTableId),
            controls.Enabled(kDefaultToNow), controls.Enabled(kAlarm)};
}

class FieldDialog : public ::testing::Test, public KindDialog<FieldObject> {
protected:
    // A four-character ID, which Ok requires; the Ok calls below depend on it.
    FieldDialog() { object->objectId = "FLD1"; }

    // The type is set before Open because opening reads the object.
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
    // The index of each entry is also its type code for codes 0 to 9.
    EXPECT_EQ(controls.Items(kTypeList),
              (std::vector<std::string>{"Text", "Date", "Time", "Numeric", "Calculated", "Calculated Date",
                                        "Calculated Time", "Table Column Sum", "Table Column Average", "Alarm"}));
    EXPECT_EQ(controls.Items(kFontList), (std::vector<std::string>{"Standard", "Bold", "Large", "Large Bold"}));
    // Columns are shown as 1 to 5 but selected by index 0 to 4.
    EXPECT_EQ(controls.Items(kColumn), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(FieldDialog, OpeningEnablesTheControlsOfTheKind)
{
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
    // 0x4000 enables the controls Date does, 0x8000 those of Time, 0x8001 to 0x8003 none, and the
    // unknown code 12 the scroll bar, as text does.
    for (const auto& c : kCases)
        EXPECT_EQ(EnabledControls(OpenWithType(c.type)), c.enabled) << "type " << c.type;
}

TEST_F(FieldDialog, ChangingTheTypeEnablesItsControlsAndClearsTheOthers)
{
    const Enabled kByEntry[] = {
        {true, false, false, false, false}, {false, false, false, true, false}, {false, false, false, true, true},
        {false, false, false, false, false}, {false, true, false, false, false}, {false, true, false, false, false},
        {false, true, false, false, true},  {false, false, true, false, false}, {false, false, true, false, false},
        {false, false, false, false, false},
    };
    for (int entry = 0; entry < 10; ++entry) {
        // Each entry starts from the same checked boxes, so clearing can be seen for every type.
        FakeDialogControls& controls = OpenWithType(0x8000); // time, default to now: most boxes on
        controls.SetChecked(kDefaultToNow, true);
        controls.SetChecked(kNowAlways, true);
        controls.SetChecked(kAlarm, true);
        controls.SetChecked(kScrollBar, true);
        // Choosing entry e must enable what opening with code e enables; kByEntry repeats the
        // first ten opening cases.
        Choose(kTypeList, entry);
        const Enabled enabled = EnabledControls(controls);
        EXPECT_EQ(enabled, kByEntry[entry]) << "entry " << entry;
        // Disabled boxes are cleared, enabled ones keep their state.
        EXPECT_EQ(controls.IsChecked(kDefaultToNow), enabled.dateDefaults) << "entry " << entry;
        EXPECT_EQ(controls.IsChecked(kNowAlways), enabled.dateDefaults) << "entry " << entry;
        EXPECT_EQ(controls.IsChecked(kAlarm), enabled.alarm) << "entry " << entry;
        EXPECT_EQ(controls.IsChecked(kScrollBar), enabled.scrollBar) << "entry " << entry;
    }
}

TEST_F(FieldDialog, TheEquationAndTableKeepTheirTextWhenDisabled)
{
    object->hasEquation = 1;
    SetFixedText(object->equation, "A+B");
    FakeDialogControls& controls = OpenWithType(4);
    // Numeric disables the equation box, but its text stays.
    Choose(kTypeList, 3);
    EXPECT_FALSE(controls.Enabled(kEquation));
    EXPECT_EQ(controls.Text(kEquation), "A+B");
}

TEST_F(FieldDialog, ChoosingATableColumnTypeSelectsTheFirstColumn)
{
    FakeDialogControls& controls = OpenWithType(0);
    controls.SetText(kTableId, "TBL1");
    // Entry 8 selects the first column. After choosing column index 3, switching to entry 7
    // selects the first column again, while the table ID text is kept.
    Choose(kTypeList, 8);
    EXPECT_EQ(controls.Selection(kColumn), 0);
    Choose(kColumn, 3);
    Choose(kTypeList, 7);
    EXPECT_EQ(controls.Selection(kColumn), 0);
    EXPECT_EQ(controls.Text(kTableId), "TBL1");
}

TEST_F(FieldDialog, OpeningShowsTheStoredTypeAndBoxes)
{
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
        // 0x4000 opens as Date with Default To Now, 0x8001 as Time with Alarm, 0x8002 as Time with
        // both, 0x8003 as Calculated Time with Alarm; 12 leaves no entry selected.
        EXPECT_EQ(controls.Selection(kTypeList), c.entry) << "type " << c.type;
        EXPECT_EQ(controls.IsChecked(kDefaultToNow), c.defaultToNow) << "type " << c.type;
        EXPECT_EQ(controls.IsChecked(kAlarm), c.alarm) << "type " << c.type;
    }
}

TEST_F(FieldDialog, EveryTypeCodeSurvivesTheDialog)
{
    // Opening and pressing Ok without changes must keep every code, including 12, which no entry
    // shows.
    for (std::uint16_t type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x4000, 0x8000, 0x8001, 0x8002, 0x8003, 12}) {
        OpenWithType(type);
        ASSERT_TRUE(Ok());
        EXPECT_EQ(object->fieldType, type);
    }
    // After the loop the object holds code 12.
    EXPECT_EQ(object->GetKind(), ObjectKind::TextField); // the unknown code 12 still reads as text
}

TEST_F(FieldDialog, OkTurnsTheChoiceIntoTheTypeCode)
{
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
        // Each case starts from type 0, picks an entry and sets the two boxes directly.
        FakeDialogControls& controls = OpenWithType(0);
        Choose(kTypeList, c.entry);
        controls.SetChecked(kDefaultToNow, c.defaultToNow);
        controls.SetChecked(kAlarm, c.alarm);
        ASSERT_TRUE(Ok());
        EXPECT_EQ(object->fieldType, c.type) << "entry " << c.entry;
        EXPECT_EQ(object->GetKind(), c.kind) << "entry " << c.entry;
    }
}

TEST_F(FieldDialog, TimeDefaultingToNowOpensAgainAsTime)
{
    OpenWithType(0);
    Choose(kTypeList, 2);
    // Time with Default To Now becomes 0x8000 and must reopen as Time with the box checked and
    // enabled.
    Check(kDefaultToNow, true);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->GetKind(), ObjectKind::TimeNowField);
    const FakeDialogControls& again = Open();
    EXPECT_EQ(again.Selection(kTypeList), 2);
    EXPECT_TRUE(again.IsChecked(kDefaultToNow));
    EXPECT_TRUE(again.Enabled(kDefaultToNow));
}

TEST_F(FieldDialog, DateAfterTimeKeepsDefaultToNowAndNumericClearsIt)
{
    // From Time with Default To Now, Date keeps both now boxes enabled and checked, then Numeric
    // disables and clears them.
    FakeDialogControls& controls = OpenWithType(0x8000);
    controls.SetChecked(kNowAlways, true);
    Choose(kTypeList, 1);
    EXPECT_TRUE(controls.Enabled(kDefaultToNow));
    EXPECT_TRUE(controls.IsChecked(kDefaultToNow));
    EXPECT_TRUE(controls.IsChecked(kNowAlways));
    Choose(kTypeList, 3);
    EXPECT_FALSE(controls.Enabled(kDefaultToNow));
    EXPECT_FALSE(controls.IsChecked(kDefaultToNow));
    EXPECT_FALSE(controls.Enabled(kNowAlways));
    EXPECT_FALSE(controls.IsChecked(kNowAlways));
}

TEST_F(FieldDialog, OpeningShowsTheAttributeBitsSortAndFont)
{
    // kEditable is left out, so the Read Only box opens checked.
    object->fieldAttributes = FieldObject::kSingleLine | FieldObject::kRightJustify | FieldObject::kHasScrollBar |
                              FieldObject::kNowAlways;
    object->sortField = 1;
    object->fontId = 7;
    FakeDialogControls& controls = OpenWithType(0);
    EXPECT_TRUE(controls.IsChecked(kSingleLine));
    EXPECT_TRUE(controls.IsChecked(kRightJustify));
    EXPECT_TRUE(controls.IsChecked(kScrollBar));
    EXPECT_TRUE(controls.IsChecked(kReadOnly)); // the editable bit is clear
    EXPECT_TRUE(controls.IsChecked(kSort));
    EXPECT_FALSE(controls.IsChecked(kNowAlways)); // only dates and times that default to now show it
    // Font number 7 appears as entry 3.
    EXPECT_EQ(controls.Selection(kFontList), 3);

    EXPECT_TRUE(OpenWithType(0x4000).IsChecked(kNowAlways));
    EXPECT_TRUE(OpenWithType(0x8000).IsChecked(kNowAlways));
    EXPECT_FALSE(OpenWithType(1).IsChecked(kNowAlways));
    // The scroll bar box is for text fields only.
    object->fieldAttributes = FieldObject::kHasScrollBar;
    // For Numeric, type 3, the stored scroll bar bit does not check the box.
    EXPECT_FALSE(OpenWithType(3).IsChecked(kScrollBar));
}

TEST_F(FieldDialog, FontsMapToPalmFontNumbers)
{
    // Numbers without an entry, such as 5 and -1, show entry 0; Ok maps entries 0 to 3 back to 0,
    // 1, 2 and 7.
    for (const auto& [fontId, entry] : {std::pair{0, 0}, {1, 1}, {2, 2}, {7, 3}, {5, 0}, {-1, 0}}) {
        object->fontId = fontId;
        EXPECT_EQ(Open().Selection(kFontList), entry) << fontId;
    }
    for (const auto& [entry, fontId] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 7}}) {
        Open();
        Choose(kFontList, entry);
        ASSERT_TRUE(Ok());
        EXPECT_EQ(object->fontId, fontId) << entry;
    }
}

TEST_F(FieldDialog, OkSetsTheAttributeBitsAndSortFlag)
{
    FakeDialogControls& controls = OpenWithType(0);
    controls.SetChecked(kSingleLine, true);
    controls.SetChecked(kRightJustify, true);
    controls.SetChecked(kScrollBar, true);
    controls.SetChecked(kReadOnly, true);
    controls.SetChecked(kSort, true);
    ASSERT_TRUE(Ok());
    // Read Only clears kEditable, and a text field keeps the scroll bar bit.
    EXPECT_EQ(object->fieldAttributes,
              FieldObject::kSingleLine | FieldObject::kRightJustify | FieldObject::kHasScrollBar);
    EXPECT_EQ(object->sortField, 1);

    FakeDialogControls& again = Open();
    again.SetChecked(kSingleLine, false);
    again.SetChecked(kReadOnly, false);
    again.SetChecked(kSort, false);
    ASSERT_TRUE(Ok());
    // Unchecking Read Only sets kEditable, unchecking Single Line drops its bit, and unchecking
    // Sort sets sortField to 0.
    EXPECT_EQ(object->fieldAttributes, FieldObject::kEditable | FieldObject::kRightJustify | FieldObject::kHasScrollBar);
    EXPECT_EQ(object->sortField, 0);
}

TEST_F(FieldDialog, NowAlwaysIsKeptWithTheDateDefaultingToNow)
{
    FakeDialogControls& controls = OpenWithType(0);
    Choose(kTypeList, 1);
    controls.SetChecked(kDefaultToNow, true);
    controls.SetChecked(kNowAlways, true);
    ASSERT_TRUE(Ok());
    // Date with Default To Now gives 0x4000 and keeps the Now Always bit with kEditable.
    EXPECT_EQ(object->fieldType, 0x4000);
    EXPECT_EQ(object->fieldAttributes, FieldObject::kEditable | FieldObject::kNowAlways);
    EXPECT_TRUE(Open().IsChecked(kNowAlways));
}

TEST_F(FieldDialog, TheScrollBarBoxWarnsWhenChecked)
{
    FakeDialogControls& controls = OpenWithType(0);
    Check(kScrollBar, true);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages().front(),
              QStringLiteral(
                  "This ScrollBar property is an Advanced Feature that \n allows a field to send Event notices to a "
                  "scrollbar. \n \n Enabling this feature will require that you manually \n add a ScrollBar to the "
                  "form after generating your \n application. The Scrollbar resource can be added \n using RscEdit "
                  "on POSE (Palm OS Emulator) or on \n your palm device. \n \n If this property is selected and you "
                  "do not add the \n resource, your application will cause a Fatal Error \n upon entering the form."));
    EXPECT_EQ(messages->messages().front().icon, framework::MessageIcon::Warning);
    EXPECT_TRUE(controls.IsChecked(kScrollBar));
    // Unchecking shows no message, so the count stays at 1.
    Check(kScrollBar, false);
    EXPECT_EQ(Messages().size(), 1);
}

TEST_F(FieldDialog, ATableColumnFieldStoresTableIdAndColumn)
{
    FakeDialogControls& controls = OpenWithType(0);
    Choose(kTypeList, 7);
    controls.SetText(kTableId, "TBL1");
    Choose(kColumn, 2);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->hasEquation, 1);
    // The equation bytes hold the table ID, then the column index 2, then a zero.
    EXPECT_EQ((std::array<std::uint8_t, 6>{object->equation[0], object->equation[1], object->equation[2],
                                           object->equation[3], object->equation[4], object->equation[5]}),
              (std::array<std::uint8_t, 6>{'T', 'B', 'L', '1', 2, 0}));
    EXPECT_EQ(object->GetEquation(), std::string("TBL1\x02"));

    FakeDialogControls& again = Open();
    EXPECT_EQ(again.Text(kTableId), "TBL1");
    EXPECT_EQ(again.Selection(kColumn), 2);
    Choose(kColumn, 0);
    ASSERT_TRUE(Ok());
    // Column index 0 puts a zero right after the ID, so the equation reads as the ID alone.
    EXPECT_EQ(object->GetEquation(), "TBL1");
}

TEST_F(FieldDialog, ACalculatedFieldStoresItsEquationUpTo99Characters)
{
    FakeDialogControls& controls = OpenWithType(0);
    Choose(kTypeList, 5);
    controls.SetText(kEquation, std::string(120, 'x'));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->hasEquation, 1);
    // The 120-character text is cut to 99 characters.
    EXPECT_EQ(object->GetEquation(), std::string(99, 'x'));
    EXPECT_EQ(Open().Text(kEquation), std::string(99, 'x'));
}

TEST_F(FieldDialog, LeavingACalculatedTypeEmptiesTheEquationButKeepsItsFlag)
{
    object->hasEquation = 1;
    SetFixedText(object->equation, "A*2");
    FakeDialogControls& controls = OpenWithType(4);
    EXPECT_EQ(controls.Text(kEquation), "A*2");
    Choose(kTypeList, 3);
    ASSERT_TRUE(Ok());
    // Leaving the calculated type keeps hasEquation at 1 but zeroes every equation byte.
    EXPECT_EQ(object->hasEquation, 1);
    EXPECT_EQ(object->equation, FixedBytes<FieldObject::kEquationSize>{});
    EXPECT_EQ(Open().Text(kEquation), "");
}

TEST_F(FieldDialog, ACalculatedTimeWithAlarmKeepsNoEquation)
{
    object->hasEquation = 1;
    SetFixedText(object->equation, "T+1");
    OpenWithType(0x8003);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->fieldType, 0x8003);
    // Code 0x8003 keeps its type, but Ok drops the stored equation.
    EXPECT_EQ(object->GetEquation(), "");
}

TEST_F(FieldDialog, TheIdMustHaveFourCharacters)
{
    FakeDialogControls& controls = Open();
    // Control 1004 holds the ID. A three-character ID makes Ok fail with one message and leaves
    // fieldType and objectId as they were, even after Numeric was chosen.
    controls.SetText(1004, "FLD");
    Choose(kTypeList, 3);
    EXPECT_FALSE(Ok());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("The Field ID must contain 4 characters.")});
    EXPECT_EQ(object->fieldType, 0);
    EXPECT_EQ(object->objectId, "FLD1");
}
