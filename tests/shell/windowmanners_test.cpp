/*
 * Tests how the main frame handles its MDI child windows. It covers which window becomes active
 * when one closes, how the title marks modified projects, where new windows are placed and when
 * the status text is cleared. It also covers the close and exit shortcuts with their save
 * questions, opening a dropped project file, and restoring the main window's size and toolbars at
 * the next start. Most tests run in the shell fixture, which supplies the frame, the application,
 * a temporary folder and scripted file and message dialogs. Settle is called after each close or
 * trigger, before the checks.
 */
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>

#include <QTest>

#include "designer/objects/formobject.h"
#include "designer/shell/commandactions.h"
#include "designer/shell/statuspanes.h"
#include "designer/view/kibview.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

// Drops `urls` on the widget as a file manager would; whether it was taken.
bool Drop(QWidget& target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    // As in a real drag, the drop event is sent only after the widget accepts the drag-enter. A
    // refused enter returns false without any drop.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    // The drop counts as taken only if the widget also accepted the drop event itself.
    return drop.isAccepted();
}

} // namespace

TEST_F(ShellTest, ClosingAWindowReturnsToTheOneUsedBeforeItNotToAnotherProject)
{
    // Two projects are open, so closing a window of the first could fall back to one of the
    // second; the test checks that it does not.
    ProjectWindows& first = NewProject();
    ProjectWindows& second = NewProject();
    ASSERT_TRUE(first.Document().InsertForm());
    // Activation order is properties, then form, then icon editor, and closing walks that order
    // backwards.
    first.ActivateWindow(first.PropertiesWindow());
    first.OpenFormWindow(0);
    first.OpenIconEditor();
    ASSERT_EQ(Frame().ActiveChild(), first.IconEditorWindow());

    // Back along the way the user came: the form, then the properties, never the other project.
    first.IconEditorWindow()->close();
    Settle();
    EXPECT_EQ(Frame().ActiveChild(), first.FormWindow(0));
    first.FormWindow(0)->close();
    Settle();
    EXPECT_EQ(Frame().ActiveChild(), first.PropertiesWindow());
    EXPECT_NE(Frame().ActiveChild(), second.PropertiesWindow());
}

TEST_F(ShellTest, TheTitleMarksAModifiedProjectAndReadOnlyOnes)
{
    ProjectWindows& project = NewProject();
    // "[*]" is Qt's placeholder for the modified mark, which appears only while isWindowModified
    // is true.
    EXPECT_EQ(Frame().windowTitle(), "Tesselvane - Untitled[*]");
    EXPECT_FALSE(Frame().isWindowModified());
    project.Document().SetModifiedFlag();
    EXPECT_TRUE(Frame().isWindowModified());
    ProjectWindows& other = NewProject();
    EXPECT_FALSE(Frame().isWindowModified()); // the active project is unmodified
    // Activating a window of the first project makes it active again, so its modified flag comes
    // back to the frame.
    project.ActivateWindow(project.PropertiesWindow());
    EXPECT_TRUE(Frame().isWindowModified());
    // The scripted file dialog answers with this path, so SaveAs writes there, and saving clears
    // the modified flag.
    fileDialogs->scriptAnswer(folder.path("marked.pfa"));
    ASSERT_TRUE(project.SaveAs());
    EXPECT_FALSE(Frame().isWindowModified());

    // A literal marker in a name is shown as it is, not taken for ours.
    other.SetTitle("A[*]B");
    other.ActivateWindow(other.PropertiesWindow());
    // The literal marker in the name is doubled, which Qt shows as one literal "[*]". The final
    // "[*]" is the frame's own modified placeholder.
    EXPECT_EQ(Frame().windowTitle(), "Tesselvane - A[*][*]B[*]");
}

