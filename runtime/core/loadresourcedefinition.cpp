#include "loadresourcedefinition.h"

#include "framework/safefile.h"
#include "runtime/ce/finddefinitionfile.h"

namespace tesr {

palmdb::Result<ResourceDefinition> LoadResourceDefinition(const QString& definitionFileName, const QString& deviceRoot)
{
    using Result = palmdb::Result<ResourceDefinition>;
    const auto found = ce::FindDefinitionFile(deviceRoot, definitionFileName);
    if (!found)
        return Result::failure(QStringLiteral("No file %1 below %2.").arg(definitionFileName, deviceRoot).toStdString());
    QByteArray bytes;
    QString error;
    if (!framework::ReadWholeFile(found->path, bytes, &error))
        return Result::failure(error.toStdString());
    return ResourceDefinition::Parse(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
        definitionFileName);
}

} // namespace tesr
