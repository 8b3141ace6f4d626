/*
 * Runs the label's properties dialog on the control template. Labels carry only a font, stored as
 * a font ID and shown as a position in the label font list, and they pass the four-character ID
 * check.
 */
#include "controltemplate.h"
#include "designer/objects/labelobject.h"
#include "dialogsupport.h"
#include "dialogtemplate.h"
#include "sharedcontrol.h"

namespace kib {

void LabelObject::OnDialogCommand(DialogControls& controls, DialogNotification notification, ControlId control)
{
    // A label has a font, but no value and no place in the sort order.
    if (notification == DialogNotification::EditChanged && control == SharedControl::Bottom)
        DialogTemplate::EnableControlTemplateFor(controls, false);
}

void LabelObject::OnDialogInit(DialogControls& controls)
{
    controls.Select(ControlTemplate::LabelFontList, PalmFontPosition(fontId));
}

void LabelObject::OnDialogOk(DialogControls& controls)
{
    // Reverses the position lookup done when the dialog opens.
    fontId = PalmFontIdAt(controls.Selection(ControlTemplate::LabelFontList));
}

bool LabelObject::ValidateDialog(DialogControls& controls)
{
    return RequireFourCharacters(controls.Text(SharedControl::Id), "The Label ID must contain 4 characters.");
}

} // namespace kib
