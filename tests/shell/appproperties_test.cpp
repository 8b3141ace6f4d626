/*
 * Tests the designer's application-properties window. Each field shows and stores the project's
 * values, lengths and characters are limited, and the Creator ID is checked on leaving the field.
 * Field changes become named undo steps, and the form list deletes, renames and opens forms.
 * `FormListTexts` builds the list's column texts. The fixture opens a new project and finds
 * controls by object name in the properties view. The helpers send one key event per character and
 * a direct focus-out, so validators and leave-field checks run as they do for a user. Messages go
 * to the fixture's recorder, and any answer is scripted before the command that asks.
 */
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

#include <functional>

#include "designer/document/projectfile.h"
#include "designer/shell/appproperties.h"
#include "designer/shell/formlisttexts.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

// Types each character as the keyboard gives it, so that the field's validator sees it.
void TypeText(QWidget& field, const QString& text)
{
    // `Key_unknown` with the character as the event text makes the widget insert it through its
    // key handling, where a validator can refuse it. `setText` would skip that check.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void LeaveField(QWidget& field)
{
    // The focus-out is sent straight to the widget without moving real focus, so only the field's
    // leave handling runs.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &leave);
}

} // namespace

// `SetUp` runs the shell fixture's own setup first, because `NewProject` needs the application and
// frame it creates.
class AppPropertiesTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        project = &NewProject();
        view = project->PropertiesWindow()->widget();
    }
    // `findChild` gives null when no child has the name and type, so tests `ASSERT` on pointers
    // they dereference in several places.
    template <typename T> T* Control(const char* name) { return view->findChild<T*>(name); }
    CKibDoc& Doc() { return project->Document(); }

    ProjectWindows* project = nullptr;
    QWidget* view = nullptr;
};

TEST_F(AppPropertiesTest, ShowsTheProjectsValues)
{
    EXPECT_EQ(Control<QLineEdit>("appName")->text(), "Untitled");
    EXPECT_EQ(Control<QLineEdit>("creatorId")->text(), "????");
    EXPECT_EQ(Control<QPlainTextEdit>("aboutText")->toPlainText(), "This App created with Tesselvane");
    EXPECT_TRUE(Control<QCheckBox>("backupBit")->isChecked());
    const auto* list = Control<QTableWidget>("formList");
    QStringList headers;
    for (int column = 0; column < list->columnCount(); ++column)
        headers << list->horizontalHeaderItem(column)->text() + "/" + QString::number(list->columnWidth(column));
    EXPECT_EQ(headers, (QStringList{"Form Name/160", "ID/50", "Pri/30", "Dflt/30", "Type/50", "CrID/50", "DB Name/160"}));
}

TEST_F(AppPropertiesTest, ALongNameTitlesTheWindowsButOnlySixteenCharactersAreStored)
{
    // Twenty characters go in. Both window titles show all twenty, and `[*]` in the frame title is
    // the modified marker. The document and the saved file keep the first sixteen.
    Control<QLineEdit>("appName")->setText("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(project->PropertiesWindow()->windowTitle(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(Frame().windowTitle(), "Tesselvane - ABCDEFGHIJKLMNOPQRST[*]");
    EXPECT_EQ(Doc().Data().appName, "ABCDEFGHIJKLMNOP");
    EXPECT_TRUE(Doc().IsModified());
    const std::vector<std::uint8_t> file = Doc().Store();
    EXPECT_EQ(ReadProjectFile(file, ProjectData::NewProject()).data.appName, "ABCDEFGHIJKLMNOP");
}

TEST_F(AppPropertiesTest, ACreatorIdIsTakenOnlyWithFourCharacters)
{
    auto* creator = Control<QLineEdit>("creatorId");
    creator->setText("AB");
    EXPECT_EQ(Doc().Data().creatorId, "????");
    EXPECT_FALSE(Doc().IsModified());
    LeaveField(*creator);
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->messages()[0].text, "The Creator ID must be at least 4 characters");
    EXPECT_EQ(messages->messages()[0].caption, "Creator ID!");
    EXPECT_EQ(messages->messages()[0].icon, framework::MessageIcon::Error);
    // Four characters are taken at once. Leaving again adds no second message, so the count stays
    // 1.
    creator->setText("ABCD");
    EXPECT_EQ(Doc().Data().creatorId, "ABCD");
    EXPECT_TRUE(Doc().IsModified());
    LeaveField(*creator);
    EXPECT_EQ(messages->messages().size(), 1u);
}

