#include "designer/objects/bitmapobject.h"
#include "dialogsupport.h"
#include "dialogtemplate.h"

namespace kib {

bool BitmapObject::ValidateDialog(DialogControls& controls)
{
    return RequireFourCharacters(controls.Text(SharedControl::kId), "The Bitmap ID must contain 4 characters.");
}

} // namespace kib
