#include "support/viewfixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>

#include "designer/commandids.h"
#include "designer/objects/properties/objectpropertiesdialog.h"
#include "designer/objects/properties/sharedcontrol.h"
#include "framework/filedialogservice.h"
#include "support/modaldialog.h"

using namespace kib;

namespace {

class UndoTest : public ViewTest {
protected:
    UndoTest()
    {
        QGuiApplication::clipboard()->clear();
        // Three objects, the first two selected, as a saved project.
        place(ObjectKind::Label, {30, 40, 60, 52});
        place(ObjectKind::PushButton, {70, 60, 110, 72});
        place(ObjectKind::CheckBox, {40, 90, 100, 102});
        select({0, 1});
        history().clear(); // as the project was opened
    }

    QUndoStack& history() { return doc.UndoStack(); }
    std::optional<FormImage> form() { return objects().SaveFormImage(); }
};

struct Step {
    const char* name;
    std::function<void()> act;
};

} // namespace

// Every change made in the form window is one named step that takes the form back, and
// forward again, exactly; undoing it returns the project to its saved state.
TEST_F(UndoTest, EveryCommandIsOneNamedStepThatUndoesAndRedoesExactly)
{
    QTemporaryDir folder;
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString bmp = folder.filePath("p.bmp");
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    framework::ScopedFileDialogs dialogs;

    auto command = [this](int id) { return [this, id] { view->OnCommand(id); }; };
    const Step steps[] = {
        {"Add Label", command(cmd::AddLabel)},
        {"Add Graffiti Indicator", command(cmd::AddGraffitiIndicator)},
        {"Delete", command(cmd::Delete)},
        {"Cut", command(cmd::EditCut)},
        {"Duplicate", command(cmd::Duplicate)},
        {"Paste",
         [this] {
             view->OnCommand(cmd::EditCopy);
             view->OnCommand(cmd::EditPaste);
         }},
        {"Align Left", command(cmd::AlignLeft)},
        {"Align Vertical Centers", command(cmd::AlignVerticalCenters)},
        {"Space Horizontally", command(cmd::SpaceHorizontally)},
        {"Space Vertically", command(cmd::SpaceVertically)},
        {"Move", [this] { drag({50, 45}, {57, 61}); }},
        {"Resize", [this] { drag({108, 70}, {120, 80}); }},
        {"Resize", [this] { drag({70, 60}, {60, 55}); }}, // the top-left handle
        {"Move", [this] { key(Qt::Key_Right); }},
        {"Resize", [this] { key(Qt::Key_Down, Qt::ShiftModifier); }},
        {"Import Image",
         [&] {
             dialogs->scriptAnswer(bmp);
             view->OnCommand(cmd::ImportImage);
         }},
        {"Properties",
         [this] {
             WhenModalDialogRuns([](QWidget* modal) {
                 auto* properties = qobject_cast<ObjectPropertiesDialog*>(modal);
                 ASSERT_NE(properties, nullptr);
                 properties->SetText(SharedControl::Text, "Renamed");
                 qobject_cast<QAbstractButton*>(properties->Control(SharedControl::Ok))->click();
             });
             key(Qt::Key_Return);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const auto before = form();
        const int index = history().index();
        step.act();
        const auto after = form();
        ASSERT_NE(after, before) << "the command changed nothing";
        EXPECT_EQ(history().index(), index + 1);
        EXPECT_EQ(history().undoText(), QString::fromLatin1(step.name));
        EXPECT_TRUE(doc.IsModified());

        history().undo();
        EXPECT_EQ(form(), before);
        EXPECT_TRUE(selected(0) && selected(1) && !selected(2)) << "the selection comes back with the objects";
        EXPECT_FALSE(doc.IsModified()) << "back at the saved state";
        history().redo();
        EXPECT_EQ(form(), after);
        EXPECT_TRUE(doc.IsModified());

        // The next step starts from the same three objects again.
        history().undo();
        select({0, 1});
        doc.SetModifiedFlag(false);
    }
}

TEST_F(UndoTest, ClicksCopiesAndCommandsThatChangeNothingAreNoSteps)
{
    click({50, 45});
    click({150, 150});
    select({0, 1});
    view->OnCommand(cmd::EditCopy);
    click({70, 95}); // the check box alone
    view->OnCommand(cmd::AlignLeft); // needs two objects
    drag({50, 45}, {50, 45});
    EXPECT_EQ(history().count(), 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(UndoTest, ADragOfManyMovesIsOneStep)
{
    press({50, 45});
    for (int x = 51; x < 90; ++x)
        QTest::mouseMove(view.get(), {x, 45});
    release({89, 45});
    EXPECT_EQ(history().count(), 1);
    EXPECT_EQ(at(0).bounds, (Bounds{69, 40, 99, 52}));
    history().undo();
    EXPECT_EQ(at(0).bounds, (Bounds{30, 40, 60, 52}));
    EXPECT_EQ(at(1).bounds, (Bounds{70, 60, 110, 72}));
    // The status bar tells where the last selected object is back, and where redo puts it.
    EXPECT_TRUE(lastStatus().startsWith(QStringLiteral("x: 50 y: 40 "))) << lastStatus().toStdString();
    history().redo();
    EXPECT_TRUE(lastStatus().startsWith(QStringLiteral("x: 89 y: 40 "))) << lastStatus().toStdString();
}

TEST_F(UndoTest, UndoingAPasteOfAFullFormIsOneStep)
{
    for (int i = 3; i < 32; ++i)
        place({20 + i, 40, 30 + i, 50});
    view->OnCommand(cmd::EditSelectAll);
    view->OnCommand(cmd::EditCopy);
    const auto before = form();
    view->OnCommand(cmd::EditPaste);
    view->OnCommand(cmd::EditPaste); // the form is full: nothing more comes in
    EXPECT_NE(objects().At(63), nullptr);
    EXPECT_EQ(history().count(), 1);
    history().undo();
    EXPECT_EQ(form(), before);
    EXPECT_EQ(objects().At(32), nullptr);
}

TEST_F(UndoTest, TheModifiedFlagFollowsTheSavedState)
{
    view->OnCommand(cmd::AlignTop);
    doc.SetModifiedFlag(false); // saved here
    view->OnCommand(cmd::Delete);
    EXPECT_TRUE(doc.IsModified());
    history().undo();
    EXPECT_FALSE(doc.IsModified());
    history().undo(); // before the save
    EXPECT_TRUE(doc.IsModified());
    history().redo();
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(UndoTest, AChangeOutsideTheHistoryKeepsTheProjectModified)
{
    view->OnCommand(cmd::AlignTop);
    doc.SetModifiedFlag(); // for instance opening the icon editor
    history().undo();
    EXPECT_TRUE(doc.IsModified()) << "undoing would otherwise hide the other change from the save question";
}

TEST_F(UndoTest, AStepStaysGoodAfterItsWindowIsClosedAndReopened)
{
    view->OnCommand(cmd::Delete);
    const auto afterDelete = form();
    CloseView();
    history().undo(); // works on the form without a window
    OpenView();
    EXPECT_EQ(objects().At(2)->GetKind(), ObjectKind::CheckBox);
    EXPECT_EQ(at(1).bounds, (Bounds{70, 60, 110, 72}));
    history().redo(); // and on the open window again
    EXPECT_EQ(form(), afterDelete);
}

// Steps name forms by slot: inserting and deleting forms are steps too, so that every earlier
// step finds its form again.
TEST_F(UndoTest, InsertingAndDeletingFormsAreStepsAndEarlierStepsStayGood)
{
    view->OnCommand(cmd::AlignTop);
    const auto aligned = form();
    ASSERT_EQ(doc.InsertForm(), 1);
    EXPECT_EQ(history().undoText(), "Insert Form");
    doc.Form(1)->name = "Second";
    ASSERT_TRUE(doc.DeleteForm(1));
    EXPECT_EQ(history().undoText(), "Delete Form");
    ASSERT_EQ(doc.InsertForm(), 1) << "the free slot is taken again";

    history().undo();
    history().undo();
    ASSERT_TRUE(doc.Form(1)->inUse);
    EXPECT_EQ(doc.Form(1)->name, "Second");
    history().undo();
    EXPECT_FALSE(doc.Form(1)->inUse);
    history().undo();
    EXPECT_EQ(at(0).bounds, (Bounds{30, 40, 60, 52}));
    EXPECT_FALSE(doc.IsModified());

    while (history().canRedo())
        history().redo();
    EXPECT_EQ(form(), aligned);
    EXPECT_TRUE(doc.Form(1)->inUse);
    EXPECT_EQ(doc.Form(1)->name, "Unlabled");
    EXPECT_TRUE(doc.IsModified());
}
