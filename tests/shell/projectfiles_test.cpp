#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

#include "designer/generationcommands.h"
#include "designer/shell/projectlock.h"
#include "designer/shell/splashwindow.h"
#include "designer/shell/statuspanes.h"
#include "support/shellfixture.h"
#include "support/withoutwriteaccess.h"

using namespace kib;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ProjectFilesTest : public ShellTest {
protected:
    // A project saved as `name` in the test folder and closed again.
    QString SavedProject(const QString& name, const char* appName = "Shop")
    {
        CKibDoc document;
        document.Data().appName = appName;
        const QString path = folder.path(name);
        EXPECT_TRUE(document.SaveDocument(path));
        return path;
    }
};

} // namespace

TEST_F(ProjectFilesTest, AnOpenProjectIsLockedUntilItCloses)
{
    const QString path = SavedProject("shop.pfa");
    const QString lockPath = ProjectLock::LockPathFor(path);
    EXPECT_EQ(QFileInfo(lockPath).fileName(), ".shop.pfa.lock");
    ProjectWindows* project = app.Documents().OpenDocumentFile(path);
    ASSERT_TRUE(project);
    EXPECT_TRUE(QFileInfo::exists(lockPath));
    EXPECT_FALSE(project->IsReadOnly());
    project->CloseProject();
    Settle();
    EXPECT_FALSE(QFileInfo::exists(lockPath));
}

TEST_F(ProjectFilesTest, AProjectHeldByAnotherDesignerOpensReadOnlyOrNotAtAll)
{
    const QString path = SavedProject("held.pfa");
    // Another designer: a lock of a running process that is not this project's.
    QLockFile other(ProjectLock::LockPathFor(path));
    ASSERT_TRUE(other.tryLock(0));

    messages->scriptAnswer(framework::MessageAnswer::No);
    EXPECT_FALSE(app.Documents().OpenDocumentFile(path));
    ASSERT_EQ(messages->messages().size(), 1u);
    const framework::Message& question = messages->messages()[0];
    EXPECT_TRUE(question.text.startsWith(path + " is already open in another designer (user "));
    EXPECT_TRUE(question.text.contains(QStringLiteral("process %1").arg(QCoreApplication::applicationPid())));
    EXPECT_EQ(question.buttons, framework::MessageButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer, framework::MessageAnswer::No);
    EXPECT_TRUE(app.Documents().Projects().empty());

    messages->clear();
    messages->scriptAnswer(framework::MessageAnswer::Yes);
    ProjectWindows* project = app.Documents().OpenDocumentFile(path);
    ASSERT_TRUE(project);
    EXPECT_TRUE(project->IsReadOnly());
    EXPECT_EQ(Frame().windowTitle(), "Tesselvane - Shop (read-only)[*]");

    // Save goes to Save As: the file of the other designer is never written.
    const QByteArray before = ReadAll(path);
    project->Document().Data().appName = "Changed";
    project->Document().SetModifiedFlag();
    messages->clear();
    fileDialogs->scriptAnswer(path);
    EXPECT_FALSE(project->Save());
    EXPECT_EQ(ReadAll(path), before);
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_TRUE(messages->texts()[0].contains("open read-only"));
    EXPECT_TRUE(messages->texts()[1].contains("is open in another designer"));

    // Under another name it is saved, locked, and no longer read-only.
    fileDialogs->scriptAnswer(folder.path("mine.pfa"));
    ASSERT_TRUE(project->SaveAs());
    EXPECT_FALSE(project->IsReadOnly());
    EXPECT_TRUE(QFileInfo::exists(ProjectLock::LockPathFor(folder.path("mine.pfa"))));
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(ProjectFilesTest, ALockLeftByADesignerThatEndedIsTakenOver)
{
    const QString path = SavedProject("stale.pfa");
    // The lock of a process that has ended on this computer: a real lock file with the
    // number of a process that ran and is gone.
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const QByteArray endedPid = QByteArray::number(ended.processId());
    ASSERT_TRUE(ended.waitForFinished());
    QByteArray content;
    {
        QLockFile ours(ProjectLock::LockPathFor(path));
        ASSERT_TRUE(ours.tryLock(0));
        content = ReadAll(ProjectLock::LockPathFor(path));
    }
    content.replace(0, content.indexOf('\n'), endedPid);
    QFile lock(ProjectLock::LockPathFor(path));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(content);
    lock.close();
    ProjectWindows* project = app.Documents().OpenDocumentFile(path);
    ASSERT_TRUE(project);
    EXPECT_FALSE(project->IsReadOnly());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(ProjectFilesTest, SavingOverAFileChangedByAnotherProgramAsksFirst)
{
    const QString path = SavedProject("changed.pfa");
    ProjectWindows* project = app.Documents().OpenDocumentFile(path);
    ASSERT_TRUE(project);
    project->Document().SetModifiedFlag();
    EXPECT_TRUE(project->Save()); // unchanged on disk: no question
    EXPECT_TRUE(messages->texts().isEmpty());

    // Someone else writes the file.
    const QByteArray theirs = ReadAll(path) + "their change";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(theirs);
    }
    project->Document().SetModifiedFlag();
    messages->scriptAnswer(framework::MessageAnswer::No);
    EXPECT_FALSE(project->Save());
    EXPECT_EQ(ReadAll(path), theirs);
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith(path + " has been changed by another program"));
    EXPECT_EQ(messages->messages()[0].buttons, framework::MessageButtons::YesNo);
    EXPECT_EQ(messages->messages()[0].defaultAnswer, framework::MessageAnswer::No); // Enter keeps their work
    EXPECT_TRUE(project->Document().IsModified());

    messages->scriptAnswer(framework::MessageAnswer::Yes);
    EXPECT_TRUE(project->Save());
    EXPECT_NE(ReadAll(path), theirs);
    EXPECT_FALSE(project->Document().IsModified());
}