TEST_F(AppPropertiesTest, AnEmptiedAboutFieldKeepsTheTextAndLineBreaksAreNotKept)
{
    auto* about = Control<QPlainTextEdit>("aboutText");
    // Emptying the field keeps the stored text, so nothing changes and the project stays
    // unmodified.
    about->setPlainText("");
    EXPECT_EQ(Doc().Data().aboutText, "This App created with Tesselvane");
    EXPECT_FALSE(Doc().IsModified()) << "nothing the project keeps has changed";
    // The input is 18 + 120 = 138 characters. The widget cuts it to `kAboutTextLength`. The stored
    // text is 115 bytes, its first 18 being the two lines joined by a space.
    about->setPlainText("Line one\nline two " + QString(120, 'x'));
    EXPECT_EQ(about->toPlainText().size(), AppProperties::kAboutTextLength);
    EXPECT_EQ(Doc().Data().aboutText.substr(0, 18), "Line one line two ");
    EXPECT_EQ(Doc().Data().aboutText.size(), 115u);
}

TEST_F(AppPropertiesTest, BackupBitMarksTheProjectAndTheIconEditButtonOpensTheEditor)
{
    Control<QCheckBox>("backupBit")->click();
    EXPECT_FALSE(Doc().Data().backupBit);
    EXPECT_TRUE(Doc().IsModified());
    // The modified flag is cleared so the editor button can be checked on its own.
    Doc().SetModifiedFlag(false);
    Control<QPushButton>("editIcon")->click();
    EXPECT_FALSE(Doc().IsModified()) << "opening the editor changes nothing";
    ASSERT_TRUE(project->IconEditorWindow());
    EXPECT_EQ(project->IconEditorWindow()->size(), ProjectWindows::kIconEditorSize);
    EXPECT_EQ(project->IconEditorWindow()->windowTitle(), "Untitled:2");
    EXPECT_EQ(Frame().CurrentMenuBar(), MenuBarId::Designer);
    CChildFrame* editor = project->IconEditorWindow();
    // A second click returns the same editor window instead of opening another.
    Control<QPushButton>("editIcon")->click();
    EXPECT_EQ(project->IconEditorWindow(), editor);
}

