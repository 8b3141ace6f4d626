/*
 * Tests the form properties dialog on its own and through the shell's commands. The fixture fills
 * a FormSlot with database strings and modal set, so the dialog tests can check how the dialog
 * loads it, how the useDefaultValues check box switches the database fields between empty and
 * disabled and values proposed from the application, and what StoreInto writes back. Field checks
 * are set off by a focus-out event, and warnings land in the fixture's message recorder rather
 * than on screen. The ShellTest cases route commands through the main frame to check the single
 * undo step, the list row and window title updates, and the message OK gives about shared
 * databases.
 */
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "designer/document/formslot.h"
#include "designer/shell/formpropertiesdialog.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

class FormPropertiesTest : public ::testing::Test {
protected:
    FormPropertiesTest()
    {
        // useDefaultValues is left at FormSlot's own default, which the first test expects to show
        // the database fields empty and disabled; tests that need them filled set it to 0
        // themselves.
        slot.inUse = true;
        slot.name = "Orders";
        slot.databaseName = "dbname";
        slot.databaseType = "data";
        slot.databaseCreator = "????";
        slot.modal = 1;
    }
    // Looks a control up by object name among all of the dialog's descendants, so the tests depend
    // on the dialog naming its widgets exactly as written here.
    template <typename T> T* Control(FormPropertiesDialog& dialog, const char* name)
    {
        return dialog.findChild<T*>(name);
    }
    void LeaveField(QWidget& field)
    {
        // Sending the event directly delivers it at once, so any warning from the field's check is
        // recorded before the next assertion runs.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&field, &leave);
    }

    FormSlot slot;
    // Collects message boxes raised during a test instead of showing them; tests clear it before
    // each step whose messages they count.
    framework::ScopedMessageRecorder messages;
};

} // namespace

TEST_F(FormPropertiesTest, DefaultValuesLeaveTheDatabaseFieldsEmptyAndDisabled)
{
    // The last two arguments are what the dialog proposes once defaults are cleared: the next test
    // sees Shop become the database name and SHOP the creator.
    FormPropertiesDialog dialog(slot, "Shop", "SHOP");
    dialog.show();
    for (const char* name : {"databaseName", "databaseType", "databaseCreator"}) {
        EXPECT_EQ(Control<QLineEdit>(dialog, name)->text(), "") << name;
        EXPECT_FALSE(Control<QLineEdit>(dialog, name)->isEnabled()) << name;
    }
    EXPECT_EQ(Control<QLineEdit>(dialog, "formName")->text(), "Orders");
    // The slot's modal is 1, yet the modal control is neither visible nor enabled; the next test
    // shows StoreInto still keeps modal at 1.
    EXPECT_FALSE(Control<QRadioButton>(dialog, "modal")->isVisible());
    EXPECT_FALSE(Control<QRadioButton>(dialog, "modal")->isEnabled());
}

TEST_F(FormPropertiesTest, ClearingDefaultsProposesTheApplicationsDatabase)
{
    FormPropertiesDialog dialog(slot, "Shop", "SHOP");
    auto* defaults = Control<QCheckBox>(dialog, "useDefaultValues");
    // The click turns defaults off, and the fields fill with proposed values rather than the
    // slot's: the type reads DATA, not the slot's data.
    defaults->click();
    EXPECT_EQ(Control<QLineEdit>(dialog, "databaseName")->text(), "Shop");
    EXPECT_EQ(Control<QLineEdit>(dialog, "databaseType")->text(), "DATA");
    EXPECT_EQ(Control<QLineEdit>(dialog, "databaseCreator")->text(), "SHOP");
    EXPECT_TRUE(Control<QLineEdit>(dialog, "databaseType")->isEnabled());
    Control<QCheckBox>(dialog, "primaryDatabaseForm")->click();
    Control<QCheckBox>(dialog, "mainForm")->click();
    // StoreInto copies every control back, so both check boxes clicked above arrive as 1 and the
    // untouched useDefaultValues arrives as 0.
    dialog.StoreInto(slot);
    EXPECT_EQ(slot.databaseName, "Shop");
    EXPECT_EQ(slot.databaseType, "DATA");
    EXPECT_EQ(slot.databaseCreator, "SHOP");
    EXPECT_EQ(slot.useDefaultValues, 0);
    EXPECT_EQ(slot.primaryDatabaseForm, 1);
    EXPECT_EQ(slot.mainForm, 1);
    EXPECT_EQ(slot.modal, 1);
}

