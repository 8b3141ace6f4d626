#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "palmdb/bytewriter.h"

namespace kib {

struct Bounds;
class PalmExportTarget;

// The Palm OS form object kinds, as a form resource's object list names them.
enum class PalmObjectKind : int {
    Field = 0,
    Control = 1,
    List = 2,
    Bitmap = 4,
    Label = 8,
    Title = 9,
    Popup = 10,
    GraffitiState = 11,
    Gadget = 12,
};

// Palm records are big-endian. Every number is written as its low 16 bits, as the Palm
// structures hold them.
palmdb::ByteWriter PalmWriter();
void WritePalmWord(palmdb::ByteWriter& out, int value);
// The object's Palm screen position: the designer's view starts the screen at 20, 20.
void WritePalmPosition(palmdb::ByteWriter& out, const Bounds& bounds);
// The position, then width and height.
void WritePalmRectangle(palmdb::ByteWriter& out, const Bounds& bounds);
// Zero bytes up to `size` (nothing when already as long).
void PadTo(palmdb::ByteWriter& out, std::size_t size);
constexpr std::size_t EvenLength(std::size_t length) { return length + length % 2; }

// A control (button, check box, push button, popup trigger): 22 bytes and its label,
// rounded up to even, with the label as the control's text.
struct PalmControl {
    int id = 0;
    std::uint16_t attributes = 0;
    std::uint8_t style = 0;
    std::uint8_t group = 0;
    std::string_view label;
};
void AddPalmControl(PalmExportTarget& target, const Bounds& bounds, const PalmControl& control);

// A gadget of 20 bytes: an area whose behaviour the application's code provides.
void AddPalmGadget(PalmExportTarget& target, int id, std::uint16_t attributes, const Bounds& bounds);

} // namespace kib
