/*
 * Tests the form window inside the shell: menu contents, undo and redo naming and the modified
 * flag, zoom and window size, scrolling and hit testing at the largest zoom, opening a form from
 * the list, and undoing a form's insertion. FormWindowTest builds on ShellTest: SetUp makes a
 * project, inserts form 0 through the document, opens its window, keeps its CKibView and clears
 * the modified flag, so each test starts saved with Insert Form as the only undo step. Commands
 * reach the form through Frame().RouteCommand or the frame's QActions, and MenuTexts reads the
 * menu bar as a user would see it.
 */
#include <QAction>
#include <QMdiArea>
#include <QScrollBar>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

#include "designer/objects/objectfactory.h"
#include "designer/shell/commandactions.h"
#include "designer/shell/statuspanes.h"
#include "designer/view/formcanvas.h"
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
        // Inserting through the document opens no dialog but still leaves an Insert Form undo
        // step, which the undo test expects first.
        ASSERT_TRUE(project->Document().InsertForm());
        project->OpenFormWindow(0);
        ASSERT_TRUE(project->FormWindow(0));
        view = qobject_cast<CKibView*>(project->FormWindow(0)->View());
        ASSERT_TRUE(view);
        // Marking this state unmodified is what lets undoing back to it report the project as
        // saved.
        project->Document().SetModifiedFlag(false);
    }

    QAction* Action(int id) { return Frame().Actions().Action(id); }
    // Collects the item texts of the menu whose title matches exactly, ampersand included, with
    // separators as "-"; an unknown title yields an empty list.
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
    // AlignLeft with a single object pushes no undo step, so the steps are Insert Form, Add Label,
    // Delete.
    Frame().RouteCommand(cmd::AlignLeft); // one object: no step
    Frame().RouteCommand(cmd::Delete);
    Frame().UpdateCommandStates();
    // The undo text carries the step's name and, after a tab, the shortcut.
    EXPECT_EQ(Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Delete\tCtrl+Z"));
    EXPECT_TRUE(Action(cmd::EditUndo)->isEnabled());
    EXPECT_FALSE(Action(cmd::EditRedo)->isEnabled());

    Frame().RouteCommand(cmd::EditUndo);
    EXPECT_TRUE(view->Objects().At(0));
    EXPECT_EQ(Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Add Label\tCtrl+Z"));
    EXPECT_EQ(Action(cmd::EditRedo)->text(), QStringLiteral("&Redo Delete\tCtrl+Y"));
    Frame().RouteCommand(cmd::EditUndo);
    // Two undos step back over Delete and Add Label to the state SetUp marked saved.
    EXPECT_FALSE(project->Document().IsModified()) << "back where the project was saved";
    Frame().UpdateCommandStates();
    EXPECT_EQ(Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Insert Form\tCtrl+Z"));
    Frame().RouteCommand(cmd::EditRedo);
    Frame().RouteCommand(cmd::EditRedo);
    EXPECT_FALSE(view->Objects().At(0));
    // After two redos the label is added and deleted again; the expectations here and after the
    // next undo tie IsModified to whether the form matches the saved one, not only to the stack
    // position.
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
    const QSize opened = project->FormWindow(0)->size();
    Frame().RouteCommand(cmd::ZoomActualSize);
    // ZoomActualSize sets zoom 1; the window keeps its opened size instead of shrinking to the
    // form.
    EXPECT_EQ(view->Zoom(), 1);
    const QSize small = project->FormWindow(0)->size();
    EXPECT_EQ(small, opened) << "a smaller form leaves the window as large as it is";
    Frame().RouteCommand(cmd::ZoomIn);
    Frame().RouteCommand(cmd::ZoomIn);
    Frame().RouteCommand(cmd::ZoomIn);
    // Three ZoomIn steps from 1 reach 4, so each step adds one: 1, 2, 3, 4.
    EXPECT_EQ(view->Zoom(), 4);
    const QSize larger = project->FormWindow(0)->size();
    EXPECT_GT(larger.width(), small.width());
    EXPECT_GT(larger.height(), small.height());
    EXPECT_TRUE(MenuTexts(QStringLiteral("&View")).contains(QStringLiteral("S&nap to Grid")));
}

TEST_F(FormWindowTest, AtEightTimesInASmallMainWindowTheWheelReachesTheLastPalmPixelAndAClickSelectsThere)
{
    Frame().showNormal();
    // A normal 1024 by 768 main window is too small to show the whole form at the largest zoom, so
    // reaching its corner needs scrolling.
    Frame().resize(1024, 768);
    Settle();
    const auto slot = view->Objects().Insert(CreateNewObject(ObjectKind::CheckBox));
    // The status bar later reports this object as x 150 y 150 w 10 h 10.
    view->Objects().At(*slot)->bounds = {170, 170, 180, 180}; // its last pixel the screen's last
    view->RefreshForm();
    while (view->Zoom() < CKibView::kMaxZoom)
        ASSERT_TRUE(Frame().RouteCommand(cmd::ZoomIn));
    CChildFrame* frame = project->FormWindow(0);
    const QWidget* area = Frame().MdiArea().viewport();
    // The whole child frame must lie inside the MDI viewport even when its form is far larger.
    EXPECT_TRUE(QRect(QPoint(0, 0), area->size()).contains(frame->geometry())) << "the close button in reach";

    auto* canvas = qobject_cast<FormCanvas*>(frame->widget());
    ASSERT_TRUE(canvas);
    // From the top left, as a user would: the wheel down until the screen's last Palm pixel
    // comes into sight, then with Shift to the right.
    canvas->horizontalScrollBar()->setValue(0);
    canvas->verticalScrollBar()->setValue(0);
    // Palm pixel 179 spans view pixels 1432 to 1439 at eight times, so 179 × 8 + 4 = 1436 is its
    // middle on both axes.
    const QPoint last = QPoint(179, 179) * 8 + QPoint(4, 4);
    const auto shown = [&] { return view->mapTo(canvas->viewport(), last); };
    const auto turn = [&](Qt::KeyboardModifiers keys) {
        // One notch down is a delta of -120; with Shift the same notch scrolls sideways.
        QWheelEvent wheel(QPointF(300, 300), view->mapToGlobal(QPointF(300, 300)), {}, {0, -120}, Qt::NoButton, keys,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    };
    // Each loop stops after 100 notches, so a wheel that never scrolls ends in the assertion below
    // instead of hanging.
    for (int notch = 0; notch < 100 && shown().y() >= canvas->viewport()->height(); ++notch)
        turn(Qt::NoModifier);
    for (int notch = 0; notch < 100 && shown().x() >= canvas->viewport()->width(); ++notch)
        turn(Qt::ShiftModifier);
    ASSERT_TRUE(canvas->viewport()->rect().contains(shown()));
    EXPECT_GT(canvas->verticalScrollBar()->value(), 0);
    EXPECT_GT(canvas->horizontalScrollBar()->value(), 0);
    // The click is in view coordinates, the same point brought into sight above.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, last);
    EXPECT_TRUE(view->Selected().Contains(*slot));
    EXPECT_TRUE(Frame().Status().Message().startsWith("x: 150 y: 150  |  w: 10  h: 10"))
        << Frame().Status().Message().toStdString();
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
    // Activating the main window and focusing the list makes the key press below reach the list.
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
    // The first undo removes the label, the second the form itself, which closes its window.
    Frame().RouteCommand(cmd::EditUndo);
    EXPECT_FALSE(project->FormWindow(0));
    EXPECT_FALSE(project->Document().Form(0)->inUse);
    Settle();
    // One window remains, the properties window, and the form list is empty.
    EXPECT_EQ(Frame().MdiArea().subWindowList().size(), 1);
    const auto* list = project->PropertiesWindow()->widget()->findChild<QTableWidget*>(QStringLiteral("formList"));
    EXPECT_EQ(list->rowCount(), 0);

    Frame().RouteCommand(cmd::EditRedo);
    // Redo restores the form's list row but does not reopen its window, so the test opens it to
    // find the label again.
    Frame().RouteCommand(cmd::EditRedo);
    EXPECT_EQ(list->rowCount(), 1);
    project->OpenFormWindow(0);
    ASSERT_TRUE(project->FormWindow(0));
    view = qobject_cast<CKibView*>(project->FormWindow(0)->View());
    ASSERT_TRUE(view->Objects().At(0));
    EXPECT_EQ(view->Objects().At(0)->GetKind(), ObjectKind::Label);
}