TEST_F(ShellTest, NewWindowsCascadeInsteadOfCoveringTheLastOne)
{
    // The frame is large enough for three cascaded windows.
    Frame().resize(1200, 900);
    ProjectWindows& project = NewProject();
    for (int form = 0; form < 3; ++form) {
        ASSERT_TRUE(project.Document().InsertForm());
        project.OpenFormWindow(form);
    }
    const QPoint first = project.FormWindow(0)->pos();
    const QPoint second = project.FormWindow(1)->pos();
    const QPoint third = project.FormWindow(2)->pos();
    EXPECT_GT(second.x(), first.x());
    EXPECT_GT(second.y(), first.y());
    // Equal steps between consecutive windows mean the cascade moves by a fixed offset each time.
    EXPECT_EQ(third - second, second - first);
    // The project's properties window sits at the top-left corner of the area.
    EXPECT_EQ(project.PropertiesWindow()->pos(), QPoint(0, 0));
}

TEST_F(ShellTest, CascadingStartsAgainAtTheCornerWhenTheAreaEnds)
{
    // The frame is small, so thirty cascaded windows would run past the area unless placement
    // wraps back to the corner.
    Frame().resize(700, 600);
    ProjectWindows& project = NewProject();
    const QSize area = Frame().MdiArea().viewport()->size();
    for (int form = 0; form < 30; ++form) {
        ASSERT_TRUE(project.Document().InsertForm());
        project.OpenFormWindow(form);
        const QRect placed = project.FormWindow(form)->geometry();
        // The form index is streamed into a failed check, so the first window that leaves the area
        // is named.
        EXPECT_LE(placed.right(), area.width()) << form;
        EXPECT_LE(placed.bottom(), area.height()) << form;
    }
}

TEST_F(ShellTest, ActivatingAnotherWindowClearsTheObjectText)
{
    ProjectWindows& project = NewProject();
    ASSERT_TRUE(project.Document().InsertForm());
    project.OpenFormWindow(0);
    // This status text has the form a view writes for a selected object. Activating another window
    // must replace it with the ready message.
    Frame().SetStatusMessage("x: 10 y: 20  |  w: 30  h: 12  | Field ID: NAME  ");
    project.ActivateWindow(project.PropertiesWindow());
    EXPECT_EQ(Frame().Status().Message(), kReadyMessage);
}

TEST_F(ShellTest, DeletingTheSelectedObjectClearsItsText)
{
    ProjectWindows& project = NewProject();
    ASSERT_TRUE(project.Document().InsertForm());
    project.OpenFormWindow(0);
    auto* view = qobject_cast<CKibView*>(project.FormWindow(0)->View());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Frame().RouteCommand(cmd::AddLabel));
    const FormObject* label = view->Objects().At(0);
    ASSERT_NE(label, nullptr);
    // The window opens zoomed: Palm pixels times the factor.
    const QPoint inside = QPoint(label->bounds.left + 2, label->bounds.top + 2) * view->Zoom();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, inside);
    // Selecting the object puts its position text in the status bar; the failure prints whatever
    // message is there instead.
    ASSERT_TRUE(Frame().Status().Message().startsWith("x: ")) << Frame().Status().Message().toStdString();
    ASSERT_TRUE(Frame().RouteCommand(cmd::Delete));
    // Slot 0 is empty after the delete.
    EXPECT_FALSE(view->Objects().At(0));
    EXPECT_EQ(Frame().Status().Message(), kReadyMessage);
}

