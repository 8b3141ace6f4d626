#include "kibdoc.h"

#include <algorithm>

#include <QByteArray>
#include <QFileInfo>

#include <algorithm>
#include <utility>

#include "designer/appcaption.h"
#include "formeditcommand.h"
#include "formlinks.h"
#include "framework/messageservice.h"
#include "framework/safefile.h"
#include "framework/windows1252.h"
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
        table.LoadFormImage(&*slot.image, Placement::AsStored, flags);
        slot.image = table.SaveFormImage();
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

// A form that Insert Form puts into a free slot; modal and mainForm stay as a deleted form
// left them.
void MakeNewForm(FormSlot& slot)
{
    slot.inUse = true;
    slot.name = "Unlabled";
    slot.databaseName = "dbname";
    slot.databaseType = "data";
    slot.databaseCreator = "????";
    slot.image.reset();
    slot.useDefaultValues = 1;
    slot.primaryDatabaseForm = 0;
}

// Deleting keeps the slot's other fields for a form inserted there later.
void FreeForm(FormSlot& slot)
{
    slot.inUse = false;
    slot.name.clear();
    slot.databaseName.clear();
    slot.databaseType.clear();
    slot.databaseCreator.clear();
    slot.image.reset();
}

} // namespace

CKibDoc::CKibDoc(QObject* parent) : QObject(parent)
{
    InitializeNewProject();
    // Any step, done or undone, may take the project to or away from what its file holds.
    connect(&undoStack_, &QUndoStack::indexChanged, this, &CKibDoc::CompareWithFile);
}

CKibDoc::~CKibDoc()
{
    // The history clears itself as it goes, after the state it would be compared with.
    undoStack_.disconnect(this);
}

void CKibDoc::InitializeNewProject()
{
    data_ = ProjectData::NewProject();
    ForgetObjects();
    SetModifiedFlag(false);
    undoStack_.clear();
}

void CKibDoc::ForgetObjects()
{
    for (auto& objects : objects_)
        objects.reset();
}

FormSlot* CKibDoc::Form(int index)
{
    return index >= 0 && index < ProjectData::kFormCount ? &data_.forms[static_cast<std::size_t>(index)] : nullptr;
}

const FormSlot* CKibDoc::Form(int index) const { return const_cast<CKibDoc*>(this)->Form(index); }

const ObjectTable& CKibDoc::Objects(int index) const
{
    Q_ASSERT(index >= 0 && index < ProjectData::kFormCount);
    auto& objects = objects_[static_cast<std::size_t>(index)];
    if (!objects) {
        objects = std::make_unique<ObjectTable>(this, index);
        const FormSlot& slot = data_.forms[static_cast<std::size_t>(index)];
        if (slot.inUse && slot.image)
            objects->LoadFormImage(&*slot.image);
    }
    return *objects;
}

ObjectTable& CKibDoc::Objects(int index) { return const_cast<ObjectTable&>(std::as_const(*this).Objects(index)); }

std::unique_ptr<ObjectTable> CKibDoc::Draft(int index) const
{
    auto draft = std::make_unique<ObjectTable>(this, index);
    FormSnapshot{Objects(index).SaveFormImage(), {}}.RestoreInto(*draft);
    return draft;
}

bool CKibDoc::EditForm(int index, const QString& name, SlotSet& selection, const FormChange& change)
{
    const FormSnapshot before{Objects(index).SaveFormImage(), selection};
    const std::unique_ptr<ObjectTable> draft = Draft(index);
    change(*draft, selection);
    FormSnapshot after{draft->SaveFormImage(), selection};
    if (after.SameObjectsAs(before))
        return false;
    // Pushing the step makes it and marks the project modified, as the history follows the
    // saved state.
    undoStack_.push(std::make_unique<FormEditCommand>(*this, index, before, std::move(after), name).release());
    return true;
}

void CKibDoc::RestoreObjects(int index, const FormSnapshot& snapshot)
{
    snapshot.RestoreInto(Objects(index));
    emit objectsChanged(index, snapshot.selection);
}