TEST_F(AppPropertiesTest, DeletingRefusesAnOpenFormAndMarksTheProject)
{
    {
        // The script rejects the insert dialog. The block ends the script before Delete runs, so
        // the later question goes to the message recorder. The inserted form's window stays open.
        ModalScript cancel([](QDialog& d) { d.reject(); });
        Frame().RouteCommand(cmd::InsertForm);
        Settle();
    }
    Doc().SetModifiedFlag(false); // saved with the form
    auto* list = Control<QTableWidget>("formList");
    // Delete is routed through the frame, so the properties window is made active and the row
    // selected before each attempt.
    project->ActivateWindow(project->PropertiesWindow());
    list->selectRow(0);
    Frame().RouteCommand(cmd::Delete);
    EXPECT_EQ(messages->texts(), QStringList{"Please close the edit window for this form before deleting it."});
    EXPECT_EQ(messages->messages()[0].icon, framework::MessageIcon::Warning);
    EXPECT_EQ(list->rowCount(), 1);

    project->FormWindow(0)->close();
    Settle();
    project->ActivateWindow(project->PropertiesWindow());
    list->selectRow(0);
    messages->clear();
    // The question comes first; No keeps the form.
    messages->scriptAnswer(framework::MessageAnswer::No);
    Frame().RouteCommand(cmd::Delete);
    EXPECT_EQ(messages->texts(), QStringList{"Delete the form \"Unlabled\" and all its objects?"});
    EXPECT_EQ(messages->messages()[0].defaultAnswer, framework::MessageAnswer::No);
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_TRUE(Doc().Form(0)->inUse);
    messages->scriptAnswer(framework::MessageAnswer::Yes);
    Frame().RouteCommand(cmd::Delete);
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_FALSE(Doc().Form(0)->inUse);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(AppPropertiesTest, RenamingInTheListRenamesTheOpenWindow)
{
    {
        ModalScript cancel([](QDialog& d) { d.reject(); });
        Frame().RouteCommand(cmd::InsertForm);
        Settle();
    }
    // The flag is cleared, so the later undo can show that it brings back an unmodified project.
    Doc().SetModifiedFlag(false); // saved with the form
    auto* list = Control<QTableWidget>("formList");
    // Editing the table item is enough to rename the document's form and retitle its open window.
    list->item(0, 0)->setText("Customers");
    EXPECT_EQ(Doc().Form(0)->name, "Customers");
    EXPECT_EQ(project->FormWindow(0)->windowTitle(), "Customers");
    EXPECT_TRUE(Doc().IsModified());

    EXPECT_EQ(Doc().UndoStack().undoText(), "Rename Form");
    // Undo updates all three places again, not only the document.
    Frame().RouteCommand(cmd::EditUndo);
    EXPECT_EQ(Doc().Form(0)->name, "Unlabled");
    EXPECT_EQ(list->item(0, 0)->text(), "Unlabled");
    EXPECT_EQ(project->FormWindow(0)->windowTitle(), "Unlabled");
    EXPECT_FALSE(Doc().IsModified());
}

// Typing into a field is one step named after the field, however many keys it takes; undo
// and redo show the value in the window again.
TEST_F(AppPropertiesTest, EachFieldsChangeIsOneNamedStepThatTheWindowShows)
{
    auto* name = Control<QLineEdit>("appName");
    auto* creator = Control<QLineEdit>("creatorId");
    auto* about = Control<QPlainTextEdit>("aboutText");
    auto* backup = Control<QCheckBox>("backupBit");
    // Each case has the step name expected on the undo stack, a change made as a user would, and a
    // view of what the window shows.
    const struct {
        const char* step;
        std::function<void()> change;
        std::function<QString()> shown;
    } cases[] = {
        {"Application Name", [&] { TypeText(*name, "Shop"); }, [&] { return name->text() + "|" + project->Title(); }},
        {"Creator ID",
         [&] {
             // The field is cleared first so the typed ID has exactly four characters. Only one
             // step may result, so the states in between must not be stored.
             creator->clear();
             TypeText(*creator, "SHOP");
         },
         [&] { return creator->text(); }},
        {"About Info", [&] { TypeText(*about, " for shops"); }, [&] { return about->toPlainText(); }},
        {"Backup Bit", [&] { backup->click(); }, [&] { return QString::number(backup->isChecked()); }},
    };
    QUndoStack& history = Doc().UndoStack();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const QString before = c.shown();
        const ApplicationFields stored = ApplicationFields::Of(Doc().Data());
        const int steps = history.index();
        c.change();
        const QString after = c.shown();
        ASSERT_NE(after, before);
        // Equal index and count mean exactly one new step and no redo entries left over.
        EXPECT_EQ(history.index(), steps + 1);
        EXPECT_EQ(history.count(), steps + 1);
        EXPECT_EQ(history.undoText(), c.step);
        EXPECT_TRUE(Doc().IsModified());

        // Undo must restore both the view and the stored fields and clear the modified flag. Redo
        // shows the new value again.
        history.undo();
        EXPECT_EQ(c.shown(), before);
        EXPECT_EQ(ApplicationFields::Of(Doc().Data()), stored);
        EXPECT_FALSE(Doc().IsModified());
        history.redo();
        EXPECT_EQ(c.shown(), after);
        // The final undo returns the stack to where the case began, so each case starts from the
        // same clean project.
        history.undo();
    }

    // Typing a character and taking it back again leaves no step.
    const int index = history.index();
    // "X" then Backspace leaves the text as before. No step is kept and the project stays
    // unmodified.
    TypeText(*name, "X");
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(history.index(), index);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(AppPropertiesTest, DoubleClickOpensOrActivatesTheFormWindow)
{
    // Inserting through the document and updating views adds a list row without the insert dialog.
    ASSERT_TRUE(Doc().InsertForm());
    Doc().UpdateAllViews(CKibDoc::kFormTableChanged);
    auto* list = Control<QTableWidget>("formList");
    list->selectRow(0);
    // The signal is emitted directly, as a double-click would.
    emit list->itemDoubleClicked(list->item(0, 0));
    CChildFrame* window = project->FormWindow(0);
    ASSERT_TRUE(window);
    project->ActivateWindow(project->PropertiesWindow());
    // With the properties window active, a second double-click activates the existing form window
    // instead of opening another.
    emit list->itemDoubleClicked(list->item(0, 0));
    EXPECT_EQ(project->FormWindow(0), window);
    EXPECT_EQ(Frame().ActiveChild(), window);
}

TEST(FormListTexts, ColumnsFollowTheDatabaseSettings)
{
    ProjectData data;
    data.appName = "Shop";
    // Fills one slot with fixed name, type and creator. Only the database name and the two flags
    // vary between slots.
    auto form = [&](int slot, int primary, int defaults, const char* dbName) {
        FormSlot& f = data.forms[static_cast<std::size_t>(slot)];
        f = {};
        f.inUse = true;
        f.name = "F";
        f.databaseName = dbName;
        f.databaseType = "DATA";
        f.databaseCreator = "Shop";
        f.primaryDatabaseForm = primary;
        f.useDefaultValues = defaults;
    };
    form(0, 0, 1, "Shop");
    form(1, 1, 1, "Items");
    form(2, 1, 0, "Shop");
    form(3, 1, 0, "shop");
    // IDs go 1000, 1100, 1200, 1300 by slot. A non-primary form shows "N" and "--", and a primary
    // one shows its default flag as "Y" or "N".
    EXPECT_EQ(FormListTexts(data, 0), (QStringList{"F", "1000", "N", "--", "DATA", "Shop", "Shop"}));
    EXPECT_EQ(FormListTexts(data, 1), (QStringList{"F", "1100", "Y", "Y", "DATA", "Shop", "Items"}));
    // A primary form's "Shop" gives the warning text, while "shop" in slot 3 is shown as typed, so
    // the case of the name decides here.
    EXPECT_EQ(FormListTexts(data, 2), (QStringList{"F", "1200", "Y", "N", "DATA", "Shop", "ILLEGAL DB NAME!!"}));
    EXPECT_EQ(FormListTexts(data, 3).last(), "shop");
    EXPECT_EQ(FormListTexts(data, 3)[1], "1300");
}

TEST_F(AppPropertiesTest, DeleteBelongsToTheTextFieldWhileItHasTheKeyboard)
{
    ASSERT_TRUE(Doc().InsertForm());
    Doc().UpdateAllViews(CKibDoc::kFormTableChanged);
    Control<QTableWidget>("formList")->selectRow(0);
    // The frame is made active so `setFocus` really moves keyboard focus. The `ASSERT` stops the
    // test if it did not.
    Frame().activateWindow();
    QApplication::setActiveWindow(&Frame());
    auto* name = Control<QLineEdit>("appName");
    name->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), name);
    // While the name field has focus, Delete leaves the form alone. Only with the list focused
    // does it ask (Yes) and delete.
    Frame().RouteCommand(cmd::Delete);
    EXPECT_TRUE(Doc().Form(0)->inUse);
    Control<QTableWidget>("formList")->setFocus();
    messages->scriptAnswer(framework::MessageAnswer::Yes);
    Frame().RouteCommand(cmd::Delete);
    EXPECT_FALSE(Doc().Form(0)->inUse);
}

