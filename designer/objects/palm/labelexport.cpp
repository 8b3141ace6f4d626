#include "designer/objects/labelobject.h"
#include "palmexporttarget.h"
#include "palmformobjects.h"

namespace kib {

namespace {

constexpr std::size_t kPalmLabelFixedSize = 16;
constexpr std::uint16_t kUsable = 0x8000;

} // namespace

// The handheld sizes a label from its text and font, so only its corner is exported.
void LabelObject::ExportPalm(PalmExportTarget& target) const
{
    palmdb::ByteWriter out = PalmWriter();
    WritePalmWord(out, PalmObjectId());
    WritePalmPosition(out, bounds);
    out.writeU16(kUsable);
    out.writeU8(static_cast<std::uint8_t>(fontId));
    out.writeZeros(5); // reserved byte and the text pointer
    out.writeCString(text);
    PadTo(out, EvenLength(kPalmLabelFixedSize + text.size()));
    target.AddFormObject(static_cast<int>(PalmObjectKind::Label), out.bytes());
}

} // namespace kib
