#include "propertysheet.h"

#include <algorithm>
#include <functional>

#include "designer/objects/formobject.h"
#include "designer/objects/properties/memorydialogcontrols.h"
#include "designer/objects/properties/objectpropertieseditor.h"
#include "designer/objects/properties/popuplisttemplate.h"
#include "designer/objects/properties/sharedcontrol.h"
#include "framework/messagerecorder.h"
#include "framework/windows1252.h"

namespace kib {

namespace {

const char* KindName(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::BaseObject:
    case ObjectKind::Label: return "Label";
    case ObjectKind::PushButton: return "Push Button";
    case ObjectKind::RadioButton: return "Radio Button";
    case ObjectKind::CheckBox: return "Check Box";
    case ObjectKind::PopupList: return "Popup List";
    case ObjectKind::Bitmap: return "Bitmap";
    case ObjectKind::Table: return "Table";
    case ObjectKind::DigitalInk: return "Digital Ink";
    case ObjectKind::GraffitiIndicator: return "Graffiti Indicator";
    default: return "Field"; // the field's type is a property of its own
    }
}

std::string PrintingSummary(const PrintDefinition& items)
{
    if (items.empty())
        return "None";
    return std::to_string(items.size()) + (items.size() == 1 ? " item" : " items");
}

// The object's properties dialog as it opens, switched to "Relative" so that the third and
// fourth coordinates are width and height, as the status bar gives them. Messages on the way
// (coordinates the dialog would refuse) are kept from the user; OK reports them.
class OpenedDialog {
public:
    explicit OpenedDialog(FormObject& object) : controls_(object.PropertiesTemplate()), editor_(object)
    {
        const framework::ScopedMessageRecorder quiet;
        editor_.Open(controls_);
        controls_.SetChecked(SharedControl::Absolute, false);
        controls_.SetChecked(SharedControl::Relative, true);
        editor_.Command(controls_, DialogNotification::Clicked, SharedControl::Relative);
    }

    MemoryDialogControls& Controls() { return controls_; }
    ObjectPropertiesEditor& Editor() { return editor_; }
    void Click(ControlId control) { editor_.Command(controls_, DialogNotification::Clicked, control); }

private:
    MemoryDialogControls controls_;
    ObjectPropertiesEditor editor_;
};

PropertyValue ReadValue(const FormObject& object, const MemoryDialogControls& controls, const PropertyRow& row)
{
    PropertyValue value;
    switch (row.kind) {
    case PropertyKind::Kind: value.text = KindName(object.GetKind()); break;
    case PropertyKind::Printing: value.text = PrintingSummary(object.printItems); break;
    case PropertyKind::Text:
    case PropertyKind::Number: value.text = controls.Text(row.control); break;
    case PropertyKind::Check:
    case PropertyKind::Toggle:
    case PropertyKind::Radio: value.checked = controls.IsChecked(row.control); break;
    case PropertyKind::Choice: value.choice = controls.Selection(row.control); break;
    case PropertyKind::Items: value.items = controls.Items(row.control); break;
    }
    return value;
}

// What the user does in the dialog to give the row its value.
void Enter(OpenedDialog& dialog, const PropertyRow& row, const PropertyValue& value)
{
    MemoryDialogControls& controls = dialog.Controls();
    switch (row.kind) {
    case PropertyKind::Kind:
    case PropertyKind::Printing: break;
    case PropertyKind::Text:
    case PropertyKind::Number: controls.SetText(row.control, value.text); break;
    case PropertyKind::Check:
        controls.SetChecked(row.control, value.checked);
        dialog.Click(row.control);
        break;
    case PropertyKind::Toggle:
        if (controls.IsChecked(row.control) != value.checked)
            dialog.Click(row.control);
        break;
    case PropertyKind::Radio:
        controls.SetChecked(row.control, value.checked);
        controls.SetChecked(row.other, !value.checked);
        dialog.Click(value.checked ? row.control : row.other);
        break;
    case PropertyKind::Choice:
        controls.Select(row.control, value.choice);
        dialog.Editor().Command(controls, DialogNotification::SelectionChanged, row.control);
        break;
    case PropertyKind::Items:
        // Emptied, then each item typed and added, so that the dialog's rules for new items hold.
        while (controls.ListCount(row.control) > 0) {
            controls.Select(row.control, 0);
            dialog.Click(PopupListTemplate::DeleteButton);
        }
        for (const std::string& item : value.items) {
            controls.SetText(PopupListTemplate::ItemEdit, item);
            dialog.Click(PopupListTemplate::AddButton);
        }
        break;
    }
}

// What the dialog tells the user while `step` runs: none when the step succeeds.
std::optional<std::string> Refusal(const std::function<bool()>& step)
{
    framework::ScopedMessageRecorder told;
    if (step())
        return std::nullopt;
    const QStringList texts = told->texts();
    return framework::ToWindows1252(texts.isEmpty() ? QString() : texts.front());
}

// Why the kind's checks refuse the dialog once the row has the value; none when they accept it.
std::optional<std::string> KindRefusal(FormObject& object, const PropertyRow* row, const PropertyValue& value)
{
    OpenedDialog dialog(object);
    if (row)
        Enter(dialog, *row, value);
    return Refusal([&] { return object.ValidateDialog(dialog.Controls()); });
}

// Whether the kind's checks read the row's text: a text they would take changes their answer.
bool ChecksRead(FormObject& object, const PropertyRow& row, const std::optional<std::string>& refused)
{
    constexpr std::size_t kCheckedLength = 4;
    return row.kind == PropertyKind::Text &&
           KindRefusal(object, &row, PropertyValue::OfText(std::string(kCheckedLength, 'W'))) != refused;
}

} // namespace

