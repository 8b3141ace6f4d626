/*
 * Checks the main frame's shell behaviour: which menus and items appear for the active window,
 * toolbars and their icons, command enabling and shortcuts, status-bar panes, help launching and
 * the installed help page, the splash window, command-line parsing and application start-up. Most
 * tests use the ShellTest fixture and create projects through NewProject, after which the menu bar
 * shows the project's menus. A few plain TEST cases build their own application object or
 * program-folder guard. The help-page tests only check that given phrases occur in kib.html from
 * the build's program folder.
 */
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>

#include "designer/commandline.h"
#include "designer/document/kibdoc.h"
#include "designer/objects/properties/dialogtemplate.h"
#include "designer/shell/commandactions.h"
#include "designer/shell/helpwindow.h"
#include "designer/shell/splashwindow.h"
#include "designer/view/kibview.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

// Returns top-level titles in menu-bar order, with their mnemonic ampersands, so expected lists
// must use the raw text.
QStringList MenuTitles(const QMenuBar& bar)
{
    QStringList titles;
    for (const QAction* action : bar.actions())
        titles << action->text();
    return titles;
}

// Returns the menu of the first action whose text matches exactly, or null when none does. Callers
// that dereference the result without checking rely on the title existing.
QMenu* Popup(const QMenuBar& bar, const QString& title)
{
    for (QAction* action : bar.actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// Skips hidden actions and turns separators into "-", which gives the list a user would see. An
// item's text includes its tab and shortcut.
QStringList ItemTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (action->isVisible())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

// Without a project only File, View and Help exist. Creating a project switches to a bar that adds
// Edit, Insert and Window. Opening the icon editor extends the View menu with two more separated
// groups.
TEST_F(ShellTest, TheMenuBarFollowsTheActiveWindow)
{
    EXPECT_EQ(MenuTitles(*Frame().menuBar()), (QStringList{"&File", "&View", "&Help"}));
    EXPECT_EQ(ItemTexts(*Popup(*Frame().menuBar(), "&File")),
              (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "-", "P&rint Setup...", "-", "Recent File",
                           "-", "E&xit"}));
    ProjectWindows& project = NewProject();
    EXPECT_EQ(MenuTitles(*Frame().menuBar()), (QStringList{"&File", "&Edit", "&View", "Insert", "&Window", "&Help"}));
    EXPECT_EQ(ItemTexts(*Popup(*Frame().menuBar(), "&View")),
              (QStringList{"&Toolbar", "&Status Bar", "&Properties\tF4"}));
    project.OpenIconEditor();
    EXPECT_EQ(ItemTexts(*Popup(*Frame().menuBar(), "&View")),
              (QStringList{"&Toolbar", "&Status Bar", "&Properties\tF4", "-", "PalmScreen On", "Palm &Grid On",
                           "&Lock Controls", "S&nap to Grid", "-", "Zoom &In\tCtrl++", "Zoom &Out\tCtrl+-",
                           "&Actual Size\tCtrl+0", "&Fit"}));
}

// Firing aboutToShow twice on File must not duplicate the tip item in the frame's Help menu. The
// project's Help menu is a different QMenu that starts without the tip. It gains the tip once
// after its own or another menu is about to show. The designer popup menu never gains it.
TEST_F(ShellTest, TheTipItemIsAddedToEveryHelpMenuOnceAndNeverToThePopupMenu)
{
    QMenu* file = Popup(*Frame().menuBar(), "&File");
    emit file->aboutToShow();
    emit file->aboutToShow();
    QMenu* help = Popup(*Frame().menuBar(), "&Help");
    EXPECT_EQ(ItemTexts(*help), (QStringList{"Ti&p of the Day...", "-", "&About Tesselvane...", "Using Tesselvane"}));

    NewProject();
    QMenu* projectHelp = Popup(*Frame().menuBar(), "&Help");
    ASSERT_NE(projectHelp, help);
    EXPECT_EQ(ItemTexts(*projectHelp), (QStringList{"&About Tesselvane...", "Using Tesselvane"}));
    emit projectHelp->aboutToShow();
    emit Popup(*Frame().menuBar(), "&Edit")->aboutToShow();
    EXPECT_EQ(ItemTexts(*projectHelp).count("Ti&p of the Day..."), 1);

    QMenu* popup = Frame().DesignerPopupMenu();
    emit popup->aboutToShow();
    EXPECT_EQ(ItemTexts(*popup),
              (QStringList{"Cu&t\tCtrl+X", "Delete", "Copy", "Paste", "-", "Duplicate", "-", "Import Image"}));
}

TEST_F(ShellTest, ToolbarsCarryTheirCommandsWithPicturesAndTheIconToolsAreExclusive)
{
    // The Align toolbar's command ids are compared as raw numbers in toolbar order. After that,
    // every non-separator button in every toolbar table must have an icon.
    const QToolBar* align = Frame().Toolbar(ToolbarId::Align);
    ASSERT_TRUE(align);
    QList<int> commands;
    for (const QAction* action : align->actions())
        commands << CommandActions::CommandOf(action);
    EXPECT_EQ(commands, (QList<int>{32782, 32784, 32785, 32786, 32787, 32788, 32789, 32791}));
    for (const ToolbarTable& table : ToolbarTables()) {
        for (int id : table.buttons) {
            if (id != kSeparator) {
                EXPECT_FALSE(Frame().Actions().Action(id)->icon().isNull()) << id;
            }
        }
    }
    EXPECT_EQ(Frame().Toolbar(ToolbarId::Standard)->iconSize(), QSize(16, 15));

    CommandActions& actions = Frame().Actions();
    EXPECT_EQ(actions.CheckedIconTool(), IconTool::Pencil);
    // Enabled first because a disabled QAction ignores trigger(). Triggering Circle must uncheck
    // Pencil, which shows the icon tools are exclusive.
    actions.Action(cmd::IconCircle)->setEnabled(true);
    actions.Action(cmd::IconCircle)->trigger();
    EXPECT_EQ(actions.CheckedIconTool(), IconTool::Circle);
    EXPECT_FALSE(actions.Action(cmd::IconPencil)->isChecked());
}

TEST_F(ShellTest, CommandsNobodyHandlesAreDisabled)
{
    // With a project open, commands without a handler report disabled and the listed handled ones
    // report enabled. Edit Cut's shortcuts are compared as an ordered list.
    NewProject();
    for (int id :
         {cmd::PalmGridOn, cmd::LockControls, cmd::EditCut, cmd::EditUndo, cmd::EditClear, cmd::EditFormProperties})
        EXPECT_FALSE(Frame().CommandState(id).enabled) << id;
    for (int id : {cmd::FileSave, cmd::InsertForm, cmd::Delete, cmd::GeneratePalm, cmd::AppAbout})
        EXPECT_TRUE(Frame().CommandState(id).enabled) << id;
    EXPECT_EQ(Frame().Actions().Action(cmd::PalmGridOn)->shortcut(), QKeySequence("Ctrl+G"));
    EXPECT_EQ(Frame().Actions().Action(cmd::EditCut)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Shift+Del"), QKeySequence("Ctrl+X")}));
    EXPECT_TRUE(Frame().CommandState(cmd::ViewToolbar).checked);
    // Routing View Toolbar flips its checked state, and the icon tools toolbar is expected to be
    // hidden afterwards.
    Frame().RouteCommand(cmd::ViewToolbar);
    EXPECT_FALSE(Frame().CommandState(cmd::ViewToolbar).checked);
    EXPECT_TRUE(Frame().Toolbar(ToolbarId::IconTools)->isHidden());
}

// Every item and key does something somewhere: a designer of separate windows has no panes
// to walk through and opens one window per form.
TEST_F(ShellTest, NoMenuItemOrKeyIsThereForNothing)
{
    // The Window menu holds only arrangement items, and no action anywhere binds F6 or Shift+F6.
    // Ctrl+Del belongs to Clear.
    NewProject();
    QMenu* window = Popup(*Frame().menuBar(), "&Window");
    ASSERT_TRUE(window);
    EXPECT_EQ(ItemTexts(*window), (QStringList{"&Cascade", "&Tile", "&Arrange Icons"}));
    for (const QAction* action : Frame().Actions().All())
        for (const char* keys : {"F6", "Shift+F6"})
            EXPECT_FALSE(action->shortcuts().contains(QKeySequence(keys))) << action->text().toStdString();
    EXPECT_EQ(Frame().Actions().Action(cmd::EditClear)->shortcut(), QKeySequence("Ctrl+Del"));
}

// No clock keeps the buttons up to date: each state follows the change that makes it.
TEST_F(ShellTest, ButtonStatesFollowTheirChangesAtOnce)
{
    // Each check comes straight after its change with no event processing in between, so a state
    // must follow from the change itself rather than from a later periodic update.
    ProjectWindows& project = NewProject();
    QAction* undo = Frame().Actions().Action(cmd::EditUndo);
    EXPECT_FALSE(undo->isEnabled());
    // Changing the creator id through the document pushes an undo step that enables Undo. Undoing
    // directly on the stack must disable it again.
    ApplicationFields fields = ApplicationFields::Of(project.Document().Data());
    fields.creatorId = "NEWC";
    project.Document().ChangeApplication(ApplicationField::CreatorId, fields);
    EXPECT_TRUE(undo->isEnabled()) << "the history moved";
    project.Document().UndoStack().undo();
    EXPECT_FALSE(undo->isEnabled());

    // The toolbar widget is hidden directly, not through the command, and View Toolbar must still
    // become unchecked.
    Frame().Toolbar(ToolbarId::Standard)->hide();
    EXPECT_FALSE(Frame().Actions().Action(cmd::ViewToolbar)->isChecked()) << "a toolbar hidden by its own menu";

    {
        // The Insert Form dialog is rejected, yet form 0 must get a window, because the lines
        // after the block cast its view.
        ModalScript cancel([](QDialog& d) { d.reject(); });
        Frame().RouteCommand(cmd::InsertForm);
        Settle();
    }
    auto* view = qobject_cast<CKibView*>(project.FormWindow(0)->View());
    ASSERT_TRUE(view);
    // The zoom is set on the view directly, as a wheel would set it. At the maximum Zoom In is
    // disabled, and at the minimum Zoom Out is.
    view->SetZoom(CKibView::kMaxZoom);
    EXPECT_FALSE(Frame().Actions().Action(cmd::ZoomIn)->isEnabled()) << "zoomed with the wheel";
    view->SetZoom(CKibView::kMinZoom);
    EXPECT_TRUE(Frame().Actions().Action(cmd::ZoomIn)->isEnabled());
    EXPECT_FALSE(Frame().Actions().Action(cmd::ZoomOut)->isEnabled());
}

TEST_F(ShellTest, TheStatusBarHasTheMessagePaneAndTheLockIndicators)
{
    // Panes are looked up by object name. All four must exist, and the message pane must start at
    // "Ready".
    QStringList panes;
    for (const char* name : {"messagePane", "CAP", "NUM", "SCRL"})
        if (Frame().statusBar()->findChild<QLabel*>(name))
            panes << name;
    EXPECT_EQ(panes.size(), 4);
    EXPECT_EQ(Frame().statusBar()->findChild<QLabel*>("messagePane")->text(), "Ready");
}

TEST_F(ShellTest, HelpOpensOurPageOrSaysItCannot)
{
    // With no help page in the program folder the command reports a failure and opens no window.
    // Once kib.html is written there, the command opens the help window on that page with no
    // message.
    Frame().RouteCommand(cmd::UsingTesselvane);
    EXPECT_EQ(messages->texts(), QStringList{"Failed to launch help."});
    EXPECT_FALSE(OpenHelpWindow());

    folder.writeFile("kib.html", "<html><body><h1>Using Tesselvane</h1></body></html>");
    messages->clear();
    Frame().RouteCommand(cmd::UsingTesselvane);
    EXPECT_TRUE(messages->texts().isEmpty());
    ASSERT_TRUE(OpenHelpWindow());
    EXPECT_TRUE(OpenHelpWindow()->Browser().toPlainText().contains("Using Tesselvane"));
    OpenHelpWindow()->close();
}

TEST_F(ShellTest, TheInstalledHelpDescribesEveryMenuCommand)
{
    // PROGRAM_BIN_DIR is joined to the file name by string-literal concatenation, and the test
    // stops at once if the installed page cannot be opened.
    QFile page(PROGRAM_BIN_DIR "/kib.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    // Each phrase only has to occur somewhere in the raw HTML, case-sensitive, so markup placed
    // between its words would break the match.
    for (const char* command : {"New", "Open...", "Close", "Save As...", "Print Setup...", "Generate Palm Application...",
                                "Generate Pocket PC Application...", "Undo", "Duplicate", "Import Image", "Lock Controls",
                                "Cascade", "Arrange Icons", "Tip of the Day...", "ILLEGAL DB NAME!!", "Form Properties",
                                "Redo", "Select All", "Snap to Grid", "Zoom In", "Zoom Out", "Actual Size", "Fit"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(command))) << command;
}

TEST_F(ShellTest, TheInstalledHelpDescribesScrollingAndEveryKeyOfAFormWindow)
{
    QFile page(PROGRAM_BIN_DIR "/kib.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    // Some topics are literal HTML, such as the bold scrolling heading, so the page's markup is
    // part of what is checked.
    for (const char* topic : {"<b>Scrolling.</b>", "Arrow keys", "Shift+arrow keys", "Tab, Shift+Tab", "Enter",
                              "Page Up, Page Down", "Space (held down)", "Shift with the mouse wheel",
                              "Ctrl with the mouse wheel", "middle mouse button", "scrolls on by itself"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(topic))) << topic;
}

TEST_F(ShellTest, TheInstalledHelpDescribesEveryDialogAndFile)
{
    QFile page(PROGRAM_BIN_DIR "/kib.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    QStringList topics;
    using namespace DialogTemplate;
    // Dialog captions come from the dialog templates, so renaming a caption there also requires
    // the help page to change.
    for (int dialog : {kControl, kField, kButton, kPopupList, kTable})
        topics << QString::fromLatin1(Caption(dialog));
    topics << "Application Properties" << "Form Properties" << "Print Configuration" << "icon editor"
           << "Tip of the Day" << "About Tesselvane" << "--generate-palm" << "--generate-pocketpc" << "--help"
           << "defico.dat" << "tips.txt" << "Tesr.pre" << ".pfd" << ".pdr" << "Kib.conf" << "TESR_DEVICE_ROOT";
    for (const QString& topic : topics)
        EXPECT_TRUE(text.contains(topic)) << topic.toStdString();
}

TEST(SplashWindow, AKeyPressEndsItAndIsUsedUp)
{
    // ShowSplash is called a second time while the splash is already showing. The first key press
    // closes the splash and is used up, leaving the field empty; only the second press types "a".
    // Deferred deletes are flushed before the test ends.
    QLineEdit field;
    SplashWindow::ShowSplash(nullptr);
    ASSERT_TRUE(SplashWindow::IsShowing());
    SplashWindow::ShowSplash(nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&field, &press);
    EXPECT_FALSE(SplashWindow::IsShowing());
    EXPECT_EQ(field.text(), "");
    QApplication::sendEvent(&field, &press);
    EXPECT_EQ(field.text(), "a");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(StartupOptions, ReadsTheFileAndTheOptions)
{
    // With no arguments the mode is Windows, there is no project file and the splash is shown. A
    // lone positional argument becomes the project file and may follow options. Two files or an
    // unknown option make the mode Invalid.
    const CommandLine plain = ParseCommandLine({});
    EXPECT_EQ(plain.mode, CommandLine::Mode::Windows);
    EXPECT_TRUE(plain.projectFile.isEmpty());
    EXPECT_TRUE(plain.splash);
    const CommandLine full = ParseCommandLine({"--program-folder", "/opt/t", "--no-splash", "shop.pfa"});
    EXPECT_EQ(full.mode, CommandLine::Mode::Windows);
    EXPECT_EQ(full.projectFile, "shop.pfa");
    EXPECT_EQ(full.programFolder, "/opt/t");
    EXPECT_FALSE(full.splash);
    EXPECT_EQ(ParseCommandLine({"a.pfa", "b.pfa"}).mode, CommandLine::Mode::Invalid);
    EXPECT_EQ(ParseCommandLine({"--bogus"}).mode, CommandLine::Mode::Invalid);
}

TEST(KibApp, StartsWithTheProjectNamedOnTheCommandLineOrEndsWhenItCannot)
{
    // A project is saved with a bare document first. Starting with its path must open exactly one
    // project with a properties window and a visible main frame.
    ProgramFolderGuard folder;
    framework::ScopedMessageRecorder messages;
    framework::OpenSettings()->setValue("Tip/StartUp", 1);
    QString path;
    {
        kib::CKibDoc doc;
        path = folder.path("start.pfa");
        ASSERT_TRUE(doc.SaveDocument(path));
    }
    {
        CKibApp app;
        ASSERT_TRUE(app.InitInstance({"kib", "--no-splash", path}));
        ASSERT_EQ(app.Documents().Projects().size(), 1u);
        EXPECT_TRUE(app.Documents().Projects()[0]->PropertiesWindow());
        EXPECT_TRUE(app.MainFrame().isVisible());
    }
    // Starting with a missing file makes InitInstance fail, and the recorder must hold a single
    // message naming the path.
    CKibApp failing;
    EXPECT_FALSE(failing.InitInstance({"kib", "--no-splash", folder.path("missing.pfa")}));
    EXPECT_EQ(messages->texts(),
              QStringList{"Failed to open document.\n" + folder.path("missing.pfa") + " does not exist."});
}

TEST(KibApp, ShowsTheTipOfTheDayAtStartUpWhenItsSettingIsOn)
{
    // With the Tip settings removed and one tip in tips.txt, start-up shows the tip dialog. The
    // script records its title and rejects it. No project opens without a file argument.
    ProgramFolderGuard folder;
    folder.writeFile("tips.txt", "Only tip\r\n");
    framework::OpenSettings()->remove("Tip");
    QString shown;
    ModalScript tip([&](QDialog& dialog) {
        shown = dialog.windowTitle();
        dialog.reject();
    });
    CKibApp app;
    ASSERT_TRUE(app.InitInstance({"kib", "--no-splash"}));
    EXPECT_EQ(shown, "Tip of the Day");
    EXPECT_TRUE(app.Documents().Projects().empty());
}
