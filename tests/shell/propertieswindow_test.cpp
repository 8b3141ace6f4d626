/*
 * Checks the properties dock, which edits the objects selected in the active form window. The
 * PropertiesWindowTest fixture builds a new project with two forms, each holding one label, and
 * opens both form windows, leaving the second active; views keeps their CKibView pointers by form
 * number. Cases toggle the dock with the View Properties action and switch form windows with
 * Activate. They then check what the dock's summary and tree show as objects are selected and
 * forms are deleted, restored by undo and closed, and that an edit made in the dock becomes a step
 * on the project's undo stack.
 */
#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include "designer/propertyeditor/propertiesdock.h"
#include "designer/shell/commandactions.h"
#include "designer/view/kibview.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

// A new project with two forms, each with a label, both windows open, the second active.
class PropertiesWindowTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        project = &NewProject();
        for (int form : {0, 1}) {
            // InsertForm returns the new form's slot; a fresh project must give 0 and then 1,
            // which is how views is indexed.
            ASSERT_EQ(project->Document().InsertForm(), form);
            project->OpenFormWindow(form);
            views[form] = project->FormWindow(form)->findChild<CKibView*>();
            ASSERT_TRUE(views[form]);
            // The label goes straight into the view's object table, bypassing any command, so the
            // view is refreshed afterwards.
            ASSERT_TRUE(views[form]->Objects().AddNewObject(ObjectKind::Label));
            views[form]->RefreshForm();
        }
        // Pending events are processed so that both windows are open and the second, opened last,
        // is active when each test starts.
        Settle();
    }

    PropertiesDock& Dock() { return Frame().Properties(); }
    QAction* ShowProperties() { return Frame().Actions().Action(cmd::ViewProperties); }
    void Activate(int form)
    {
        // The dock learns of the activation through events, hence the Settle.
        project->ActivateWindow(project->FormWindow(form));
        Settle();
    }

    ProjectWindows* project = nullptr;
    // Views of windows opened later, as after an undo, are new objects and are not stored here.
    CKibView* views[2] = {};
};

} // namespace

TEST_F(PropertiesWindowTest, ViewPropertiesShowsAndHidesTheWindowWhichStartsHidden)
{
    EXPECT_TRUE(Dock().isHidden());
    ASSERT_TRUE(ShowProperties());
    // F4 must toggle the dock, and the action must also appear in the menu whose text is &View.
    EXPECT_EQ(ShowProperties()->shortcut(), QKeySequence(Qt::Key_F4));
    QStringList view;
    for (QAction* popup : Frame().menuBar()->actions())
        if (popup->text() == QStringLiteral("&View"))
            for (const QAction* item : popup->menu()->actions())
                view << item->text();
    EXPECT_TRUE(view.contains(ShowProperties()->text()));

    // The selection is made while the dock is hidden, so the dock must read it when shown rather
    // than wait for a later change.
    views[1]->Select(SlotSet().set(0)); // while hidden: read when shown
    ShowProperties()->trigger();
    EXPECT_TRUE(Dock().isVisible());
    EXPECT_TRUE(ShowProperties()->isChecked());
    EXPECT_EQ(Dock().Summary(), QStringLiteral("1 object selected."));
    EXPECT_EQ(Frame().dockWidgetArea(&Dock()), Qt::RightDockWidgetArea);
    ShowProperties()->trigger();
    EXPECT_TRUE(Dock().isHidden());
    EXPECT_FALSE(ShowProperties()->isChecked());
}

TEST_F(PropertiesWindowTest, TheShownWindowIsPartOfTheRememberedLayout)
{
    ShowProperties()->trigger();
    // SaveLayout records the dock as shown, so RestoreLayout after hide() must show it again and
    // check the action.
    Frame().SaveLayout();
    Dock().hide();
    Frame().RestoreLayout();
    EXPECT_TRUE(Dock().isVisible());
    EXPECT_TRUE(ShowProperties()->isChecked());
}