std::vector<PropertyEntry> ReadProperties(std::span<FormObject* const> objects)
{
    std::vector<PropertyEntry> entries;
    if (objects.empty())
        return entries;
    std::vector<std::unique_ptr<OpenedDialog>> dialogs;
    for (FormObject* object : objects)
        dialogs.push_back(std::make_unique<OpenedDialog>(*object));
    for (const PropertyRow* row : PropertyRowsFor(objects.front()->PropertiesTemplate())) {
        const bool everywhere = std::all_of(objects.begin(), objects.end(), [row](const FormObject* object) {
            const auto rows = PropertyRowsFor(object->PropertiesTemplate());
            return std::find(rows.begin(), rows.end(), row) != rows.end();
        });
        if (!everywhere)
            continue;
        PropertyEntry entry{row, ReadValue(*objects.front(), dialogs.front()->Controls(), *row), {}, true};
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const MemoryDialogControls& controls = dialogs[i]->Controls();
            if (entry.value && ReadValue(*objects[i], controls, *row) != *entry.value)
                entry.value.reset();
            if (!row->control.IsNone() && !controls.IsEnabled(row->control))
                entry.enabled = false;
        }
        if (row->kind == PropertyKind::Choice)
            entry.choices = dialogs.front()->Controls().Items(row->control);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<std::string> ApplyProperty(FormObject& object, const PropertyRow& row, const PropertyValue& value)
{
    OpenedDialog dialog(object);
    Enter(dialog, row, value);
    MemoryDialogControls& controls = dialog.Controls();
    if (const auto refused = Refusal([&] { return dialog.Editor().ReadValues(controls); }))
        return refused;
    const auto refused = Refusal([&] { return object.ValidateDialog(controls); });
    // Where the kind's checks refuse the object as it stands (a new field has no ID yet), a
    // value they do not read is taken, as a drag takes a new place.
    if (refused && (!KindRefusal(object, nullptr, {}) || ChecksRead(object, row, refused)))
        return refused;
    dialog.Editor().Apply(controls);
    dialog.Editor().ReturnPrintDefinition();
    return std::nullopt;
}

} // namespace kib
