/*
 * This is the common part of every form object: the storage head, no-op defaults for the virtual
 * hooks, drawing, hit testing and the Palm ID. LoadRecord reads the head, then hands the rest of
 * the record to the subclass's ReadPart. SaveRecord asks WritePart for the kind's part, puts a
 * head in front of it and appends the record to a FormImageBuilder. FormIndex and PalmObjectId
 * depend on the owner table set at load or Init.
 */
#include "formobject.h"

#include <QPainter>

#include <algorithm>
#include <limits>

#include "designer/objects/palm/palmids.h"
#include "formimage.h"
#include "objectrecord.h"
#include "objecttable.h"
#include "palmdb/bytereader.h"
#include "palmdb/bytewriter.h"
#include "palmdb/fourcharcode.h"

namespace kib {

namespace {

// The ID takes 15 bytes in the head, read and written as a fixed string.
constexpr std::size_t kStoredIdSize = 15;
constexpr std::size_t kRecordSlack = 2; // a record is two bytes longer than head and part

// Coordinates from outside data are held to 16 bits, the range every Palm export writes,
// so that arithmetic on damaged rectangles cannot overflow.
std::int32_t Coordinate(std::int32_t value)
{
    // For example, 70000 becomes 32767 and -70000 becomes -32768.
    return std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                    std::numeric_limits<std::int16_t>::max());
}

} // namespace

void FormObject::Init(const Bounds& rect, std::string initialText, int slot, ObjectTable* table)
{
    bounds = rect;
    objectId.clear();
    text = std::move(initialText);
    slotIndex = slot;
    owner = table;
}

void FormObject::ReportSortField(std::uint32_t&) const {}

std::string FormObject::GetEquation() const { return {}; }

std::uint32_t FormObject::GetDataFieldCode() const { return 0; }

// Template 134 is the shared dialog; kinds with controls of their own return another number, as
// fields return 139.
int FormObject::PropertiesTemplate() const { return 134; }

void FormObject::OnDialogInit(DialogControls&) {}

void FormObject::OnDialogCommand(DialogControls&, DialogNotification, ControlId) {}

void FormObject::OnDialogOk(DialogControls&) {}

bool FormObject::ValidateDialog(DialogControls&) { return true; }

void FormObject::ExportPalm(PalmExportTarget&) const {}

std::optional<int> FormObject::LinkedForm() const { return std::nullopt; }

void FormObject::RelinkForm(std::optional<int>) {}

std::uint32_t FormObject::IdCode() const { return palmdb::FourCharCode(objectId); }

bool FormObject::ReadRecordHeader(const ObjectRecord& record, int slot, ObjectTable* table)
{
    palmdb::ByteReader reader(record.bytes, palmdb::ByteOrder::LittleEndian);
    std::int32_t edges[4] = {};
    // The four edges start at offset 8, after the kind and length words that SaveRecord writes
    // first; the ID follows at offset 24.
    bool ok = reader.seek(8);
    for (std::int32_t& edge : edges)
        ok = ok && reader.readI32(edge);
    // A head too short for the edges or the ID fails the load before bounds, slot or owner change.
    if (!ok || !reader.readFixedString(kStoredIdSize, objectId))
        return false;
    bounds = {Coordinate(edges[0]), Coordinate(edges[1]), Coordinate(edges[2]), Coordinate(edges[3])};
    slotIndex = slot;
    owner = table;
    return true;
}

bool FormObject::LoadRecord(const ObjectRecord& record, int slot, ObjectTable* table,
                            const LoadConversionFlags& flags)
{
    // The kind's part is read only when the head was read.
    return ReadRecordHeader(record, slot, table) && ReadPart(record.Part(), flags);
}

void FormObject::SaveRecord(FormImageBuilder& image) const
{
    const RecordPart part = WritePart();
    palmdb::ByteWriter record(palmdb::ByteOrder::LittleEndian);
    record.writeI32(static_cast<std::int32_t>(part.recordKind));
    // The length word counts the head, the part's reserved size and two slack bytes, not the real
    // size of part.bytes.
    record.writeI32(static_cast<std::int32_t>(kRecordHeaderSize + part.reserved + kRecordSlack));
    for (std::int32_t edge : {bounds.left, bounds.top, bounds.right, bounds.bottom})
        record.writeI32(edge);
    // Kinds that keep no ID write an empty ID into the 15 bytes.
    record.writeFixedString(part.storesObjectId ? std::string_view(objectId) : std::string_view(), kStoredIdSize);
    // Five zero bytes and the slot index follow the ID.
    record.writeZeros(5);
    record.writeI32(slotIndex);
    record.writeBytes(part.bytes);
    // Pads the part up to its reserved size, then adds two slack bytes. For example, reserved 116
    // with 110 bytes adds 6 + 2 = 8 zeros. A part longer than its reserved size gets only the 2.
    record.writeZeros(part.reserved - std::min(part.reserved, part.bytes.size()) + kRecordSlack);
    image.Append(record.bytes());
}

void FormObject::Paint(QPainter& painter, Ink ink) const { PaintBox(painter, bounds.ToQRect(), ink); }

void FormObject::PaintOwnText(QPainter& painter, Ink ink, int indent) const
{
    const QRect area = bounds.ToQRect();
    // The text area is moved in by `indent` on the left, but the clip stays the full bounds.
    PaintText(painter, area.adjusted(indent, 0, 0, 0), area, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
              ink);
}

// Draw always uses black ink.
void FormObject::Draw(QPainter& painter) const { Paint(painter, Ink::Black); }

bool FormObject::HitTest(int x, int y) const { return bounds.Contains(x, y); }

bool FormObject::IntersectsRect(const Bounds& rect) const { return bounds.Intersects(rect); }

// A missing owner, or a negative form index from the table, gives 0.
int FormObject::FormIndex() const { return owner ? std::max(owner->FormIndex(), 0) : 0; }

int FormObject::PalmObjectId() const { return kib::PalmObjectId(FormIndex(), slotIndex); }

} // namespace kib
