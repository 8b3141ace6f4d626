/*
 * Accepts the bitmap properties dialog only when its ID edit holds at least four characters.
 */
#include "designer/objects/bitmapobject.h"
#include "dialogsupport.h"
#include "sharedcontrol.h"

namespace kib {

bool BitmapObject::ValidateDialog(DialogControls& controls)
{
    return RequireFourCharacters(controls.Text(SharedControl::Id), "The Bitmap ID must contain 4 characters.");
}

} // namespace kib