std::optional<int> CKibDoc::InsertForm()
{
    const FormTable before = CurrentForms();
    const auto free = std::find_if(before.begin(), before.end(), [](const FormSlot& slot) { return !slot.inUse; });
    if (free == before.end()) {
        Tell(QStringLiteral("You have reached the maximum amount of forms."), framework::MessageIcon::Error);
        return std::nullopt;
    }
    const int index = static_cast<int>(free - before.begin());
    FormTable after = before;
    MakeNewForm(after[static_cast<std::size_t>(index)]);
    // The new form is a change like any other: closing without saving would lose it.
    ChangeForms(QStringLiteral("Insert Form"), before, after);
    return index;
}

bool CKibDoc::DeleteForm(int index)
{
    const FormSlot* slot = Form(index);
    if (!slot)
        return false;
    const std::string name = slot->name;
    const FormTable before = CurrentForms();
    FormTable after = before;
    FreeForm(after[static_cast<std::size_t>(index)]);
    const std::vector<std::string> lost = UnlinkForm(after, index);
    ChangeForms(QStringLiteral("Delete Form"), before, after);
    if (!lost.empty())
        Tell(LostLinksMessage(name, lost), framework::MessageIcon::Information);
    return true;
}

bool CKibDoc::ChangeForm(int index, const QString& name, const std::function<void(FormSlot&)>& change)
{
    if (!Form(index))
        return false;
    const FormTable before = CurrentForms();
    FormTable after = before;
    FormSlot& form = after[static_cast<std::size_t>(index)];
    const std::optional<FormImage> image = form.image;
    change(form);
    form.image = image;
    return ChangeForms(name, before, after);
}

bool CKibDoc::ChangeForms(const QString& name, const FormTable& before, const FormTable& after)
{
    if (after == before)
        return false;
    undoStack_.push(std::make_unique<FormTableCommand>(*this, before, after, name).release());
    return true;
}

void CKibDoc::RestoreForms(const FormTableChange& forms)
{
    for (const auto& [index, form] : forms) {
        data_.forms[static_cast<std::size_t>(index)] = form;
        objects_[static_cast<std::size_t>(index)].reset();
    }
    UpdateAllViews(kFormTableChanged);
    for (const auto& [index, form] : forms)
        emit objectsChanged(index, std::nullopt);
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
    changedOutsideHistory_ = modified;
    if (!modified) {
        savedFile_ = Store();
        undoStack_.setClean();
    }
    SetModified(modified);
}

void CKibDoc::CompareWithFile()
{
    // At the saved step nothing can differ; elsewhere the steps may have come back to it by
    // another way (a form inserted and deleted again), so the bytes decide.
    SetModified(changedOutsideHistory_ || (!undoStack_.isClean() && Store() != savedFile_));
}

void CKibDoc::ChangeApplication(ApplicationField field, const ApplicationFields& fields)
{
    ApplicationFields before = ApplicationFields::Of(data_);
    if (fields == before)
        return;
    undoStack_.push(std::make_unique<ApplicationFieldsCommand>(*this, field, std::move(before), fields).release());
}

FormTable CKibDoc::CurrentForms() const
{
    FormTable forms = data_.forms;
    for (std::size_t index = 0; index < forms.size(); ++index)
        if (forms[index].inUse && objects_[index])
            forms[index].image = objects_[index]->SaveFormImage();
    return forms;
}

void CKibDoc::SetModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void CKibDoc::UpdateAllViews(int hint) { emit updated(hint); }

std::vector<std::uint8_t> CKibDoc::Store() const
{
    ProjectData written = data_;
    written.forms = CurrentForms();
    // The file closes the holes of deleted forms; the links move with their forms.
    RenumberLinksForFile(written);
    return WriteProjectFile(written);
}

ProjectData CKibDoc::SavedProject() const
{
    // The file's own reader, so that every rule of the file (closed holes, texts on one line,
    // capped lengths) holds for generation as it holds after a save.
    return ReadProjectFile(Store(), ProjectData()).data;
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
    ForgetObjects();
    // What the file gave is the state a later save is compared with.
    SetModifiedFlag(false);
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
