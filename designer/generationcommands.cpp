/*
 * Runs one generation command by its id and describes the files it wrote. RunGenerationCommand
 * calls the Palm, web or Pocket PC generator and packs its optional result into GeneratedFiles,
 * the main file first. GeneratedMessage and GeneratedStatus turn that value into message box and
 * status bar text.
 */
#include "generationcommands.h"

#include <QDir>
#include <QFileInfo>

#include "commandids.h"
#include "generators/palmapplication.h"
#include "generators/pocketpcgenerator.h"
#include "generators/runtimetemplate.h"
#include "generators/webapplication.h"

namespace kib {

GeneratedFiles RunGenerationCommand(CKibDoc& document, int commandId, const WebGenerationQuestion& askWeb)
{
    if (commandId == cmd::GeneratePalm) {
        const std::optional<QString> path = GeneratePalmApplication(document);
        return {QStringLiteral("Palm application"), path ? QStringList{*path} : QStringList{}};
    }
    if (commandId == cmd::GenerateWeb) {
        const std::optional<QString> folder = GenerateWebApplication(document, askWeb);
        // The web generator returns a folder; its index.html is listed as the file written.
        return {QStringLiteral("web application"), folder ? QStringList{QDir(*folder).filePath(QStringLiteral("index.html"))} : QStringList{}};
    }
    // Any other id runs the Pocket PC generator, which lists the program and then its definition
    // file.
    const std::optional<QString> path = GeneratePocketPcApplication(document);
    return {QStringLiteral("Pocket PC application"),
            path ? QStringList{*path, DefinitionFilePath(*path)} : QStringList{}};
}

QString GeneratedMessage(const GeneratedFiles& generated)
{
    QString text = QStringLiteral("The %1 was written:").arg(generated.application);
    for (const QString& file : generated.files)
        text += QStringLiteral("\n%1").arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    return text;
}

QString GeneratedStatus(const GeneratedFiles& generated)
{
    QStringList names;
    for (const QString& file : generated.files)
        names << QFileInfo(file).fileName();
    // The folder comes from the first file; with no files it is empty.
    const QString folder = generated.files.isEmpty() ? QString() : QFileInfo(generated.files.first()).absolutePath();
    // The first letter is raised, so "web application" reads "Web application".
    return QStringLiteral("%1 written: %2 in %3")
        .arg(generated.application.left(1).toUpper() + generated.application.mid(1), names.join(QStringLiteral(", ")),
             QDir::toNativeSeparators(folder));
}

} // namespace kib
