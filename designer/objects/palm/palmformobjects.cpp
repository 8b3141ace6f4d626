/*
 * Builds the big-endian byte records of Palm form controls and gadgets and hands each to the
 * export target with its object kind. Each record is built in its own writer from PalmWriter,
 * filled through WritePalmWord and WritePalmRectangle, and zero-padded by PadTo before
 * AddFormObject receives the bytes.
 */
#include "palmformobjects.h"

#include "designer/objects/bounds.h"
#include "palmexporttarget.h"

namespace kib {

namespace {

constexpr int kScreenOrigin = 20;
constexpr std::size_t kControlFixedSize = 22;
constexpr std::size_t kGadgetSize = 20;

} // namespace

palmdb::ByteWriter PalmWriter() { return palmdb::ByteWriter(palmdb::ByteOrder::BigEndian); }

void WritePalmWord(palmdb::ByteWriter& out, int value) { out.writeU16(static_cast<std::uint16_t>(value)); }

void WritePalmPosition(palmdb::ByteWriter& out, const Bounds& bounds)
{
    // A designer left of 35 becomes Palm x 15, while a left of 15 gives -5, which is written as
    // 0xFFFB.
    WritePalmWord(out, bounds.left - kScreenOrigin);
    WritePalmWord(out, bounds.top - kScreenOrigin);
}

void WritePalmRectangle(palmdb::ByteWriter& out, const Bounds& bounds)
{
    WritePalmPosition(out, bounds);
    WritePalmWord(out, bounds.Width());
    WritePalmWord(out, bounds.Height());
}

void PadTo(palmdb::ByteWriter& out, std::size_t size)
{
    // The length measured is that of the whole writer, so this pads correctly only when the writer
    // holds just one record.
    if (out.size() < size)
        out.writeZeros(size - out.size());
}

void AddPalmControl(PalmExportTarget& target, const Bounds& bounds, const PalmControl& control)
{
    palmdb::ByteWriter out = PalmWriter();
    WritePalmWord(out, control.id);
    WritePalmRectangle(out, bounds);
    out.writeZeros(4); // the text pointer, set on the handheld
    out.writeU16(control.attributes);
    out.writeU8(control.style);
    out.writeU8(0); // font
    out.writeU8(control.group);
    out.writeU8(0);
    out.writeCString(control.label);
    // A label "OK" pads the record to EvenLength(22 + 2) = 24 bytes, and "Yes" pads it to 26.
    PadTo(out, EvenLength(kControlFixedSize + control.label.size()));
    target.AddFormObject(static_cast<int>(PalmObjectKind::Control), out.bytes());
}

void AddPalmGadget(PalmExportTarget& target, int id, std::uint16_t attributes, const Bounds& bounds)
{
    palmdb::ByteWriter out = PalmWriter();
    WritePalmWord(out, id);
    out.writeU16(attributes);
    WritePalmRectangle(out, bounds);
    // The words written so far take 12 bytes, and zeros fill the rest up to 20.
    PadTo(out, kGadgetSize);
    target.AddFormObject(static_cast<int>(PalmObjectKind::Gadget), out.bytes());
}

} // namespace kib
