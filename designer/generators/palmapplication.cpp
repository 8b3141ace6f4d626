/*
 * Builds a Palm resource database (.prc) from a project and writes it to disk. BuildPalmResources
 * fills a resource list in a fixed order: application name, icon and version, the standard
 * templates read from files, the about alert and tint, any custom templates, then a tFRM and
 * possibly an FmDt for each form in use. BuildPalmApplication turns that list into file bytes with
 * the database writer. GeneratePalmApplicationTo refuses to overwrite the project file and writes
 * those bytes, and GeneratePalmApplication asks for the path first. Failures reach the user
 * through one error message box helper, never as returned text.
 */
#include "palmapplication.h"

#include <QByteArray>
#include <QFileInfo>

#include <span>
#include <vector>

#include "applicationresources.h"
#include "designer/appcaption.h"
#include "designer/document/kibdoc.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/palm/palmids.h"
#include "formdatarecords.h"
#include "formresourcebuilder.h"
#include "framework/filedialogservice.h"
#include "framework/messageservice.h"
#include "framework/programfolder.h"
#include "framework/safefile.h"
#include "framework/windows1252.h"
#include "outputlocation.h"
#include "palmdb/databasewriter.h"
#include "palmdb/fourcharcode.h"
#include "templateresource.h"

namespace kib {

namespace {

// Resource IDs: kApplicationId is shared by tAIN, tAIB and tver, kAboutAlertId is for Talt and
// kTintId is for tint.
constexpr std::uint16_t kApplicationId = 1000;
constexpr std::uint16_t kAboutAlertId = 998;
constexpr std::uint16_t kTintId = 100;
// Custom1.pfd through Custom50.pfd are tried in turn, and a missing one is passed over in silence.
constexpr int kCustomTemplateCount = 50;

// Every message from this file uses the error icon under the application caption.
void Tell(const QString& text)
{
    framework::ShowMessage(text, QString::fromLatin1(kAppCaption), framework::MessageIcon::Error);
}

// The standard templates, each with what an application made without it lacks.
struct StandardTemplate {
    const char* fileName;
    const char* provides;
};
// Loaded before the about alert and tint. kLaterTemplates is loaded after them, so the two groups
// keep that place in the list's order.
constexpr StandardTemplate kFirstTemplates[] = {
    {"Data0.pfd", "the program's data"},
    {"Code1.pfd", "the program code"},
    {"Code0.pfd", "the program's start-up code"},
};
constexpr StandardTemplate kLaterTemplates[] = {
    {"Debug.pfd", "the program's debugging resource"},
    {"Menubar.pfd", "the menu bar of every form"},
    {"Verify.pfd", "the program's confirmation alert"},
};

// A template whose load fails is added to `missing` and the loop goes on, so one pass collects
// every absence for a single message.
void LoadTemplates(palmdb::ResourceList& list, std::span<const StandardTemplate> templates,
                   std::vector<StandardTemplate>& missing)
{
    for (const StandardTemplate& entry : templates)
        if (!LoadTemplateResource(list, QString::fromLatin1(entry.fileName)))
            missing.push_back(entry);
}

// One message for every standard template that is not there, instead of one box each.
void TellMissingTemplates(const std::vector<StandardTemplate>& missing)
{
    // With nothing missing, no box is shown at all.
    if (missing.empty())
        return;
    QString list;
    for (const StandardTemplate& entry : missing)
        list += QStringLiteral("\n    %1 (%2)").arg(QLatin1String(entry.fileName), QLatin1String(entry.provides));
    // For example, with Code1.pfd and Verify.pfd absent, the list holds two indented lines:
    // "Code1.pfd (the program code)" and "Verify.pfd (the program's confirmation alert)".
    Tell(QStringLiteral("These Palm program templates are missing from the folder %1:%2\n\nThe application is "
                        "generated without them, so it lacks what they hold and will not run on a Palm "
                        "handheld. Copy the templates into that folder and generate the application again.")
             .arg(framework::ProgramFolder(), list));
}

// The tFRM of one form and, when it has data objects, its FmDt, built from the form's image.
void AddFormResources(const ProjectData& project, int index, palmdb::ResourceList& list)
{
    const FormSlot& slot = project.forms[static_cast<std::size_t>(index)];
    ObjectTable objects(nullptr, index);
    // Passes the slot's image when it holds one, otherwise null.
    objects.LoadFormImage(slot.image ? &*slot.image : nullptr);
    // The form builder is given the list itself, not a copy of it.
    std::vector<std::uint8_t> form = BuildFormResource(slot.name, index, objects, list);
    std::optional<std::vector<std::uint8_t>> formData = BuildFormDataResource(project, slot, objects);
    // Both resources of one form carry the same Palm form ID, which is what pairs a tFRM with its
    // FmDt.
    const auto formId = static_cast<std::uint16_t>(PalmFormId(index));
    list.AddResource(palmdb::FourCharCode("tFRM"), formId, std::move(form));
    if (formData)
        list.AddResource(palmdb::FourCharCode("FmDt"), formId, std::move(*formData));
}

// Writing the application over its own project would lose the project.
bool IsProjectFile(const CKibDoc& document, const QString& path)
{
    // An unsaved project has no path, so no output path can clash with it.
    if (document.PathName().isEmpty())
        return false;
    const QFileInfo output(path);
    // Canonical paths catch relative spellings and links to the same file. The exists check comes
    // first because a file that does not exist has an empty canonical path.
    return output.exists() && output.canonicalFilePath() == QFileInfo(document.PathName()).canonicalFilePath();
}

} // namespace

palmdb::ResourceList BuildPalmResources(const ProjectData& data, TemplatePresence standardTemplates)
{
    palmdb::ResourceList list;
    list.AddResource(palmdb::FourCharCode("tAIN"), kApplicationId, AppNameResource(data.appName));
    list.AddResource(palmdb::FourCharCode("tAIB"), kApplicationId, AppIconResource(data.icon));
    list.AddResource(palmdb::FourCharCode("tver"), kApplicationId, VersionResource());
    std::vector<StandardTemplate> missing;
    LoadTemplates(list, kFirstTemplates, missing);
    list.AddResource(palmdb::FourCharCode("Talt"), kAboutAlertId, AboutAlertResource(data.appName, data.aboutText));
    list.AddResource(palmdb::FourCharCode("tint"), kTintId, TintResource());
    LoadTemplates(list, kLaterTemplates, missing);
    // With Optional, the standard templates are still loaded where present; only the message is
    // skipped.
    if (standardTemplates == TemplatePresence::Expected)
        TellMissingTemplates(missing);
    // The custom templates are there only when someone put them there.
    for (int number = 1; number <= kCustomTemplateCount; ++number)
        LoadTemplateResource(list, QStringLiteral("Custom%1.pfd").arg(number));
    // Forms go in by slot index, and slots not in use add nothing.
    for (int index = 0; index < ProjectData::kFormCount; ++index)
        if (data.forms[static_cast<std::size_t>(index)].inUse)
            AddFormResources(data, index, list);
    return list;
}

std::optional<std::vector<std::uint8_t>> BuildPalmApplication(const ProjectData& data, TemplatePresence standardTemplates)
{
    palmdb::ResourceList list = BuildPalmResources(data, standardTemplates);
    const palmdb::ResourceDatabaseInfo info{data.appName, data.backupBit, palmdb::FourCharCode(data.creatorId)};
    // The result holds either the file bytes or an error text, which is shown as it stands.
    auto bytes = palmdb::WriteResourceDatabase(info, list);
    if (!bytes) {
        Tell(QString::fromStdString(bytes.error()));
        return std::nullopt;
    }
    return std::move(bytes).value();
}

bool GeneratePalmApplicationTo(const CKibDoc& document, const QString& path)
{
    // Checked before anything is built, so a refused path leaves no file touched.
    if (IsProjectFile(document, path)) {
        Tell(QStringLiteral("The application cannot be written over its own project file %1.")
                 .arg(QFileInfo(path).fileName()));
        return false;
    }
    // Built from the saved project with the default Expected, so missing standard templates are
    // reported.
    const auto bytes = BuildPalmApplication(document.SavedProject());
    if (!bytes)
        return false;
    const QByteArray file(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
    QString error;
    // On failure WriteFileSafely fills `error` with the cause shown to the user.
    if (!framework::WriteFileSafely(path, file, &error)) {
        Tell(error);
        return false;
    }
    // Reached only after a successful write.
    document.TellSharedDatabases({TargetPlatform::Palm});
    return true;
}

std::optional<QString> GeneratePalmApplication(const CKibDoc& document)
{
    framework::FileDialogRequest request;
    request.mode = framework::FileDialogRequest::Mode::Save;
    // The application name is held as Windows-1252 bytes and is converted for the suggested file
    // name.
    const std::string& appName = document.Data().appName;
    request.initialPath = BesideProject(document, framework::FromWindows1252(appName));
    request.filter = QStringLiteral("PalmPilot Applications (*.prc)");
    request.defaultSuffix = QStringLiteral("prc");
    const std::optional<QString> path = framework::AskFileName(request);
    // A cancelled dialog and a failed generation both give nullopt; a failure has already been
    // told.
    if (!path || !GeneratePalmApplicationTo(document, *path))
        return std::nullopt;
    return path;
}

} // namespace kib
