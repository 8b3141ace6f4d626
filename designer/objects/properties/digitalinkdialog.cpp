/*
 * Checks the Digital Ink dialog's shared ID text against the four-character rule, with the message
 * to report when it fails.
 */
#include "designer/objects/digitalinkobject.h"
#include "dialogsupport.h"
#include "sharedcontrol.h"

namespace kib {

bool DigitalInkObject::ValidateDialog(DialogControls& controls)
{
    return RequireFourCharacters(controls.Text(SharedControl::Id), "The Digital Ink ID must contain 4 characters.");
}

} // namespace kib