TEST_F(AppPropertiesTest, TextsOfTheHandheldsCharacterSetSurviveSaveAndReopenAndOthersAreRefusedAsTyped)
{
    auto* name = Control<QLineEdit>("appName");
    name->clear();
    // The validator refuses the arrow and keeps the other characters.
    TypeText(*name, QStringLiteral("5€ – “x”→"));
    EXPECT_EQ(name->text(), QStringLiteral("5€ – “x”"));
    Control<QPlainTextEdit>("aboutText")->setPlainText(QStringLiteral("Löwe → ‘Café’…"));
    // Set as a whole, the about text also loses the arrow, leaving its two spaces.
    EXPECT_EQ(Control<QPlainTextEdit>("aboutText")->toPlainText(), QStringLiteral("Löwe  ‘Café’…"));
    ASSERT_TRUE(Doc().InsertForm());
    Doc().UpdateAllViews(CKibDoc::kFormTableChanged);
    auto* list = Control<QTableWidget>("formList");
    ASSERT_EQ(list->rowCount(), 1);
    list->item(0, 0)->setText(QStringLiteral("Bücher—Liste"));

    // The document keeps these texts as single-byte codes of the handheld's character set, not as
    // the Unicode text the window shows.
    EXPECT_EQ(Doc().Data().appName, "5\x80 \x96 \x93x\x94");
    EXPECT_EQ(Doc().Data().aboutText, "L\xF6we  \x91" "Caf\xE9\x92\x85");
    EXPECT_EQ(Doc().Form(0)->name, "B\xFC" "cher\x97Liste");

    const QString path = folder.path("euro.pfa");
    ASSERT_TRUE(Doc().SaveDocument(path));
    Frame().RouteCommand(cmd::FileClose);
    Settle();
    // After save, close and reopen, the window shows the same Unicode texts.
    ProjectWindows* reopened = app.Documents().OpenDocumentFile(path);
    ASSERT_TRUE(reopened);
    QWidget* window = reopened->PropertiesWindow()->widget();
    EXPECT_EQ(reopened->PropertiesWindow()->windowTitle(), QStringLiteral("5€ – “x”"));
    EXPECT_EQ(window->findChild<QLineEdit*>("appName")->text(), QStringLiteral("5€ – “x”"));
    EXPECT_EQ(window->findChild<QPlainTextEdit*>("aboutText")->toPlainText(), QStringLiteral("Löwe  ‘Café’…"));
    EXPECT_EQ(window->findChild<QTableWidget*>("formList")->item(0, 0)->text(), QStringLiteral("Bücher—Liste"));
}

