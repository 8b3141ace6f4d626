#include "kibdoc.h"

#include <algorithm>

#include <QByteArray>
#include <QFileInfo>
#include <QSignalBlocker>

#include "designer/appcaption.h"
#include "framework/messageservice.h"
#include "framework/safefile.h"
#include "framework/windows1252.h"
#include "designer/objects/objecttable.h"
#include "formlinks.h"
#include "formsnapshot.h"
#include "projectfile.h"
#include "shareddatabases.h"

namespace kib {

namespace {

void Tell(const QString& text, framework::MessageIcon icon)
{
    framework::ShowMessage(text, QString::fromLatin1(kAppCaption), icon);
}

// Reads every form's objects in the old layouts and stores them again in the current one,
// as opening and closing each form's window would.
void ConvertFormImages(ProjectData& data, const LoadConversionFlags& flags)
{
    for (std::size_t index = 0; index < data.forms.size(); ++index) {
        FormSlot& slot = data.forms[index];
        if (!slot.inUse || !slot.image)
            continue;
        ObjectTable table(nullptr, static_cast<int>(index));
        table.LoadFormImage(&*slot.image, false, flags);
        slot.image = table.SaveFormImage(true);
    }
}

QString LostLinksMessage(const std::string& form, const std::vector<std::string>& lost)
{
    QString text = QStringLiteral("The form \"%1\" was deleted. These links went to it and now go nowhere:\n")
                       .arg(framework::FromWindows1252(form));
    for (const std::string& line : lost)
        text += QStringLiteral("\n") + framework::FromWindows1252(line);
    return text;
}

} // namespace

CKibDoc::CKibDoc(QObject* parent) : QObject(parent)
{
    InitializeNewProject();
    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { SetModified(!clean); });
}

void CKibDoc::InitializeNewProject()
{
    data_ = ProjectData::NewProject();
    undoStack_.clear();
}

FormSlot* CKibDoc::Form(int index)
{
    return index >= 0 && index < ProjectData::kFormCount ? &data_.forms[static_cast<std::size_t>(index)] : nullptr;
}

std::optional<int> CKibDoc::InsertForm()
{
    const FormTable before = SnapshotForms();
    for (int index = 0; index < ProjectData::kFormCount; ++index) {
        FormSlot& slot = data_.forms[static_cast<std::size_t>(index)];
        if (slot.inUse)
            continue;
        // modal and mainForm stay as a deleted form left them.
        slot.inUse = true;
        slot.name = "Unlabled";
        slot.databaseName = "dbname";
        slot.databaseType = "data";
        slot.databaseCreator = "????";
        slot.image.reset();
        slot.useDefaultValues = 1;
        slot.primaryDatabaseForm = 0;
        // A new form alone is no change to save: its properties dialog's OK is. In a saved
        // project the step becomes the saved state, without the flag going up and down.
        const bool saved = !modified_;
        const QSignalBlocker quiet(undoStack_);
        RecordForms(QStringLiteral("Insert Form"), before);
        if (saved)
            undoStack_.setClean();
        UpdateAllViews(kFormTableChanged);
        return index;
    }
    Tell(QStringLiteral("You have reached the maximum amount of forms."), framework::MessageIcon::Error);
    return std::nullopt;
}

bool CKibDoc::DeleteForm(int index)
{
    FormSlot* slot = Form(index);
    if (!slot || slot->liveObjects)
        return false;
    const FormTable before = SnapshotForms();
    const std::string name = slot->name;
    slot->inUse = false;
    slot->name.clear();
    slot->databaseName.clear();
    slot->databaseType.clear();
    slot->databaseCreator.clear();
    slot->image.reset();
    const std::vector<std::string> lost = UnlinkForm(data_, index);
    RecordForms(QStringLiteral("Delete Form"), before);
    UpdateAllViews(kFormTableChanged);
    if (!lost.empty())
        Tell(LostLinksMessage(name, lost), framework::MessageIcon::Information);
    return true;
}

void CKibDoc::TellSharedDatabases(std::initializer_list<TargetPlatform> platforms, std::optional<int> form,
                                  const QString& program) const
{
    const QString notice = SharedDatabaseNotice(data_, platforms, form, program);
    if (!notice.isEmpty())
        Tell(notice, framework::MessageIcon::Information);
    if (std::find(platforms.begin(), platforms.end(), TargetPlatform::Palm) == platforms.end())
        return;
    if (const QString clash = DatabaseNameClashNotice(data_, form); !clash.isEmpty())
        Tell(clash, framework::MessageIcon::Warning);
}

void CKibDoc::SetModifiedFlag(bool modified)
{
    // A change the history does not hold can never be undone back to the saved state.
    if (modified)
        undoStack_.resetClean();
    else
        undoStack_.setClean();
    SetModified(modified);
}

