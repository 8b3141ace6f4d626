/*
 * Reads and writes a push button's record part and paints the button. The part is a little-endian
 * block holding the block length, style, action, frame and create-new flags, text length and print
 * item count. The zero-terminated text follows it, then a big-endian item count and the print
 * items. Loading maps action codes from older files onto today's list. LinkedForm and RelinkForm
 * expose go-to-form actions as form slots, so the button can follow a form that moves or is
 * deleted.
 */
#include "pushbuttonobject.h"

#include "palmdb/bytewriter.h"
#include "recordblock.h"

namespace kib {

namespace {

// Files before version 8 had a 16-byte block (no text length, no print items).
constexpr std::size_t kBefore8BlockLength = 16;
// The 4-byte field ID, a line byte and a position byte; the label's terminator adds a seventh byte
// on writing.
constexpr std::size_t kPrintItemFixedSize = 6; // field ID, line, position

// The action list grew between versions; older codes move to the same entries today.
std::int16_t ConvertedAction(std::int16_t code, const LoadConversionFlags& flags)
{
    // The first flag that matches decides. For example, a pre-8 code 10 becomes 29, a version 8–11
    // code 12 becomes 29, and a version 12 code 23 becomes 28. Codes below each threshold are left
    // unchanged.
    if (flags.before8 && code >= 10)
        return static_cast<std::int16_t>(code + 19);
    if (flags.from8to11 && code >= 12)
        return static_cast<std::int16_t>(code + 17);
    if (flags.version12 && code >= 23)
        return static_cast<std::int16_t>(code + 5);
    return code;
}

} // namespace

bool PushButtonObject::ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& flags)
{
    // Pre-8 parts declare at most 16 bytes. The block is still 24 bytes long, so the text length
    // and item count read as 0 from the zero fill.
    const std::size_t blockLength = flags.before8 ? kBefore8BlockLength : kBlockLength;
    const auto block = CopyDeclaredBlock(part, kBlockLength, blockLength);
    if (!block)
        return false;
    // Offset 4 skips the block length word copied at the start of the block.
    BlockReader reader(*block, 4);
    buttonStyle = reader.I16();
    actionCode = ConvertedAction(reader.I16(), flags);
    noFrame = reader.I32();
    createNew = reader.I32();
    const std::int32_t textLength = reader.I32();
    const std::int32_t itemCount = reader.I32();
    // The text begins right after the block, at 16 or 24 depending on version.
    text = PartText(part, blockLength);
    printItems.clear();
    if (!flags.before8)
        ReadPrintItems(part, textLength, itemCount);
    return true;
}

// The items follow the text and a big-endian copy of their count. Reading stops at the
// first item that does not fit in the record.
void PushButtonObject::ReadPrintItems(std::span<const std::uint8_t> part, std::int32_t textLength,
                                      std::int32_t count)
{
    // A negative text length gives no usable offset, so the button keeps an empty item list.
    if (textLength < 0)
        return;
    // Skips the block, the text, its terminator and the 2-byte big-endian count. For a 5-character
    // text, reading starts at 24 + 3 + 5 = 32.
    std::size_t offset = kBlockLength + 3 + static_cast<std::size_t>(textLength);
    // The strict comparison requires at least one byte after an item's fixed fields, where its
    // label starts.
    for (std::int32_t i = 0; i < count && offset + kPrintItemFixedSize < part.size(); ++i) {
        BlockReader reader(part, offset);
        PrintItem item;
        item.fieldId = FixedText(reader.Bytes<4>());
        item.line = reader.U8();
        item.position = reader.U8();
        item.label = PartText(part, offset + kPrintItemFixedSize);
        // Advances past the fixed fields, the label and its terminator.
        offset += kPrintItemFixedSize + item.label.size() + 1;
        AddPrintItem(printItems, std::move(item));
    }
}

RecordPart PushButtonObject::WritePart() const
{
    palmdb::ByteWriter part(palmdb::ByteOrder::LittleEndian);
    part.writeI32(kBlockLength);
    part.writeI16(buttonStyle);
    part.writeI16(actionCode);
    part.writeI32(noFrame);
    part.writeI32(createNew);
    part.writeI32(static_cast<std::int32_t>(text.size()));
    part.writeI32(static_cast<std::int32_t>(printItems.size()));
    part.writeCString(text);
    // The one big-endian number of the project file.
    palmdb::ByteWriter count(palmdb::ByteOrder::BigEndian);
    // The count is cut to 16 bits, while the block's own count above is 32-bit.
    count.writeU16(static_cast<std::uint16_t>(printItems.size()));
    part.writeBytes(count.bytes());
    // Counts the bytes after the text: first the 2-byte count, then 7 + label length for each
    // item.
    std::size_t itemBytes = 2;
    for (const auto& [key, item] : printItems) {
        part.writeFixedString(item.fieldId, 4);
        part.writeU8(static_cast<std::uint8_t>(item.line));
        part.writeU8(static_cast<std::uint8_t>(item.position));
        part.writeCString(item.label);
        itemBytes += 7 + item.label.size();
    }
    // For example, text "OK" with no print items gives a reported size of 2 + 28 + 2 = 32.
    return {ObjectKind::PushButton, text.size() + 28 + itemBytes, part.take()};
}

std::optional<int> PushButtonObject::LinkedForm() const
{
    const int first = static_cast<int>(ButtonAction::FirstGotoForm);
    // Code 31 links slot 2; codes below 29 link no form.
    return actionCode >= first ? std::optional<int>(actionCode - first) : std::nullopt;
}

void PushButtonObject::RelinkForm(std::optional<int> slot)
{
    // Buttons with any other action are not affected.
    if (!LinkedForm())
        return;
    if (slot) {
        actionCode = static_cast<std::int16_t>(static_cast<int>(ButtonAction::FirstGotoForm) + *slot);
        return;
    }
    actionCode = static_cast<std::int16_t>(ButtonAction::NoAction);
    createNew = 0;
}

void PushButtonObject::Paint(QPainter& painter, Ink ink) const
{
    const QRect area = bounds.ToQRect();
    PaintRoundBox(painter, area, 8, ink);
    // The text is inset by 2 pixels on each side within the button.
    PaintText(painter, area.adjusted(2, 0, -2, 0), area, text, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
              ink);
}

} // namespace kib
