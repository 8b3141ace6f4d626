/*
 * Keeps the list of open projects, each a ProjectWindows that this manager parents and tracks in
 * projects_. New and opened documents both enter the list through Adopt, which wires each
 * project's closed, savedAs and titleChanged signals so the list, the recent files and the title
 * labels stay current. OpenDocumentFile makes the path absolute, brings forward a project already
 * open on the same file, takes the file's lock and asks before opening a file another designer
 * holds, then loads, adopts and records it. SaveAllModified and CloseAllDocuments walk a copy of
 * the list, because a closing project erases itself from projects_.
 */
#include "documentmanager.h"

#include <QDir>
#include <QFileInfo>

#include "designer/appcaption.h"
#include "designer/document/kibdoc.h"
#include "framework/messageservice.h"
#include "projectfiledialog.h"
#include "projectlock.h"
#include "projectwindows.h"
#include "recentfilelist.h"

namespace kib {

DocumentManager::DocumentManager(CMainFrame& mainFrame, RecentFileList& recentFiles, QObject* parent)
    : QObject(parent), mainFrame_(mainFrame), recentFiles_(recentFiles)
{
}

ProjectWindows* DocumentManager::Adopt(std::unique_ptr<CKibDoc> document)
{
    auto* project = new ProjectWindows(mainFrame_, std::move(document));
    // As a child of the manager, a project still open is destroyed along with the manager.
    project->setParent(this);
    projects_.push_back(project);
    // The project leaves the list before anything else runs, so no later relabelling sees it;
    // deleteLater rather than delete because the signal comes from the project itself. A twin left
    // behind then loses its file label.
    connect(project, &ProjectWindows::closed, this, [this](ProjectWindows* closed) {
        std::erase(projects_, closed);
        closed->deleteLater();
        LabelSameNames();
    });
    // A new name can change the project's path and file name, so the labels are worked out again.
    connect(project, &ProjectWindows::savedAs, this, [this](const QString& path) {
        recentFiles_.Add(path);
        LabelSameNames();
    });
    connect(project, &ProjectWindows::titleChanged, this, &DocumentManager::LabelSameNames);
    // The newcomer may share its title with a project already open.
    LabelSameNames();
    return project;
}

ProjectWindows* DocumentManager::NewDocument()
{
    ProjectWindows* project = Adopt(std::make_unique<CKibDoc>());
    project->EditApplicationProperties();
    return project;
}

ProjectWindows* DocumentManager::OpenDocument()
{
    // A cancelled dialog gives no path, and so a null project.
    const std::optional<QString> path = AskProjectFileName(framework::FileDialogRequest::Mode::Open);
    return path ? OpenDocumentFile(*path) : nullptr;
}

bool DocumentManager::AskOpenReadOnly(const QString& path, const QString& holder)
{
    return framework::Confirm(QStringLiteral("%1 is already open in another designer (%2).\n\nOpen it read-only? You can "
                                             "then save your changes only under another name. Choose No to leave it "
                                             "closed.")
                                  .arg(QDir::toNativeSeparators(path), holder),
                              QString::fromLatin1(kAppCaption));
}

void DocumentManager::LabelSameNames()
{
    // Each project is compared with every other. Two projects titled "Inventory" from a\inv.kib
    // and b\inv.kib share a file name, so both show their whole native paths; from a\inv.kib and
    // b\stock.kib they show "inv.kib" and "stock.kib"; a project whose title is unique gets an
    // empty label.
    for (ProjectWindows* project : projects_) {
        const QString path = project->PathName();
        const QString fileName = QFileInfo(path).fileName();
        bool sameName = false;
        bool sameFileName = false;
        for (const ProjectWindows* other : projects_)
            if (other != project && other->Title() == project->Title()) {
                sameName = true;
                // File names are compared only among projects of the same title.
                sameFileName = sameFileName || QFileInfo(other->PathName()).fileName() == fileName;
            }
        // A project never saved has no file to name; two files of one name in different
        // folders are told apart by their whole paths.
        const QString label = path.isEmpty() || !sameName ? QString()
                              : sameFileName               ? QDir::toNativeSeparators(path)
                                                           : fileName;
        project->SetFileLabel(label);
    }
}

ProjectWindows* DocumentManager::FindOpen(const QString& path) const
{
    // Canonical paths let two spellings of one file, through links or "..", find the same project.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    for (ProjectWindows* project : projects_)
        if (!project->PathName().isEmpty() && QFileInfo(project->PathName()).canonicalFilePath() == wanted)
            return project;
    return nullptr;
}

ProjectWindows* DocumentManager::OpenDocumentFile(const QString& name)
{
    // Saving later goes back to the same file, wherever the working folder has moved to.
    const QString path = QFileInfo(name).absoluteFilePath();
    // An open file is not loaded a second time; its project's Application Properties window is
    // shown again.
    if (ProjectWindows* open = FindOpen(path)) {
        open->EditApplicationProperties();
        return open;
    }
    QString holder;
    // Take fills `holder` with the other designer's name when the file is held, and leaves it
    // empty when the file is free.
    std::unique_ptr<ProjectLock> lock = ProjectLock::Take(path, holder);
    // When the user declines, nothing is opened.
    if (!holder.isEmpty() && !AskOpenReadOnly(path, holder))
        return nullptr;
    // A file that cannot be written opens all the same, to be saved under another name.
    const FileAccess access = AccessTo(path, holder);
    auto document = std::make_unique<CKibDoc>();
    // A failed load returns before anything is adopted or added to the recent files.
    if (!document->OpenDocument(path))
        return nullptr;
    // Read before the move: `document` is empty once Adopt has it.
    const bool converted = document->ConvertedOnLoad();
    ProjectWindows* project = Adopt(std::move(document));
    project->SetFileLock(std::move(lock), access);
    project->RememberFileState();
    // A converted project shows every form, whose windows store them in the new layout.
    if (converted)
        for (int index = 0; index < ProjectData::kFormCount; ++index)
            project->OpenFormWindow(index);
    project->EditApplicationProperties();
    // Only files that loaded reach the recent list.
    recentFiles_.Add(path);
    return project;
}

bool DocumentManager::SaveAllModified()
{
    // A copy, since closing a project inside SaveModified would change projects_ mid-loop.
    const std::vector<ProjectWindows*> projects = projects_;
    for (ProjectWindows* project : projects)
        if (!project->SaveModified())
            return false;
    return true;
}

void DocumentManager::CloseAllDocuments()
{
    // Each CloseProject can emit closed and shrink projects_, so the loop walks a copy.
    const std::vector<ProjectWindows*> projects = projects_;
    for (ProjectWindows* project : projects)
        project->CloseProject();
}

} // namespace kib
