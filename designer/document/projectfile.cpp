/*
 * Reads and writes the project file as a little-endian stream of tagged records: a header,
 * properties, the icon, one record per used form, then an end tag. Reading walks the records into
 * a given start ProjectData and places each form in the next free slot. It stops at the first
 * record it cannot finish, with versions below 3 refused. Writing always emits the current version
 * with every field, and each text becomes a CR LF-terminated line.
 */
#include "projectfile.h"

#include <algorithm>

#include "palmdb/bytereader.h"
#include "palmdb/bytewriter.h"

namespace kib {

namespace {

enum Tag : std::int32_t { kEndTag = 0, kFormTag = 1, kPropertiesTag = 2, kIconTag = 3, kHeaderTag = 4 };

constexpr char kReleaseLine[] = "Release 2.0 ";
constexpr std::uint8_t kCR = 0x0D;
constexpr std::uint8_t kLF = 0x0A;

// A line ends at the first LF or CR; after a CR the next byte (the LF) goes with it. A line
// that reaches the end of the file ends there.
std::string ReadLine(palmdb::ByteReader& reader)
{
    std::string line;
    std::uint8_t byte = 0;
    while (reader.readU8(byte)) {
        if (byte == kLF)
            break;
        if (byte == kCR) {
            std::uint8_t lineFeed = 0;
            (void)reader.readU8(lineFeed); // absent at the very end of a file
            break;
        }
        line.push_back(static_cast<char>(byte));
    }
    return line;
}

// The file cannot hold a line break inside a text: each one becomes a blank.
void WriteLine(palmdb::ByteWriter& writer, const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        // A CR LF pair becomes a single blank, because the CR is skipped and the LF is written as
        // a blank; for example "a\r\nb" is written as "a b".
        if (byte == kCR && i + 1 < text.size() && static_cast<std::uint8_t>(text[i + 1]) == kLF)
            continue;
        writer.writeU8(byte == kCR || byte == kLF ? ' ' : byte);
    }
    writer.writeU8(kCR);
    writer.writeU8(kLF);
}

std::string Capped(std::string text, std::size_t capacity)
{
    // This only shortens the text, so a 25-character name with capacity 19 keeps its first 19
    // characters.
    text.resize(std::min(text.size(), capacity));
    return text;
}

[[nodiscard]] bool ReadFlag(palmdb::ByteReader& reader, bool& flag)
{
    std::int32_t value = 0;
    if (!reader.readI32(value))
        return false;
    // Any nonzero 32-bit value reads as true, and the writer stores true as -1.
    flag = value != 0;
    return true;
}

[[nodiscard]] bool ReadFlagWord(palmdb::ByteReader& reader, std::int32_t& value)
{
    std::int16_t word = 0;
    if (!reader.readI16(word))
        return false;
    // The flag is sign-extended from 16 bits, so a written 0xFFFF reads back as -1.
    value = word;
    return true;
}

[[nodiscard]] bool ReadProperties(palmdb::ByteReader& reader, std::int32_t version, ProjectData& data)
{
    data.appName = Capped(ReadLine(reader), ProjectData::kAppNameCapacity);
    data.creatorId = Capped(ReadLine(reader), ProjectData::kCreatorIdCapacity);
    // Before version 2 there is no about line, so the field keeps its start value.
    if (version >= 2)
        data.aboutText = Capped(ReadLine(reader), ProjectData::kAboutTextCapacity);
    // The reserved flag exists only from version 7; older files keep the start value.
    return ReadFlag(reader, data.backupBit) && (version < 7 || ReadFlag(reader, data.reservedFlag));
}

[[nodiscard]] bool ReadIcon(palmdb::ByteReader& reader, ProjectData& data)
{
    std::span<const std::uint8_t> icon;
    // Exactly 1024 bytes are read; a shorter remainder fails the record and leaves the icon
    // untouched.
    if (!reader.readBytes(data.icon.size(), icon))
        return false;
    std::copy(icon.begin(), icon.end(), data.icon.begin());
    return true;
}

// The lowest free slot; a damaged file with more than 64 forms overwrites the last one.
FormSlot& NextFreeSlot(ProjectData& data)
{
    const auto free = std::find_if(data.forms.begin(), data.forms.end(), [](const FormSlot& s) { return !s.inUse; });
    return free != data.forms.end() ? *free : data.forms.back();
}

[[nodiscard]] bool ReadForm(palmdb::ByteReader& reader, ProjectData& data)
{
    // Forms take slots in file order, so the file's forms are read back packed from slot 0 up,
    // past any slots the start data already uses.
    FormSlot& slot = NextFreeSlot(data);
    slot.inUse = true;
    slot.name = ReadLine(reader);
    slot.databaseName = ReadLine(reader);
    slot.databaseType = ReadLine(reader);
    slot.databaseCreator = ReadLine(reader);
    std::uint32_t imageLength = 0;
    if (!ReadFlagWord(reader, slot.useDefaultValues) || !ReadFlagWord(reader, slot.modal) ||
        !ReadFlagWord(reader, slot.mainForm) || !ReadFlagWord(reader, slot.primaryDatabaseForm) ||
        !reader.readU32(imageLength))
        return false;
    // The image is cleared first, so a zero length or the overwritten last slot keeps no earlier
    // image.
    slot.image.reset();
    if (imageLength == 0)
        return true;
    // The length is checked against the file before any memory is taken for it.
    std::span<const std::uint8_t> image;
    if (!reader.readBytes(imageLength, image))
        return false;
    slot.image = FormImage(std::vector<std::uint8_t>(image.begin(), image.end()));
    return true;
}

} // namespace

