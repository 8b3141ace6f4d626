/*
 * Generates a Pocket PC application as two files: a copy of the runtime Tesr.pre that carries the
 * definition file's name, and a resource definition file (.pdr) beside it.
 * GeneratePocketPcApplicationTo reads and patches the runtime and writes it first. It then walks
 * the saved project's forms in use, feeding each form and its shown objects into a
 * ResourceDefinitionWriter while collecting what each form leaves out. Only after the definition
 * file is written does it show the omission notice and call TellSharedDatabases.
 * GeneratePocketPcApplication puts the save dialog in front.
 */
#include "pocketpcgenerator.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

#include <array>
#include <tuple>

#include "designer/appcaption.h"
#include "designer/document/kibdoc.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/palm/palmids.h"
#include "designer/objects/pushbuttonobject.h"
#include "framework/filedialogservice.h"
#include "framework/messageservice.h"
#include "framework/programfolder.h"
#include "framework/safefile.h"
#include "framework/windows1252.h"
#include "outputlocation.h"
#include "pocketpcomissions.h"
#include "resourcedefinitionwriter.h"
#include "runtime/definition/runtimeaction.h"
#include "runtimetemplate.h"

namespace kib {

namespace {

using tesr::RuntimeAction;

// The form definition's word that the Palm application uses for its sort key; the runtime
// sorts nothing.
constexpr std::uint32_t kReservedWord = 0;

// Push buttons are handled separately; any kind neither here nor a push button gets no control.
constexpr std::array<ObjectKind, 9> kShownKinds{
    ObjectKind::Label,       ObjectKind::TextField,    ObjectKind::RadioButton,
    ObjectKind::CheckBox,    ObjectKind::DateField,    ObjectKind::TimeField,
    ObjectKind::NumericField, ObjectKind::DateNowField, ObjectKind::TimeNowField,
};

// The runtime's action for each of the first nine entries of the button's action list.
constexpr std::array<RuntimeAction, 9> kActions{
    RuntimeAction::None,           RuntimeAction::NewRecord,      RuntimeAction::DeleteRecord,
    RuntimeAction::DuplicateRecord, RuntimeAction::ClearFields,   RuntimeAction::FirstRecord,
    RuntimeAction::PreviousRecord, RuntimeAction::NextRecord,     RuntimeAction::LastRecord,
};

// Messages default to no icon; errors pass MessageIcon::Error explicitly.
void tell(const QString& text, framework::MessageIcon icon = framework::MessageIcon::None)
{
    framework::ShowMessage(text, QString::fromLatin1(kAppCaption), icon);
}

// The view points into `text` without copying, so it is valid only while that string lives.
QByteArrayView bytes(const std::string& text) { return QByteArrayView(text.data(), qsizetype(text.size())); }

// The button's runtime action and extra word: a "Goto Form" entry names the form in its slot.
std::pair<RuntimeAction, std::uint32_t> buttonAction(std::int16_t actionCode)
{
    // Codes from FirstGotoForm upward are go-to entries, and the difference is the form index:
    // FirstGotoForm + 2 gives PalmFormId(2).
    const auto first = static_cast<std::int16_t>(ButtonAction::FirstGotoForm);
    if (actionCode >= first)
        return {RuntimeAction::GoToForm, std::uint32_t(PalmFormId(actionCode - first))};
    // Any other code, including negatives, gives None with a zero extra word.
    if (actionCode >= 0 && std::size_t(actionCode) < kActions.size())
        return {kActions[std::size_t(actionCode)], 0};
    return {RuntimeAction::None, 0};
}

// Writes one control record for a shown kind or push button; other kinds return before anything is
// written.
void addControl(ResourceDefinitionWriter& writer, int formIndex, const FormObject& object)
{
    const ObjectKind kind = object.GetKind();
    RuntimeAction action = RuntimeAction::None;
    // The data field code names the ID's characters first to last; the file keeps them in that
    // order, which as a little-endian word is the code with its bytes reversed.
    std::uint32_t extra = qbswap(object.GetDataFieldCode());
    // For a push button, the data field code is replaced by the target form ID, or 0 when the
    // action is not a go-to.
    if (kind == ObjectKind::PushButton) {
        std::tie(action, extra) = buttonAction(static_cast<const PushButtonObject&>(object).actionCode);
    } else if (std::find(kShownKinds.begin(), kShownKinds.end(), kind) == kShownKinds.end()) {
        return; // pictures, lists, tables, ink and calculated fields have no Pocket PC control
    }
    // Size comes from the bounds: left 10 and right 60 give a width of 50, and height is bottom
    // minus top in the same way.
    const Bounds& b = object.bounds;
    writer.AddControlDefinition(PalmFormId(formIndex), PalmObjectId(formIndex, object.slotIndex),
                                KindAndAction(std::uint16_t(kind), std::uint16_t(action)), b.right - b.left,
                                b.bottom - b.top, b.left, b.top, extra, bytes(object.text));
}

// Adds the form and its controls; gives what the application leaves out of the form.
QStringList addForm(ResourceDefinitionWriter& writer, const ProjectData& project, int index)
{
    const FormSlot& slot = project.forms[std::size_t(index)];
    ObjectTable objects(nullptr, index);
    objects.LoadFormImage(slot.image ? &*slot.image : nullptr);
    const int formId = PalmFormId(index);
    // A form keeps records only when primaryDatabaseForm is nonzero. Then type and creator are the
    // first four bytes of the slot's strings, and the writer zero-fills shorter ones; otherwise
    // both are the text "0000".
    const bool keeps = slot.primaryDatabaseForm != 0;
    const std::string type = keeps ? slot.databaseType.substr(0, 4) : "0000";
    const std::string creator = keeps ? slot.databaseCreator.substr(0, 4) : "0000";
    // The keeps-records word is the primaryDatabaseForm value itself, not just 0 or 1.
    writer.AddFormDefinition(formId, bytes(type), bytes(creator), std::uint32_t(slot.primaryDatabaseForm),
                             kReservedWord, bytes(slot.name));
    QStringList omissions;
    // Every slot is visited and empty ones are skipped. The omission check runs for each object,
    // including those that did get a control but lose options.
    for (int k = 0; k < ObjectTable::kSlotCount; ++k) {
        const FormObject* object = objects.At(k);
        if (!object)
            continue;
        addControl(writer, index, *object);
        if (const QString omission = PocketPcOmission(*object); !omission.isEmpty())
            omissions << omission;
    }
    return omissions;
}

} // namespace

bool GeneratePocketPcApplicationTo(const CKibDoc& document, const QString& programPath)
{
    // Refused before anything is written: the runtime's field holds 82 characters.
    const QString definitionName = DefinitionFileName(programPath);
    // The runtime is read and patched before any file is written, so a missing Tesr.pre or a
    // refused name leaves the disk untouched.
    QByteArray runtime;
    if (!framework::ReadWholeFile(framework::ProgramFolder() + QStringLiteral("Tesr.pre"), runtime)) {
        tell(QStringLiteral("ERROR: Can't Find  Tesr.pre file"));
        return false;
    }
    auto program = WriteDefinitionName(std::move(runtime), definitionName);
    if (!program) {
        tell(QString::fromStdString(program.error()), framework::MessageIcon::Error);
        return false;
    }
    // Used only in the failure message.
    const QString wholePath = QDir::toNativeSeparators(QFileInfo(programPath).absoluteFilePath());
    if (!MakeOutputFolder(QFileInfo(programPath).absolutePath()))
        return false;
    QString cause;
    // Owner may read, write and execute; group and others may read and execute.
    const auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // The program file is written before the definition file, so a later failure of the definition
    // write leaves this program file in place.
    if (!framework::WriteFileSafely(programPath, program.value(), &cause, executable)) {
        tell(QStringLiteral("The Pocket PC program file %1 could not be written. %2").arg(wholePath, cause),
             framework::MessageIcon::Error);
        return false;
    }

    ResourceDefinitionWriter writer;
    std::vector<std::pair<QString, QStringList>> omissions;
    // A copy of the saved project, so edits not yet saved are not generated.
    const ProjectData project = document.SavedProject();
    // Forms are taken in slot order, and each name is converted from Windows-1252 for the notice.
    for (int index = 0; index < ProjectData::kFormCount; ++index)
        if (const FormSlot& slot = project.forms[std::size_t(index)]; slot.inUse)
            omissions.emplace_back(framework::FromWindows1252(slot.name), addForm(writer, project, index));
    // WriteDefinitionFile tells the user the cause itself before returning false.
    if (!writer.WriteDefinitionFile(DefinitionFilePath(programPath)))
        return false;
    // Shown only when some form leaves something out, as information rather than an error.
    if (const QString notice = PocketPcOmissionNotice(omissions); !notice.isEmpty())
        tell(notice, framework::MessageIcon::Information);
    document.TellSharedDatabases({TargetPlatform::PocketPc}, std::nullopt, programPath);
    return true;
}

// Same flow as the Palm command, with an .exe filter and its own dialog caption.
std::optional<QString> GeneratePocketPcApplication(const CKibDoc& document)
{
    framework::FileDialogRequest request;
    request.mode = framework::FileDialogRequest::Mode::Save;
    request.caption = QStringLiteral("Generate Pocket PC Application");
    request.initialPath = BesideProject(document, framework::FromWindows1252(document.Data().appName));
    request.filter = QStringLiteral("Pocket PC Executable (*.exe)");
    request.defaultSuffix = QStringLiteral("exe");
    const auto path = framework::AskFileName(request);
    if (!path || !GeneratePocketPcApplicationTo(document, *path))
        return std::nullopt;
    return path;
}

} // namespace kib