// A link elsewhere to a project is the project: one lock beside the real file, so that a
// designer that opens it by either name learns of the other, and saves write the real file.
TEST_F(ProjectFilesTest, AProjectOpenedThroughALinkLocksAndSavesTheRealFile)
{
    const QString path = SavedProject("real.pfa");
    QTemporaryDir links;
    const QString link = links.filePath("link.pfa");
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_EQ(ProjectLock::LockPathFor(link), ProjectLock::LockPathFor(path));

    ProjectWindows* project = app.Documents().OpenDocumentFile(link);
    ASSERT_TRUE(project);
    EXPECT_FALSE(project->IsReadOnly());
    EXPECT_TRUE(QFileInfo::exists(folder.path(".real.pfa.lock")));
    EXPECT_EQ(QDir(links.path()).entryList(QDir::Hidden | QDir::Files | QDir::System), QStringList{"link.pfa"});
    project->Document().Data().appName = "Changed";
    project->Document().SetModifiedFlag();
    ASSERT_TRUE(project->Save());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(ReadAll(path).contains("Changed"));
    // Save As under its real name is a save of the same file, not a clash with our own lock.
    fileDialogs->scriptAnswer(path);
    EXPECT_TRUE(project->SaveAs());
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    project->CloseProject();
    Settle();

    // Another designer has the file by its real name: the link leads to the same question.
    QLockFile other(ProjectLock::LockPathFor(path));
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_FALSE(app.Documents().OpenDocumentFile(link));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].contains("is already open in another designer"));
}

