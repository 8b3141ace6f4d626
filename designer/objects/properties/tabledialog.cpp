/*
 * Moves a table object's settings into the controls of template 143 and back: the edit form, the
 * frame and record-set choices, four four-character database values, and a field ID and width for
 * each of the five columns. ValidateDialog runs its checks in order, so the ID is checked before
 * the source type, which is checked before the creator. Each check carries its own message, and
 * the first failure stops the rest.
 */
#include <string>

#include "designer/objects/tableobject.h"
#include "dialogsupport.h"
#include "gotoformlist.h"
#include "sharedcontrol.h"
#include "tabletemplate.h"

namespace kib {

namespace {

using Control = TableTemplate;

// Database values and column field IDs have four characters, although the source and secondary
// fields are held in five bytes.
constexpr std::size_t kValueLength = 4;
// "Edit with form:" starts with "(None)"; the forms follow it.
constexpr int kFirstFormEntry = 1;

// Keeps the edit pairs and the object's column arrays the same length, so that a column index
// valid for one is valid for the other.
static_assert(kTableColumnEdits.size() == TableObject::kColumnCount);

// The column index is not checked here; the loops below keep it below kColumnCount.
ControlId ColumnIdEdit(std::size_t column) { return kTableColumnEdits[column].first; }
ControlId ColumnWidthEdit(std::size_t column) { return kTableColumnEdits[column].second; }

} // namespace

void TableObject::OnDialogInit(DialogControls& controls)
{
    const GotoFormList forms(*this);
    forms.AppendTo(controls, Control::EditFormList);
    // A form that is no longer listed leaves the list without a choice, and the edit form as it was.
    forms.Select(controls, Control::EditFormList, kFirstFormEntry, editForm);

    controls.SetChecked(Control::DrawFrameBox, drawFrame != 0);
    // Only a stored 1 means related records; any other value selects "All records".
    controls.SetChecked(Control::RelatedRecordsRadio, recordSet == 1);
    controls.SetChecked(Control::AllRecordsRadio, recordSet != 1);

    controls.SetText(Control::TypeEdit, FixedText(sourceType));
    controls.SetText(Control::CreatorEdit, FixedText(sourceCreator));
    // Only the first four bytes of the five-byte source and secondary fields are shown.
    controls.SetText(Control::SourceFieldEdit, FixedText(sourceField).substr(0, kValueLength));
    controls.SetText(Control::SecondaryFieldEdit, FixedText(secondaryField).substr(0, kValueLength));

    for (std::size_t column = 0; column < kColumnCount; ++column) {
        // A column of width 0 is unused, and its ID and width edits stay empty.
        if (columnWidths[column] == 0)
            continue;
        controls.SetText(ColumnIdEdit(column), FixedText(columnFieldIds[column]));
        controls.SetText(ColumnWidthEdit(column), std::to_string(columnWidths[column]));
    }
}

void TableObject::OnDialogOk(DialogControls& controls)
{
    // If no form entry is chosen, editForm keeps its old value.
    if (const auto code = GotoFormList(*this).ChosenCode(controls, Control::EditFormList, kFirstFormEntry))
        editForm = *code;

    SetFixedText(sourceType, controls.Text(Control::TypeEdit), kValueLength);
    SetFixedText(sourceCreator, controls.Text(Control::CreatorEdit), kValueLength);
    SetFixedText(sourceField, controls.Text(Control::SourceFieldEdit), kValueLength);
    SetFixedText(secondaryField, controls.Text(Control::SecondaryFieldEdit), kValueLength);

    for (std::size_t column = 0; column < kColumnCount; ++column) {
        // Widths are 16-bit words in the block; larger numbers keep their low 16 bits.
        columnWidths[column] =
            static_cast<std::int16_t>(static_cast<std::uint16_t>(UnsignedDialogNumber(controls.Text(ColumnWidthEdit(column)))));
        SetFixedText(columnFieldIds[column], controls.Text(ColumnIdEdit(column)), kValueLength);
    }

    // Only a checked "All records" gives 0, so with neither radio checked the table is stored as
    // showing related records.
    recordSet = controls.IsChecked(Control::AllRecordsRadio) ? 0 : 1;
    drawFrame = controls.IsChecked(Control::DrawFrameBox) ? 1 : 0;
}

bool TableObject::ValidateDialog(DialogControls& controls)
{
    // The ID is read from the shared ID edit, which every template carries.
    return RequireFourCharacters(controls.Text(SharedControl::Id), "The Table ID must contain 4 characters.") &&
           RequireFourCharacters(controls.Text(Control::TypeEdit),
                                 "The Source Database Type field must contain 4 characters.") &&
           RequireFourCharacters(controls.Text(Control::CreatorEdit),
                                 "The Source Database Creator field must contain 4 characters.");
}

} // namespace kib
