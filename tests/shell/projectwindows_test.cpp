/*
 * Drives the designer shell through its frame's command routing and checks how a project's
 * windows, document state, menus and titles respond. Each ShellTest case starts with NewProject or
 * by opening a file, routes commands such as InsertForm, FileSave or AppExit through Frame(), and
 * answers modal prompts in advance with ModalScript and the fixture's message and file-dialog
 * recorders. Settle() runs after steps whose effects arrive through the event loop, such as
 * closing a window or running a scripted dialog, and before their outcome is checked. The
 * RecentFileList case needs no fixture and reads its list straight from the settings.
 */
#include <QLineEdit>
#include <QMdiArea>
#include <QTableWidget>

#include "designer/objects/objecttable.h"
#include "designer/view/kibview.h"
#include "designer/shell/recentfilelist.h"
#include "support/handbytes.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

// Confirms the Form Properties dialog of a new form with the given name.
void ConfirmFormName(QDialog& dialog, const QString& name)
{
    // The name field is found by its object name, so renaming that widget in the dialog breaks
    // every test that calls this.
    dialog.findChild<QLineEdit*>("formName")->setText(name);
    dialog.accept();
}

} // namespace

TEST_F(ShellTest, ANewProjectOpensInItsPropertiesWindowUnmodified)
{
    // Before any project exists, the frame shows the no-project menu bar and the bare program
    // title.
    EXPECT_EQ(Frame().CurrentMenuBar(), MenuBarId::NoProject);
    EXPECT_EQ(Frame().windowTitle(), "Tesselvane");
    ProjectWindows& project = NewProject();
    ASSERT_TRUE(project.PropertiesWindow());
    EXPECT_EQ(Frame().ActiveChild(), project.PropertiesWindow());
    EXPECT_EQ(Frame().CurrentMenuBar(), MenuBarId::Properties);
    EXPECT_EQ(project.PropertiesWindow()->windowTitle(), "Untitled");
    // The frame title carries Qt's [*] placeholder, which Qt shows as a modified marker only while
    // windowModified is set; a new document starts unmodified.
    EXPECT_EQ(Frame().windowTitle(), "Tesselvane - Untitled[*]");
    EXPECT_FALSE(project.Document().IsModified());
    EXPECT_EQ(project.PropertiesWindow()->findChild<QTableWidget*>("formList")->rowCount(), 0);
}

TEST_F(ShellTest, InsertFormMarksTheProjectAndOpensItsWindowAndPropertiesDialog)
{
    ProjectWindows& project = NewProject();
    bool modifiedBeforeOk = false;
    // The handler is registered before the command that opens the dialog, and it records the
    // modified flag when the dialog appears, which shows the project was marked before OK.
    ModalScript dialog([&](QDialog& d) {
        modifiedBeforeOk = project.Document().IsModified();
        ConfirmFormName(d, "Orders");
    });
    ASSERT_TRUE(Frame().RouteCommand(cmd::InsertForm));
    CChildFrame* window = project.FormWindow(0);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->View()->size(), window->View()->sizeHint()); // the whole form at its zoom factor
    EXPECT_EQ(Frame().CurrentMenuBar(), MenuBarId::Designer);
    EXPECT_TRUE(project.Document().IsModified()) << "the file lacks the new form";
    // The Form Properties dialog runs only once events are processed, so the window and the flag
    // are checked before it and the chosen name after it.
    Settle();
    ASSERT_TRUE(dialog.ran());
    EXPECT_TRUE(modifiedBeforeOk);
    EXPECT_TRUE(project.Document().IsModified());
    EXPECT_EQ(project.Document().Form(0)->name, "Orders");
    EXPECT_EQ(window->windowTitle(), "Orders");
    const auto* list = project.PropertiesWindow()->findChild<QTableWidget*>("formList");
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->item(0, 0)->text(), "Orders");
}

TEST_F(ShellTest, InsertedFormsFillTheLowestFreeSlot)
{
    ProjectWindows& project = NewProject();
    // Each of the three inserts has its dialog cancelled, yet the form is kept, as FormWindow(1)
    // existing afterwards shows.
    for (int i = 0; i < 3; ++i) {
        ModalScript cancel([](QDialog& d) { d.reject(); });
        Frame().RouteCommand(cmd::InsertForm);
        Settle();
    }
    // Closing a form's window is not deleting the form: the window goes, but the document keeps
    // form 1 until DeleteForm(1) frees its slot.
    project.FormWindow(1)->close();
    Settle();
    EXPECT_FALSE(project.FormWindow(1));
    EXPECT_TRUE(project.Document().IsModified()) << "three forms the file lacks";
    ASSERT_TRUE(project.Document().DeleteForm(1));
    {
        ModalScript cancel([](QDialog& d) { d.reject(); });
        // With slots 0 and 2 taken and slot 1 free, this insert fills slot 1 rather than appending
        // at 3, so the list again has three rows.
        Frame().RouteCommand(cmd::InsertForm);
        Settle();
    }
    EXPECT_TRUE(project.FormWindow(1));
    const auto* list = project.PropertiesWindow()->findChild<QTableWidget*>("formList");
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->item(1, 1)->text(), "1100");
}

