/*
 * Assembles a Palm "tFRM" form resource. BuildFormResource adds the title object, then lets each
 * object in slot order export itself into a FormResourceBuilder. The builder keeps the form
 * objects in the order added and passes any resource of their own on to the run's shared
 * ResourceList at once. Finish then writes the header, an entry per object with its offset, and
 * the objects' data.
 */
#include "formresourcebuilder.h"

#include <algorithm>

#include "designer/appcaption.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/palm/palmformobjects.h"
#include "designer/objects/palm/palmids.h"
#include "framework/messageservice.h"

namespace kib {

namespace {

constexpr std::size_t kFormHeaderSize = 68;
constexpr std::size_t kEntrySize = 6;
constexpr std::size_t kTitleLead = 12; // the title object's bounds and text pointer
constexpr std::uint16_t kWindowFlags = 0x1200;
constexpr int kScreenSize = 160;
constexpr std::uint8_t kUsable = 0x80;
constexpr std::uint8_t kGraffitiShift = 0x04;
constexpr int kMenuBarId = 999;

// The title object's size is even: one or two zero bytes follow the name.
std::vector<std::uint8_t> TitleObject(const std::string& name)
{
    palmdb::ByteWriter out = PalmWriter();
    out.writeZeros(kTitleLead);
    out.writeCString(name);
    // Pads to 14 bytes past an even name and 15 past an odd one, so the object's size is even: a
    // 4-byte name gives 18, a 5-byte name 20.
    PadTo(out, name.size() + (name.size() % 2 ? 15 : 14));
    return out.take();
}

} // namespace

void FormResourceBuilder::AddFormObject(int palmKind, std::span<const std::uint8_t> bytes)
{
    records_.push_back({palmKind, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
}

void FormResourceBuilder::AddResource(std::uint32_t type, int id, std::span<const std::uint8_t> bytes)
{
    // A resource the list refuses is reported to the user and the form goes on without it.
    if (!resources_.AddResource(type, static_cast<std::uint16_t>(id), bytes))
        framework::ShowMessage(QString::fromLatin1(palmdb::kResourceMemoryMessage), QString::fromLatin1(kAppCaption));
}

std::vector<std::uint8_t> FormResourceBuilder::Finish(int formId) const
{
    // The form's attribute byte gains the Graffiti shift bit when any exported object is a
    // Graffiti state indicator.
    const bool graffiti = std::any_of(records_.begin(), records_.end(), [](const FormObjectRecord& record) {
        return record.palmKind == static_cast<int>(PalmObjectKind::GraffitiState);
    });
    palmdb::ByteWriter out = PalmWriter();
    // Header layout: 8 zero bytes, window flags at 8, bounds from 10, form ID at 40, attributes at
    // 42, menu bar ID at 60 and object count at 62, padded to 68.
    out.writeZeros(8);
    out.writeU16(kWindowFlags);
    for (int edge : {0, 0, kScreenSize, kScreenSize})
        WritePalmWord(out, edge);
    PadTo(out, 40);
    WritePalmWord(out, formId);
    out.writeU8(graffiti ? (kUsable | kGraffitiShift) : kUsable);
    PadTo(out, 60);
    WritePalmWord(out, kMenuBarId);
    WritePalmWord(out, static_cast<int>(records_.size()));
    PadTo(out, kFormHeaderSize);

    // Object data starts after the header and all the 6-byte entries: three objects put the first
    // data at 68 + 18 = 86.
    std::size_t offset = kFormHeaderSize + kEntrySize * records_.size();
    for (const FormObjectRecord& record : records_) {
        out.writeU8(static_cast<std::uint8_t>(record.palmKind));
        out.writeU8(0);
        out.writeU32(static_cast<std::uint32_t>(offset));
        offset += record.data.size();
    }
    // Data is written in the same order as the entries, so each entry's offset points at its own
    // object.
    for (const FormObjectRecord& record : records_)
        out.writeBytes(record.data);
    return out.take();
}

std::vector<std::uint8_t> BuildFormResource(const std::string& name, int formIndex, const ObjectTable& objects,
                                            palmdb::ResourceList& resources)
{
    FormResourceBuilder form(resources);
    // Added first, the title is always entry 0.
    form.AddFormObject(static_cast<int>(PalmObjectKind::Title), TitleObject(name));
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (const FormObject* object = objects.At(slot))
            object->ExportPalm(form);
    return form.Finish(PalmFormId(formIndex));
}

} // namespace kib
