/*
 * Locates a form definition file, first in the program's folder and then anywhere below the device
 * root, reads it whole and hands its bytes to ResourceDefinition::Parse with the file's name.
 * Every failure comes back as a failed Result carrying a readable message.
 */
#include "loadresourcedefinition.h"

#include <QDir>

#include "framework/safefile.h"
#include "runtime/ce/finddefinitionfile.h"

namespace tesr {

palmdb::Result<ResourceDefinition> LoadResourceDefinition(const QString& definitionFileName,
                                                          const QString& programFolder, const QString& deviceRoot)
{
    using Result = palmdb::Result<ResourceDefinition>;
    auto found = ce::FindFileIn(programFolder, definitionFileName);
    if (!found)
        found = ce::FindDefinitionFile(deviceRoot, definitionFileName);
    if (!found)
        return Result::failure(QStringLiteral("The definition file %1 is neither in the program's folder %2 nor in any "
                                              "folder below the handheld's root folder %3. Put it beside the program, "
                                              "or set TESR_DEVICE_ROOT to a folder that holds it.")
                                   .arg(definitionFileName, QDir::toNativeSeparators(programFolder),
                                        QDir::toNativeSeparators(deviceRoot))
                                   .toStdString());
    QByteArray bytes;
    QString error;
    // A read failure passes on the message ReadWholeFile filled in.
    if (!framework::ReadWholeFile(found->path, bytes, &error))
        return Result::failure(error.toStdString());
    // The span only views `bytes`, which lives until Parse has returned.
    return ResourceDefinition::Parse(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
        definitionFileName);
}

} // namespace tesr
