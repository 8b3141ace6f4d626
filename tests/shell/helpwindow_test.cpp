/*
 * Tests the help window: F1 choosing a section from the active window, its parent and placement
 * when asked for from modal dialogs, search within the page, and that the shipped page holds every
 * section anchor. HelpTest writes a generated page to the fixture folder before ShellTest::SetUp
 * runs, and TearDown closes any open help window so tests never share one. ShownSection reads the
 * fragment of the browser's source URL, which is how tests learn which section opened.
 * BlockedState records Qt's WindowBlocked and WindowUnblocked events to tell whether modality
 * blocked the help window.
 */
#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QScrollBar>
#include <QTextBrowser>

#include "designer/objects/properties/dialogtemplate.h"
#include "designer/shell/helpwindow.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

// A page with the sections the designer opens, far enough apart to scroll to.
QByteArray SectionedPage()
{
    // Five sections, each with an id and a name anchor, are each followed by 40 filler paragraphs
    // so that opening one scrolls; the needle appears once, at the end.
    QByteArray page = "<html><body><h1>Using Tesselvane</h1>";
    for (const char* section : {"appprops", "formprops", "designer", "icon", "print"}) {
        page += QByteArray("<h2 id=\"") + section + "\"><a name=\"" + section + "\"></a>" + section + "</h2>";
        // Forty spaces each replaced by a filler paragraph give 40 copies.
        page += QByteArray(40, ' ').replace(' ', "<p>filler</p>");
    }
    page += "<p>The needle is here.</p></body></html>";
    return page;
}

// Ctrl+F, as the help window binds it.
void OpenSearch(HelpWindow& help)
{
    // Finds the action by the standard Find key and checks that it is also Ctrl+F; if several
    // match, the last wins.
    QAction* find = nullptr;
    for (QAction* action : help.actions())
        if (action->shortcuts().contains(QKeySequence(QKeySequence::Find)))
            find = action;
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->shortcuts().contains(QKeySequence("Ctrl+F")));
    find->trigger();
}

// Whether Qt told a window that a modal dialog blocks it.
class BlockedState : public QObject {
public:
    // The filter is application wide so it sees these events for every window, and the destructor
    // removes it so it never outlives the object.
    BlockedState() { QApplication::instance()->installEventFilter(this); }
    ~BlockedState() override { QApplication::instance()->removeEventFilter(this); }
    // A window that never received either event counts as not blocked.
    bool Of(QObject* window) const { return blocked_.value(window, false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            blocked_[watched] = true;
        else if (event->type() == QEvent::WindowUnblocked)
            blocked_[watched] = false;
        // Returning false lets every event continue to its target.
        return false;
    }

private:
    QHash<QObject*, bool> blocked_;
};

class HelpTest : public ShellTest {
protected:
    void SetUp() override
    {
        // Written before ShellTest::SetUp so the page exists before the shell starts.
        folder.writeFile("kib.html", SectionedPage());
        ShellTest::SetUp();
    }
    void TearDown() override
    {
        if (HelpWindow* help = OpenHelpWindow())
            help->close();
        Settle();
    }
    // Dereferences OpenHelpWindow, so call it only while a help window is open.
    static QString ShownSection() { return OpenHelpWindow()->Browser().source().fragment(); }
};

} // namespace

TEST_F(HelpTest, F1OpensTheSectionOfTheActiveWindow)
{
    QAction* f1 = FrameAction(Frame(), "contextHelp");
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->shortcut(), QKeySequence(QKeySequence::HelpContents));
    f1->trigger();
    ASSERT_TRUE(OpenHelpWindow());
    // With no project window active, help opens the page with no section.
    EXPECT_EQ(ShownSection(), "");

    ProjectWindows& project = NewProject();
    f1->trigger();
    EXPECT_EQ(ShownSection(), "appprops");
    project.OpenIconEditor();
    f1->trigger();
    EXPECT_EQ(ShownSection(), "icon");
    ASSERT_TRUE(project.Document().InsertForm());
    project.OpenFormWindow(0);
    f1->trigger();
    EXPECT_EQ(ShownSection(), "designer");
    EXPECT_TRUE(OpenHelpWindow()->isVisible());
    // designer is the third section, behind 80 filler paragraphs, so opening it scrolls down.
    EXPECT_GT(OpenHelpWindow()->Browser().verticalScrollBar()->value(), 0);
}

TEST_F(HelpTest, AModalDialogsHelpStaysAboveItTakesInputAndOutlivesIt)
{
    ProjectWindows& project = NewProject();
    ASSERT_TRUE(project.Document().InsertForm());
    bool helpAboveDialog = false;
    bool helpBlocked = true;
    bool helpTookKeys = false;
    // The script runs while the dialog is open; results go into the flags above and are checked
    // once the dialog returns.
    ModalScript script([&](QDialog& dialog) {
        // F1 asks for the same section as the Help button.
        for (QAction* action : dialog.actions())
            if (action->shortcut() == QKeySequence(QKeySequence::HelpContents))
                action->trigger();
        HelpWindow* help = OpenHelpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(ShownSection(), "formprops");
        help->close();
        Settle();

        // Created after the first help window closed, so it only sees events for the window the
        // Help button opens.
        BlockedState blocked;
        dialog.findChild<QPushButton*>("help")->click();
        help = OpenHelpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(ShownSection(), "formprops");
        // A modal dialog blocks every window but its own: the help window is one of them.
        helpAboveDialog = help->isVisible() && help->isWindow() && help->parentWidget() == &dialog;
        helpBlocked = blocked.Of(help);
        OpenSearch(*help);
        QTest::keyClicks(&help->SearchField(), "needle");
        helpTookKeys = help->Browser().textCursor().selectedText() == "needle";
        dialog.reject();
    });
    // Opens the form properties dialog modally, and the script above runs inside it.
    project.EditFormProperties(0);
    EXPECT_TRUE(script.ran());
    EXPECT_TRUE(helpAboveDialog);
    EXPECT_FALSE(helpBlocked);
    EXPECT_TRUE(helpTookKeys);
    Settle();
    // The dialog has gone; the help window stays open, now the main window's.
    ASSERT_TRUE(OpenHelpWindow());
    EXPECT_TRUE(OpenHelpWindow()->isVisible());
    // Once the dialog is gone the help window is handed to the main window rather than closed.
    EXPECT_EQ(OpenHelpWindow()->parentWidget(), &Frame());
}