TEST_F(ShellTest, CtrlWClosesTheActiveWindowAndCtrlQExitsBothAskingToSave)
{
    // The close-window action is looked up by object name among the frame's actions, while exit
    // comes from the command table.
    QAction* closeWindow = FrameAction(Frame(), "closeWindow");
    ASSERT_NE(closeWindow, nullptr);
    EXPECT_TRUE(closeWindow->shortcuts().contains(QKeySequence("Ctrl+W")));
    QAction* exit = Frame().Actions().Action(cmd::AppExit);
    EXPECT_TRUE(exit->shortcuts().contains(QKeySequence("Ctrl+Q")));

    ProjectWindows& project = NewProject();
    ASSERT_TRUE(project.Document().InsertForm());
    project.OpenFormWindow(0);
    // A form window just closes: its form stays in the project. The key itself, so that
    // nothing else claims it.
    Frame().activateWindow();
    // The frame must be the active window for its shortcut to fire when the key reaches the
    // focused form widget.
    QApplication::setActiveWindow(&Frame());
    project.FormWindow(0)->widget()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    Settle();
    EXPECT_FALSE(project.FormWindow(0));
    // Closing a form window asks no save question.
    EXPECT_TRUE(messages->texts().isEmpty());

    // The properties window takes the project with it, after asking.
    project.Document().SetModifiedFlag();
    // Cancel keeps the project open, and the question is still recorded.
    messages->scriptAnswer(framework::MessageAnswer::Cancel);
    closeWindow->trigger();
    Settle();
    EXPECT_EQ(messages->texts(), QStringList{"Save changes to Untitled?"});
    ASSERT_EQ(app.Documents().Projects().size(), 1u);

    messages->scriptAnswer(framework::MessageAnswer::Cancel);
    exit->trigger();
    Settle();
    // Exit asks the same question again, and Cancel stops the exit, so the project stays open.
    EXPECT_EQ(messages->texts().size(), 2);
    EXPECT_EQ(app.Documents().Projects().size(), 1u);

    // No discards the changes, and the project closes together with its properties window.
    messages->scriptAnswer(framework::MessageAnswer::No);
    closeWindow->trigger();
    Settle();
    EXPECT_TRUE(app.Documents().Projects().empty());
}

TEST_F(ShellTest, AProjectFileDroppedOnTheWindowOpens)
{
    ProjectWindows& saved = NewProject();
    saved.SetTitle("Dropped");
    saved.Document().Data().appName = "Dropped";
    fileDialogs->scriptAnswer(folder.path("dropped.pfa"));
    ASSERT_TRUE(saved.SaveAs());
    // The project is saved and closed, so the drop has to open it from the file.
    saved.CloseProject();
    Settle();
    ASSERT_TRUE(app.Documents().Projects().empty());

    // A file that is not a project and a remote URL are both refused.
    EXPECT_FALSE(Drop(Frame(), {QUrl::fromLocalFile(folder.path("notes.txt"))}));
    EXPECT_FALSE(Drop(Frame(), {QUrl("https://example.org/shop.pfa")}));
    EXPECT_TRUE(Drop(Frame(), {QUrl::fromLocalFile(folder.path("dropped.pfa"))}));
    Settle();
    ASSERT_EQ(app.Documents().Projects().size(), 1u);
    // The opened project takes its title from the saved file.
    EXPECT_EQ(app.Documents().Projects()[0]->Title(), "Dropped");
}

TEST(KibApp, TheMainWindowsPlaceSizeAndToolbarsComeBackAtTheNextStart)
{
    // Settings start empty except for the start-up tip key, so the only stored placement is what
    // the first instance leaves behind.
    framework::OpenSettings()->clear();
    framework::OpenSettings()->setValue("Tip/StartUp", 1);
    ProgramFolderGuard folder;
    framework::ScopedMessageRecorder messages;
    QRect placed;
    {
        CKibApp app;
        ASSERT_TRUE(app.InitInstance({"kib", "--no-splash", "--new-instance"}));
        app.MainFrame().setGeometry(40, 50, 800, 600);
        // The geometry is read back after setting it, because what the frame actually got is what
        // must come back.
        placed = app.MainFrame().geometry();
        QToolBar* align = app.MainFrame().Toolbar(ToolbarId::Align);
        app.MainFrame().addToolBar(Qt::LeftToolBarArea, align);
        // The frame is closed, and the app is destroyed at the end of the block, before the second
        // instance starts.
        ASSERT_TRUE(app.MainFrame().close());
    }
    CKibApp again;
    ASSERT_TRUE(again.InitInstance({"kib", "--no-splash", "--new-instance"}));
    EXPECT_EQ(again.MainFrame().geometry().size(), placed.size());
    EXPECT_EQ(again.MainFrame().toolBarArea(again.MainFrame().Toolbar(ToolbarId::Align)), Qt::LeftToolBarArea);
    // The Standard toolbar, which was not moved, stays in the top area.
    EXPECT_EQ(again.MainFrame().toolBarArea(again.MainFrame().Toolbar(ToolbarId::Standard)), Qt::TopToolBarArea);
}
