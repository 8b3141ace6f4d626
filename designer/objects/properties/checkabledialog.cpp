/*
 * Runs the properties-dialog logic that check boxes and radio buttons share. On opening, the
 * default-on and sort flags are copied into their boxes, OK copies them back, and validation
 * demands a four-character ID with a message that names the kind.
 */
#include "controltemplate.h"
#include "designer/objects/checkableobject.h"
#include "dialogsupport.h"
#include "dialogtemplate.h"
#include "sharedcontrol.h"

namespace kib {

void CheckableObject::OnDialogCommand(DialogControls& controls, DialogNotification notification, ControlId control)
{
    // Check boxes and radio buttons show their caption in the standard font.
    if (notification == DialogNotification::EditChanged && control == SharedControl::Bottom)
        DialogTemplate::EnableControlTemplateFor(controls, true);
}

void CheckableObject::OnDialogInit(DialogControls& controls)
{
    controls.SetChecked(ControlTemplate::OnBox, (flags & kDefaultOn) != 0);
    controls.SetChecked(ControlTemplate::SortBox, (flags & kSortField) != 0);
}

void CheckableObject::OnDialogOk(DialogControls& controls)
{
    // Both bits are cleared first so that an unchecked box clears its flag, while the other flag
    // bits keep their values.
    flags &= ~(kDefaultOn | kSortField);
    if (controls.IsChecked(ControlTemplate::OnBox))
        flags |= kDefaultOn;
    if (controls.IsChecked(ControlTemplate::SortBox))
        flags |= kSortField;
}

bool CheckableObject::ValidateDialog(DialogControls& controls)
{
    return RequireFourCharacters(controls.Text(SharedControl::Id),
                                 GetKind() == ObjectKind::CheckBox ? "The Checkbox ID must contain 4 characters."
                                                                   : "The Radio Button ID must contain 4 characters.");
}

} // namespace kib
