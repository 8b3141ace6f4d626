/*
 * Runs the field properties dialog. It maps a field's stored type code to an entry of the "Field
 * Type" list plus the default-to-now and alarm boxes, and back again, and it enables only the
 * controls that fit the chosen entry. OnDialogInit fills the controls from the field's attributes,
 * type, equation and font. OnDialogCommand re-enables controls when the type entry changes or when
 * the shared Bottom control reports an edit, and OnDialogOk writes the controls back. The equation
 * bytes hold a formula for calculated types, or for table sum and average a four-character table
 * ID followed by a column index byte.
 */
#include <algorithm>
#include <optional>

#include "designer/objects/fieldobject.h"
#include "dialogsupport.h"
#include "fieldtemplate.h"
#include "sharedcontrol.h"

namespace kib {

namespace {

// Entries of the "Field Type" list, which are also the plain type codes.
constexpr int kText = 0;
constexpr int kDate = 1;
constexpr int kTime = 2;
constexpr int kNumeric = 3;
constexpr int kCalculated = 4;
constexpr int kCalculatedDate = 5;
constexpr int kCalculatedTime = 6;
constexpr int kTableSum = 7;
constexpr int kTableAverage = 8;
constexpr int kAlarm = 9;
// Stored type codes that stand for a list entry combined with the boxes; ChoiceOfType and
// TypeOfChoice convert between the two forms.
constexpr std::uint16_t kDateNow = 0x4000;
constexpr std::uint16_t kTimeNow = 0x8000;
constexpr std::uint16_t kTimeAlarm = 0x8001;
constexpr std::uint16_t kTimeNowAlarm = 0x8002;
constexpr std::uint16_t kCalculatedTimeAlarm = 0x8003;

constexpr std::size_t kTableIdLength = 4;
// Index of the column byte in the equation, right after the four ID characters.
constexpr std::size_t kColumnByte = 4;

constexpr char kScrollBarWarning[] =
    "This ScrollBar property is an Advanced Feature that \n allows a field to send Event notices to a "
    "scrollbar. \n \n Enabling this feature will require that you manually \n add a ScrollBar to the form "
    "after generating your \n application. The Scrollbar resource can be added \n using RscEdit on POSE "
    "(Palm OS Emulator) or on \n your palm device. \n \n If this property is selected and you do not add "
    "the \n resource, your application will cause a Fatal Error \n upon entering the form.";

bool IsTableColumnType(int type) { return type == kTableSum || type == kTableAverage; }
bool IsCalculatedType(int type) { return type >= kCalculated && type <= kCalculatedTime; }

// The list entry whose controls a field of the kind starts with: the date and time fields
// that default to now count as "Date" and "Time"; the alarm variants enable nothing.
std::optional<int> EntryOfKind(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::TextField: return kText;
    case ObjectKind::DateField:
    case ObjectKind::DateNowField: return kDate;
    case ObjectKind::TimeField:
    case ObjectKind::TimeNowField: return kTime;
    case ObjectKind::NumericField: return kNumeric;
    case ObjectKind::CalculatedField: return kCalculated;
    case ObjectKind::CalculatedDateField: return kCalculatedDate;
    case ObjectKind::CalculatedTimeField: return kCalculatedTime;
    case ObjectKind::TableSumField: return kTableSum;
    case ObjectKind::TableAverageField: return kTableAverage;
    case ObjectKind::AlarmField: return kAlarm;
    default: return std::nullopt;
    }
}

// A check box that is cleared whenever it is disabled.
void EnableOrClear(DialogControls& controls, ControlId control, bool enabled)
{
    controls.Enable(control, enabled);
    if (!enabled)
        controls.SetChecked(control, false);
}

// Which controls apply to a list entry; none for no entry.
void EnableForEntry(DialogControls& controls, std::optional<int> entry)
{
    // No entry becomes -1, which matches no type, so every control below is disabled and each box
    // is cleared.
    const int type = entry.value_or(-1);
    EnableOrClear(controls, FieldTemplate::ScrollBarBox, type == kText);
    controls.Enable(FieldTemplate::EquationEdit, IsCalculatedType(type));
    controls.Enable(FieldTemplate::TableIdEdit, IsTableColumnType(type));
    controls.Enable(FieldTemplate::ColumnList, IsTableColumnType(type));
    EnableOrClear(controls, FieldTemplate::DefaultToNowBox, type == kDate || type == kTime);
    EnableOrClear(controls, FieldTemplate::NowAlwaysBox, type == kDate || type == kTime);
    // Only time and calculated time have alarm codes, and these are the two entries for which
    // TypeOfChoice reads the alarm box.
    EnableOrClear(controls, FieldTemplate::AlarmBox, type == kTime || type == kCalculatedTime);
}

// The list entry and the two boxes that together stand for a stored type code.
struct TypeChoice {
    int entry;
    bool defaultToNow;
    bool alarm;
};

// For example, kTimeNowAlarm gives the time entry with both boxes checked; any code not listed
// keeps its own number as the entry, with both boxes clear.
TypeChoice ChoiceOfType(std::uint16_t type)
{
    switch (type) {
    case kDateNow: return {kDate, true, false};
    case kTimeNow: return {kTime, true, false};
    case kTimeAlarm: return {kTime, false, true};
    case kTimeNowAlarm: return {kTime, true, true};
    case kCalculatedTimeAlarm: return {kCalculatedTime, false, true};
    default: return {type, false, false};
    }
}

std::uint16_t TypeOfChoice(const TypeChoice& choice)
{
    if (choice.entry == kDate && choice.defaultToNow)
        return kDateNow;
    // Time combines both boxes: now plus alarm gives kTimeNowAlarm, alarm alone gives kTimeAlarm,
    // and neither gives plain kTime. Date ignores the alarm box, and other entries ignore both
    // boxes and store their own number.
    if (choice.entry == kTime)
        return choice.defaultToNow ? (choice.alarm ? kTimeNowAlarm : kTimeNow) : (choice.alarm ? kTimeAlarm : kTime);
    if (choice.entry == kCalculatedTime && choice.alarm)
        return kCalculatedTimeAlarm;
    return static_cast<std::uint16_t>(choice.entry);
}

} // namespace

