/*
 * Drives the project's icon editor with synthetic left-button mouse events and key presses, then
 * checks that each stroke becomes a step of the document's undo history. Every test starts from an
 * all-white icon marked unmodified. A table of steps runs in order. After each step the test
 * compares the non-white pixels, the Edit menu's Undo and Redo texts (empty when disabled) and the
 * modified flag. Each row starts from the history the earlier rows built, so rows cannot be
 * reordered on their own.
 */
#include <QMouseEvent>
#include <QTest>

#include <utility>
#include <vector>

#include "designer/accessories/iconstroke.h"
#include "designer/shell/commandactions.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

using Cells = std::vector<std::pair<int, int>>;

class IconHistoryTest : public ShellTest {
protected:
    // The icon is filled before the editor opens and the modified flag is cleared afterwards, so
    // the white picture counts as the saved state. That is why "Undo twice" expects the flag
    // false. Activating the frame gives routed commands and key clicks an active window to go to.
    void SetUp() override
    {
        ShellTest::SetUp();
        project = &NewProject();
        project->Document().Data().icon.fill(kIconWhite);
        project->OpenIconEditor();
        project->Document().SetModifiedFlag(false); // as a save leaves it
        editor = project->IconEditorWindow()->View();
        Frame().activateWindow();
        QApplication::setActiveWindow(&Frame());
    }

    // Each helper passes the button that changed and the buttons held after the event. A press
    // holds Left. A move changes no button but keeps Left held. A release leaves nothing held.
    void Press(int column, int row) { Send(QEvent::MouseButtonPress, column, row, Qt::LeftButton, Qt::LeftButton); }
    void Move(int column, int row) { Send(QEvent::MouseMove, column, row, Qt::NoButton, Qt::LeftButton); }
    void Release(int column, int row) { Send(QEvent::MouseButtonRelease, column, row, Qt::LeftButton, Qt::NoButton); }
    // A press and a release on one cell paint that single pixel, and the table expects it to be
    // one undoable step.
    void Stroke(int column, int row)
    {
        Press(column, row);
        Release(column, row);
    }
    // Maps a cell to the centre of a 10 by 10 square in editor coordinates, so cell (3, 3) becomes
    // point (35, 35). sendEvent delivers synchronously, so the document has changed by the time
    // Send returns.
    void Send(QEvent::Type type, int column, int row, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF at(10 * column + 5, 10 * row + 5);
        QMouseEvent event(type, at, editor->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(editor, &event);
    }

    // Loops by column, then by row, so cells come out in that order. The expected lists use the
    // same order because EXPECT_EQ on vectors is order-sensitive.
    Cells Black() const
    {
        Cells cells;
        for (int column = 0; column < kIconSize; ++column)
            for (int row = 0; row < kIconSize; ++row)
                if (IconPixel(project->Document().Data().icon, column, row) != kIconWhite)
                    cells.emplace_back(column, row);
        return cells;
    }
    // The Edit menu's item as the menu shows it now.
    QString MenuText(int command)
    {
        // Command states are refreshed before reading, so the text does not depend on when the
        // frame last updated them. A disabled item reads as an empty string, which is how the
        // table writes "disabled".
        Frame().UpdateCommandStates();
        QAction* item = Frame().Actions().Action(command);
        return item->isEnabled() ? item->text() : QString();
    }

    // Both pointers are set in SetUp and used by every helper; they are null before it runs.
    ProjectWindows* project = nullptr;
    QWidget* editor = nullptr;
};

} // namespace

// The icon editor's strokes are steps of the project's one history: Undo and Redo from the
// editor's menu, its keys or any other window of the project take them back and make them
// again, and the picture in the editor is always the project's.
TEST_F(IconHistoryTest, StrokesAreStepsOfTheProjectsHistory)
{
    // The expected texts hold the mnemonic ampersand and the shortcut after a tab, exactly as the
    // action's text stores them.
    const QString undoStroke = "&Undo Icon Stroke\tCtrl+Z";
    const QString redoStroke = "&Redo Icon Stroke\tCtrl+Y";
    const auto undo = [this] { Frame().RouteCommand(cmd::EditUndo); };
    const auto redo = [this] { Frame().RouteCommand(cmd::EditRedo); };
    // Each row holds a label for failure traces, the action, the expected non-white cells, the
    // Undo and Redo menu texts, and whether the document differs from its saved state.
    const struct {
        const char* step;
        std::function<void()> act;
        Cells black;
        QString undoItem; // empty: disabled
        QString redoItem;
        bool modified;
    } steps[] = {
        {"a stroke", [&] { Stroke(3, 3); }, {{3, 3}}, undoStroke, {}, true},
        {"another", [&] { Stroke(5, 5); }, {{3, 3}, {5, 5}}, undoStroke, {}, true},
        {"Undo", undo, {{3, 3}}, undoStroke, redoStroke, true},
        {"Redo", redo, {{3, 3}, {5, 5}}, undoStroke, {}, true},
        {"Ctrl+Z in the editor", [&] { QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier); }, {{3, 3}},
         undoStroke, redoStroke, true},
        {"a stroke after Undo", [&] { Stroke(7, 7); }, {{3, 3}, {7, 7}}, undoStroke, {}, true},
        {"Redo with nothing to redo", redo, {{3, 3}, {7, 7}}, undoStroke, {}, true},
        {"Undo twice, back at the saved picture", [&] { undo(); undo(); }, {}, {}, redoStroke, false},
        {"Redo twice", [&] { redo(); redo(); }, {{3, 3}, {7, 7}}, undoStroke, {}, true},
        // An Undo in the middle of a stroke takes the last stroke back and ends this one:
        // its picture from before is gone.
        {"Undo during a stroke",
         [&] {
             // Undo falls between a move and the release. The test expects stroke (7, 7) undone
             // and nothing from this unfinished stroke left at (9, 9) or beyond, with Redo able to
             // bring back (7, 7).
             Press(9, 9);
             Move(10, 9);
             undo();
             Move(11, 9);
             Release(11, 9);
         },
         {{3, 3}}, undoStroke, redoStroke, true},
        {"Redo after it", redo, {{3, 3}, {7, 7}}, undoStroke, {}, true},
        {"Undo from the Application Properties window",
         [&] {
             // Undo routed while the properties window is active must reach the same project
             // history. The editor is then reactivated for the steps that follow.
             project->ActivateWindow(project->PropertiesWindow());
             undo();
             project->ActivateWindow(project->IconEditorWindow());
         },
         {{3, 3}}, undoStroke, redoStroke, true},
        {"Alt+Backspace", [&] { QTest::keyClick(editor, Qt::Key_Backspace, Qt::AltModifier); }, {}, {}, redoStroke,
         false},
    };
    // SCOPED_TRACE tags each failure with the step's label, so a mismatch names the action that
    // caused it.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(Black(), s.black);
        EXPECT_EQ(MenuText(cmd::EditUndo), s.undoItem);
        EXPECT_EQ(MenuText(cmd::EditRedo), s.redoItem);
        EXPECT_EQ(project->Document().IsModified(), s.modified);
    }
}
