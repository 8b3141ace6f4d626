/*
 * Tests the Properties window: a tree of named rows with editors in column 1 that follows the form
 * view's selection. Each test selects objects, then reads a row through shown() or types into it
 * through enter() as a user would. It checks the objects, the undo stack, the refusal note and the
 * summary text. The main test also makes every change through the object's properties dialog on a
 * draft copy, and both routes must store the same form image. Several selected objects show only
 * their common rows, and a change to them is one undo step.
 */
#include "support/viewfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>

#include <algorithm>
#include <functional>

#include "designer/commandids.h"
#include "designer/objects/checkableobject.h"
#include "designer/objects/fieldobject.h"
#include "designer/objects/fixedtext.h"
#include "designer/objects/labelobject.h"
#include "designer/objects/popuplistobject.h"
#include "designer/objects/properties/objectpropertiesdialog.h"
#include "designer/objects/properties/popuplisttemplate.h"
#include "designer/objects/properties/sharedcontrol.h"
#include "designer/objects/pushbuttonobject.h"
#include "designer/objects/tableobject.h"
#include "designer/propertyeditor/propertiesdock.h"
#include "support/modaldialog.h"

using namespace kib;

namespace {

// The Properties window beside a shown form view, following it.
class PropertiesDockTest : public ViewTest {
protected:
    PropertiesDockTest()
    {
        // The dock is sized and shown so its editors can take focus and its refusal note can be
        // visible; ShowView makes it follow this fixture's view.
        dock.resize(300, 600);
        dock.show();
        dock.ShowView(view.get());
    }

    QUndoStack& history() { return doc.UndoStack(); }

    // An object of the kind with an ID its dialog accepts, selected alone.
    int placeSelected(ObjectKind kind, const Bounds& bounds = {40, 50, 100, 62})
    {
        const int slot = place(kind, bounds);
        // A four-character ID, so the dialog's ID check does not refuse the other changes.
        at(slot).objectId = "OBJ1";
        if (kind == ObjectKind::Table) { // a table's dialog also wants its source database
            SetFixedText(static_cast<TableObject&>(at(slot)).sourceType, "TYPE");
            SetFixedText(static_cast<TableObject&>(at(slot)).sourceCreator, "CRID");
        }
        // Clearing the view's selection leaves the new object selected alone. Clearing the history
        // leaves only the test's own steps on the undo stack.
        view->Select({});
        select({slot});
        history().clear();
        return slot;
    }

    QTreeWidgetItem* row(const char* name) const
    {
        // Without Qt::MatchRecursive, findItems searches top-level rows only, by exact name in
        // column 0; the first match is used.
        const auto found = dock.Tree().findItems(QString::fromLatin1(name), Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.front();
    }
    QWidget* editor(const char* name) const
    {
        QTreeWidgetItem* item = row(name);
        // Column 1 holds the editor widget; a missing row or a row without one gives null.
        return item ? dock.Tree().itemWidget(item, 1) : nullptr;
    }
    QStringList rowNames() const
    {
        QStringList names;
        for (int i = 0; i < dock.Tree().topLevelItemCount(); ++i)
            names << dock.Tree().topLevelItem(i)->text(0);
        return names;
    }

    // The row's value as its editor shows it.
    QString shown(const char* name) const
    {
        QWidget* widget = editor(name);
        // The spin box is matched first because it holds a QLineEdit of its own, which the child
        // search below would otherwise find.
        if (auto* spin = qobject_cast<QSpinBox*>(widget))
            return spin->text();
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            return QString::number(box->checkState());
        if (auto* list = qobject_cast<QComboBox*>(widget))
            return list->currentText();
        if (auto* edit = widget ? widget->findChild<QLineEdit*>() : nullptr)
            return edit->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            return edit->text();
        // A row without an editor shows its value as column 1 text. A missing row gives a marker
        // that matches no real value.
        return row(name) ? row(name)->text(1) : QStringLiteral("(no row)");
    }

    // What a user does in the row's editor to enter the value.
    void enter(const char* name, const PropertyValue& value)
    {
        QWidget* widget = editor(name);
        ASSERT_TRUE(widget) << name;
        if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            spin->setFocus();
            // Selecting all before typing replaces the old value, and Return commits it as one
            // change.
            spin->selectAll();
            QTest::keyClicks(spin, QString::fromStdString(value.text));
            QTest::keyClick(spin, Qt::Key_Return);
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            // The box is clicked only when its state differs, so entering the current state sends
            // nothing.
            if ((box->checkState() == Qt::Checked) != value.checked)
                box->click();
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            list->setCurrentIndex(value.choice);
            emit list->activated(value.choice); // as a choice from the open list sends it
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromStdString(value.text));
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (auto* more = widget->findChild<QToolButton*>()) {
            QStringList lines;
            for (const std::string& item : value.items)
                lines << QString::fromStdString(item);
            WhenModalDialogRuns([lines](QWidget* dialog) {
                dialog->findChild<QPlainTextEdit*>()->setPlainText(lines.join(QLatin1Char('\n')));
                static_cast<QDialog*>(dialog)->accept();
            });
            more->click();
        }
    }