void FieldObject::OnDialogCommand(DialogControls& controls, DialogNotification notification, ControlId control)
{
    // An edit change of the shared Bottom control enables controls by the field's kind rather than
    // by the list selection; kinds without an entry enable nothing.
    if (notification == DialogNotification::EditChanged && control == SharedControl::Bottom) {
        EnableForEntry(controls, EntryOfKind(GetKind()));
    } else if (notification == DialogNotification::SelectionChanged && control == FieldTemplate::TypeList) {
        const int entry = controls.Selection(FieldTemplate::TypeList);
        EnableForEntry(controls, entry);
        // A newly chosen table type starts at the first column.
        if (IsTableColumnType(entry))
            controls.Select(FieldTemplate::ColumnList, 0);
    } else if (notification == DialogNotification::Clicked && control == FieldTemplate::ScrollBarBox &&
               controls.IsChecked(FieldTemplate::ScrollBarBox)) {
        ShowDialogWarning(kScrollBarWarning);
    }
}

void FieldObject::OnDialogInit(DialogControls& controls)
{
    controls.SetChecked(FieldTemplate::SingleLineBox, (fieldAttributes & kSingleLine) != 0);
    controls.SetChecked(FieldTemplate::RightJustifyBox, (fieldAttributes & kRightJustify) != 0);
    // Checked only for text fields, the one entry that enables the box.
    controls.SetChecked(FieldTemplate::ScrollBarBox, fieldType == kText && (fieldAttributes & kHasScrollBar) != 0);
    // Read-only is the inverse of the editable bit; OnDialogOk sets the bit when this box is
    // clear.
    controls.SetChecked(FieldTemplate::ReadOnlyBox, (fieldAttributes & kEditable) == 0);
    controls.SetChecked(FieldTemplate::SortBox, sortField == 1);
    // Shown only for the plain date-now and time-now codes; other codes leave it clear even when
    // the bit is set.
    controls.SetChecked(FieldTemplate::NowAlwaysBox,
                        (fieldAttributes & kNowAlways) != 0 && (fieldType == kDateNow || fieldType == kTimeNow));

    // A table column equation keeps the table ID in its first four characters and the column index
    // in the byte after them; a column byte beyond the list leaves the list without a selection.
    if (hasEquation && IsTableColumnType(fieldType)) {
        controls.SetText(FieldTemplate::TableIdEdit, FixedText(equation).substr(0, kTableIdLength));
        controls.Select(FieldTemplate::ColumnList, equation[kColumnByte]);
    } else if (hasEquation) {
        controls.SetText(FieldTemplate::EquationEdit, GetEquation());
    }

    // A code this designer does not know selects an index beyond the list, which leaves no entry
    // chosen; OnDialogOk then keeps the code.
    const TypeChoice choice = ChoiceOfType(fieldType);
    controls.Select(FieldTemplate::TypeList, choice.entry);
    controls.SetChecked(FieldTemplate::DefaultToNowBox, choice.defaultToNow);
    // Only set, never cleared here, so codes without an alarm leave the box as it started.
    if (choice.alarm)
        controls.SetChecked(FieldTemplate::AlarmBox, true);

    // The list holds fonts by position; OnDialogOk turns the position back into an ID with
    // PalmFontIdAt.
    controls.Select(FieldTemplate::FontList, PalmFontPosition(fontId));
}

