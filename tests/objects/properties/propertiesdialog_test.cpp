/*
 * Tests ObjectPropertiesDialog for each object kind. Most tests add an object to the table of the
 * second of three forms, show the dialog non-modally and drive its widgets as a user would. After
 * pressing OK, each test checks three things: the object's fields, its storage record and its Palm
 * export. The storage record comes from FormImageBuilder and is read with little-endian helpers.
 * The export is read big-endian. Other tests run the dialog modally, through EditObjectProperties
 * or a double-click in the view, and answer it from a WhenModalDialogRuns callback. That callback
 * runs while the modal dialog is open.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

#include "designer/document/kibdoc.h"
#include "designer/objects/checkboxobject.h"
#include "designer/objects/fieldobject.h"
#include "designer/objects/formimage.h"
#include "designer/objects/labelobject.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/popuplistobject.h"
#include "designer/objects/properties/buttontemplate.h"
#include "designer/objects/properties/controltemplate.h"
#include "designer/objects/properties/dialogtemplate.h"
#include "designer/objects/properties/fieldtemplate.h"
#include "designer/objects/properties/objectpropertiesdialog.h"
#include "designer/objects/properties/popuplisttemplate.h"
#include "designer/objects/properties/printconfigurationdialog.h"
#include "designer/objects/properties/printconfigurationtemplate.h"
#include "designer/objects/properties/sharedcontrol.h"
#include "designer/objects/properties/tabletemplate.h"
#include "designer/objects/pushbuttonobject.h"
#include "designer/objects/tableobject.h"
#include "framework/messagerecorder.h"
#include "palmdb/fourcharcode.h"
#include "support/modaldialog.h"
#include "support/palmtestsupport.h"
#include "support/viewfixture.h"

using namespace kib;

namespace {

// A project with three forms; the edited object lives in slot 0 of the second form
// (Palm object ID 1101), at Palm (10, 20), 70 by 15.
class PropertiesDialogTest : public ::testing::Test {
protected:
    // Names are given to the three inserted forms, so that form-based action entries such as Goto
    // Form "Items" have text to show.
    PropertiesDialogTest()
    {
        for (const char* name : {"Orders", "Items", "Customers"})
            document.Data().forms[static_cast<std::size_t>(*document.InsertForm())].name = name;
    }

    template <class Kind>
    Kind& Add(const std::string& text = {}, const std::string& id = {})
    {
        // Objects are placed at view coordinates (30, 40) to (100, 55), and the dialog shows them
        // 20 less on each axis. For example, the Top edit reads 40 − 20 = 20.
        return AddObject<Kind>(table, {30, 40, 100, 55}, text, id);
    }

    // The dialog of the object, shown without waiting for it.
    ObjectPropertiesDialog& Show(FormObject& object)
    {
        // emplace replaces any earlier dialog, so a test can show the same object again. The
        // object must outlive the dialog.
        dialog.emplace(object);
        dialog->show();
        // The window must be exposed so focus and key events behave as for a user.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&*dialog));
        return *dialog;
    }
    template <class Widget>
    Widget* Get(ControlId control)
    {
        // A missing control or one of another widget type fails the check with the control's
        // number, and the result is null.
        auto* widget = qobject_cast<Widget*>(dialog->Control(control));
        EXPECT_NE(widget, nullptr) << control.Number();
        return widget;
    }
    void Type(ControlId control, const QString& text)
    {
        QLineEdit* edit = Get<QLineEdit>(control);
        // The edit is cleared first because keyClicks appends. The keys still go through the
        // edit's limits, so "TOTALS" arrives as "TOTA".
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void Choose(ControlId control, int entry) { Get<QComboBox>(control)->setCurrentIndex(entry); }
    // A click as the user makes it, wherever the button's text ends.
    void Click(ControlId control) { Get<QAbstractButton>(control)->click(); }
    // OK; true when the dialog accepted and closed.
    bool PressOk()
    {
        Click(SharedControl::Ok);
        // Acceptance alone is not enough: a refused value leaves the dialog visible. So both the
        // result and the visibility are checked.
        return dialog->result() == QDialog::Accepted && !dialog->isVisible();
    }

    static RecordedExport Export(const FormObject& object)
    {
        RecordedExport exported;
        object.ExportPalm(exported);
        return exported;
    }
    // The object's storage record, from its kind word to its last byte.
    static std::vector<std::uint8_t> Record(const FormObject& object)
    {
        FormImageBuilder image;
        object.SaveRecord(image);
        // Finish yields nothing on failure, which fails the test here.
        const std::optional<FormImage> block = image.Finish();
        EXPECT_TRUE(block);
        const auto bytes = block->Bytes();
        return {bytes.begin(), bytes.end() - 4}; // without the closing zero word
    }
    static int Little32(const std::vector<std::uint8_t>& bytes, std::size_t at)
    {
        // Bytes are assembled lowest first. The top byte is widened to 32 bits unsigned before the
        // shift by 24, so values of 0x80 and above do not shift into the sign of an int. For
        // example, 01 00 00 00 reads as 1.
        return static_cast<int>(static_cast<std::uint32_t>(bytes.at(at)) | bytes.at(at + 1) << 8 |
                                bytes.at(at + 2) << 16 | static_cast<std::uint32_t>(bytes.at(at + 3)) << 24);
    }
    static int Little16(const std::vector<std::uint8_t>& bytes, std::size_t at)
    {
        return bytes.at(at) | bytes.at(at + 1) << 8;
    }
    // Export bytes are big-endian, so D8 01 reads as 0xD801.
    static int Big16(const std::vector<std::uint8_t>& bytes, std::size_t at) { return bytes.at(at) << 8 | bytes.at(at + 1); }
    static std::string Chars(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t count)
    {
        // Copies exactly count bytes, zeros included, so expectations can name the terminating
        // zero.
        return {bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + count)};
    }
    // The head every record starts with: the bounds in view pixels and the ID.
    static void ExpectHead(const std::vector<std::uint8_t>& record, const Bounds& bounds, const std::string& id)
    {
        // The bounds are four little-endian 32-bit words at offsets 8, 12, 16 and 20. The
        // zero-terminated ID starts at 24.
        EXPECT_EQ((Bounds{Little32(record, 8), Little32(record, 12), Little32(record, 16), Little32(record, 20)}), bounds);
        EXPECT_EQ(Chars(record, 24, id.size() + 1), id + '\0');
    }

    framework::ScopedMessageRecorder messages;
    CKibDoc document;
    ObjectTable table{&document, 1};
    std::optional<ObjectPropertiesDialog> dialog;
};

constexpr std::size_t kPart = 48; // where a record's kind part starts

} // namespace

// The layout makes a widget for every control its template declares, so that the kinds'
// logic and the tests reach each one by the same name.
TEST_F(PropertiesDialogTest, EveryTemplateLaysOutEveryControlItDeclares)
{
    std::vector<std::unique_ptr<FormObject>> objects;
    objects.push_back(std::make_unique<LabelObject>());
    objects.push_back(std::make_unique<FieldObject>());
    objects.push_back(std::make_unique<PushButtonObject>());
    objects.push_back(std::make_unique<PopupListObject>());
    objects.push_back(std::make_unique<TableObject>());
    for (const auto& object : objects) {
        // The object's template number selects the layout. SCOPED_TRACE tags any failure with it.
        const int templateNumber = object->PropertiesTemplate();
        SCOPED_TRACE(templateNumber);
        const ObjectPropertiesDialog shown(*object);
        for (const ControlId control : DialogTemplate::DeclaredControls(templateNumber))
            EXPECT_NE(shown.Control(control), nullptr) << control.Number();
    }
}

TEST_F(PropertiesDialogTest, TheControlTemplateEditsALabel)
{
    LabelObject& label = Add<LabelObject>("Unlabled", "LBL!");
    Show(label);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Control Properties"));
    // A label has no On or Sort setting, so both boxes are disabled.
    EXPECT_FALSE(Get<QCheckBox>(ControlTemplate::OnBox)->isEnabled());
    EXPECT_FALSE(Get<QCheckBox>(ControlTemplate::SortBox)->isEnabled());
    EXPECT_EQ(Get<QLineEdit>(SharedControl::Top)->text(), QStringLiteral("20"));
    Type(SharedControl::Id, QStringLiteral("TOTALS")); // the edit takes four characters
    Type(SharedControl::Text, QStringLiteral("Total:"));
    Type(SharedControl::Top, QStringLiteral("0"));
    // Font entry 1 is stored as font ID 1.
    Choose(ControlTemplate::LabelFontList, 1);
    ASSERT_TRUE(PressOk());

    EXPECT_EQ(label.objectId, "TOTA");
    EXPECT_EQ(label.text, "Total:");
    EXPECT_EQ(label.fontId, 1);
    // Only the top moved, from 40 to 20 + 0 = 20. In absolute mode the bottom edit holds an edge,
    // so the bottom stays 55.
    EXPECT_EQ(label.bounds, (Bounds{30, 20, 100, 55}));
    const auto record = Record(label);
    ExpectHead(record, {30, 20, 100, 55}, "TOTA");
    // The label's kind part holds the font at +4 and the text from +8.
    EXPECT_EQ(Little32(record, kPart + 4), 1);
    EXPECT_EQ(Chars(record, kPart + 8, 7), std::string("Total:\0", 7));
    const RecordedExport exported = Export(label);
    ASSERT_EQ(exported.formObjects.size(), 1u);
    const auto& bytes = exported.formObjects[0].bytes;
    // In the export, the top sits at byte 4 as the Palm value 0, the font at byte 8 and the text
    // from byte 14.
    EXPECT_EQ(Big16(bytes, 4), 0); // top
    EXPECT_EQ(bytes[8], 1);        // font
    EXPECT_EQ(Chars(bytes, 14, 7), std::string("Total:\0", 7));
}

TEST_F(PropertiesDialogTest, TextsKeepTheHandheldsCharactersAndRefuseOthersAsTyped)
{
    LabelObject& label = Add<LabelObject>("Price \x80", "LBL!");
    Show(label);
    // The stored byte 0x80 is shown as the euro sign, so the edit shows text in the handheld's
    // character set converted to Unicode.
    EXPECT_EQ(Get<QLineEdit>(SharedControl::Text)->text(), QStringLiteral("Price €"));
    QLineEdit* text = Get<QLineEdit>(SharedControl::Text);
    text->clear();
    // Each character is sent as typed text. The check mark is expected to be refused, while the
    // quotes, euro sign and dash are accepted.
    for (const QChar c : QStringLiteral("“5 €” – ok ✓"))
        QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(text->text(), QStringLiteral("“5 €” – ok "));
    ASSERT_TRUE(PressOk());
    // Each accepted character is stored as one byte, and the export carries the same bytes.
    EXPECT_EQ(label.text, "\x93" "5 \x80\x94 \x96 ok ");
    const RecordedExport exported = Export(label);
    ASSERT_EQ(exported.formObjects.size(), 1u);
    EXPECT_EQ(Chars(exported.formObjects[0].bytes, 14, 12), std::string("\x93" "5 \x80\x94 \x96 ok \0", 12));
}

TEST_F(PropertiesDialogTest, TheControlTemplateEditsACheckBoxAndItsRelativeMode)
{
    CheckBoxObject& box = Add<CheckBoxObject>("Paid");
    Show(box);
    // A check box has no separate label font, so the font list is disabled.
    EXPECT_FALSE(Get<QComboBox>(ControlTemplate::LabelFontList)->isEnabled());
    Type(SharedControl::Id, QStringLiteral("PAID"));
    Click(ControlTemplate::OnBox);
    // Relative mode relabels Right and Bottom as Width and Height. Right then shows 100 − 30 = 70.
    Click(SharedControl::Relative);
    EXPECT_EQ(Get<QLabel>(SharedControl::RightCaption)->text(), QStringLiteral("Width"));
    EXPECT_EQ(Get<QLabel>(SharedControl::BottomCaption)->text(), QStringLiteral("Height"));
    EXPECT_EQ(Get<QLineEdit>(SharedControl::Right)->text(), QStringLiteral("70"));
    // In relative mode 12 is a height, so the stored bottom becomes 40 + 12 = 52.
    Type(SharedControl::Bottom, QStringLiteral("12"));
    ASSERT_TRUE(PressOk());

    EXPECT_EQ(box.flags, CheckableObject::kDefaultOn);
    EXPECT_EQ(box.bounds, (Bounds{30, 40, 100, 52}));
    const auto record = Record(box);
    ExpectHead(record, {30, 40, 100, 52}, "PAID");
    EXPECT_EQ(Little32(record, kPart + 4), 1);
    const RecordedExport exported = Export(box);
    ASSERT_EQ(exported.formObjects.size(), 1u);
    // In the export, byte 8 holds the height 12.
    EXPECT_EQ(Big16(exported.formObjects[0].bytes, 8), 12);
    EXPECT_EQ(Big16(exported.formObjects[0].bytes, 14), 0xD801);
}

TEST_F(PropertiesDialogTest, TheFieldTemplateEditsAField)
{
    FieldObject& field = Add<FieldObject>();
    Show(field);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Field Properties"));
    // A field has no text or alarm here, so both controls are hidden. Default to Now is disabled
    // until type entry 2 is chosen.
    EXPECT_FALSE(dialog->Control(SharedControl::Text)->isVisibleTo(&*dialog));
    EXPECT_FALSE(dialog->Control(FieldTemplate::AlarmBox)->isVisibleTo(&*dialog));
    EXPECT_FALSE(Get<QCheckBox>(FieldTemplate::DefaultToNowBox)->isEnabled());
    Type(SharedControl::Id, QStringLiteral("WHEN"));
    Choose(FieldTemplate::TypeList, 2);
    EXPECT_TRUE(Get<QCheckBox>(FieldTemplate::DefaultToNowBox)->isEnabled());
    Click(FieldTemplate::DefaultToNowBox);
    Click(FieldTemplate::ReadOnlyBox);
    Choose(FieldTemplate::FontList, 3);
    ASSERT_TRUE(PressOk());

    // Type entry 2 stores field type 0x8000 and makes the kind TimeNowField.
    EXPECT_EQ(field.fieldType, 0x8000);
    EXPECT_EQ(field.GetKind(), ObjectKind::TimeNowField);
    // A new field starts editable, as the scroll bar test shows with kEditable set. Clicking Read
    // Only clears that bit and leaves 0.
    EXPECT_EQ(field.fieldAttributes, 0);
    // Font list entry 3 is stored as font ID 7, so list entries are not font IDs themselves.
    EXPECT_EQ(field.fontId, 7);
    const auto record = Record(field);
    ExpectHead(record, {30, 40, 100, 55}, "WHEN");
    EXPECT_EQ(Little16(record, kPart + 4), 0);
    EXPECT_EQ(Little16(record, kPart + 6), 0x8000);
    EXPECT_EQ(Little32(record, kPart + 112), 7);
    const RecordedExport exported = Export(field);
    ASSERT_EQ(exported.formObjects.size(), 1u);
    EXPECT_EQ(Big16(exported.formObjects[0].bytes, 10), 0xC048);
    EXPECT_EQ(exported.formObjects[0].bytes[38], 7);
    EXPECT_EQ(field.GetDataFieldCode(), palmdb::FourCharCode("WHEN"));
}

TEST_F(PropertiesDialogTest, TheFieldTemplateWarnsAboutTheScrollBar)
{
    FieldObject& field = Add<FieldObject>({}, "NOTE");
    Show(field);
    Click(FieldTemplate::ScrollBarBox);
    // The scroll bar warning comes as one message, and the box stays checked afterwards.
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->messages()[0].text.startsWith(QStringLiteral("This ScrollBar property")));
    EXPECT_TRUE(Get<QCheckBox>(FieldTemplate::ScrollBarBox)->isChecked());
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(field.fieldAttributes, FieldObject::kEditable | FieldObject::kHasScrollBar);
}

TEST_F(PropertiesDialogTest, TheButtonTemplateEditsAGotoFormButton)
{
    PushButtonObject& button = Add<PushButtonObject>("Button");
    Show(button);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit ButtonProperties"));
    // A button has no ID edit, and its style list is disabled. The action list has 32 entries, and
    // entry 30 names the second form.
    EXPECT_FALSE(dialog->Control(SharedControl::Id)->isVisibleTo(&*dialog));
    EXPECT_FALSE(Get<QComboBox>(ButtonTemplate::StyleList)->isEnabled());
    EXPECT_EQ(Get<QComboBox>(ButtonTemplate::ActionList)->count(), 32);
    EXPECT_EQ(Get<QComboBox>(ButtonTemplate::ActionList)->itemText(30), QStringLiteral("Goto Form \"Items\""));
    Type(SharedControl::Text, QStringLiteral("Items"));
    Click(ButtonTemplate::CreateNewBox); // not with "No Action"
    // With the first action entry, the click leaves Create New unchecked. After choosing entry 30
    // the same click checks it.
    EXPECT_FALSE(Get<QCheckBox>(ButtonTemplate::CreateNewBox)->isChecked());
    Choose(ButtonTemplate::ActionList, 30);
    Click(ButtonTemplate::CreateNewBox);
    EXPECT_TRUE(Get<QCheckBox>(ButtonTemplate::CreateNewBox)->isChecked());
    Click(ButtonTemplate::NoFrameBox);
    ASSERT_TRUE(PressOk());

    EXPECT_EQ(button.text, "Items");
    EXPECT_EQ(button.actionCode, 30);
    EXPECT_EQ(button.createNew, 1);
    EXPECT_EQ(button.noFrame, 1);
    const auto record = Record(button);
    ExpectHead(record, {30, 40, 100, 55}, "");
    // The record keeps the action entry at +6, the two box flags at +8 and +12, and the text from
    // +24.
    EXPECT_EQ(Little16(record, kPart + 6), 30);
    EXPECT_EQ(Little32(record, kPart + 8), 1);
    EXPECT_EQ(Little32(record, kPart + 12), 1);
    EXPECT_EQ(Chars(record, kPart + 24, 6), std::string("Items\0", 6));
    const RecordedExport exported = Export(button);
    ASSERT_EQ(exported.resources.size(), 1u);
    EXPECT_EQ(exported.resources[0].type, "Actn");
    EXPECT_EQ(exported.resources[0].bytes, PalmBytes().u16(7).u16(1100).bytes);
    EXPECT_EQ(Big16(exported.formObjects.at(0).bytes, 14), 0xE800);
}

// The record actions are the list's own entries wherever the button's form sits in the form
// table (this one is on the second form): nothing of the form's slot gets into their codes.
TEST_F(PropertiesDialogTest, RecordActionsOnAnyFormAreStoredAsTheirEntriesAndShownAgain)
{
    PushButtonObject& button = Add<PushButtonObject>("Button");
    const struct {
        int entry;
        const char* text;
    } actions[] = {
        {1, "Create New Record"},   {2, "Delete Current Record"}, {5, "Go To First Record"},
        {6, "Go To Previous Record"}, {7, "Go To Next Record"},   {8, "Go To Last Record"},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.text);
        // Each round opens the dialog, stores the entry with OK, reopens it to see the same entry
        // selected, and then cancels.
        Show(button);
        ASSERT_EQ(Get<QComboBox>(ButtonTemplate::ActionList)->itemText(action.entry), QLatin1String(action.text));
        Choose(ButtonTemplate::ActionList, action.entry);
        ASSERT_TRUE(PressOk());
        EXPECT_EQ(button.actionCode, action.entry);
        Show(button);
        EXPECT_EQ(Get<QComboBox>(ButtonTemplate::ActionList)->currentText(), QLatin1String(action.text));
        Click(SharedControl::Cancel);
    }
}

TEST_F(PropertiesDialogTest, ConfigureEditsThePrintDefinitionWhichStaysOnCancel)
{
    PushButtonObject& button = Add<PushButtonObject>("Print");
    Show(button);
    // Configure stays disabled until action entry 11 is chosen.
    EXPECT_FALSE(Get<QPushButton>(ButtonTemplate::ConfigureButton)->isEnabled());
    Choose(ButtonTemplate::ActionList, 11);
    ASSERT_TRUE(Get<QPushButton>(ButtonTemplate::ConfigureButton)->isEnabled());
    // The callback answers the nested print dialog: it adds one item and confirms it before the
    // button dialog continues.
    WhenModalDialogRuns([](QWidget* modal) {
        auto* configuration = qobject_cast<PrintConfigurationDialog*>(modal);
        ASSERT_NE(configuration, nullptr);
        EXPECT_EQ(configuration->windowTitle(), QStringLiteral("Print Configuration"));
        QTest::keyClicks(configuration->Control(PrintConfigurationTemplate::FieldIdEdit), QStringLiteral("NAME"));
        QTest::keyClicks(configuration->Control(PrintConfigurationTemplate::LineEdit), QStringLiteral("2"));
        QTest::keyClicks(configuration->Control(PrintConfigurationTemplate::PositionEdit), QStringLiteral("1"));
        QTest::keyClicks(configuration->Control(PrintConfigurationTemplate::LabelEdit), QStringLiteral("Name:"));
        qobject_cast<QAbstractButton*>(configuration->Control(PrintConfigurationTemplate::AddButton))->click();
        qobject_cast<QAbstractButton*>(configuration->Control(PrintConfigurationTemplate::Ok))->click();
    });
    Click(ButtonTemplate::ConfigureButton);
    EXPECT_TRUE(button.printItems.empty()); // the dialog holds its own copy until it closes
    // Cancelling the button dialog drops the action choice, but the print items confirmed in the
    // nested dialog stay on the button.
    Click(SharedControl::Cancel);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(button.actionCode, 0);
    ASSERT_EQ(button.printItems.size(), 1u);
    EXPECT_EQ(button.printItems.begin()->second, (PrintItem{"NAME", 2, 1, "Name:"}));

    // A print button exports the definition.
    button.actionCode = 11;
    const auto record = Record(button);
    // The record stores the print item count, 1, at +20.
    EXPECT_EQ(Little32(record, kPart + 20), 1);
    const RecordedExport exported = Export(button);
    ASSERT_EQ(exported.resources.size(), 2u);
    EXPECT_EQ(exported.resources[1].type, "pRnT");
    // The print resource holds a 16-bit count, then for each item its four-character field, line
    // byte, position byte and zero-terminated label.
    EXPECT_EQ(exported.resources[1].bytes, PalmBytes().u16(1).text("NAME").u8(2).u8(1).cstr("Name:").bytes);
}

TEST_F(PropertiesDialogTest, ThePopupTemplateEditsAStaticList)
{
    PopupListObject& popup = Add<PopupListObject>();
    Show(popup);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Popup-List Properties"));
    // A new popup starts as a static list, so the database edits are disabled.
    EXPECT_FALSE(Get<QLineEdit>(PopupListTemplate::TypeEdit)->isEnabled());
    for (const char* item : {"Red", "Green", "Blue"}) {
        Type(PopupListTemplate::ItemEdit, QString::fromLatin1(item));
        Click(PopupListTemplate::AddButton);
    }
    Get<QListWidget>(PopupListTemplate::ItemList)->setCurrentRow(1);
    Click(PopupListTemplate::DeleteButton);
    EXPECT_EQ(Get<QListWidget>(PopupListTemplate::ItemList)->count(), 2);
    // After Delete, no row is selected.
    EXPECT_EQ(dialog->Selection(PopupListTemplate::ItemList), -1);
    Type(SharedControl::Id, QStringLiteral("CO"));
    // "CO" fails the ID check. The dialog stays open and the object's text is not written.
    EXPECT_FALSE(PressOk());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("The Popup-List ID must contain 4 characters.")});
    EXPECT_TRUE(popup.text.empty());
    Type(SharedControl::Id, QStringLiteral("COLR"));
    ASSERT_TRUE(PressOk());

    EXPECT_EQ(popup.text, "Red\nBlue\n");
    const auto record = Record(popup);
    ExpectHead(record, {30, 40, 100, 55}, "COLR");
    // The flag word is 0 for a static list, and the items follow at +24 with a terminating zero.
    EXPECT_EQ(Little32(record, kPart + 4), 0);
    EXPECT_EQ(Chars(record, kPart + 24, 10), std::string("Red\nBlue\n\0", 10));
    const RecordedExport exported = Export(popup);
    ASSERT_EQ(exported.formObjects.size(), 3u);
    EXPECT_EQ(Chars(exported.formObjects[0].bytes, 20, 4), std::string("Red\0", 4));
    EXPECT_EQ(Big16(exported.formObjects[1].bytes, 16), 2);
}

TEST_F(PropertiesDialogTest, EnterInThePopupsItemTextAddsTheItemAndKeepsTheDialogOpen)
{
    PopupListObject& popup = Add<PopupListObject>();
    Show(popup);
    for (const auto& [item, key] : {std::pair{"Red", Qt::Key_Return}, {"Blue", Qt::Key_Enter}}) {
        Type(PopupListTemplate::ItemEdit, QString::fromLatin1(item));
        // Return and keypad Enter in the item edit each add the item, with no message and no
        // close.
        QTest::keyClick(Get<QLineEdit>(PopupListTemplate::ItemEdit), key);
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(Get<QListWidget>(PopupListTemplate::ItemList)->count(), 2);
    Type(SharedControl::Id, QStringLiteral("COLR"));
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(popup.text, "Red\nBlue\n");
}

TEST_F(PropertiesDialogTest, ThePopupTemplateEditsADatabaseLink)
{
    PopupListObject& popup = Add<PopupListObject>({}, "CUST");
    Show(popup);
    Click(PopupListTemplate::DatabaseLinkRadio);
    // Choosing the link enables the database edits, disables the item list and unchecks the static
    // radio.
    EXPECT_TRUE(Get<QLineEdit>(PopupListTemplate::TypeEdit)->isEnabled());
    EXPECT_FALSE(Get<QListWidget>(PopupListTemplate::ItemList)->isEnabled());
    EXPECT_FALSE(Get<QRadioButton>(PopupListTemplate::StaticListRadio)->isChecked());
    Type(PopupListTemplate::TypeEdit, QStringLiteral("DATA"));
    Type(PopupListTemplate::CreatorEdit, QStringLiteral("CRTR"));
    Type(PopupListTemplate::FieldIdEdit, QStringLiteral("NAME"));
    Click(PopupListTemplate::LinkOtherFieldsBox);
    ASSERT_TRUE(PressOk());

    EXPECT_EQ(popup.flags, PopupListObject::kDatabaseLink | PopupListObject::kLinkOtherFields);
    const auto record = Record(popup);
    // With both link bits set, the record's flag word reads 3. The type, creator and field ID
    // follow at +8, each zero-terminated.
    EXPECT_EQ(Little32(record, kPart + 4), 3);
    EXPECT_EQ(Chars(record, kPart + 8, 15), std::string("DATA\0CRTR\0NAME\0", 15));
    const RecordedExport exported = Export(popup);
    ASSERT_EQ(exported.resources.size(), 1u);
    EXPECT_EQ(exported.resources[0].type, "PopD");
    EXPECT_EQ(exported.resources[0].bytes, PalmBytes().text("DATACRTRNAME").u8(1).zeros(3).bytes);
}

TEST_F(PropertiesDialogTest, TheTableTemplateEditsATable)
{
    TableObject& tableObject = Add<TableObject>();
    Show(tableObject);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Table Properties"));
    EXPECT_TRUE(Get<QRadioButton>(TableTemplate::AllRecordsRadio)->isChecked());
    Type(SharedControl::Id, QStringLiteral("LIST"));
    Type(TableTemplate::TypeEdit, QStringLiteral("DATA"));
    Type(TableTemplate::CreatorEdit, QStringLiteral("CRTR"));
    Type(TableTemplate::Column1Id, QStringLiteral("NAME"));
    // Widths given only for columns 1 and 3 leave the others 0, giving {60, 0, 20, 0, 0}.
    Type(TableTemplate::Column1Width, QStringLiteral("60"));
    Type(TableTemplate::Column3Id, QStringLiteral("QTY"));
    Type(TableTemplate::Column3Width, QStringLiteral("20"));
    // Edit-form entry 2 is stored as 2. Related Records stores record set 1, and the frame box
    // stores 1.
    Choose(TableTemplate::EditFormList, 2);
    Click(TableTemplate::RelatedRecordsRadio);
    Type(TableTemplate::SourceFieldEdit, QStringLiteral("ID"));
    Type(TableTemplate::SecondaryFieldEdit, QStringLiteral("CUST"));
    Click(TableTemplate::DrawFrameBox);
    ASSERT_TRUE(PressOk());

    EXPECT_EQ(tableObject.columnWidths, (std::array<std::int16_t, 5>{60, 0, 20, 0, 0}));
    EXPECT_EQ(tableObject.editForm, 2);
    EXPECT_EQ(tableObject.recordSet, 1);
    EXPECT_EQ(tableObject.drawFrame, 1);
    const auto record = Record(tableObject);
    ExpectHead(record, {30, 40, 100, 55}, "LIST");
    EXPECT_EQ(Chars(record, kPart + 4, 10), std::string("DATA\0CRTR\0", 10));
    EXPECT_EQ(Little16(record, kPart + 36), 60);
    EXPECT_EQ(Little32(record, kPart + 48), 2);
    EXPECT_EQ(Little32(record, kPart + 52), 1);
    EXPECT_EQ(Little32(record, kPart + 56), 1);
    const RecordedExport exported = Export(tableObject);
    ASSERT_EQ(exported.resources.size(), 1u);
    // The column IDs are padded to four bytes each: NAME, an empty column, QTY with one zero, and
    // two more empty columns, 20 bytes in all.
    const auto expected = PalmBytes()
                              .text("DATACRTRNAME").zeros(4).text("QTY").zeros(9)
                              .u16(60).u16(0).u16(20).u16(0).u16(0)
                              .u16(1100).u16(0xFFFF).text("ID ").u8(0).text("CUST").bytes;
    EXPECT_EQ(exported.resources[0].bytes, expected);
    EXPECT_EQ(Big16(exported.formObjects.at(0).bytes, 2), 0xEB00);
}

TEST_F(PropertiesDialogTest, ARefusedCoordinateKeepsTheDialogOpenWithTheFocusOnIt)
{
    LabelObject& label = Add<LabelObject>("Unlabled", "LBL!");
    Show(label);
    // The window is activated so focusWidget reports where the dialog puts focus after refusing a
    // value.
    dialog->activateWindow();
    // 321 is one above the largest accepted left, 320. The dialog stays open, focus returns to the
    // Left edit and the bounds are unchanged.
    Type(SharedControl::Left, QStringLiteral("321"));
    EXPECT_FALSE(PressOk());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Please enter an integer between -160 and 320.")});
    EXPECT_EQ(dialog->focusWidget(), dialog->Control(SharedControl::Left));
    EXPECT_EQ(label.bounds, (Bounds{30, 40, 100, 55}));
}

TEST_F(PropertiesDialogTest, EditObjectPropertiesRunsTheDialogModally)
{
    LabelObject& label = Add<LabelObject>("Unlabled", "LBL!");
    WhenModalDialogRuns([](QWidget* modal) {
        auto* properties = qobject_cast<ObjectPropertiesDialog*>(modal);
        ASSERT_NE(properties, nullptr);
        properties->SetText(SharedControl::Text, "Changed");
        properties->reject();
    });
    // A rejected modal run returns false and leaves the text as it was. Clicking OK returns true
    // and stores the new text.
    EXPECT_FALSE(EditObjectProperties(label, nullptr));
    EXPECT_EQ(label.text, "Unlabled");

    WhenModalDialogRuns([](QWidget* modal) {
        auto* properties = qobject_cast<ObjectPropertiesDialog*>(modal);
        ASSERT_NE(properties, nullptr);
        properties->SetText(SharedControl::Text, "Changed");
        qobject_cast<QAbstractButton*>(properties->Control(SharedControl::Ok))->click();
    });
    EXPECT_TRUE(EditObjectProperties(label, nullptr));
    EXPECT_EQ(label.text, "Changed");
}

namespace {

class ViewProperties : public ViewTest {};

} // namespace

TEST_F(ViewProperties, DoubleClickingAnObjectEditsItAndMarksTheProjectModified)
{
    // The field is placed at view (30, 40) to (100, 55), and (50, 45) falls inside it.
    const int slot = place(ObjectKind::TextField, {30, 40, 100, 55});
    select({slot});
    QString caption;
    WhenModalDialogRuns([&caption](QWidget* modal) {
        auto* properties = qobject_cast<ObjectPropertiesDialog*>(modal);
        ASSERT_NE(properties, nullptr);
        caption = properties->windowTitle();
        properties->SetText(SharedControl::Id, "FLD1");
        // A Palm top of 30 becomes view top 50, so the height is 55 − 50 = 5, which the status
        // line shows as h: 5.
        properties->SetText(SharedControl::Top, "30");
        qobject_cast<QAbstractButton*>(properties->Control(SharedControl::Ok))->click();
    });
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, {50, 45});
    EXPECT_EQ(caption, QStringLiteral("Edit Field Properties"));
    EXPECT_EQ(at(slot).objectId, "FLD1");
    EXPECT_EQ(at(slot).bounds, (Bounds{30, 50, 100, 55}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(lastStatus(), "x: 10 y: 30  |  w: 70  h: 5  | Field ID: FLD1  ");
}

TEST_F(ViewProperties, AChangeThatStaysAfterCancelMarksTheProjectModified)
{
    const int slot = place(ObjectKind::PushButton, {30, 40, 100, 55});
    // Action code 11 is the print action, so Configure is enabled when the dialog opens.
    static_cast<PushButtonObject&>(at(slot)).actionCode = 11; // "Print": Configure is enabled
    select({slot});
    const struct {
        const char* what;
        bool configure;
        bool modified;
    } cases[] = {
        {"cancelled without a change", false, false},
        {"a print item confirmed, then the button dialog cancelled", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The modified flag is reset each round, so each case is judged on its own.
        doc.SetModifiedFlag(false);
        WhenModalDialogRuns([&c](QWidget* modal) {
            auto* properties = qobject_cast<ObjectPropertiesDialog*>(modal);
            ASSERT_NE(properties, nullptr);
            if (c.configure) {
                // The inner callback is registered before Configure is clicked, so it answers the
                // print dialog opened from inside the button dialog.
                WhenModalDialogRuns([](QWidget* configuration) {
                    auto* dialog = qobject_cast<PrintConfigurationDialog*>(configuration);
                    ASSERT_NE(dialog, nullptr);
                    QTest::keyClicks(dialog->Control(PrintConfigurationTemplate::FieldIdEdit), QStringLiteral("NAME"));
                    qobject_cast<QAbstractButton*>(dialog->Control(PrintConfigurationTemplate::AddButton))->click();
                    qobject_cast<QAbstractButton*>(dialog->Control(PrintConfigurationTemplate::Ok))->click();
                });
                qobject_cast<QAbstractButton*>(properties->Control(ButtonTemplate::ConfigureButton))->click();
            }
            qobject_cast<QAbstractButton*>(properties->Control(SharedControl::Cancel))->click();
        });
        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, {50, 45});
        EXPECT_EQ(doc.IsModified(), c.modified);
    }
    // Only the second round confirms an item, so one print item remains after both rounds.
    EXPECT_EQ(at(slot).printItems.size(), 1u);
}
