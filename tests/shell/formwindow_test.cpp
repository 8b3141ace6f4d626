#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

#include "designer/shell/commandactions.h"
#include "designer/view/kibview.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

// A new project with one form whose window is open and active.
class FormWindowTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        project = &NewProject();
        ASSERT_TRUE(project->Document().InsertForm());
        project->OpenFormWindow(0);
        ASSERT_TRUE(project->FormWindow(0));
        view = qobject_cast<CKibView*>(project->FormWindow(0)->View());
        ASSERT_TRUE(view);
        project->Document().SetModifiedFlag(false);
    }

    QAction* Action(int id) { return Frame().Actions().Action(id); }
    QStringList MenuTexts(const QString& title)
    {
        QStringList texts;
        for (QAction* popup : Frame().menuBar()->actions())
            if (popup->text() == title)
                for (const QAction* item : popup->menu()->actions())
                    texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return texts;
    }

    ProjectWindows* project = nullptr;
    CKibView* view = nullptr;
};

} // namespace

TEST_F(FormWindowTest, TheInsertMenuOfAFormWindowReachesEveryAddCommand)
{
    const QStringList insert = MenuTexts(QStringLiteral("Insert"));
    for (const char* item : {"Form", "Add New Label", "Add New Field", "Add New Pushbutton", "Add New Radiobutton",
                             "Add New Check Box", "Add New Popup List", "Add a new Table Object",
                             "Add Digital Ink Field", "Add new graffiti state indicator", "Import Image"})
        EXPECT_TRUE(insert.contains(QString::fromLatin1(item))) << item;
    Action(cmd::AddCheckBox)->trigger();
    ASSERT_TRUE(view->Objects().At(0));
    EXPECT_EQ(view->Objects().At(0)->GetKind(), ObjectKind::CheckBox);
}

TEST_F(FormWindowTest, UndoAndRedoNameTheirStepAndWorkThroughTheMenu)
{
    Frame().UpdateCommandStates();
    EXPECT_EQ(Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Insert Form\tCtrl+Z"));
    Frame().RouteCommand(cmd::AddLabel);
    Frame().RouteCommand(cmd::EditSelectAll);
    Frame().RouteCommand(cmd::AlignLeft); // one object: no step
    Frame().RouteCommand(cmd::Delete);
    Frame().UpdateCommandStates();
    EXPECT_EQ(Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Delete\tCtrl+Z"));
    EXPECT_TRUE(Action(cmd::EditUndo)->isEnabled());
    EXPECT_FALSE(Action(cmd::EditRedo)->isEnabled());

    Frame().RouteCommand(cmd::EditUndo);
    EXPECT_TRUE(view->Objects().At(0));
    EXPECT_EQ(Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Add Label\tCtrl+Z"));
    EXPECT_EQ(Action(cmd::EditRedo)->text(), QStringLiteral("&Redo Delete\tCtrl+Y"));
    Frame().RouteCommand(cmd::EditUndo);
    EXPECT_FALSE(project->Document().IsModified()) << "back where the project was saved";
    Frame().UpdateCommandStates();
    EXPECT_EQ(Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Insert Form\tCtrl+Z"));
    Frame().RouteCommand(cmd::EditRedo);
    Frame().RouteCommand(cmd::EditRedo);
    EXPECT_FALSE(view->Objects().At(0));
    EXPECT_FALSE(project->Document().IsModified()) << "added and deleted again: the form is as saved";
    Frame().RouteCommand(cmd::EditUndo);
    EXPECT_TRUE(project->Document().IsModified());

    const QList<QKeySequence> redoKeys = Action(cmd::EditRedo)->shortcuts();
    EXPECT_TRUE(redoKeys.contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
    EXPECT_TRUE(redoKeys.contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
    EXPECT_TRUE(Action(cmd::EditSelectAll)->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+A"))));
    EXPECT_TRUE(Action(cmd::ZoomActualSize)->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+0"))));
}

TEST_F(FormWindowTest, TheViewMenuZoomsTheActiveFormAndItsWindowFollows)
{
    Frame().RouteCommand(cmd::ZoomActualSize);
    EXPECT_EQ(view->Zoom(), 1);
    const QSize small = project->FormWindow(0)->size();
    Frame().RouteCommand(cmd::ZoomIn);
    EXPECT_EQ(view->Zoom(), 2);
    const QSize larger = project->FormWindow(0)->size();
    EXPECT_GT(larger.width(), small.width());
    EXPECT_GT(larger.height(), small.height());
    EXPECT_TRUE(MenuTexts(QStringLiteral("&View")).contains(QStringLiteral("S&nap to Grid")));
}

TEST_F(FormWindowTest, EnterOnAFormsRowOpensItsWindow)
{
    project->FormWindow(0)->close();
    Settle();
    ASSERT_FALSE(project->FormWindow(0));
    project->ActivateWindow(project->PropertiesWindow());
    auto* list = project->PropertiesWindow()->widget()->findChild<QTableWidget*>(QStringLiteral("formList"));
    ASSERT_TRUE(list);
    list->selectRow(0);
    Frame().activateWindow();
    QApplication::setActiveWindow(&Frame());
    list->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(project->FormWindow(0));
    EXPECT_EQ(Frame().ActiveChild(), project->FormWindow(0));
}

// Undoing the insertion from the form's own window takes the form and its window away; redo
// brings the form back into the list.
TEST_F(FormWindowTest, UndoingTheInsertionOfAnOpenFormClosesItsWindow)
{
    Frame().RouteCommand(cmd::AddLabel);
    Frame().RouteCommand(cmd::EditUndo);
    Frame().RouteCommand(cmd::EditUndo);
    EXPECT_FALSE(project->FormWindow(0));
    EXPECT_FALSE(project->Document().Form(0)->inUse);
    Settle();
    EXPECT_EQ(Frame().MdiArea().subWindowList().size(), 1);
    const auto* list = project->PropertiesWindow()->widget()->findChild<QTableWidget*>(QStringLiteral("formList"));
    EXPECT_EQ(list->rowCount(), 0);

    Frame().RouteCommand(cmd::EditRedo);
    Frame().RouteCommand(cmd::EditRedo);
    EXPECT_EQ(list->rowCount(), 1);
    project->OpenFormWindow(0);
    ASSERT_TRUE(project->FormWindow(0));
    view = qobject_cast<CKibView*>(project->FormWindow(0)->View());
    ASSERT_TRUE(view->Objects().At(0));
    EXPECT_EQ(view->Objects().At(0)->GetKind(), ObjectKind::Label);
}