TEST_F(ShellTest, TheSixtyFifthFormIsRefusedWithAMessage)
{
    ProjectWindows& project = NewProject();
    // The forms are inserted into the document directly, bypassing the command and its dialog,
    // until every slot is filled.
    for (int i = 0; i < ProjectData::kFormCount; ++i)
        ASSERT_TRUE(project.Document().InsertForm());
    // Earlier messages are cleared so that only the refusal is compared.
    messages->clear();
    ModalScript none([](QDialog& d) { d.reject(); });
    Frame().RouteCommand(cmd::InsertForm);
    Settle();
    // The refusal comes before any dialog opens, so the script never runs.
    EXPECT_FALSE(none.ran());
    EXPECT_EQ(messages->texts(), QStringList{"You have reached the maximum amount of forms."});
    // Forms inserted through the document open no windows, so the project still has only its
    // properties window.
    EXPECT_EQ(project.Windows().size(), 1u);
}

TEST_F(ShellTest, AFormWindowShowsTheDocumentsObjectsWhichOutliveIt)
{
    ProjectWindows& project = NewProject();
    {
        ModalScript cancel([](QDialog& d) { d.reject(); });
        Frame().RouteCommand(cmd::InsertForm);
        Settle();
    }
    // AddLabel acts on the active form window, here form 0's, and its label lands in the
    // document's object table for that form.
    Frame().RouteCommand(cmd::AddLabel);
    ASSERT_TRUE(project.Document().Objects(0).At(0));
    // The objects belong to the document, not to the window, so closing the window leaves object 0
    // in place.
    project.FormWindow(0)->close();
    Settle();
    ASSERT_FALSE(project.FormWindow(0));
    EXPECT_TRUE(project.Document().Objects(0).At(0));
    project.OpenFormWindow(0);
    auto* view = qobject_cast<CKibView*>(project.FormWindow(0)->View());
    ASSERT_TRUE(view);
    // The reopened view uses the very table the document holds, compared by address.
    EXPECT_EQ(&view->Objects(), &project.Document().Objects(0));
    // The form's dialog was cancelled, so the form keeps its default name, which the window shows
    // as its title.
    EXPECT_EQ(project.FormWindow(0)->windowTitle(), "Unlabled");
}

TEST_F(ShellTest, ClosingThePropertiesWindowClosesTheProjectAfterAsking)
{
    ProjectWindows& project = NewProject();
    project.Document().SetModifiedFlag();
    // scriptAnswer sets the reply of the next message box; Cancel on the save prompt keeps the
    // project and its properties window open.
    messages->scriptAnswer(framework::MessageAnswer::Cancel);
    project.PropertiesWindow()->close();
    Settle();
    ASSERT_EQ(messages->texts(), QStringList{"Save changes to Untitled?"});
    EXPECT_EQ(messages->messages()[0].buttons, framework::MessageButtons::YesNoCancel);
    ASSERT_EQ(app.Documents().Projects().size(), 1u);
    EXPECT_TRUE(project.PropertiesWindow()->isVisible());

    // No discards the changes: the project closes with all its subwindows, and the frame falls
    // back to the no-project menu bar and title.
    messages->scriptAnswer(framework::MessageAnswer::No);
    project.PropertiesWindow()->close();
    Settle();
    EXPECT_TRUE(app.Documents().Projects().empty());
    EXPECT_TRUE(Frame().MdiArea().subWindowList().isEmpty());
    EXPECT_EQ(Frame().CurrentMenuBar(), MenuBarId::NoProject);
    EXPECT_EQ(Frame().windowTitle(), "Tesselvane");
}

TEST_F(ShellTest, SaveAsThenOpenAgainBringsTheOpenProjectForward)
{
    ProjectWindows& project = NewProject();
    const QString path = folder.path("shop.pfa");
    // A new project has no path, so saving asks once for one; the answer is queued before the
    // command.
    fileDialogs->scriptAnswer(path);
    project.Document().SetModifiedFlag();
    ASSERT_TRUE(Frame().RouteCommand(cmd::FileSave));
    ASSERT_EQ(fileDialogs->requests().size(), 1u);
    EXPECT_EQ(fileDialogs->requests()[0].filter, "Tesselvane App (*.pfa);;All Files (*)");
    EXPECT_EQ(fileDialogs->requests()[0].mode, framework::FileDialogRequest::Mode::Save);
    EXPECT_FALSE(project.Document().IsModified());
    // A successful save puts the path first in the recent file list.
    EXPECT_EQ(app.RecentFiles().Files().value(0), path);

    // Opening a path that is already open returns the open project instead of loading a second
    // one.
    EXPECT_EQ(app.Documents().OpenDocumentFile(path), &project);
    EXPECT_EQ(app.Documents().Projects().size(), 1u);

    Frame().RouteCommand(cmd::FileClose);
    Settle();
    ProjectWindows* reopened = app.Documents().OpenDocumentFile(path);
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->Document().IsModified());
    // The window title stays Untitled after reopening shop.pfa, so it does not come from the file
    // name.
    EXPECT_EQ(reopened->PropertiesWindow()->windowTitle(), "Untitled");
}

