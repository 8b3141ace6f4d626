#include <string>

#include "designer/objects/tableobject.h"
#include "dialogsupport.h"
#include "dialogtemplate.h"
#include "gotoformlist.h"

namespace kib {

namespace {

constexpr int kTypeEdit = 1043;
constexpr int kCreatorEdit = 1044;
constexpr int kSourceFieldEdit = 1045;
constexpr int kSecondaryFieldEdit = 1046;
// The five column rows: field ID edit at 1048 + 2 × column, width edit right after it.
constexpr int kFirstColumnEdit = 1048;
constexpr int kEditFormList = 1058;
constexpr int kAllRecordsRadio = 1059;
constexpr int kRelatedRecordsRadio = 1060;
constexpr int kDrawFrameBox = 1061;

constexpr std::size_t kValueLength = 4;
// "Edit with form:" starts with "(None)"; the forms follow it.
constexpr int kFirstFormEntry = 1;

int ColumnIdEdit(std::size_t column) { return kFirstColumnEdit + 2 * static_cast<int>(column); }
int ColumnWidthEdit(std::size_t column) { return ColumnIdEdit(column) + 1; }

} // namespace

void TableObject::OnDialogInit(DialogControls& controls)
{
    const GotoFormList forms(*this);
    forms.AppendTo(controls, kEditFormList);
    // A form that is no longer listed leaves the list without a choice, and the edit form as it was.
    forms.Select(controls, kEditFormList, kFirstFormEntry, editForm);

    controls.SetChecked(kDrawFrameBox, drawFrame != 0);
    controls.SetChecked(kRelatedRecordsRadio, recordSet == 1);
    controls.SetChecked(kAllRecordsRadio, recordSet != 1);

    controls.SetText(kTypeEdit, FixedText(sourceType));
    controls.SetText(kCreatorEdit, FixedText(sourceCreator));
    controls.SetText(kSourceFieldEdit, FixedText(sourceField).substr(0, kValueLength));
    controls.SetText(kSecondaryFieldEdit, FixedText(secondaryField).substr(0, kValueLength));

    for (std::size_t column = 0; column < kColumnCount; ++column) {
        if (columnWidths[column] == 0)
            continue;
        controls.SetText(ColumnIdEdit(column), FixedText(columnFieldIds[column]));
        controls.SetText(ColumnWidthEdit(column), std::to_string(columnWidths[column]));
    }
}

void TableObject::OnDialogOk(DialogControls& controls)
{
    if (const auto code = GotoFormList(*this).ChosenCode(controls, kEditFormList, kFirstFormEntry))
        editForm = *code;

    SetFixedText(sourceType, controls.Text(kTypeEdit), kValueLength);
    SetFixedText(sourceCreator, controls.Text(kCreatorEdit), kValueLength);
    SetFixedText(sourceField, controls.Text(kSourceFieldEdit), kValueLength);
    SetFixedText(secondaryField, controls.Text(kSecondaryFieldEdit), kValueLength);

    for (std::size_t column = 0; column < kColumnCount; ++column) {
        // Widths are 16-bit words in the block; larger numbers keep their low 16 bits.
        columnWidths[column] =
            static_cast<std::int16_t>(static_cast<std::uint16_t>(UnsignedDialogNumber(controls.Text(ColumnWidthEdit(column)))));
        SetFixedText(columnFieldIds[column], controls.Text(ColumnIdEdit(column)), kValueLength);
    }

    recordSet = controls.IsChecked(kAllRecordsRadio) ? 0 : 1;
    drawFrame = controls.IsChecked(kDrawFrameBox) ? 1 : 0;
}

bool TableObject::ValidateDialog(DialogControls& controls)
{
    return RequireFourCharacters(controls.Text(SharedControl::kId), "The Table ID must contain 4 characters.") &&
           RequireFourCharacters(controls.Text(kTypeEdit), "The Source Database Type field must contain 4 characters.") &&
           RequireFourCharacters(controls.Text(kCreatorEdit),
                                 "The Source Database Creator field must contain 4 characters.");
}

} // namespace kib
