#include "designer/objects/labelobject.h"
#include "dialogsupport.h"
#include "dialogtemplate.h"

namespace kib {

void LabelObject::OnDialogCommand(DialogControls& controls, DialogNotification notification, int control)
{
    // A label has a font, but no value and no place in the sort order.
    if (notification == DialogNotification::EditChanged && control == SharedControl::kBottom)
        DialogTemplate::EnableControlTemplateFor(controls, false);
}

void LabelObject::OnDialogInit(DialogControls& controls)
{
    controls.Select(DialogTemplate::kLabelFontList, PalmFontPosition(fontId));
}

void LabelObject::OnDialogOk(DialogControls& controls)
{
    fontId = PalmFontIdAt(controls.Selection(DialogTemplate::kLabelFontList));
}

bool LabelObject::ValidateDialog(DialogControls& controls)
{
    return RequireFourCharacters(controls.Text(SharedControl::kId), "The Label ID must contain 4 characters.");
}

} // namespace kib