TEST_F(PropertiesWindowTest, TheWindowFollowsTheActiveFormWindowAndForgetsADeletedForm)
{
    ShowProperties()->trigger();
    // Form 0's label is selected before form 1 is activated: each view keeps its own selection,
    // and the dock reads it when its view becomes active.
    views[0]->Select(SlotSet().set(0));
    Activate(1);
    EXPECT_EQ(Dock().View(), views[1]);
    EXPECT_TRUE(Dock().Summary().startsWith(QStringLiteral("Nothing is selected.")));
    Activate(0);
    EXPECT_EQ(Dock().View(), views[0]);
    EXPECT_EQ(Dock().Summary(), QStringLiteral("1 object selected."));

    // The application's properties window is no form window.
    project->EditApplicationProperties();
    Settle();
    EXPECT_EQ(Dock().Summary(), QStringLiteral("No form window is active."));

    // Form 0 deleted while the window shows its label: nothing of it stays to be edited.
    Activate(0);
    ASSERT_EQ(Dock().Summary(), QStringLiteral("1 object selected."));
    // The dock must clear at once, before any event runs, so that no Text row of the deleted label
    // stays editable; the change of view comes only after Settle.
    ASSERT_TRUE(project->Document().DeleteForm(0));
    EXPECT_NE(Dock().Summary(), QStringLiteral("1 object selected."));
    const auto rows = Dock().Tree().findItems(QStringLiteral("Text"), Qt::MatchExactly, 0);
    EXPECT_TRUE(rows.isEmpty());
    Settle();
    EXPECT_NE(Dock().View(), views[0]);

    // Undo brings the form back; its window, opened again, is followed.
    project->Document().UndoStack().undo();
    // Undo restores the form but not its window, so the window is opened again and the dock must
    // follow its new view.
    project->OpenFormWindow(0);
    Settle();
    auto* reopened = project->FormWindow(0)->findChild<CKibView*>();
    EXPECT_EQ(Dock().View(), reopened);
    reopened->Select(SlotSet().set(0));
    EXPECT_EQ(Dock().Summary(), QStringLiteral("1 object selected."));

    // The project closed: its windows and document are gone, and the window says so.
    project->CloseProject();
    Settle();
    EXPECT_EQ(Dock().View(), nullptr);
    EXPECT_EQ(Dock().Summary(), QStringLiteral("No form window is active."));
    EXPECT_EQ(Dock().Tree().topLevelItemCount(), 0);
}

TEST_F(PropertiesWindowTest, AnEditInTheWindowIsAProjectStepUndoneFromTheEditMenu)
{
    ShowProperties()->trigger();
    Activate(1);
    views[1]->Select(SlotSet().set(0));
    const auto rows = Dock().Tree().findItems(QStringLiteral("Text"), Qt::MatchExactly, 0);
    ASSERT_EQ(rows.size(), 1);
    // Column 1 of the Text row holds a line-edit editor; typing and Return commit the value to the
    // label.
    auto* text = qobject_cast<QLineEdit*>(Dock().Tree().itemWidget(rows.front(), 1));
    ASSERT_TRUE(text);
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("Total"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(views[1]->Objects().At(0)->text, "Total");
    EXPECT_TRUE(project->Document().IsModified());
    // Refreshes the Undo action's text; only the part before the tab is compared, so the shortcut
    // text doesn't matter.
    Frame().UpdateCommandStates();
    EXPECT_EQ(Frame().Actions().Action(cmd::EditUndo)->text().section(QLatin1Char('\t'), 0, 0),
              QStringLiteral("&Undo Text"));
    // Ctrl+Z in the window's fresh edit, which has nothing of its own to undo.
    const auto again = Dock().Tree().findItems(QStringLiteral("Text"), Qt::MatchExactly, 0);
    ASSERT_EQ(again.size(), 1);
    // The Text row is looked up again to reach its editor as it is after the commit.
    QWidget* fresh = Dock().Tree().itemWidget(again.front(), 1);
    Frame().activateWindow();
    // The frame is made the active window so that the key press reaches the editor that has focus.
    QApplication::setActiveWindow(&Frame());
    fresh->setFocus();
    // Ctrl+Z with focus in that editor must undo the project's step, restoring form 1's label,
    // while form 0's label was never changed.
    QTest::keyClick(fresh, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(views[1]->Objects().At(0)->text, "Unlabled");
    EXPECT_EQ(views[0]->Objects().At(0)->text, "Unlabled");
}
