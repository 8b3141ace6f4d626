#include "designer/objects/digitalinkobject.h"
#include "palmdb/fourcharcode.h"
#include "palmexporttarget.h"
#include "palmformobjects.h"

#include <array>

namespace kib {

// A gadget that the application's code draws in; "DInk" tells it which gadgets are ink areas.
void DigitalInkObject::ExportPalm(PalmExportTarget& target) const
{
    AddPalmGadget(target, PalmObjectId(), 0xE800, bounds);
    constexpr std::array<std::uint8_t, 4> kMarker{};
    target.AddResource(palmdb::FourCharCode("DInk"), PalmObjectId(), kMarker);
}

} // namespace kib