TEST_F(FormPropertiesTest, SettingDefaultsStoresEmptyDatabaseStrings)
{
    slot.useDefaultValues = 0;
    slot.modal = 0;
    // With defaults off the fields show the slot's own strings, as dbname in the name field shows.
    FormPropertiesDialog dialog(slot, "Shop", "SHOP");
    EXPECT_EQ(Control<QLineEdit>(dialog, "databaseName")->text(), "dbname");
    Control<QCheckBox>(dialog, "useDefaultValues")->click();
    // Turning defaults on and storing blanks all three database strings instead of keeping the
    // ones the slot held.
    dialog.StoreInto(slot);
    EXPECT_EQ(slot.databaseName, "");
    EXPECT_EQ(slot.databaseType, "");
    EXPECT_EQ(slot.databaseCreator, "");
    EXPECT_EQ(slot.useDefaultValues, 1);
    EXPECT_EQ(slot.modal, 0);
}

TEST_F(FormPropertiesTest, ShortTypeOrCreatorIsReportedWhenTheFieldIsLeft)
{
    slot.useDefaultValues = 0;
    FormPropertiesDialog dialog(slot, "Shop", "SHOP");
    dialog.show();
    const struct {
        const char* field;
        const char* message;
    } cases[] = {
        {"databaseCreator", "The Creator ID must be at least 4 characters"},
        {"databaseType", "The Database Info Type field must contain 4 characters."},
    };
    for (const auto& c : cases) {
        messages->clear();
        auto* field = Control<QLineEdit>(dialog, c.field);
        // Four characters pass both fields' checks; three fail, and each field gives its own
        // wording.
        field->setText("ABCD");
        LeaveField(*field);
        EXPECT_TRUE(messages->messages().empty()) << c.field;
        field->setText("ABC");
        LeaveField(*field);
        // Exactly one message: the valid text raised none and leaving the short field warns only
        // once.
        ASSERT_EQ(messages->messages().size(), 1u) << c.field;
        EXPECT_EQ(messages->messages()[0].text, c.message);
        EXPECT_EQ(messages->messages()[0].caption, "Tesselvane");
        EXPECT_EQ(messages->messages()[0].icon, framework::MessageIcon::Warning);
    }
}

TEST_F(FormPropertiesTest, FieldsTakeNoMoreThanTheirLimitsAndOnlyTheHandheldsCharacters)
{
    FormPropertiesDialog dialog(slot, "Shop", "SHOP");
    const struct {
        const char* field;
        int limit;
    } limits[] = {{"formName", 32}, {"databaseName", 32}, {"databaseType", 4}, {"databaseCreator", 4}};
    for (const auto& l : limits) {
        QLineEdit* field = Control<QLineEdit>(dialog, l.field);
        EXPECT_EQ(field->maxLength(), l.limit) << l.field;
        // Only what the handheld's character set holds: "→" is refused, "€" taken.
        field->clear();
        // The insert is filtered by the field itself, so "→" is dropped and "€" kept, leaving the
        // text "€" for every field whatever its length limit.
        field->insert(QStringLiteral("→"));
        field->insert(QStringLiteral("€"));
        EXPECT_EQ(field->text(), QStringLiteral("€")) << l.field;
    }
}