ProjectReadResult ReadProjectFile(std::span<const std::uint8_t> bytes, ProjectData start)
{
    // The status becomes Loaded only once the end tag is read. Every early return therefore
    // reports a damaged file, unless the version was refused.
    ProjectReadResult result{ProjectReadStatus::UnexpectedFormat, 0, std::move(start)};
    palmdb::ByteReader reader(bytes, palmdb::ByteOrder::LittleEndian);
    std::int32_t tag = 0;
    if (!reader.readI32(tag))
        return result;
    // Records may come in any order and may repeat. A later properties or icon record overwrites
    // the earlier one, while each form record takes a new slot. Properties read before the header
    // see version 0.
    while (tag != kEndTag) {
        bool ok = true;
        switch (tag) {
        case kHeaderTag:
            ok = reader.readI32(result.version);
            ReadLine(reader); // the release text says nothing the version does not
            // A header whose version cannot be read is not refused here; it fails the check below
            // as a damaged file.
            if (ok && result.version < 3) {
                result.status = ProjectReadStatus::RefusedVersion;
                return result;
            }
            break;
        case kPropertiesTag: ok = ReadProperties(reader, result.version, result.data); break;
        case kIconTag: ok = ReadIcon(reader, result.data); break;
        case kFormTag: ok = ReadForm(reader, result.data); break;
        default: break; // unknown records are only their tag
        }
        if (!ok || !reader.readI32(tag))
            return result;
    }
    result.status = ProjectReadStatus::Loaded;
    return result;
}

std::vector<std::uint8_t> WriteProjectFile(const ProjectData& data)
{
    palmdb::ByteWriter writer(palmdb::ByteOrder::LittleEndian);
    writer.writeI32(kHeaderTag);
    // The newest version is always written, so the about text and the reserved flag always follow.
    writer.writeI32(kProjectFileVersion);
    WriteLine(writer, kReleaseLine);

    writer.writeI32(kPropertiesTag);
    WriteLine(writer, data.appName);
    WriteLine(writer, data.creatorId);
    WriteLine(writer, data.aboutText);
    writer.writeI32(data.backupBit ? -1 : 0);
    writer.writeI32(data.reservedFlag ? -1 : 0);

    writer.writeI32(kIconTag);
    writer.writeBytes(data.icon);

    for (const FormSlot& slot : data.forms) {
        if (!slot.inUse)
            continue;
        writer.writeI32(kFormTag);
        for (const std::string* text : {&slot.name, &slot.databaseName, &slot.databaseType, &slot.databaseCreator})
            WriteLine(writer, *text);
        for (std::int32_t flag : {slot.useDefaultValues, slot.modal, slot.mainForm, slot.primaryDatabaseForm})
            writer.writeU16(static_cast<std::uint16_t>(flag));
        // A zero length stands for no image, and the reader then leaves the slot's image empty.
        writer.writeU32(slot.image ? static_cast<std::uint32_t>(slot.image->Size()) : 0);
        if (slot.image)
            writer.writeBytes(slot.image->Bytes());
    }
    writer.writeI32(kEndTag);
    return writer.take();
}

QString RefusalMessage(std::int32_t version)
{
    static const char* const kNames[] = {"1.0A1 through 1.0A5", "1.0 Alpha 6", "Version 1.0"};
    // The version is clamped into 0 to 2, so version 1 names "1.0 Alpha 6" and a negative version
    // names the first entry.
    const char* name = kNames[std::clamp(version, 0, 2)];
    return QStringLiteral("This project was created with a different version of Tesselvane. You must have version "
                          "%1 to open it.")
        .arg(QLatin1String(name));
}

} // namespace kib