// A project this user may not write opens all the same, read-only, and its changes are saved
// under another name.
TEST_F(ProjectFilesTest, AProjectThisUserMayNotWriteOpensReadOnlyAndSaveOffersSaveAs)
{
    const QString path = SavedProject("shop.pfa");
    QTemporaryDir projects; // a folder the ordinary user may write, with a link to the project
    QFile::setPermissions(projects.path(), QFile::Permissions(0x7777));
    const QString link = projects.filePath("link.pfa");
    ASSERT_TRUE(QFile::link(path, link));
    // What opening decides, as an ordinary user; windows are not made in that process, whose
    // painting would wait for threads a forked process lacks.
    const std::optional<bool> decided = WithoutWriteAccess(folder.path(""), [&] {
        return AccessTo(path, {}) == FileAccess::NotWritable && AccessTo(link, {}) == FileAccess::NotWritable &&
               AccessTo(path, "user eve") == FileAccess::HeldElsewhere;
    });
    if (!decided)
        GTEST_SKIP() << "root cannot become another user here";
    EXPECT_TRUE(*decided);
    EXPECT_EQ(AccessTo(path, {}), FileAccess::Writable);

    ProjectWindows* project = app.Documents().OpenDocumentFile(path);
    ASSERT_TRUE(project);
    project->SetFileLock(nullptr, FileAccess::NotWritable);
    EXPECT_EQ(Frame().windowTitle(), "Tesselvane - Shop (read-only)[*]");
    const QByteArray before = ReadAll(path);
    project->Document().SetModifiedFlag();
    fileDialogs->scriptAnswer(std::nullopt);
    EXPECT_FALSE(project->Save());
    EXPECT_EQ(messages->texts(), QStringList{path + " is open read-only, because you may not write to it or to its "
                                                    "folder. Save the project under another name."});
    ASSERT_EQ(fileDialogs->requests().size(), 1u);
    EXPECT_EQ(fileDialogs->requests()[0].mode, framework::FileDialogRequest::Mode::Save);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(project->IsReadOnly());

    fileDialogs->scriptAnswer(projects.filePath("mine.pfa"));
    EXPECT_TRUE(project->Save());
    EXPECT_FALSE(project->IsReadOnly());
    EXPECT_EQ(Frame().windowTitle(), "Tesselvane - Shop[*]");
    EXPECT_EQ(project->PathName(), projects.filePath("mine.pfa"));
}

// The Window menu's list of windows, as the user opens it.
QStringList WindowListTexts(CMainFrame& frame)
{
    QStringList texts;
    for (QAction* item : frame.menuBar()->actions())
        if (item->text() == "&Window") {
            emit item->menu()->aboutToShow();
            for (const QAction* action : item->menu()->actions())
                if (action->isCheckable() && !action->text().isEmpty() && action->text().startsWith('&'))
                    texts << action->text();
        }
    return texts;
}

// Projects of one application name are told apart by their files' names wherever a title
// shows them, for as long as the names are the same.
TEST_F(ProjectFilesTest, ProjectsOfOneNameAreToldApartByTheirFileNames)
{
    const QString first = SavedProject("shop.pfa");
    const QString second = SavedProject("branch.pfa");
    ASSERT_TRUE(QDir(folder.path("")).mkdir("old"));
    const QString third = SavedProject("old/shop.pfa");
    ProjectWindows* shop = app.Documents().OpenDocumentFile(first);
    ASSERT_TRUE(app.Documents().OpenDocumentFile(SavedProject("cafe.pfa", "Cafe")));
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->PropertiesWindow()->windowTitle(), "Shop");

    ProjectWindows* branch = app.Documents().OpenDocumentFile(second);
    ASSERT_TRUE(branch);
    branch->OpenIconEditor();
    EXPECT_EQ(Frame().windowTitle(), "Tesselvane - Shop (branch.pfa)[*]");
    EXPECT_EQ(shop->PropertiesWindow()->windowTitle(), "Shop (shop.pfa)");
    EXPECT_EQ(branch->IconEditorWindow()->windowTitle(), "Shop:2 (branch.pfa)");
    EXPECT_EQ(WindowListTexts(Frame()), (QStringList{"&1 Shop (shop.pfa)", "&2 Cafe", "&3 Shop (branch.pfa)",
                                                     "&4 Shop:2 (branch.pfa)"}));

    // A new name, or the other one closed, and the plain name is enough again.
    branch->SetTitle("Shop 2");
    EXPECT_EQ(shop->PropertiesWindow()->windowTitle(), "Shop");
    EXPECT_EQ(branch->IconEditorWindow()->windowTitle(), "Shop 2:2");
    branch->SetTitle("Shop");
    EXPECT_EQ(shop->PropertiesWindow()->windowTitle(), "Shop (shop.pfa)");
    branch->CloseProject();
    Settle();
    EXPECT_EQ(shop->PropertiesWindow()->windowTitle(), "Shop");

    // Files of one name in two folders: their paths.
    ProjectWindows* old = app.Documents().OpenDocumentFile(third);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->PropertiesWindow()->windowTitle(), QStringLiteral("Shop (%1)").arg(QDir::toNativeSeparators(third)));
    EXPECT_EQ(shop->PropertiesWindow()->windowTitle(), QStringLiteral("Shop (%1)").arg(QDir::toNativeSeparators(first)));
}

