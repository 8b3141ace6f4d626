/*
 * Drives real Qt property dialogs with simulated keys and clicks. It checks that Enter inside an
 * item editor adds an entry instead of closing the dialog, and that both the Help button and the
 * help shortcut reach the installed help handler with the dialog's section. The DialogKeys fixture
 * owns a message recorder, a document and an object table, and Add places an object of a chosen
 * kind in that table. Each test builds a dialog on such an object, shows it and waits until it is
 * exposed before sending input. HelpRecorder swaps the global help handler for one that logs
 * requests, so one must be alive while a dialog asks for help.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

#include "designer/document/kibdoc.h"
#include "designer/objects/fieldobject.h"
#include "designer/objects/labelobject.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/popuplistobject.h"
#include "designer/objects/properties/objectpropertiesdialog.h"
#include "designer/objects/properties/popuplisttemplate.h"
#include "designer/objects/properties/printconfigurationdialog.h"
#include "designer/objects/properties/printconfigurationtemplate.h"
#include "designer/objects/pushbuttonobject.h"
#include "designer/objects/tableobject.h"
#include "framework/helprequest.h"
#include "framework/messagerecorder.h"
#include "support/palmtestsupport.h"

using namespace kib;

namespace {

// Records the help asked for instead of showing it.
class HelpRecorder {
public:
    // The installed handler captures this, so the recorder cannot be copied (the copy members are
    // deleted) and must outlive every help request it should see.
    HelpRecorder()
    {
        framework::SetHelpHandler([this](QWidget* from, const QString& section) {
            sections.push_back(section);
            senders.push_back(from);
        });
    }
    // Resetting to an empty handler keeps any later help request from reaching this object through
    // the captured pointer after it is gone.
    ~HelpRecorder() { framework::SetHelpHandler({}); }
    HelpRecorder(const HelpRecorder&) = delete;
    HelpRecorder& operator=(const HelpRecorder&) = delete;

    // Parallel vectors, filled in request order: entry i of sections and entry i of senders come
    // from the same request.
    std::vector<QString> sections;
    std::vector<QWidget*> senders;
};

// Searches all descendants, not just direct children, and returns the Help button of the first
// button box that has one, or nullptr when none does.
QPushButton* HelpButton(QWidget& dialog)
{
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* help = box->button(QDialogButtonBox::Help))
            return help;
    return nullptr;
}

// Stands in for a real key press (F1 on most platforms) by triggering every action on the dialog
// itself whose shortcut equals the help-contents sequence. Actions on child widgets are not
// searched, and if none matches, nothing happens.
void PressF1(QWidget& dialog)
{
    for (QAction* action : dialog.actions())
        if (action->shortcut() == QKeySequence(QKeySequence::HelpContents))
            action->trigger();
}

class DialogKeys : public ::testing::Test {
protected:
    // Puts an object of Kind into the fixture's table at a fixed rectangle with the given id,
    // empty by default, and returns a reference to it.
    template <class Kind>
    Kind& Add(const std::string& id = {})
    {
        return AddObject<Kind>(table, {30, 40, 100, 55}, {}, id);
    }

    // Declared first, so it is built before and destroyed after the document and table, and it
    // records any message shown while they exist.
    framework::ScopedMessageRecorder messages;
    CKibDoc document;
    ObjectTable table{&document, 0};
};

} // namespace

TEST_F(DialogKeys, EnterInThePopupListItemTextAddsTheItemAndKeepsTheDialogOpen)
{
    PopupListObject& popup = Add<PopupListObject>();
    ObjectPropertiesDialog dialog(popup);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* item = qobject_cast<QLineEdit*>(dialog.Control(PopupListTemplate::ItemEdit));
    auto* list = qobject_cast<QListWidget*>(dialog.Control(PopupListTemplate::ItemList));
    ASSERT_TRUE(item && list);
    // Both Return and the keypad Enter are sent, each after typing "Red", so one item per key is
    // expected, which gives the count of 2 checked below.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        item->setFocus();
        QTest::keyClicks(item, QStringLiteral("Red"));
        QTest::keyClick(item, key);
    }
    // Before, Enter pressed OK, which refused the missing ID and showed a message.
    EXPECT_TRUE(dialog.isVisible());
    // result() stays at its initial 0; together with the visibility check, this shows the Enter
    // presses did not finish the dialog.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(list->count(), 2);
    // The edit is empty after each add, so the second round types "Red" into a cleared field
    // rather than appending to the first.
    EXPECT_TRUE(item->text().isEmpty());
    // An empty text adds nothing.
    QTest::keyClick(item, Qt::Key_Return);
    EXPECT_EQ(list->count(), 2);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DialogKeys, EnterInAnyPrintConfigurationEditAddsTheItem)
{
    PrintConfigurationDialog dialog(PrintDefinition{});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    using Print = PrintConfigurationTemplate;
    auto* list = qobject_cast<QTreeWidget*>(dialog.Control(Print::ItemList));
    // Each of the four edits receives Enter in turn. All four are refilled before every press, so
    // each round adds exactly one row and expected climbs from 1 to 4.
    const Print edits[] = {Print::FieldIdEdit, Print::LineEdit, Print::PositionEdit, Print::LabelEdit};
    int expected = 0;
    for (const Print pressedIn : edits) {
        // Failure messages show the enum value of the edit that received Enter.
        SCOPED_TRACE(static_cast<int>(pressedIn));
        for (const auto& [control, text] : {std::pair{Print::FieldIdEdit, "NAME"},
                                            {Print::LineEdit, "1"},
                                            {Print::PositionEdit, "2"},
                                            {Print::LabelEdit, "Name:"}})
            QTest::keyClicks(dialog.Control(control), QString::fromLatin1(text));
        dialog.Control(pressedIn)->setFocus();
        QTest::keyClick(dialog.Control(pressedIn), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(list->topLevelItemCount(), ++expected);
    }
    // A short field ID is refused as Add refuses it, and the dialog stays.
    QTest::keyClicks(dialog.Control(Print::FieldIdEdit), QStringLiteral("AB"));
    // The keypad Enter on a two-character ID goes through the same check as the Add button.
    // Exactly one validation message is recorded, and the row count does not change.
    QTest::keyClick(dialog.Control(Print::FieldIdEdit), Qt::Key_Enter);
    EXPECT_EQ(messages->texts(), QStringList{"The Field ID must contain 4 characters."});
    EXPECT_EQ(list->topLevelItemCount(), expected);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DialogKeys, HelpButtonsAndF1AskForTheDialogsSection)
{
    struct Case {
        const char* kind;
        std::function<FormObject&()> add;
        const char* section;
    };
    // Each object kind is paired with the help section its properties dialog must request. The
    // lambdas defer object creation into the loop, so every case adds a fresh object to the same
    // table.
    const Case cases[] = {
        {"label", [this]() -> FormObject& { return Add<LabelObject>(); }, "prop-control"},
        {"field", [this]() -> FormObject& { return Add<FieldObject>(); }, "prop-field"},
        {"push button", [this]() -> FormObject& { return Add<PushButtonObject>(); }, "prop-button"},
        {"popup list", [this]() -> FormObject& { return Add<PopupListObject>(); }, "prop-popup"},
        {"table", [this]() -> FormObject& { return Add<TableObject>(); }, "prop-table"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.kind);
        // A new recorder per case starts with empty vectors, so each case sees only its own two
        // requests.
        HelpRecorder help;
        ObjectPropertiesDialog dialog(entry.add());
        dialog.show();
        QPushButton* button = HelpButton(dialog);
        ASSERT_NE(button, nullptr);
        // The click and the shortcut together must produce exactly two identical requests, both
        // naming the dialog as sender.
        button->click();
        PressF1(dialog);
        EXPECT_EQ(help.sections, (std::vector<QString>{entry.section, entry.section}));
        EXPECT_EQ(help.senders, (std::vector<QWidget*>{&dialog, &dialog}));
        // Asking for help leaves the dialog as it was.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(messages->texts().isEmpty());
    }
    // The print configuration dialog is built from a print definition rather than an object, so it
    // is checked on its own after the loop and must ask for its own section twice.
    HelpRecorder help;
    PrintConfigurationDialog configuration(PrintDefinition{});
    configuration.show();
    HelpButton(configuration)->click();
    PressF1(configuration);
    EXPECT_EQ(help.sections, (std::vector<QString>{"print", "print"}));
    EXPECT_TRUE(configuration.isVisible());
}