TEST_F(ShellTest, ConfirmingFormPropertiesUpdatesTheListAndTheWindowTitle)
{
    ProjectWindows& project = NewProject();
    {
        // Rejecting the dialog that InsertForm opens still inserts the form with the default
        // properties that the undo below returns to.
        ModalScript cancel([](QDialog& d) { d.reject(); });
        Frame().RouteCommand(cmd::InsertForm);
        Settle();
    }
    project.Document().SetModifiedFlag(false); // saved with the form
    // The script renames the form, makes it a primary database form, clears defaults and types
    // Untitled as the database name.
    ModalScript edit([](QDialog& d) {
        d.findChild<QLineEdit*>("formName")->setText("Items");
        d.findChild<QCheckBox*>("primaryDatabaseForm")->click();
        d.findChild<QCheckBox*>("useDefaultValues")->click();
        d.findChild<QLineEdit*>("databaseName")->setText("Untitled");
        d.accept();
    });
    ASSERT_TRUE(Frame().RouteCommand(cmd::EditFormProperties));
    ASSERT_TRUE(edit.ran());
    EXPECT_TRUE(project.Document().IsModified());
    EXPECT_EQ(project.FormWindow(0)->windowTitle(), "Items");
    const auto* list = project.PropertiesWindow()->findChild<QTableWidget*>("formList");
    EXPECT_EQ(list->item(0, 0)->text(), "Items");
    // Column 6 of the list shows the database name Untitled as ILLEGAL DB NAME!!.
    EXPECT_EQ(list->item(0, 6)->text(), "ILLEGAL DB NAME!!");

    // OK is one step; undoing it puts the form, its list row and its window title back.
    EXPECT_EQ(project.Document().UndoStack().undoText(), "Form Properties");
    // One undo restores title, list row and database name together, and the modified flag clears
    // because the state was marked saved above.
    Frame().RouteCommand(cmd::EditUndo);
    EXPECT_EQ(project.FormWindow(0)->windowTitle(), "Unlabled");
    EXPECT_EQ(list->item(0, 0)->text(), "Unlabled");
    EXPECT_EQ(project.Document().Form(0)->databaseName, "dbname");
    EXPECT_FALSE(project.Document().IsModified());
    Frame().RouteCommand(cmd::EditRedo);
    EXPECT_EQ(project.FormWindow(0)->windowTitle(), "Items");

    // The Application Properties window has no form of its own.
    project.ActivateWindow(project.PropertiesWindow());
    // The properties window is not a form window, so the command is disabled while it is active.
    EXPECT_FALSE(Frame().CommandState(cmd::EditFormProperties).enabled);
}

// Two forms on default values keep one database; OK says so, and the form still changes.
TEST_F(ShellTest, OkTellsWhichFormsShareTheEditedFormsDatabase)
{
    ProjectWindows& project = NewProject();
    // Inserts a form through the menu command; its dialog names it and ticks primaryDatabaseForm
    // when asked.
    const auto addForm = [&](const char* name, bool keepsRecords) {
        ModalScript dialog([name, keepsRecords](QDialog& d) {
            d.findChild<QLineEdit*>("formName")->setText(name);
            if (keepsRecords)
                d.findChild<QCheckBox*>("primaryDatabaseForm")->click();
            d.accept();
        });
        ASSERT_TRUE(Frame().RouteCommand(cmd::InsertForm));
        Settle();
        ASSERT_TRUE(dialog.ran());
    };
    const struct {
        const char* form;
        bool keepsRecords;
        const char* told; // what the message must hold; none expected when empty
    } steps[] = {
        {"Orders", true, ""},
        {"Notes", false, ""},
        {"Items", true, "\"Orders\" and \"Items\""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.form);
        messages->clear();
        addForm(step.form, step.keepsRecords);
        // An empty told string means no message may appear; only the first character is tested.
        if (*step.told == '\0') {
            EXPECT_TRUE(messages->messages().empty()) << messages->texts().join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_EQ(messages->messages()[0].icon, framework::MessageIcon::Information);
        // Notes is not a primary form, so only Items, joining Orders on default values, triggers
        // the message, and it names both.
        EXPECT_TRUE(messages->messages()[0].text.contains(QLatin1String(step.told)))
            << messages->messages()[0].text.toStdString();
    }
    // The message does not stop OK: Items is stored at index 2 with its primary flag set.
    EXPECT_EQ(project.Document().Form(2)->name, "Items");
    EXPECT_EQ(project.Document().Form(2)->primaryDatabaseForm, 1);
}
