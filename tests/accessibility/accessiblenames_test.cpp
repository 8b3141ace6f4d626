/*
 * Tests that every widget a screen reader announces by name carries a name. This covers the
 * designer's project windows and dialogs, the runtime's form window and the conversion utility's
 * window. Each test shows a window, lists its unnamed widgets with UnnamedWidgets and expects that
 * list to be empty. Some tests also compare names with window titles or control texts.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QMdiSubWindow>

#include <optional>

#include "converter/form1.h"
#include "converter/form1window.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/properties/objectpropertiesdialog.h"
#include "designer/objects/properties/printconfigurationdialog.h"
#include "designer/shell/aboutdialog.h"
#include "designer/shell/formpropertiesdialog.h"
#include "runtime/gui/formwindow.h"
#include "support/shellfixture.h"
#include "unnamedwidgets.h"

using namespace kib;

namespace {

// The name a screen reader would read. It is an empty string when Qt gives the widget no
// accessible interface, so any expected real name then fails.
QString AccessibleName(QWidget& widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Shows the window, as a user would see it, and lists what in it has no name.
QStringList UnnamedInShown(QWidget& window)
{
    // UnnamedWidgets skips hidden widgets, so a window left hidden would pass with nothing
    // checked. Processing events lets the showing take effect first.
    window.show();
    QCoreApplication::processEvents();
    return UnnamedWidgets(window);
}

} // namespace

TEST_F(ShellTest, EveryWindowListFieldAndButtonOfTheDesignerHasAName)
{
    // Opening the example project's first three forms and its icon editor puts every kind of
    // project window into the frame at once.
    ProjectWindows* project = app.Documents().OpenDocumentFile(QStringLiteral(EXAMPLES_DIR "/inventory/Inventory.pfa"));
    ASSERT_TRUE(project);
    for (int form = 0; form < 3; ++form)
        project->OpenFormWindow(form);
    project->OpenIconEditor();
    Frame().show();
    Settle();

    EXPECT_EQ(UnnamedWidgets(Frame()), QStringList());
    // Each project window is announced with its title.
    std::vector<QMdiSubWindow*> windows{project->PropertiesWindow(), project->IconEditorWindow()};
    for (int form = 0; form < 3; ++form)
        windows.push_back(project->FormWindow(form));
    for (QMdiSubWindow* window : windows) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->windowTitle().isEmpty());
        // Both the sub-window's frame and the widget inside it must carry the title.
        EXPECT_EQ(AccessibleName(*window), window->windowTitle());
        EXPECT_EQ(AccessibleName(*window->widget()), window->windowTitle());
    }
    // A form's view, inside its scrolling area, is what takes the focus.
    for (int form = 0; form < 3; ++form)
        EXPECT_EQ(AccessibleName(*project->FormWindow(form)->View()), project->FormWindow(form)->windowTitle());
}

TEST_F(ShellTest, EveryControlOfTheDesignersDialogsHasAName)
{
    ProjectWindows& project = NewProject();
    CKibDoc& document = project.Document();
    // The dialogs need a form of their own; the test stops if no form slot can be inserted.
    const std::optional<int> slot = document.InsertForm();
    ASSERT_TRUE(slot);
    FormSlot& form = *document.Form(*slot);

    FormPropertiesDialog formProperties(form, "Shop", "SHOP");
    EXPECT_EQ(UnnamedInShown(formProperties), QStringList());
    AboutDialog about;
    EXPECT_EQ(UnnamedInShown(about), QStringList());
    PrintConfigurationDialog printConfiguration({});
    EXPECT_EQ(UnnamedInShown(printConfiguration), QStringList());

    ObjectTable table(&document, *slot);
    // Each kind's properties dialog is built and shown in turn; the kind's number is printed with
    // a failure to tell which one.
    for (const ObjectKind kind : {ObjectKind::Label, ObjectKind::TextField, ObjectKind::PushButton,
                                  ObjectKind::RadioButton, ObjectKind::CheckBox, ObjectKind::PopupList,
                                  ObjectKind::Table, ObjectKind::Bitmap, ObjectKind::DigitalInk,
                                  ObjectKind::GraffitiIndicator}) {
        const std::optional<int> object = table.AddNewObject(kind);
        ASSERT_TRUE(object) << int(kind);
        ObjectPropertiesDialog dialog(*table.At(*object));
        EXPECT_EQ(UnnamedInShown(dialog), QStringList()) << int(kind);
    }
}

TEST(AccessibleNames, TheRuntimesControlsCarryTheirTextsAndIds)
{
    tesr::FormDefinition form;
    form.formId = 1000;
    form.name = QStringLiteral("Orders");
    // Each control's expected name is its text where it has one, otherwise "Control" and its ID.
    // The empty TextField with ID 1002 gives "Control 1002", and the NumericField showing "12" is
    // still named by its ID.
    const struct {
        tesr::ControlKind kind;
        const char* text;
        const char* name;
    } controls[] = {
        {tesr::ControlKind::Label, "Customer:", "Customer:"},
        {tesr::ControlKind::TextField, "", "Control 1002"},
        {tesr::ControlKind::NumericField, "12", "Control 1003"},
        {tesr::ControlKind::PushButton, "Save", "Save"},
        {tesr::ControlKind::RadioButton, "Paid", "Paid"},
        {tesr::ControlKind::CheckBox, "", "Control 1006"},
        {tesr::ControlKind::DateField, "", "Control 1007"},
        {tesr::ControlKind::TimeNowField, "", "Control 1008"},
    };
    // IDs run from 1001 in table order, each control 12 pixels lower than the last. The second
    // loop finds each control again by counting from 1001 in the same order.
    std::int32_t id = 1001;
    for (const auto& control : controls) {
        tesr::ControlDefinition definition;
        definition.controlId = id;
        definition.kind = control.kind;
        definition.text = QString::fromLatin1(control.text);
        definition.left = 10;
        definition.top = 12 * (id - 1000);
        definition.width = 100;
        definition.height = 12;
        form.controls[id++] = definition;
    }
    tesr::FormWindow window(form);
    EXPECT_EQ(UnnamedInShown(window), QStringList());
    // The form window is announced with the form's name.
    EXPECT_EQ(AccessibleName(window), QStringLiteral("Orders"));
    id = 1001;
    for (const auto& control : controls) {
        QWidget* widget = window.control(id++);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(AccessibleName(*widget), QString::fromLatin1(control.name));
    }
}

TEST(AccessibleNames, EveryFieldAndButtonOfTheConversionUtilityHasAName)
{
    converter::Form1 form;
    converter::Form1Window window(form);
    EXPECT_EQ(UnnamedInShown(window), QStringList());
    EXPECT_EQ(AccessibleName(window), window.windowTitle());
}
