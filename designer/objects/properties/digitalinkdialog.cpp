#include "designer/objects/digitalinkobject.h"
#include "dialogsupport.h"
#include "dialogtemplate.h"

namespace kib {

bool DigitalInkObject::ValidateDialog(DialogControls& controls)
{
    return RequireFourCharacters(controls.Text(SharedControl::kId), "The Digital Ink ID must contain 4 characters.");
}

} // namespace kib