    // The dock is a member of the derived fixture, so it is built after the base fixture's view
    // and destroyed before it.
    kib::PropertiesDock dock;
};

// What a user does in the object's properties dialog to give the row the value; "Relative"
// first for the coordinates, which the Properties window gives as width and height.
void EnterInDialog(ObjectPropertiesDialog& dialog, const PropertyRow& row, const PropertyValue& value)
{
    QWidget* control = dialog.Control(row.control);
    switch (row.kind) {
    case PropertyKind::Number:
        // After Relative is clicked, the case falls through to set the text like a Text row.
        static_cast<QAbstractButton*>(dialog.Control(SharedControl::Relative))->click();
        [[fallthrough]];
    case PropertyKind::Text: static_cast<QLineEdit*>(control)->setText(QString::fromStdString(value.text)); break;
    case PropertyKind::Check:
    case PropertyKind::Toggle:
        if (static_cast<QAbstractButton*>(control)->isChecked() != value.checked)
            static_cast<QAbstractButton*>(control)->click();
        break;
    case PropertyKind::Radio:
        // A radio row is two buttons: row.control stands for true and row.other for false.
        static_cast<QAbstractButton*>(dialog.Control(value.checked ? row.control : row.other))->click();
        break;
    case PropertyKind::Choice: static_cast<QComboBox*>(control)->setCurrentIndex(value.choice); break;
    case PropertyKind::Items: {
        auto* items = static_cast<QListWidget*>(control);
        // Existing items are removed by selecting row 0 and pressing Delete until the list is
        // empty. Then each new item is typed into the item edit and added.
        while (items->count() > 0) {
            items->setCurrentRow(0);
            static_cast<QAbstractButton*>(dialog.Control(PopupListTemplate::DeleteButton))->click();
        }
        for (const std::string& item : value.items) {
            static_cast<QLineEdit*>(dialog.Control(PopupListTemplate::ItemEdit))->setText(QString::fromStdString(item));
            static_cast<QAbstractButton*>(dialog.Control(PopupListTemplate::AddButton))->click();
        }
        break;
    }
    default: break;
    }
    // Accepting stores the values in the object the dialog was built on, here the draft copy.
    dialog.accept();
}

const PropertyRow& RowNamed(const FormObject& object, const char* name)
{
    // The rows come from the object's properties template. The row found carries the kind and the
    // dialog controls that EnterInDialog works with.
    const auto rows = PropertyRowsFor(object.PropertiesTemplate());
    const auto found = std::find_if(rows.begin(), rows.end(), [name](const PropertyRow* row) {
        return std::string_view(row->name) == name;
    });
    EXPECT_NE(found, rows.end()) << name;
    return **found;
}

// Builds a value for an Items row, where only the list is read.
PropertyValue Items(std::vector<std::string> items)
{
    PropertyValue value;
    value.items = std::move(items);
    return value;
}

// One row to exercise: the kind to place, the row name, the value a user enters, and a check that
// the object's own field received it.
struct PropertyCase {
    ObjectKind kind;
    const char* property;
    PropertyValue value;
    std::function<bool(const FormObject&)> stored;
};

// Downcast for the stored checks; each case applies it only to the kind it placed.
template <class Kind>
const Kind& As(const FormObject& object)
{
    return static_cast<const Kind&>(object);
}

// Covers text, choice, check box, number and item rows. Left 30 is in Palm units, so the view's
// left becomes 50 and the width stays 60; Height 20 keeps top at 50. Read Only is stored as the
// kEditable bit cleared. The items Red and Green become text with a newline after each.
const PropertyCase kPropertyCases[] = {
    {ObjectKind::Label, "Text", PropertyValue::OfText("Name:"), [](auto& o) { return o.text == "Name:"; }},
    {ObjectKind::Label, "Font", PropertyValue::OfChoice(1), [](auto& o) { return As<LabelObject>(o).fontId == 1; }},
    {ObjectKind::CheckBox, "ID", PropertyValue::OfText("CHK1"), [](auto& o) { return o.objectId == "CHK1"; }},
    {ObjectKind::CheckBox, "Default On", PropertyValue::OfCheck(true),
     [](auto& o) { return (As<CheckableObject>(o).flags & CheckableObject::kDefaultOn) != 0; }},
    {ObjectKind::TextField, "Field Type", PropertyValue::OfChoice(3),
     [](auto& o) { return As<FieldObject>(o).fieldType == 3; }},
    {ObjectKind::TextField, "Read Only", PropertyValue::OfCheck(true),
     [](auto& o) { return (As<FieldObject>(o).fieldAttributes & FieldObject::kEditable) == 0; }},
    {ObjectKind::TextField, "Left", PropertyValue::OfText("30"),
     [](auto& o) { return o.bounds.left == 50 && o.bounds.Width() == 60; }},
    {ObjectKind::TextField, "Height", PropertyValue::OfText("20"),
     [](auto& o) { return o.bounds.top == 50 && o.bounds.Height() == 20; }},
    {ObjectKind::PushButton, "Action", PropertyValue::OfChoice(11),
     [](auto& o) { return As<PushButtonObject>(o).actionCode == 11; }},
    {ObjectKind::PushButton, "Don't Draw Frame", PropertyValue::OfCheck(true),
     [](auto& o) { return As<PushButtonObject>(o).noFrame == 1; }},
    {ObjectKind::PopupList, "Items", Items({"Red", "Green"}), [](auto& o) { return o.text == "Red\nGreen\n"; }},
    {ObjectKind::Table, "Source Type", PropertyValue::OfText("DATA"),
     [](auto& o) { return FixedText(As<TableObject>(o).sourceType) == "DATA"; }},
    {ObjectKind::Table, "Related Records Only", PropertyValue::OfCheck(true),
     [](auto& o) { return As<TableObject>(o).recordSet == 1; }},
};

} // namespace

