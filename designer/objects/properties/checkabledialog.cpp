#include "designer/objects/checkableobject.h"
#include "dialogsupport.h"
#include "dialogtemplate.h"

namespace kib {

using DialogTemplate::kOnBox;
using DialogTemplate::kSortBox;

void CheckableObject::OnDialogCommand(DialogControls& controls, DialogNotification notification, int control)
{
    // Check boxes and radio buttons show their caption in the standard font.
    if (notification == DialogNotification::EditChanged && control == SharedControl::kBottom)
        DialogTemplate::EnableControlTemplateFor(controls, true);
}

void CheckableObject::OnDialogInit(DialogControls& controls)
{
    controls.SetChecked(kOnBox, (flags & kDefaultOn) != 0);
    controls.SetChecked(kSortBox, (flags & kSortField) != 0);
}

void CheckableObject::OnDialogOk(DialogControls& controls)
{
    flags &= ~(kDefaultOn | kSortField);
    if (controls.IsChecked(kOnBox))
        flags |= kDefaultOn;
    if (controls.IsChecked(kSortBox))
        flags |= kSortField;
}

bool CheckableObject::ValidateDialog(DialogControls& controls)
{
    return RequireFourCharacters(controls.Text(SharedControl::kId),
                                 GetKind() == ObjectKind::CheckBox ? "The Checkbox ID must contain 4 characters."
                                                                   : "The Radio Button ID must contain 4 characters.");
}

} // namespace kib
