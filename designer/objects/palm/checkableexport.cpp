#include "designer/objects/checkableobject.h"
#include "palmexporttarget.h"
#include "palmformobjects.h"

namespace kib {

namespace {

// Palm control styles.
constexpr std::uint8_t kPushButtonStyle = 1;
constexpr std::uint8_t kCheckBoxStyle = 2;

} // namespace

// A check box becomes a Palm check box; a radio button becomes a Palm push button in group 1,
// framed. The "on" variants also carry the on bit and bit 0.
void CheckableObject::ExportPalm(PalmExportTarget& target) const
{
    const bool on = (flags & kDefaultOn) != 0;
    PalmControl control{PalmObjectId(), 0, 0, 0, text};
    if (GetKind() == ObjectKind::RadioButton) {
        control.attributes = on ? 0xFB01 : 0xEB00;
        control.style = kPushButtonStyle;
        control.group = 1;
    } else {
        control.attributes = on ? 0xD801 : 0xC800;
        control.style = kCheckBoxStyle;
    }
    AddPalmControl(target, bounds, control);
}

} // namespace kib