TEST_F(PropertiesDockTest, EachPropertyIsOneNamedStepThatStoresWhatTheDialogStores)
{
    for (const PropertyCase& c : kPropertyCases) {
        SCOPED_TRACE(c.property);
        // Each case starts from an empty form holding only its own object.
        objects().Clear();
        const int slot = placeSelected(c.kind);
        const auto before = objects().SaveFormImage();
        const QString shownBefore = shown(c.property);

        // The same change through the object's dialog, on a copy of the form.
        const std::unique_ptr<ObjectTable> copy = doc.Draft(0);
        {
            ObjectPropertiesDialog dialog(*copy->At(slot));
            EnterInDialog(dialog, RowNamed(at(slot), c.property), c.value);
        }

        enter(c.property, c.value);
        EXPECT_TRUE(c.stored(at(slot)));
        // Whole form images are compared, not only the checked field, so any other field the
        // dialog sets must be set by the dock as well.
        EXPECT_EQ(objects().SaveFormImage(), copy->SaveFormImage());
        ASSERT_EQ(history().count(), 1);
        // The change is a single undo step named after the row.
        EXPECT_EQ(history().undoText(), QString::fromLatin1(c.property));
        const QString shownAfter = shown(c.property);
        EXPECT_NE(shownAfter, shownBefore);

        // Undo and redo must restore both the objects and the value the editor shows, and the
        // object must stay selected.
        history().undo();
        EXPECT_EQ(objects().SaveFormImage(), before);
        EXPECT_EQ(shown(c.property), shownBefore);
        history().redo();
        EXPECT_TRUE(c.stored(at(slot)));
        EXPECT_EQ(shown(c.property), shownAfter);
        EXPECT_TRUE(selected(slot));
    }
    // No case may raise a message; the texts are joined only for the failure report.
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(PropertiesDockTest, ARefusedValueSaysWhyUnderItsPropertyAndChangesNothing)
{
    const struct {
        ObjectKind kind;
        const char* property;
        PropertyValue value;
        const char* reason;
    } kRefusals[] = {
        {ObjectKind::Label, "ID", PropertyValue::OfText("AB"), "The Label ID must contain 4 characters."},
        {ObjectKind::Label, "Left", PropertyValue::OfText("400"), "Please enter an integer between -160 and 320."},
        {ObjectKind::PopupList, "Database Link", PropertyValue::OfCheck(true),
         "The Database Info Type field must contain 4 characters."},
    };
    for (const auto& refusal : kRefusals) {
        SCOPED_TRACE(refusal.property);
        objects().Clear();
        const int slot = placeSelected(refusal.kind);
        const auto before = objects().SaveFormImage();
        const QString shownBefore = shown(refusal.property);

        // The refused value is typed the same way as an accepted one. The editor must go back to
        // its old value, and no step may be recorded.
        enter(refusal.property, refusal.value);
        EXPECT_EQ(dock.Refusal(), QString::fromLatin1(refusal.reason));
        EXPECT_EQ(objects().SaveFormImage(), before);
        EXPECT_EQ(history().count(), 0);
        EXPECT_EQ(shown(refusal.property), shownBefore);
        // The reason is the line under the property, not a box to close.
        QTreeWidgetItem* under = dock.Tree().itemBelow(row(refusal.property));
        ASSERT_TRUE(under && dock.Tree().itemWidget(under, 0));
        // The note is a QLabel named refusal, inside the widget of the row just below the
        // property.
        const auto* note = dock.Tree().itemWidget(under, 0)->findChild<QLabel*>(QStringLiteral("refusal"));
        ASSERT_TRUE(note);
        EXPECT_EQ(note->text(), QString::fromLatin1(refusal.reason));
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(messages->texts().isEmpty());
        EXPECT_TRUE(selected(slot));
    }
    // The next accepted value takes the reason away.
    enter("Database Link", PropertyValue::OfCheck(false));
    enter("Left", PropertyValue::OfText("12"));
    EXPECT_EQ(dock.Refusal(), QString());
    // Left 12 in Palm units is 32 in the view.
    EXPECT_EQ(at(0).bounds.left, 32);
}

TEST_F(PropertiesDockTest, ANewObjectWithoutIdTakesOtherValuesButNotAShortId)
{
    // A new field has no ID yet: its dialog refuses OK for that, but a place has no part in it.
    const int slot = place(ObjectKind::TextField, {40, 50, 100, 62});
    select({slot});
    history().clear();
    // Top 70 in Palm units is 90 in the view, and it is accepted even though the ID is still
    // empty.
    enter("Top", PropertyValue::OfText("70"));
    EXPECT_EQ(at(slot).bounds.top, 90);
    EXPECT_EQ(dock.Refusal(), QString());
    enter("ID", PropertyValue::OfText("AB"));
    EXPECT_EQ(dock.Refusal(), QStringLiteral("The Field ID must contain 4 characters."));
    // The short ID is not stored, and the Top change stays the only step.
    EXPECT_EQ(at(slot).objectId, "");
    EXPECT_EQ(history().count(), 1);
}

TEST_F(PropertiesDockTest, SeveralObjectsShareTheirPlaceAndCommonPropertiesInOneStep)
{
    place(ObjectKind::Label, {30, 40, 60, 52});
    place(ObjectKind::TextField, {70, 60, 110, 72});
    place(ObjectKind::PushButton, {40, 90, 100, 102});
    select({0, 1, 2});
    history().clear();
    // Only the rows all three kinds share are listed.
    EXPECT_EQ(rowNames(), QStringList({"Type", "Left", "Top", "Width", "Height"}));
    EXPECT_EQ(shown("Type"), QString());
    // The lefts 30, 70 and 40 differ, so the editor shows a single space rather than any one of
    // them.
    EXPECT_EQ(shown("Left"), QStringLiteral(" ")); // they differ
    EXPECT_EQ(shown("Height"), QStringLiteral("12"));

    // Left 5 in Palm units is 25 in the view for every object, and each keeps its width.
    enter("Left", PropertyValue::OfText("5"));
    ASSERT_EQ(history().count(), 1);
    EXPECT_EQ(history().undoText(), QStringLiteral("Left"));
    for (int slot : {0, 1, 2}) {
        EXPECT_EQ(at(slot).bounds.left, 25) << slot;
        EXPECT_TRUE(selected(slot));
    }
    EXPECT_EQ(at(1).bounds.Width(), 40); // moved, not resized
    EXPECT_EQ(shown("Left"), QStringLiteral("5"));
    // One undo puts each object back at its own left.
    history().undo();
    EXPECT_EQ(at(0).bounds.left, 30);
    EXPECT_EQ(at(1).bounds.left, 70);
    EXPECT_EQ(at(2).bounds.left, 40);
}

TEST_F(PropertiesDockTest, APropertyTheSelectedObjectsDoNotShareShowsIndeterminateAndSetsAll)
{
    place(ObjectKind::CheckBox, {30, 40, 60, 52});
    place(ObjectKind::CheckBox, {70, 60, 110, 72});
    at(0).objectId = "CHK1";
    at(1).objectId = "CHK2";
    static_cast<CheckableObject&>(at(1)).flags |= CheckableObject::kDefaultOn;
    select({0, 1});
    history().clear();
    // Only slot 1 has Default On, so the box is partly checked. The IDs CHK1 and CHK2 differ and
    // show empty, while the shared text shows.
    EXPECT_EQ(shown("Default On"), QString::number(Qt::PartiallyChecked));
    EXPECT_EQ(shown("ID"), QString());
    EXPECT_EQ(shown("Text"), QStringLiteral("Button")); // the same in both

    // Checking the box sets the flag on both objects in one step.
    enter("Default On", PropertyValue::OfCheck(true));
    EXPECT_EQ(history().count(), 1);
    for (int slot : {0, 1})
        EXPECT_NE(static_cast<CheckableObject&>(at(slot)).flags & CheckableObject::kDefaultOn, 0) << slot;
    EXPECT_EQ(shown("Default On"), QString::number(Qt::Checked));

    // One object refusing the value keeps every object as it was.
    at(1).objectId.clear();
    const auto before = objects().SaveFormImage();
    // With slot 1's ID now empty, the two-character ID is refused. The form image stays the same,
    // and no second step is added.
    enter("ID", PropertyValue::OfText("AB"));
    EXPECT_EQ(objects().SaveFormImage(), before);
    EXPECT_EQ(history().count(), 1);
}

TEST_F(PropertiesDockTest, TheWindowFollowsTheSelectionADeletedObjectAndAClosedView)
{
    EXPECT_TRUE(dock.Summary().startsWith(QStringLiteral("Nothing is selected."))) << dock.Summary().toStdString();
    EXPECT_EQ(dock.Tree().topLevelItemCount(), 0);
    const int slot = placeSelected(ObjectKind::Label);
    EXPECT_EQ(dock.Summary(), QStringLiteral("1 object selected."));
    EXPECT_EQ(shown("Type"), QStringLiteral("Label"));

    // Text typed but not yet confirmed when the object goes: nothing edits the gone object.
    auto* text = qobject_cast<QLineEdit*>(editor("Text"));
    ASSERT_TRUE(text);
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("typed"));
    // The text is deleted while still focused and unconfirmed. That clears the rows, and the only
    // recorded step is the delete itself.
    view->OnCommand(cmd::Delete);
    EXPECT_FALSE(objects().At(slot));
    EXPECT_EQ(dock.Tree().topLevelItemCount(), 0);
    EXPECT_TRUE(dock.Summary().startsWith(QStringLiteral("Nothing is selected.")));
    EXPECT_EQ(history().count(), 1);
    // Undo brings the label back with its default text, not the typed one, and the Text row shows
    // it again.
    history().undo();
    EXPECT_EQ(at(slot).text, "Unlabled");
    EXPECT_EQ(shown("Text"), QStringLiteral("Unlabled"));

    // Once the view closes, the dock no longer refers to it, empties the tree and says no form
    // window is active.
    CloseView();
    EXPECT_EQ(dock.View(), nullptr);
    EXPECT_EQ(dock.Summary(), QStringLiteral("No form window is active."));
    EXPECT_EQ(dock.Tree().topLevelItemCount(), 0);
}

TEST_F(PropertiesDockTest, TheDialogsOkRefreshesTheWindow)
{
    const int slot = placeSelected(ObjectKind::Label);
    // The handler sets the label text in the dialog the double-click opens, then accepts.
    WhenModalDialogRuns([](QWidget* dialog) {
        auto& properties = *static_cast<ObjectPropertiesDialog*>(dialog);
        static_cast<QLineEdit*>(properties.Control(SharedControl::Text))->setText(QStringLiteral("From dialog"));
        properties.accept();
    });
    // (50, 55) lies inside the label at {40, 50, 100, 62}.
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(50, 55));
    EXPECT_EQ(at(slot).text, "From dialog");
    // The Text row shows the dialog's value without any edit made in the dock.
    EXPECT_EQ(shown("Text"), QStringLiteral("From dialog"));
}
