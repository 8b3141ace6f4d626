/*
 * Holds one open project: its document, the windows that show it, its file lock and the last known
 * time and size of its file. Windows come from AddFrame and are tracked by QPointer, so a deleted
 * window reads as null, and FrameClosed takes them off the lists. Form windows are also indexed by
 * form slot, and the properties and icon editor windows are reused by activating them. Saving runs
 * SaveModified, then Save or SaveAs, then SaveTo. SaveTo locks a new file, asks before overwriting
 * outside changes and records the file's state afterwards. Once closing_ is set, the commands
 * disable and close requests pass through.
 */
#include "projectwindows.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>

#include "appproperties.h"
#include "designer/appcaption.h"
#include "designer/commandids.h"
#include "designer/generationcommands.h"
#include "designertext.h"
#include "formdesignerwidget.h"
#include "formpropertiesdialog.h"
#include "formwindowcommands.h"
#include "iconeditorwidget.h"
#include "mainframe.h"
#include "projectfiledialog.h"
#include "webgenerationdialog.h"
#include "framework/messageservice.h"
#include "framework/safefile.h"

namespace kib {

namespace {

// The Edit menu names the step that Undo or Redo would take.
QString StepText(const QString& item, const QString& step) { return step.isEmpty() ? QString() : item.arg(step); }

} // namespace

ProjectWindows::ProjectWindows(CMainFrame& mainFrame, std::unique_ptr<CKibDoc> document)
    : mainFrame_(mainFrame), document_(std::move(document)), title_(FromDesignerText(document_->Data().appName))
{
    // The main window's title carries the modified marker of the active project.
    connect(document_.get(), &CKibDoc::modifiedChanged, this, &ProjectWindows::UpdateFrameTitles);
    // Undo and redo rename forms and take them away.
    connect(document_.get(), &CKibDoc::updated, this, [this](int hint) {
        // Only changes to the form table matter here; other update hints are left to the views.
        if (hint == CKibDoc::kFormTableChanged)
            FollowFormTable();
    });
    // Undo, Redo and their texts follow the history.
    connect(&document_->UndoStack(), &QUndoStack::indexChanged, this, [this] { mainFrame_.UpdateCommandStates(); });
    RegisterCommands();
}

void ProjectWindows::RegisterCommands()
{
    // Every project command except Undo and Redo turns off once closing has started.
    const auto open = [this] { return !closing_; };
    const auto close = [this] {
        // The project closes only when SaveModified returns true: nothing to save, a No, or a save
        // that worked. Cancel or a failed save keeps it open.
        if (SaveModified())
            CloseProject();
    };
    Register(cmd::FileClose, {.run = close, .enabled = open});
    Register(cmd::FileSave, {.run = [this] { Save(); }, .enabled = open});
    Register(cmd::FileSaveAs, {.run = [this] { SaveAs(); }, .enabled = open});
    Register(cmd::EditApplicationProperties, {.run = [this] { EditApplicationProperties(); }, .enabled = open});
    Register(cmd::InsertForm, {.run = [this] { InsertForm(); }, .enabled = open});
    for (const int generate : {cmd::GeneratePalm, cmd::GeneratePocketPc, cmd::GenerateWeb})
        Register(generate, {.run = [this, generate] {
                                // The web choices are asked through a dialog on the main window,
                                // and whatever files come back are reported.
                                ReportGenerated(RunGenerationCommand(*document_, generate,
                                                                     [this](const WebGenerationChoice& proposed) {
                                                                         return AskWebGeneration(&mainFrame_, proposed);
                                                                     }));
                            },
                            .enabled = open});
    QUndoStack& history = document_->UndoStack();
    // The text is empty when there is no step. A step named Move would read "&Undo Move\tCtrl+Z".
    Register(cmd::EditUndo,
             {.run = [&history] { history.undo(); },
              .enabled = [&history] { return history.canUndo(); },
              .text = [&history] { return StepText(QStringLiteral("&Undo %1\tCtrl+Z"), history.undoText()); }});
    Register(cmd::EditRedo,
             {.run = [&history] { history.redo(); },
              .enabled = [&history] { return history.canRedo(); },
              .text = [&history] { return StepText(QStringLiteral("&Redo %1\tCtrl+Y"), history.redoText()); }});
}

ProjectWindows::~ProjectWindows()
{
    // Set first, so that CanCloseFrame lets every window go without asking and FrameClosed skips
    // the title updates.
    closing_ = true;
    // Windows first: their views show the document's objects to the end.
    for (const auto* frames : {&windows_, &dropped_})
        for (const QPointer<CChildFrame>& frame : *frames)
            delete frame.data();
}

void ProjectWindows::SetTitle(const QString& title)
{
    // The signal fires only on a real change, but the titles are refreshed every time.
    // EditApplicationProperties relies on this when it passes the unchanged title to name its new
    // window.
    const bool changed = title != title_;
    title_ = title;
    if (propertiesWindow_)
        propertiesWindow_->SetOwnTitle(title);
    UpdateFrameTitles();
    if (changed)
        emit titleChanged();
}

void ProjectWindows::SetFileLabel(const QString& label)
{
    if (label == fileLabel_)
        return;
    fileLabel_ = label;
    UpdateFrameTitles();
}

QString ProjectWindows::DisplayTitle() const
{
    // Example: the title "Inventory" with the label "x" shows as "Inventory (x)".
    return fileLabel_.isEmpty() ? title_ : QStringLiteral("%1 (%2)").arg(title_, fileLabel_);
}

CChildFrame* ProjectWindows::AddFrame(CChildFrame::Kind kind, std::unique_ptr<QWidget> view, int formIndex,
                                      QSize size)
{
    auto* frame = new CChildFrame(*this, kind, std::move(view), formIndex);
    // windows_ holds a QPointer, so a frame deleted elsewhere becomes null instead of dangling.
    windows_.emplace_back(frame);
    // Maximizing and restoring a window rewrite the main window's title.
    connect(frame, &QMdiSubWindow::windowStateChanged, &mainFrame_, &CMainFrame::UpdateFrameTitle);
    mainFrame_.AddChildFrame(frame, size);
    UpdateFrameTitles();
    return frame;
}

void ProjectWindows::UpdateFrameTitles()
{
    // Frames deleted since the last call are dropped first, so only live windows are counted. With
    // three windows they are numbered 1, 2 and 3; a single window gets 0, meaning no number.
    std::erase_if(windows_, [](const QPointer<CChildFrame>& frame) { return frame.isNull(); });
    const int count = static_cast<int>(windows_.size());
    for (int index = 0; index < count; ++index) {
        CChildFrame& frame = *windows_[static_cast<std::size_t>(index)];
        frame.UpdateFrameTitle(title_, count > 1 ? index + 1 : 0, fileLabel_);
        // A maximized window hands its own flag to the main window's title.
        frame.setWindowModified(document_->IsModified());
    }
    mainFrame_.UpdateFrameTitle();
}

std::vector<CChildFrame*> ProjectWindows::Windows() const
{
    std::vector<CChildFrame*> frames;
    for (const QPointer<CChildFrame>& frame : windows_)
        if (frame)
            frames.push_back(frame);
    return frames;
}

CChildFrame* ProjectWindows::FormWindow(int index) const
{
    // An index outside 0 to kFormCount-1 gives null, as does a slot whose window is closed.
    return index >= 0 && index < ProjectData::kFormCount ? formWindows_[static_cast<std::size_t>(index)].data()
                                                         : nullptr;
}

void ProjectWindows::ActivateWindow(CChildFrame* frame)
{
    if (!frame)
        return;
    // A minimized window is restored to normal before it is activated.
    if (frame->isMinimized())
        frame->showNormal();
    mainFrame_.MdiArea().setActiveSubWindow(frame);
}

void ProjectWindows::EditApplicationProperties()
{
    if (propertiesWindow_) {
        ActivateWindow(propertiesWindow_);
        return;
    }
    auto view = std::make_unique<AppProperties>(*this);
    // The hint is taken before the frame exists. The frame is then resized by the difference
    // between the frame and its content, so the content gets exactly the hint. Example: a 400×300
    // frame around 380×270 content, with a 500×420 hint, becomes 520×450.
    const QSize formSize = view->sizeHint();
    propertiesWindow_ = AddFrame(CChildFrame::Kind::Properties, std::move(view), -1, CChildFrame::kInitialSize);
    // The frame fits the whole form.
    propertiesWindow_->resize(propertiesWindow_->size() - propertiesWindow_->widget()->size() + formSize);
    // Passes the unchanged title so that the new window receives it through SetOwnTitle;
    // titleChanged does not fire.
    SetTitle(title_);
}

std::optional<int> ProjectWindows::InsertForm()
{
    const std::optional<int> index = document_->InsertForm();
    // When the document adds no form, no window opens.
    if (!index)
        return std::nullopt;
    OpenFormWindow(*index);
    // The new form's properties dialog opens once its window is the active one.
    mainFrame_.PostCommand(cmd::EditFormProperties);
    return index;
}

void ProjectWindows::OpenFormWindow(int index)
{
    const FormSlot* slot = document_->Form(index);
    // An unknown or unused slot opens nothing. An open window is activated rather than duplicated.
    if (!slot || !slot->inUse)
        return;
    if (CChildFrame* open = FormWindow(index)) {
        ActivateWindow(open);
        return;
    }
    std::unique_ptr<QWidget> view = CreateFormDesignerWidget(*document_, index);
    ConnectFormDesignerWidget(
        *view, [this](const QString& text) { mainFrame_.SetStatusMessage(text); },
        [this](const QPoint& globalPos) { mainFrame_.ShowDesignerPopupMenu(globalPos); },
        [this] { mainFrame_.UpdateCommandStates(); });
    CChildFrame* frame = AddFrame(CChildFrame::Kind::Form, std::move(view), index, kFormWindowSize);
    // The form fits the room the area's viewport leaves for content: the viewport's size less the
    // frame's borders and title bar.
    FitFormDesignerWidget(*frame->widget(), mainFrame_.MdiArea().viewport()->size() - (frame->size() - frame->widget()->size()));
    frame->SetFrameCommands(std::make_unique<FormWindowCommands>(*this, index));
    // Recording the frame makes FormWindow find it, so a second open request only activates it.
    formWindows_[static_cast<std::size_t>(index)] = frame;
    SetFormWindowTitle(index, FromDesignerText(slot->name));
}

void ProjectWindows::OpenIconEditor()
{
    if (iconEditorWindow_) {
        ActivateWindow(iconEditorWindow_);
        return;
    }
    iconEditorWindow_ = AddFrame(CChildFrame::Kind::IconEditor, CreateIconEditorWidget(*document_, mainFrame_.Actions()),
                                 -1, kIconEditorSize);
}

void ProjectWindows::FollowFormTable()
{
    // Runs over every slot after undo or redo. Slots still in use take their possibly changed
    // names, and the others lose their windows.
    for (int index = 0; index < ProjectData::kFormCount; ++index) {
        const FormSlot* slot = document_->Form(index);
        if (slot->inUse)
            SetFormWindowTitle(index, FromDesignerText(slot->name));
        else
            DropFormWindow(index);
    }
}

void ProjectWindows::DropFormWindow(int index)
{
    CChildFrame* frame = FormWindow(index);
    if (!frame)
        return;
    // Later, as the step may have come from this window's own menu.
    frame->hide();
    // The frame is unregistered now, so it leaves windows_ and formWindows_ and the titles
    // renumber without it. dropped_ keeps it until deleteLater runs or the destructor deletes it.
    FrameClosed(*frame);
    // Entries already deleted are pruned first, so dropped_ does not grow with every drop.
    std::erase_if(dropped_, [](const QPointer<CChildFrame>& gone) { return gone.isNull(); });
    dropped_.emplace_back(frame);
    frame->deleteLater();
}

void ProjectWindows::SetFormWindowTitle(int index, const QString& name)
{
    if (CChildFrame* frame = FormWindow(index)) {
        frame->SetOwnTitle(name);
        UpdateFrameTitles();
    }
}

bool ProjectWindows::EditFormProperties(int index)
{
    const FormSlot* slot = document_->Form(index);
    if (!slot || !slot->inUse)
        return false;
    const ProjectData& data = document_->Data();
    FormPropertiesDialog dialog(*slot, data.appName, data.creatorId, &mainFrame_);
    // The dialog is modal. Cancel changes nothing and reports false.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // OK that gave back what the dialog was shown changes nothing, so it marks nothing.
    document_->ChangeForm(index, QStringLiteral("Form Properties"), [&dialog](FormSlot& form) { dialog.StoreInto(form); });
    document_->TellSharedDatabases({TargetPlatform::Palm, TargetPlatform::PocketPc}, index);
    return true;
}

void ProjectWindows::SetFileLock(std::unique_ptr<ProjectLock> lock, FileAccess access)
{
    // The lock may be null. The access value decides whether Save writes in place or sends the
    // user to Save As.
    lock_ = std::move(lock);
    access_ = access;
    mainFrame_.UpdateFrameTitle();
}

void ProjectWindows::RememberFileState()
{
    const QFileInfo file(PathName());
    // A missing file gives a null time and a size of -1. If such a file appears later, it will not
    // match, so MayOverwrite asks.
    fileModified_ = file.exists() ? file.lastModified() : QDateTime();
    fileSize_ = file.exists() ? file.size() : -1;
}

bool ProjectWindows::LockForSaving(const QString& path, std::unique_ptr<ProjectLock>& lock)
{
    QString holder;
    lock = ProjectLock::Take(path, holder);
    // holder stays empty both when the lock is taken and when no lock can be made, such as in a
    // folder without write access. Saving goes on in both cases; only a lock held by another
    // designer stops it.
    if (holder.isEmpty())
        return true;
    framework::ShowMessage(QStringLiteral("%1 is open in another designer (%2), so it was not saved. Save the project "
                                          "under another name, or close it there first.")
                               .arg(QDir::toNativeSeparators(path), holder),
                           QString::fromLatin1(kAppCaption), framework::MessageIcon::Warning);
    return false;
}

bool ProjectWindows::MayOverwrite(const QString& path)
{
    const QFileInfo file(path);
    // The file counts as unchanged when its time and size both match the recorded ones. A file
    // that no longer exists is simply written.
    if (!file.exists() || (file.lastModified() == fileModified_ && file.size() == fileSize_))
        return true;
    // Someone else (another designer, a copy, a version control update) wrote the file.
    // Yes loses those changes, so Enter keeps them.
    const framework::MessageAnswer answer = framework::ShowMessage(
        {QStringLiteral("%1 has been changed by another program since it was opened or last saved here.\n\nReplace "
                        "those changes with this project? Choose No to keep the file as it is; you can save this "
                        "project under another name.")
             .arg(QDir::toNativeSeparators(path)),
         QString::fromLatin1(kAppCaption), framework::MessageIcon::Warning, framework::MessageButtons::YesNo,
         framework::MessageAnswer::No});
    // Only an explicit Yes overwrites; the message's default button is No.
    return answer == framework::MessageAnswer::Yes;
}

bool ProjectWindows::SaveTo(const QString& path)
{
    // Real paths are compared, so a link and its target count as the same file. A project without
    // a path never matches.
    const bool sameFile =
        !PathName().isEmpty() && framework::RealFilePath(path) == framework::RealFilePath(PathName());
    // A new file, or the one that could not be locked when it was opened, needs its own lock.
    const bool relock = !sameFile || IsReadOnly();
    std::unique_ptr<ProjectLock> newLock;
    // The new lock is taken before writing but replaces the old one only after the write succeeds.
    // On failure the old lock stays, and the new one is released as newLock goes out of scope.
    if (relock && !LockForSaving(path, newLock))
        return false;
    // Only the project's own file is checked for outside changes.
    if (sameFile && !MayOverwrite(path))
        return false;
    if (!document_->SaveDocument(path))
        return false;
    if (relock)
        lock_ = std::move(newLock);
    // A write that worked shows that the file is writable, so a project opened read-only stops
    // being read-only here.
    access_ = FileAccess::Writable;
    RememberFileState();
    mainFrame_.UpdateFrameTitle();
    return true;
}

bool ProjectWindows::Save()
{
    // A project never saved has no path, so Save becomes Save As.
    if (PathName().isEmpty())
        return SaveAs();
    if (IsReadOnly()) {
        const QString why = access_ == FileAccess::HeldElsewhere
                                ? QStringLiteral("another designer has it open")
                                : QStringLiteral("you may not write to it or to its folder");
        framework::ShowMessage(QStringLiteral("%1 is open read-only, because %2. Save the project under another name.")
                                   .arg(QDir::toNativeSeparators(PathName()), why),
                               QString::fromLatin1(kAppCaption), framework::MessageIcon::Information);
        // After the notice the user picks another name; the read-only file itself is not written.
        return SaveAs();
    }
    return SaveTo(PathName());
}

bool ProjectWindows::SaveAs()
{
    QString proposal = PathName();
    // An unsaved project proposes its title as the file name in the last folder, such as
    // "Inventory.pfa" there.
    if (proposal.isEmpty())
        proposal = QDir(LastProjectFolder()).filePath(ProposedFileName(title_));
    const std::optional<QString> path = AskProjectFileName(framework::FileDialogRequest::Mode::Save, proposal);
    if (!path || !SaveTo(*path))
        return false;
    // Only a save-as that worked emits savedAs, with the chosen path.
    emit savedAs(*path);
    return true;
}

bool ProjectWindows::SaveModified()
{
    // An unmodified project closes without asking.
    if (!document_->IsModified())
        return true;
    const QString name = PathName().isEmpty() ? title_ : QDir::toNativeSeparators(PathName());
    const framework::MessageAnswer answer = framework::ShowMessage(
        QStringLiteral("Save changes to %1?").arg(name), QString::fromLatin1(kAppCaption),
        framework::MessageIcon::Warning, framework::MessageButtons::YesNoCancel);
    switch (answer) {
    // Yes returns Save's result, so a failed or cancelled save keeps the project open.
    case framework::MessageAnswer::Yes: return Save();
    case framework::MessageAnswer::No: return true;
    // Cancel, and any other answer, keeps the project open.
    default: return false;
    }
}

void ProjectWindows::CloseProject()
{
    // Runs once. A second request, such as the properties window's close after the menu command,
    // returns at once.
    if (closing_)
        return;
    closing_ = true;
    // Forms first, while the document they show still lives.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (*it) {
            (*it)->hide();
            (*it)->deleteLater();
        }
    // The file is free for others as soon as the project is closed.
    lock_.reset();
    mainFrame_.UpdateFrameTitle();
    // Sent last, once the windows are queued for deletion and the lock is released.
    emit closed(this);
}