void FieldObject::OnDialogOk(DialogControls& controls)
{
    // Sets the bit when the box's state equals whenChecked and clears it otherwise; with
    // whenChecked false, a clear read-only box sets kEditable.
    const auto setAttribute = [this, &controls](std::uint16_t bit, FieldTemplate box, bool whenChecked) {
        if (controls.IsChecked(box) == whenChecked)
            fieldAttributes |= bit;
        else
            fieldAttributes &= static_cast<std::uint16_t>(~bit);
    };
    setAttribute(kSingleLine, FieldTemplate::SingleLineBox, true);
    setAttribute(kNowAlways, FieldTemplate::NowAlwaysBox, true);
    setAttribute(kHasScrollBar, FieldTemplate::ScrollBarBox, true);
    setAttribute(kRightJustify, FieldTemplate::RightJustifyBox, true);
    setAttribute(kEditable, FieldTemplate::ReadOnlyBox, false);
    sortField = controls.IsChecked(FieldTemplate::SortBox) ? 1 : 0;

    // Without a chosen entry (a type code this designer does not know) the code stays.
    const int entry = controls.Selection(FieldTemplate::TypeList);
    if (entry >= 0)
        fieldType = TypeOfChoice(
            {entry, controls.IsChecked(FieldTemplate::DefaultToNowBox), controls.IsChecked(FieldTemplate::AlarmBox)});

    fontId = PalmFontIdAt(controls.Selection(FieldTemplate::FontList));

    // The decision uses the type just stored, so a kept unknown code outside the calculated and
    // table ranges lands in the last branch.
    if (IsCalculatedType(fieldType)) {
        hasEquation = 1;
        SetFixedText(equation, controls.Text(FieldTemplate::EquationEdit), kEquationLength);
    } else if (IsTableColumnType(fieldType)) {
        hasEquation = 1;
        SetFixedText(equation, controls.Text(FieldTemplate::TableIdEdit), kTableIdLength);
        // No column chosen stores column 0.
        equation[kColumnByte] = static_cast<std::uint8_t>(std::max(controls.Selection(FieldTemplate::ColumnList), 0));
    } else {
        // Other types zero every equation byte.
        equation.fill(0);
    }
}

// The ID is the shared ID text, held to four characters.
bool FieldObject::ValidateDialog(DialogControls& controls)
{
    return RequireFourCharacters(controls.Text(SharedControl::Id), "The Field ID must contain 4 characters.");
}

} // namespace kib