TEST_F(HelpTest, ADialogOpenedFromADialogHandsTheHelpBackToTheOneBelow)
{
    QDialog outer(&Frame());
    // open shows the dialog window-modal and returns at once, so the test can stack a second one
    // and go on.
    outer.open();
    QDialog inner(&outer);
    inner.open();
    ShowHelp(&inner, "print");
    ASSERT_TRUE(OpenHelpWindow());
    EXPECT_EQ(OpenHelpWindow()->parentWidget(), &inner);
    // Rejecting the inner dialog passes the help window down to the outer one, still visible and
    // on the same section.
    inner.reject();
    EXPECT_EQ(OpenHelpWindow()->parentWidget(), &outer);
    EXPECT_TRUE(OpenHelpWindow()->isVisible());
    outer.reject();
    EXPECT_EQ(OpenHelpWindow()->parentWidget(), &Frame());
    EXPECT_TRUE(OpenHelpWindow()->isVisible());
    EXPECT_EQ(ShownSection(), "print");
}

// Help from a dialog opens beside it, on the screen, so that both can be read; one already
// open clear of the dialog stays where the user put it.
TEST_F(HelpTest, HelpFromADialogOpensBesideItOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // One dialog sits near the left edge and one flush with the right, where help must go to its
    // left instead.
    for (const bool atRightEdge : {false, true}) {
        SCOPED_TRACE(atRightEdge);
        QDialog dialog(&Frame());
        dialog.resize(300, 200);
        dialog.move(atRightEdge ? screen.right() - 300 : screen.left() + 10, screen.top() + 40);
        dialog.open();
        ShowHelp(&dialog, "print");
        HelpWindow* help = OpenHelpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_FALSE(help->frameGeometry().intersects(dialog.frameGeometry()))
            << help->frameGeometry().x() << "," << help->frameGeometry().y();
        EXPECT_TRUE(screen.contains(help->frameGeometry()));
        EXPECT_EQ(help->frameGeometry().left() < dialog.frameGeometry().left(), atRightEdge);

        const QPoint placed = help->pos();
        // A second request for another section must leave the moved window where it is.
        help->move(placed + QPoint(0, 20)); // the user moves it
        ShowHelp(&dialog, "formprops");
        EXPECT_EQ(help->pos(), placed + QPoint(0, 20));
        dialog.reject();
        help->close();
        Settle();
    }
}

TEST_F(HelpTest, CtrlFSearchesThePageAndEscapeClosesSearchThenWindow)
{
    ShowHelp(&Frame());
    HelpWindow* help = OpenHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->SearchField().isVisible());
    OpenSearch(*help);
    ASSERT_TRUE(help->SearchField().isVisible());
    QTest::keyClicks(&help->SearchField(), "needle");
    EXPECT_EQ(help->Browser().textCursor().selectedText(), "needle");
    // The needle appears once, so searching on wraps round and finds the same text again.
    EXPECT_TRUE(help->FindNext()); // the page holds it once: found again from the top
    EXPECT_EQ(help->Browser().textCursor().selectedText(), "needle");
    EXPECT_TRUE(help->FindNext(true));
    help->SearchField().setText("haystack");
    EXPECT_FALSE(help->FindNext());
    // A failed search is reported in the result label.
    EXPECT_EQ(help->findChild<QLabel*>("helpSearchResult")->text(), "Not found");

    // The first Escape only hides the search field; the second, in the browser, closes the window,
    // and Settle lets it go away.
    QTest::keyClick(&help->SearchField(), Qt::Key_Escape);
    EXPECT_FALSE(help->SearchField().isVisible());
    EXPECT_TRUE(help->isVisible());
    QTest::keyClick(&help->Browser(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(OpenHelpWindow());
}

TEST(HelpPage, HoldsEverySectionTheDesignerOpens)
{
    // Reads the page built beside the program, not the generated test page, so it checks the real
    // help text.
    QFile page(PROGRAM_BIN_DIR "/kib.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    QStringList sections{"appprops", "formprops", "designer", "icon", "print"};
    using namespace DialogTemplate;
    // Each property dialog has its own help section, which must also be an anchor in the page.
    for (int dialog : {kControl, kField, kButton, kPopupList, kTable})
        sections << QString::fromLatin1(HelpSection(dialog));
    for (const QString& section : sections)
        EXPECT_TRUE(text.contains(QStringLiteral("name=\"%1\"").arg(section))) << section.toStdString();
    // The keys and the single designer are explained.
    for (const char* topic : {"F1", "Ctrl+F", "Ctrl+W", "Ctrl+Q", "--new-instance", "read-only"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(topic))) << topic;
}
