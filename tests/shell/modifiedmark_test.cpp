/*
 * Checks that the document's modified flag and the "*" in the main window's shown title agree
 * after user actions, measured against a project saved once in SetUp. Each test passes a list of
 * Steps to Run, which performs them in order, settles pending events, then compares both the flag
 * and the title with the step's expectation. Helpers route commands through the frame and script
 * any modal dialog a command opens. The expected flags show that undoing past a save sets the mark
 * and returning to it clears the mark.
 */
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QWindow>

#include "designer/view/kibview.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

// A project saved to a file; each step is something a user does, and after it the main
// window's title must carry "*" exactly when the project differs from that file.
class ModifiedMarkTest : public ShellTest {
public:
    // what labels failures, act performs the action on the fixture, and marked is the expected
    // modified state.
    struct Step {
        const char* what;
        std::function<void(ModifiedMarkTest&)> act;
        bool marked;
    };

    // Save As with a scripted path gives the project a file, and every later expectation is
    // measured against that file.
    void SetUp() override
    {
        ShellTest::SetUp();
        project = &NewProject();
        fileDialogs->scriptAnswer(folder.path("marks.pfa"));
        ASSERT_TRUE(project->SaveAs());
    }

    // What the desktop shows as the main window's title, the marker resolved.
    QString ShownTitle() { return app.MainFrame().windowHandle()->title(); }

    // Settle runs before the checks so that work a step leaves to the event loop is done before
    // the flag and title are read.
    void Run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            step.act(*this);
            Settle();
            EXPECT_EQ(project->Document().IsModified(), step.marked) << step.what;
            EXPECT_EQ(ShownTitle().contains(QLatin1Char('*')), step.marked) << step.what << ": " << ShownTitle().toStdString();
        }
    }

    // Insert Form, whose properties dialog `dialog` works.
    void InsertForm(const std::function<void(QDialog&)>& dialog)
    {
        // The script must exist before the command routes, because the dialog runs modally inside
        // RouteCommand. Settle runs while the script is still in scope.
        ModalScript script(dialog);
        Frame().RouteCommand(cmd::InsertForm);
        Settle();
    }
    void Command(int id) { Frame().RouteCommand(id); }
    void Dialog(int id, const std::function<void(QDialog&)>& dialog)
    {
        ModalScript script(dialog);
        Command(id);
        Settle();
    }
    // Casts without a null check, so the form must have a window whose view is a CKibView.
    CKibView& View(int form) { return *qobject_cast<CKibView*>(project->FormWindow(form)->View()); }

    static void Cancel(QDialog& dialog) { dialog.reject(); }
    static void Ok(QDialog& dialog) { dialog.accept(); }
    // Sets the field named formName before accepting, so OK applies a real change.
    static void Rename(QDialog& dialog)
    {
        dialog.findChild<QLineEdit*>("formName")->setText("Orders");
        dialog.accept();
    }

    ProjectWindows* project = nullptr;
};

} // namespace

TEST_F(ModifiedMarkTest, InsertedFormsAreChangesWhateverWayTheyCame)
{
    // Insert Form counts as a change even when its dialog is cancelled. Closing a form window
    // leaves the flag unchanged. Deleting the inserted form returns to the saved content, and the
    // test expects the flag cleared.
    Run({
        {"Insert Form, Cancel", [](auto& t) { t.InsertForm(Cancel); }, true},
        {"Undo", [](auto& t) { t.Command(cmd::EditUndo); }, false},
        {"Redo", [](auto& t) { t.Command(cmd::EditRedo); }, true},
        {"Undo again", [](auto& t) { t.Command(cmd::EditUndo); }, false},
        {"Insert Form, OK", [](auto& t) { t.InsertForm(Rename); }, true},
        {"close the form's window", [](auto& t) { t.project->FormWindow(0)->close(); }, true},
        {"Delete Form", [](auto& t) { t.project->Document().DeleteForm(0); }, false},
        {"Undo Delete Form", [](auto& t) { t.Command(cmd::EditUndo); }, true},
    });
}

TEST_F(ModifiedMarkTest, OkThatChangedNothingLeavesTheMarkAsItIs)
{
    // OK without changes never moves the flag either way. The last two rows expect a move followed
    // by the opposite move to clear the flag, so the mark follows the content rather than the
    // number of steps since the save.
    Run({
        {"Insert Form, OK", [](auto& t) { t.InsertForm(Rename); }, true},
        {"Save", [](auto& t) { t.Command(cmd::FileSave); }, false},
        {"Form Properties, OK unchanged", [](auto& t) { t.Dialog(cmd::EditFormProperties, Ok); }, false},
        {"Add Label", [](auto& t) { t.Command(cmd::AddLabel); }, true},
        {"Form Properties, OK unchanged while marked", [](auto& t) { t.Dialog(cmd::EditFormProperties, Ok); }, true},
        {"Undo Add Label", [](auto& t) { t.Command(cmd::EditUndo); }, false},
        {"Redo Add Label", [](auto& t) { t.Command(cmd::EditRedo); }, true},
        {"Save", [](auto& t) { t.Command(cmd::FileSave); }, false},
        {"the label's properties, OK unchanged",
         [](auto& t) {
             // Select All, then Return opens the selected label's properties. The ModalScript is
             // created before the key click because the dialog runs inside it.
             t.Command(cmd::EditSelectAll);
             ModalScript ok(Ok);
             QTest::keyClick(&t.View(0), Qt::Key_Return);
         },
         false},
        {"Undo past the save", [](auto& t) { t.Command(cmd::EditUndo); }, true},
        {"Redo back to it", [](auto& t) { t.Command(cmd::EditRedo); }, false},
        {"a move",
         [](auto& t) {
             t.Command(cmd::EditSelectAll);
             QTest::keyClick(&t.View(0), Qt::Key_Right);
         },
         true},
        {"the move back by hand", [](auto& t) { QTest::keyClick(&t.View(0), Qt::Key_Left); }, false},
    });
}

TEST_F(ModifiedMarkTest, AMaximizedFormWindowKeepsTheMarkInTheMainTitle)
{
    // Maximizing the form window must not hide the mark from the main window's title. Save and
    // Undo while maximized must still move it.
    Run({
        {"Insert Form, Cancel", [](auto& t) { t.InsertForm(Cancel); }, true},
        {"maximize the form's window", [](auto& t) { t.project->FormWindow(0)->showMaximized(); }, true},
        {"Add Label", [](auto& t) { t.Command(cmd::AddLabel); }, true},
        {"Save", [](auto& t) { t.Command(cmd::FileSave); }, false},
        {"Undo", [](auto& t) { t.Command(cmd::EditUndo); }, true},
        {"restore the window", [](auto& t) { t.project->FormWindow(0)->showNormal(); }, true},
    });
}

TEST_F(ModifiedMarkTest, ClosingAFormTheFileLacksAsksFirst)
{
    // Insert, Undo and Redo leave the project modified. Closing its properties window must ask to
    // save, and answering Cancel keeps the project open.
    InsertForm(Cancel);
    Command(cmd::EditUndo);
    Settle();
    Command(cmd::EditRedo);
    Settle();
    ASSERT_TRUE(project->Document().IsModified());
    messages->clear();
    messages->scriptAnswer(framework::MessageAnswer::Cancel);
    project->PropertiesWindow()->close();
    Settle();
    EXPECT_EQ(messages->texts(), QStringList{"Save changes to " + folder.path("marks.pfa") + "?"});
    EXPECT_EQ(app.Documents().Projects().size(), 1u) << "the question was cancelled";
}