TEST_F(ShellTest, AFileThatCannotBeOpenedLeavesNoWindowAndLeavesTheRecentList)
{
    const QString path = QStringLiteral(TEST_DATA_DIR "/document/truncated-header.pfa");
    app.RecentFiles().Add(path);
    // FileMruFirst opens entry 0 of the recent list; the damaged file reports a format error,
    // opens no project and is dropped from the list.
    Frame().RouteCommand(cmd::FileMruFirst);
    EXPECT_EQ(messages->texts(),
              QStringList{"Unexpected file format.\ntruncated-header.pfa is not a Tesselvane project, or it is damaged."});
    EXPECT_TRUE(app.Documents().Projects().empty());
    EXPECT_TRUE(app.RecentFiles().Files().isEmpty());
}

TEST_F(ShellTest, ExitAsksAboutEveryModifiedProjectAndStaysOnCancel)
{
    // The frame is shown first so that the exit's hiding it can be seen.
    Frame().show();
    ProjectWindows& first = NewProject();
    NewProject();
    first.Document().SetModifiedFlag();
    messages->scriptAnswer(framework::MessageAnswer::Cancel);
    // Cancel on the prompt about the modified project stops the exit: the frame stays visible and
    // both projects stay open.
    Frame().RouteCommand(cmd::AppExit);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(app.Documents().Projects().size(), 2u);
    messages->scriptAnswer(framework::MessageAnswer::No);
    Frame().RouteCommand(cmd::AppExit);
    Settle();
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_TRUE(app.Documents().Projects().empty());
}

TEST(RecentFileList, KeepsFourNewestFirstInTheSettings)
{
    // The group is removed first so entries from earlier runs don't count.
    framework::OpenSettings()->remove("Recent File List");
    {
        RecentFileList list;
        // Six adds with b twice: the list keeps four, newest first, and adding b again moves it to
        // the front instead of repeating it, leaving b, e, d, c.
        for (const char* name : {"/p/a.pfa", "/p/b.pfa", "/p/c.pfa", "/p/d.pfa", "/p/e.pfa", "/p/b.pfa"})
            list.Add(name);
        EXPECT_EQ(list.Files(), (QStringList{"/p/b.pfa", "/p/e.pfa", "/p/d.pfa", "/p/c.pfa"}));
        list.Add("/p/R&D.pfa");
        // The entry gets an &1 mnemonic, and the & in the path is doubled so the menu shows it as
        // written.
        EXPECT_EQ(list.MenuText(0), "&1 /p/R&&D.pfa");
    }
    // A new list reads the entries back from the settings after the first list is gone, with File1
    // holding the newest.
    EXPECT_EQ(RecentFileList().Files(), (QStringList{"/p/R&D.pfa", "/p/b.pfa", "/p/e.pfa", "/p/d.pfa"}));
    EXPECT_EQ(framework::OpenSettings()->value("Recent File List/File1").toString(), "/p/R&D.pfa");
}

TEST_F(ShellTest, AConvertedProjectOpensEveryFormInItsWindow)
{
    // The file is built field by field; opening it is expected to report a conversion from an
    // older version.
    HandBytes file;
    file.i32(4).i32(5).line("Release 1.5");
    file.i32(2).line("Old").line("OLDA").line("About").i32(-1);
    for (const char* name : {"First", "Second"})
        file.i32(1).line(name).line("db").line("DATA").line("CRTR").u16(1).u16(0).u16(1).u16(0).i32(0);
    file.i32(0);
    folder.writeFile("old.pfa", QByteArray(reinterpret_cast<const char*>(file.bytes.data()),
                                           static_cast<qsizetype>(file.bytes.size())));
    // Opening the converted file opens a window for each form, yet leaves the properties window
    // active and the document unmodified.
    ProjectWindows* project = app.Documents().OpenDocumentFile(folder.path("old.pfa"));
    ASSERT_TRUE(project);
    EXPECT_EQ(messages->texts(), QStringList{"Converting from older version."});
    ASSERT_TRUE(project->FormWindow(0));
    ASSERT_TRUE(project->FormWindow(1));
    EXPECT_EQ(project->FormWindow(1)->windowTitle(), "Second");
    EXPECT_EQ(Frame().ActiveChild(), project->PropertiesWindow());
    EXPECT_FALSE(project->Document().IsModified());
}