void CKibDoc::ChangeApplication(ApplicationField field, const ApplicationFields& fields)
{
    ApplicationFields before = ApplicationFields::Of(data_);
    if (fields == before)
        return;
    fields.StoreInto(data_);
    undoStack_.push(std::make_unique<ApplicationFieldsCommand>(*this, field, std::move(before), fields).release());
}

FormTable CKibDoc::SnapshotForms() const
{
    FormTable forms = data_.forms;
    for (FormSlot& form : forms)
        if (form.liveObjects) {
            form.image = form.liveObjects->SaveFormImage(true);
            form.liveObjects = nullptr;
        }
    return forms;
}

bool CKibDoc::RecordForms(const QString& name, const FormTable& before)
{
    const FormTable after = SnapshotForms();
    if (after == before)
        return false;
    undoStack_.push(std::make_unique<FormTableCommand>(*this, before, after, name).release());
    return true;
}

void CKibDoc::RestoreForms(const FormTableChange& forms)
{
    std::vector<int> removed;
    for (const auto& [index, form] : forms) {
        FormSlot& slot = data_.forms[static_cast<std::size_t>(index)];
        ObjectTable* live = form.inUse ? slot.liveObjects : nullptr;
        if (slot.liveObjects && !live)
            removed.push_back(index);
        slot = form;
        slot.liveObjects = live;
        if (live && live->SaveFormImage(true) != form.image)
            FormSnapshot{form.image, {}}.RestoreInto(*live);
    }
    UpdateAllViews(kFormTableChanged);
    for (const int index : removed)
        emit formRemoved(index);
}

void CKibDoc::SetModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void CKibDoc::UpdateAllViews(int hint) { emit updated(hint); }

std::vector<std::uint8_t> CKibDoc::Store()
{
    for (FormSlot& slot : data_.forms)
        if (slot.inUse && slot.liveObjects)
            slot.image = slot.liveObjects->SaveFormImage(true);
    // The file closes the holes of deleted forms; the links move with their forms.
    ProjectData written = data_;
    RenumberLinksForFile(written);
    return WriteProjectFile(written);
}

bool CKibDoc::Load(std::span<const std::uint8_t> bytes) { return Load(bytes, {}); }

bool CKibDoc::Load(std::span<const std::uint8_t> bytes, const QString& fileName)
{
    ProjectReadResult read = ReadProjectFile(bytes, ProjectData::NewProject());
    switch (read.status) {
    case ProjectReadStatus::RefusedVersion: Tell(RefusalMessage(read.version), framework::MessageIcon::Error); return false;
    case ProjectReadStatus::UnexpectedFormat:
        // Which file, when there is one: the user may have opened several at once.
        Tell(fileName.isEmpty() ? QStringLiteral("Unexpected file format.")
                                : QStringLiteral("Unexpected file format.\n%1 is not a Tesselvane project, or it is "
                                                 "damaged.")
                                      .arg(fileName),
             framework::MessageIcon::Error);
        return false;
    case ProjectReadStatus::Loaded: break;
    }
    const LoadConversionFlags flags = LoadConversionFlags::ForVersion(read.version);
    convertedOnLoad_ = flags.Any();
    if (convertedOnLoad_) {
        Tell(QStringLiteral("Converting from older version."), framework::MessageIcon::Information);
        ConvertFormImages(read.data, flags);
    }
    data_ = std::move(read.data);
    undoStack_.clear();
    return true;
}

bool CKibDoc::OpenDocument(const QString& path)
{
    QByteArray bytes;
    QString why;
    if (!QFileInfo::exists(path))
        why = QStringLiteral("%1 does not exist.").arg(path);
    if (!why.isEmpty() || !framework::ReadWholeFile(path, bytes, &why)) {
        // The framework's sentence, then which file and why, as saving says it.
        Tell(QStringLiteral("Failed to open document.\n%1").arg(why), framework::MessageIcon::Error);
        return false;
    }
    const auto data = std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    if (!Load(data, QFileInfo(path).fileName()))
        return false;
    pathName_ = path;
    SetModifiedFlag(false);
    return true;
}

bool CKibDoc::SaveDocument(const QString& path, QString* cause)
{
    const std::vector<std::uint8_t> bytes = Store();
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QString why;
    if (!framework::WriteFileSafely(path, data, &why)) {
        // The framework's sentence, then which file and why, so that the user can act on it.
        Tell(QStringLiteral("Failed to save document.\n%1").arg(why), framework::MessageIcon::Error);
        if (cause)
            *cause = why;
        return false;
    }
    pathName_ = path;
    SetModifiedFlag(false);
    return true;
}

} // namespace kib