TEST_F(AppPropertiesTest, EveryFieldOfTheWindowRefusesCharactersTheProjectCannotKeep)
{
    ASSERT_TRUE(Doc().InsertForm());
    Doc().UpdateAllViews(CKibDoc::kFormTableChanged);
    auto* list = Control<QTableWidget>("formList");
    ASSERT_EQ(list->rowCount(), 1);
    QStyleOptionViewItem option;
    // The editor is made straight from column 0's delegate, outside any editing session. The
    // `unique_ptr` deletes it, so all three fields are checked the same way.
    std::unique_ptr<QWidget> formNameEditor(
        list->itemDelegateForColumn(0)->createEditor(list->viewport(), option, list->model()->index(0, 0)));
    for (QLineEdit* field : {Control<QLineEdit>("appName"), Control<QLineEdit>("creatorId"),
                             qobject_cast<QLineEdit*>(formNameEditor.get())}) {
        ASSERT_NE(field, nullptr);
        field->clear();
        TypeText(*field, QStringLiteral("€→"));
        // Each field keeps the euro sign and drops the arrow.
        EXPECT_EQ(field->text(), QStringLiteral("€")) << field->objectName().toStdString();
    }
}

// The undo keys belong to the text field that has something of its own to undo, and to the
// project otherwise: after Delete Form they bring the form back wherever the keyboard is.
TEST_F(AppPropertiesTest, UndoKeysGoToTheProjectWhenTheFocusedFieldHasNothingToUndo)
{
    ASSERT_TRUE(Doc().InsertForm());
    Doc().UpdateAllViews(CKibDoc::kFormTableChanged);
    Frame().activateWindow();
    QApplication::setActiveWindow(&Frame());
    auto* list = Control<QTableWidget>("formList");
    list->setFocus();
    list->selectRow(0);
    messages->scriptAnswer(framework::MessageAnswer::Yes);
    // Delete on the focused list, answered Yes, takes the form out of use and leaves an undo step.
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_FALSE(Doc().Form(0)->inUse);

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool undo;
    } keys[] = {
        {Qt::Key_Z, Qt::ControlModifier, true},
        {Qt::Key_Y, Qt::ControlModifier, false},
        {Qt::Key_Backspace, Qt::AltModifier, true},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (QWidget* field : {Control<QWidget>("appName"), Control<QWidget>("creatorId"), Control<QWidget>("aboutText")}) {
        field->setFocus();
        for (const auto& k : keys) {
            SCOPED_TRACE(field->objectName().toStdString() + " " + QKeySequence(k.modifiers | k.key).toString().toStdString());
            QTest::keyClick(field, k.key, k.modifiers);
            EXPECT_EQ(Doc().Form(0)->inUse, k.undo);
        }
    }

    // Typed text is the field's to take back and to make again, with the same keys.
    auto* name = Control<QLineEdit>("appName");
    name->setFocus();
    const QString before = name->text();
    TypeText(*name, "X");
    // With typed text of its own, the field takes the undo and redo keys. The form stays deleted
    // both times.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name->text(), before);
    EXPECT_FALSE(Doc().Form(0)->inUse);
    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(name->text(), before + "X");
    EXPECT_FALSE(Doc().Form(0)->inUse);
}
