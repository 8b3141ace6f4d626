/*
 * The properties dialog is accepted only when the ID text passes the four-character check.
 */
#include "dialogsupport.h"
#include "dialogtemplate.h"
#include "digitalinkobject.h"

namespace kib {

bool DigitalInkObject::ValidateDialog(DialogControls& controls)
{
    return RequireFourCharacters(controls.Text(SharedControl::kId), "The Digital Ink ID must contain 4 characters.");
}

} // namespace kib
