/*
 * Tests the icon editor view through synthetic mouse events and commands: painting with both
 * buttons, where strokes may start, and which commands it answers. It also covers printing and how
 * strokes enter the project's undo history and modified flag. The fixture gives the view a
 * document with a cleared icon, a tool it reads and sets through two callbacks, and a recorder for
 * messages shown to the user.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include "designer/accessories/piloticoneditorview.h"
#include "designer/commandids.h"
#include "designer/document/kibdoc.h"
#include "framework/messagerecorder.h"
#include "support/palmtestsupport.h"

using namespace kib;

namespace {

class IconEditorTest : public ::testing::Test {
protected:
    // The view reads and sets the current tool through these two functions, so tests can read and
    // set `tool` directly. `tool` is built before the view, and the first test shows the view has
    // set it to the pencil.
    IconEditorTest() : view(document, {[this] { return tool; }, [this](IconTool t) { tool = t; }})
    {
        document.Data().icon.fill(0);
        view.resize(view.sizeHint());
    }

    // A press, moves and a release as the window system sends them, with the button held.
    void stroke(Qt::MouseButton button, std::initializer_list<QPoint> points)
    {
        // Every point, the first one included, is sent as a move with the button held; the release
        // then goes to the last point.
        const QPoint first = *points.begin();
        send(QEvent::MouseButtonPress, first, button, button);
        for (const QPoint& p : points)
            send(QEvent::MouseMove, p, Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, *(points.end() - 1), button, Qt::NoButton);
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    bool black(int column, int row) const { return IconPixel(document.Data().icon, column, row) != 0; }
    int blackCount() const { return int(std::count_if(document.Data().icon.begin(), document.Data().icon.end(),
                                                       [](std::uint8_t p) { return p != 0; })); }
    // Centre of a cell in view coordinates, cells being 10 pixels square: cell(3, 3) is (35, 35).
    static QPoint cell(int column, int row) { return {10 * column + 5, 10 * row + 5}; }

    framework::ScopedMessageRecorder messages;
    CKibDoc document;
    IconTool tool = IconTool::None;
    PilotIconEditorView view;
};

} // namespace

TEST_F(IconEditorTest, StartsWithThePencilAndPaintsWithBothButtons)
{
    EXPECT_EQ(tool, IconTool::Pencil);
    // One whole stroke must give exactly one update signal, carrying the icon-changed hint.
    QSignalSpy hints(&document, &CKibDoc::updated);
    stroke(Qt::LeftButton, {cell(3, 3), cell(4, 3), cell(5, 3), cell(6, 3)});
    for (int c = 3; c <= 6; ++c)
        EXPECT_TRUE(black(c, 3)) << c;
    EXPECT_EQ(blackCount(), 4);
    ASSERT_EQ(hints.count(), 1);
    EXPECT_EQ(hints[0][0].toInt(), CKibDoc::kIconChanged);

    // The right button paints white: erasing (4,3) and (5,3) leaves 2 of the 4 black cells.
    stroke(Qt::RightButton, {cell(4, 3), cell(5, 3)});
    EXPECT_EQ(blackCount(), 2);
    EXPECT_FALSE(black(4, 3));
}

TEST_F(IconEditorTest, StrokesStartOnlyInThePicture)
{
    stroke(Qt::LeftButton, {QPoint(325, 5), cell(3, 3)});
    stroke(Qt::LeftButton, {QPoint(5, 225), cell(3, 3)});
    EXPECT_EQ(blackCount(), 0);
}

TEST_F(IconEditorTest, ToolCommandsAreTheEditorsAndUndoIsTheProjects)
{
    ASSERT_TRUE(view.OnCommand(cmd::IconRectangle));
    EXPECT_EQ(tool, IconTool::Rectangle);
    framework::CommandState state;
    ASSERT_TRUE(view.OnUpdateCommand(cmd::IconRectangle, state));
    EXPECT_TRUE(state.checked);
    stroke(Qt::LeftButton, {cell(2, 2), cell(5, 4)});
    // A rectangle from (2,2) to (5,4) covers 4 columns by 3 rows: 12 cells.
    EXPECT_EQ(blackCount(), 12);
    // The view neither enables nor runs undo, redo or cut, and trying them leaves the icon as
    // drawn.
    for (const int command : {cmd::EditUndo, cmd::EditRedo, cmd::EditCut}) {
        EXPECT_FALSE(view.OnUpdateCommand(command, state)) << command;
        EXPECT_FALSE(view.OnCommand(command)) << command;
    }
    EXPECT_EQ(blackCount(), 12);
}

TEST_F(IconEditorTest, WithoutACheckedToolNothingIsDrawn)
{
    tool = IconTool::None;
    stroke(Qt::LeftButton, {cell(3, 3), cell(6, 6)});
    EXPECT_EQ(blackCount(), 0);
}

TEST_F(IconEditorTest, PrintsTheGridAndPreviewsItDrawsOnAPdfPage)
{
    for (const int command : {cmd::FilePrint, cmd::FilePrintPreview}) {
        framework::CommandState state;
        EXPECT_TRUE(view.OnUpdateCommand(command, state)) << command;
        EXPECT_TRUE(state.enabled) << command;
    }
    stroke(Qt::LeftButton, {cell(6, 6), cell(7, 6)});
    QTemporaryDir folder;
    const QString path = folder.filePath("icon.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    view.Print(printer);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Subtype /Image")) << "no picture on the page";
    // The printed page holds one picture of 404 by 321 pixels, and only one page is produced.
    EXPECT_TRUE(pdf.contains("/Width 404"));
    EXPECT_TRUE(pdf.contains("/Height 321"));
    EXPECT_TRUE(pdf.contains("/Count 1"));
}

TEST_F(IconEditorTest, PrintingWithoutADisplaySaysSoInsteadOfWaiting)
{
    // With both display variables empty, each print command is still handled but only reports,
    // once each, that it needs a display.
    const EnvironmentScope noDisplay("DISPLAY", ""), noWayland("WAYLAND_DISPLAY", "");
    for (const int command : {cmd::FilePrint, cmd::FilePrintPreview})
        EXPECT_TRUE(view.OnCommand(command));
    EXPECT_EQ(messages->texts(), (QStringList{"Printing needs a display.", "Printing needs a display."}));
}

TEST_F(IconEditorTest, EachStrokeIsAStepOfTheProjectsHistory)
{
    document.SetModifiedFlag(false);
    stroke(Qt::LeftButton, {cell(3, 3), cell(6, 3)});
    const IconBytes afterFirst = document.Data().icon;
    stroke(Qt::LeftButton, {cell(8, 8)});
    // A press outside the picture adds no step, so the two strokes give exactly two steps.
    stroke(Qt::LeftButton, {QPoint(5, 225)}); // outside the picture: no stroke, no step
    QUndoStack& history = document.UndoStack();
    ASSERT_EQ(history.count(), 2);
    EXPECT_EQ(history.undoText(), QStringLiteral("Icon Stroke"));
    EXPECT_TRUE(document.IsModified());

    QSignalSpy hints(&document, &CKibDoc::updated);
    history.undo();
    EXPECT_EQ(document.Data().icon, afterFirst);
    // One undo emits a single update signal.
    EXPECT_EQ(hints.count(), 1); // the editor and the preview redraw
    history.undo();
    EXPECT_EQ(blackCount(), 0);
    // Undoing back to the state at SetModifiedFlag(false) clears the modified flag again.
    EXPECT_FALSE(document.IsModified());
    history.redo();
    EXPECT_EQ(document.Data().icon, afterFirst);
}

// The icon editor may stay open across a save: every change after it must be saved again.
TEST_F(IconEditorTest, ChangesToTheIconMarkTheProjectModifiedAndClicksThatChangeNothingDoNot)
{
    const struct {
        const char* what;
        std::function<void()> act;
        bool modified;
    } steps[] = {
        {"a stroke", [this] { stroke(Qt::LeftButton, {cell(3, 3), cell(4, 3)}); }, true},
        {"a press outside the picture", [this] { stroke(Qt::LeftButton, {QPoint(325, 5)}); }, false},
        {"painting white on white", [this] { stroke(Qt::RightButton, {cell(9, 9)}); }, false},
        {"another stroke", [this] { stroke(Qt::LeftButton, {cell(8, 8)}); }, true},
        {"its undo", [this] { document.UndoStack().undo(); }, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Each step starts unmodified, so each expectation reflects that step alone. The undo
        // counts as a change because the state it restores was never saved.
        document.SetModifiedFlag(false); // as a save leaves it
        step.act();
        EXPECT_EQ(document.IsModified(), step.modified);
    }
}