TEST_F(ProjectFilesTest, OpenStartsInTheLastFolderUsedAndSaveAsBesideTheProject)
{
    const QString path = SavedProject("here.pfa");
    fileDialogs->scriptAnswer(path);
    ASSERT_TRUE(Frame().RouteCommand(cmd::FileOpen));
    ASSERT_EQ(app.Documents().Projects().size(), 1u);
    ProjectWindows& opened = *app.Documents().Projects()[0];
    // Save As proposes the project's own file; a new project a name in the last folder.
    fileDialogs->scriptAnswer(std::nullopt);
    EXPECT_FALSE(opened.SaveAs());
    ProjectWindows& fresh = NewProject();
    fileDialogs->scriptAnswer(std::nullopt);
    EXPECT_FALSE(fresh.SaveAs());
    fileDialogs->scriptAnswer(std::nullopt);
    Frame().RouteCommand(cmd::FileOpen);
    const auto& requests = fileDialogs->requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1].initialPath, path);
    EXPECT_EQ(requests[2].initialPath, folder.path("Untitled.pfa"));
    EXPECT_EQ(requests[3].initialPath, QFileInfo(path).absolutePath());
    // Kept for the next start.
    EXPECT_EQ(framework::OpenSettings()->value("Files/LastFolder").toString(), QFileInfo(path).absolutePath());
}

TEST_F(ProjectFilesTest, GeneratingProposesTheProjectsFolderAndSaysWhereItWroteWhat)
{
    const QString path = SavedProject("gen.pfa", "Gen");
    ProjectWindows* project = app.Documents().OpenDocumentFile(path);
    ASSERT_TRUE(project);
    fileDialogs->scriptAnswer(std::nullopt);
    Frame().RouteCommand(cmd::GeneratePocketPc);
    fileDialogs->scriptAnswer(folder.path("out.prc"));
    Frame().RouteCommand(cmd::GeneratePalm);
    ASSERT_EQ(fileDialogs->requests().size(), 2u);
    EXPECT_EQ(fileDialogs->requests()[0].initialPath, folder.path("Gen"));
    EXPECT_EQ(fileDialogs->requests()[1].initialPath, folder.path("Gen"));

    ASSERT_TRUE(QFileInfo::exists(folder.path("out.prc")));
    // The templates are missing from the empty program folder: one message for all of them.
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_TRUE(messages->texts()[0].startsWith("These Palm program templates are missing"));
    EXPECT_EQ(messages->texts()[1], "The Palm application was written:\n" + folder.path("out.prc"));
    EXPECT_EQ(messages->messages()[1].icon, framework::MessageIcon::Information);
    EXPECT_EQ(Frame().Status().Message(),
              "Palm application written: out.prc in " + QFileInfo(folder.path("out.prc")).absolutePath());

    // A cancelled generation says nothing.
    messages->clear();
    fileDialogs->scriptAnswer(std::nullopt);
    Frame().RouteCommand(cmd::GeneratePalm);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST(GeneratedFilesText, NamesEveryFileWritten)
{
    const GeneratedFiles pocketPc{"Pocket PC application", {"/tmp/out/Shop.exe", "/tmp/out/Shop.pdr"}};
    EXPECT_EQ(GeneratedMessage(pocketPc), "The Pocket PC application was written:\n/tmp/out/Shop.exe\n/tmp/out/Shop.pdr");
    EXPECT_EQ(GeneratedStatus(pocketPc), "Pocket PC application written: Shop.exe, Shop.pdr in /tmp/out");
}

TEST(SplashWindow, GivesWayToAMessageAtStartUp)
{
    QWidget owner;
    SplashWindow::ShowSplash(&owner);
    ASSERT_TRUE(SplashWindow::IsShowing());
    // A window that is not modal leaves it alone.
    QWidget other;
    other.show();
    EXPECT_TRUE(SplashWindow::IsShowing());
    QMessageBox box(QMessageBox::Critical, "Tesselvane", "Failed to open document.\nx.pfa does not exist.");
    box.setModal(true);
    box.show();
    EXPECT_FALSE(SplashWindow::IsShowing());
    box.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
