/*
 * Data-entry fields are read, written and drawn here. The kind part is one fixed block: a length
 * word, the attribute word, the type code, the sort and equation bytes, 102 bytes of equation and
 * a font word. The object's kind is derived from the type code and is never stored on its own.
 */
#include "fieldobject.h"

#include "palmdb/bytewriter.h"
#include "recordblock.h"

namespace kib {

namespace {

// Version 3 field blocks ended before the font word.
constexpr std::size_t kVersion3BlockLength = 112;

} // namespace

ObjectKind FieldObject::GetKind() const
{
    switch (fieldType) {
    case 0: return ObjectKind::TextField;
    case 1: return ObjectKind::DateField;
    case 2: return ObjectKind::TimeField;
    case 3: return ObjectKind::NumericField;
    case 4: return ObjectKind::CalculatedField;
    case 5: return ObjectKind::CalculatedDateField;
    case 6: return ObjectKind::CalculatedTimeField;
    case 7: return ObjectKind::TableSumField;
    case 8: return ObjectKind::TableAverageField;
    case 9: return ObjectKind::AlarmField;
    case 0x4000: return ObjectKind::DateNowField;
    case 0x8000: return ObjectKind::TimeNowField;
    case 0x8001: return ObjectKind::TimeAlarmField;
    case 0x8002: return ObjectKind::TimeNowAlarmField;
    case 0x8003: return ObjectKind::CalculatedTimeAlarmField;
    // Any type code outside the table reports a text field.
    default: return ObjectKind::TextField;
    }
}

void FieldObject::ReportSortField(std::uint32_t& code) const
{
    // Only the byte value 1 marks a sort field; any other non-zero value does not.
    if (sortField == 1)
        code = GetDataFieldCode();
}

std::string FieldObject::GetEquation() const { return FixedText(equation); }

bool FieldObject::ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& flags)
{
    // The expected length is 112 for version 3 files and 116 otherwise. When no block comes back,
    // the load fails and the caller drops the object.
    const auto block = CopyDeclaredBlock(part, kBlockLength, flags.version3 ? kVersion3BlockLength : kBlockLength);
    if (!block)
        return false;
    // Offset 4 skips the length word. The attributes sit at 4, the type at 6, sort at 8,
    // hasEquation at 9, the equation at 10 to 111 and the font word at 112 to 115.
    BlockReader reader(*block, 4);
    fieldAttributes = reader.U16();
    fieldType = reader.U16();
    sortField = reader.U8();
    hasEquation = reader.U8();
    equation = reader.Bytes<kEquationSize>();
    fontId = reader.I32();
    // Fields from version 3 files always load with the editable bit set.
    if (flags.version3)
        fieldAttributes |= kEditable;
    return true;
}

RecordPart FieldObject::WritePart() const
{
    palmdb::ByteWriter part(palmdb::ByteOrder::LittleEndian);
    part.writeI32(kBlockLength);
    part.writeU16(fieldAttributes);
    part.writeU16(fieldType);
    part.writeU8(sortField);
    part.writeU8(hasEquation);
    part.writeBytes(equation);
    part.writeI32(fontId);
    // The record kind written is TextField for every type code; GetKind alone gives the specific
    // kind. The bytes total 4 + 2 + 2 + 1 + 1 + 102 + 4 = 116, the same as kBlockLength.
    return {ObjectKind::TextField, kBlockLength, part.take()};
}

void FieldObject::Paint(QPainter& painter, Ink ink) const
{
    FormObject::Paint(painter, ink);
    PaintOwnText(painter, ink);
}

} // namespace kib
