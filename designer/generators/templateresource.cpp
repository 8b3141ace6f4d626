/*
 * Reads one Palm resource from a template file in the program folder and adds it to a resource
 * list. ReadTemplateResource parses the big-endian header and copies the data that follows.
 * LoadTemplateResource finds and reads the file and reports read errors and short files itself. It
 * returns false only when the file is absent, so the caller can gather those into one message.
 */
#include "templateresource.h"

#include <QByteArray>
#include <QFileInfo>

#include "designer/appcaption.h"
#include "framework/messageservice.h"
#include "framework/programfolder.h"
#include "framework/safefile.h"
#include "palmdb/bytereader.h"

namespace kib {

namespace {

void Tell(const QString& text)
{
    framework::ShowMessage(text, QString::fromLatin1(kAppCaption), framework::MessageIcon::Error);
}

} // namespace

std::optional<TemplateResource> ReadTemplateResource(std::span<const std::uint8_t> file)
{
    palmdb::ByteReader reader(file, palmdb::ByteOrder::BigEndian);
    TemplateResource resource;
    std::uint32_t size = 0;
    std::span<const std::uint8_t> data;
    // The chain stops at the first read that runs out of bytes. A header stating 100 data bytes
    // over a file holding only 40 fails at readBytes.
    if (!reader.readU32(resource.type) || !reader.readU16(resource.id) || !reader.readU32(size) ||
        !reader.readBytes(size, data))
        return std::nullopt;
    resource.data.assign(data.begin(), data.end());
    return resource;
}

bool LoadTemplateResource(palmdb::ResourceList& list, const QString& fileName)
{
    const QString path = framework::ProgramFolder() + fileName;
    if (!QFileInfo::exists(path))
        return false;
    QByteArray bytes;
    QString error;
    if (!framework::ReadWholeFile(path, bytes, &error)) {
        Tell(error + QStringLiteral(". Resource will not be added."));
        // True although nothing was added: the failure has been told, and the caller must not
        // report it again as a missing file.
        return true;
    }
    auto resource = ReadTemplateResource(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    if (!resource) {
        Tell(QStringLiteral("The file \"%1\" is shorter than its header says. Resource will not be added.")
                 .arg(fileName));
        return true;
    }
    list.AddResource(resource->type, resource->id, std::move(resource->data));
    return true;
}

} // namespace kib
