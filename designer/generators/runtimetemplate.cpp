/*
 * Prepares the Pocket PC runtime for a generated application. It derives the definition file's
 * name and path from the chosen program path and writes that name into the runtime's marker field.
 * WriteDefinitionName checks the name's length and its Latin-1 characters first, then overwrites
 * the start of the first marker that is followed by a NUL.
 */
#include "runtimetemplate.h"

#include <QDir>
#include <QFileInfo>

namespace kib {

namespace {

// Each byte of the field is read back as the character of the same value, so exactly the
// Latin-1 characters survive the trip.
bool fitsInSingleBytes(const QString& text)
{
    // 'é' (0xE9) passes, while '€' (above 0xFF) fails.
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

} // namespace

QString DefinitionFileName(const QString& programPath)
{
    const QString fileName = QFileInfo(programPath).fileName();
    // A name that starts with its only dot, such as ".hidden", gives ".pdr".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? fileName : fileName.left(dot)) + QStringLiteral(".pdr");
}

QString DefinitionFilePath(const QString& programPath)
{
    return QFileInfo(programPath).dir().filePath(DefinitionFileName(programPath));
}

palmdb::Result<QByteArray> WriteDefinitionName(QByteArray runtimeTemplate, const QString& definitionFileName)
{
    // Counts QChar units; since any name that passes is then checked to be Latin-1, the count
    // equals the bytes written.
    if (definitionFileName.size() > kMaxDefinitionNameLength)
        return palmdb::Result<QByteArray>::failure(
            QStringLiteral("The definition file name \"%1\" is too long: a Pocket PC application can carry at "
                           "most %2 characters. Choose a shorter name for the program file.")
                .arg(definitionFileName)
                .arg(kMaxDefinitionNameLength)
                .toStdString());
    if (!fitsInSingleBytes(definitionFileName))
        return palmdb::Result<QByteArray>::failure(
            QStringLiteral("The definition file name \"%1\" holds characters a Pocket PC application cannot "
                           "carry. Choose a program file name of Latin-1 characters.")
                .arg(definitionFileName)
                .toStdString());
    // The search pattern is the marker plus its NUL, so a longer text that merely starts with the
    // marker does not match.
    QByteArray field(kDefinitionNameMarker.data(), kMaxDefinitionNameLength);
    field.append('\0');
    const qsizetype at = runtimeTemplate.indexOf(field);
    if (at >= 0) {
        QByteArray name = definitionFileName.toLatin1();
        name.append('\0');
        // Overwrites exactly the name and its NUL in place, so the file keeps its size. "Shop.pdr"
        // replaces 9 bytes, and the rest of the marker stays after the new NUL.
        runtimeTemplate.replace(at, name.size(), name);
    }
    // A template in which the marker was not found comes back unchanged.
    return runtimeTemplate;
}

} // namespace kib
