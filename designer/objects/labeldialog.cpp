/*
 * Labels handle their own part of the properties dialog. They map the font list to and from
 * fontId, and they check the ID length.
 */
#include "dialogsupport.h"
#include "dialogtemplate.h"
#include "labelobject.h"

namespace kib {

namespace {

// Control numbers in the dialog template for the ON box, the font list and the Sort box.
constexpr int kOnBox = 1077;
constexpr int kFontList = 1084;
constexpr int kSortBox = 1089;

} // namespace

void LabelObject::OnDialogCommand(DialogControls& controls, DialogNotification notification, int control)
{
    // Only an edit change in the bottom control re-applies these enable states; every other
    // notification leaves the controls as they are.
    if (notification != DialogNotification::EditChanged || control != SharedControl::kBottom)
        return;
    // A label has a font, but no value and no place in the sort order.
    controls.Enable(kOnBox, false);
    controls.Enable(kSortBox, false);
    controls.Enable(kFontList, true);
}

// The list position comes from the font ID through PalmFontPosition; OK maps it back with
// PalmFontIdAt.
void LabelObject::OnDialogInit(DialogControls& controls) { controls.Select(kFontList, PalmFontPosition(fontId)); }

void LabelObject::OnDialogOk(DialogControls& controls) { fontId = PalmFontIdAt(controls.Selection(kFontList)); }

bool LabelObject::ValidateDialog(DialogControls& controls)
{
    return RequireFourCharacters(controls.Text(SharedControl::kId), "The Label ID must contain 4 characters.");
}

} // namespace kib
