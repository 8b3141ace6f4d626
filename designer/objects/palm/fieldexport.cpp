#include "designer/objects/fieldobject.h"
#include "palmexporttarget.h"
#include "palmformobjects.h"

namespace kib {

namespace {

constexpr std::size_t kPalmFieldSize = 40;
constexpr std::uint16_t kMaxChars = 2040;
// Usable, visible, gray underline and auto-shift are set for every field.
constexpr std::uint16_t kAlwaysSet = 0x8000 | 0x4000 | 0x0040 | 0x0008;

} // namespace

void FieldObject::ExportPalm(PalmExportTarget& target) const
{
    palmdb::ByteWriter out = PalmWriter();
    WritePalmWord(out, PalmObjectId());
    WritePalmRectangle(out, bounds);
    out.writeU16(static_cast<std::uint16_t>(fieldAttributes | kAlwaysSet));
    out.writeZeros(16); // text pointers and lengths, set on the handheld
    out.writeU16(kMaxChars);
    out.writeZeros(8);
    out.writeU8(static_cast<std::uint8_t>(fontId));
    PadTo(out, kPalmFieldSize);
    target.AddFormObject(static_cast<int>(PalmObjectKind::Field), out.bytes());
}

} // namespace kib