bool ProjectWindows::CanCloseFrame(CChildFrame& frame)
{
    // Only the Application Properties window stands for the whole project: closing it asks to save
    // and then closes every window. Other windows close on their own, and during closing every
    // close is allowed.
    if (closing_ || frame.FrameKind() != CChildFrame::Kind::Properties)
        return true;
    if (!SaveModified())
        return false;
    CloseProject();
    return true;
}

void ProjectWindows::FrameClosed(CChildFrame& frame)
{
    // The frame is removed from every list that refers to it, so FormWindow and the icon editor
    // lookups no longer find it.
    std::erase(windows_, &frame);
    for (QPointer<CChildFrame>& form : formWindows_)
        if (form == &frame)
            form.clear();
    if (iconEditorWindow_ == &frame)
        iconEditorWindow_.clear();
    // While closing, the titles are left alone, because every window is going.
    if (!closing_)
        UpdateFrameTitles();
}

void ProjectWindows::ReportGenerated(const GeneratedFiles& generated)
{
    // No files means nothing is reported, neither in the status bar nor in a box.
    if (generated.files.isEmpty())
        return;
    // Where the files went, in the status bar for later and in a box for now.
    mainFrame_.SetStatusMessage(GeneratedStatus(generated));
    framework::ShowMessage(GeneratedMessage(generated), QString::fromLatin1(kAppCaption),
                           framework::MessageIcon::Information);
}

} // namespace kib
