/*
 * Carries the shared part of every properties dialog between the form object and the dialog's
 * controls. The constructor copies the object's ID, text and rectangle into fields, with the
 * rectangle shifted from designer-view to Palm pixels. Open writes the fields to the controls,
 * ChooseMode and ReadValues move values between them, and only Apply writes them into the object,
 * shifted back. In Absolute mode right_ and bottom_ hold edges, in Relative mode width and height,
 * and relative_ tells which. Each entry point runs the shared work first and then calls the
 * object's own dialog hook.
 */
#include "objectpropertieseditor.h"

#include <array>
#include <optional>

#include "designer/objects/formobject.h"
#include "dialogsupport.h"
#include "sharedcontrol.h"

namespace kib {

namespace {

// Designer-view pixels are Palm pixels moved by the border around the Palm screen.
constexpr int kViewOffset = 20;
// The accepted range of each coordinate, in Palm pixels after the view offset is removed; the
// warning in ReadCoordinate spells out the same bounds.
constexpr int kLowestCoordinate = -160;
constexpr int kHighestCoordinate = 320;
// IDs are cut to this many characters both when taken from the object and when read back from the
// edit.
constexpr std::size_t kIdLength = 4;
// Edges that would make an empty or inverted rectangle are put this far from the other.
constexpr int kSmallestExtent = 2;

// Parses one coordinate edit. On text that is not an integer, or on a value outside the range, it
// shows the matching warning, moves the focus to that edit and returns no value: "400" fails the
// range check and yields nullopt.
std::optional<int> ReadCoordinate(DialogControls& controls, SharedControl control)
{
    const std::optional<int> value = ParseDialogInteger(controls.Text(control));
    if (!value)
        ShowDialogWarning("Please enter an integer.");
    else if (*value < kLowestCoordinate || *value > kHighestCoordinate)
        ShowDialogWarning("Please enter an integer between -160 and 320.");
    else
        return value;
    controls.SetFocus(control);
    return std::nullopt;
}

} // namespace

// Rectangles are stored in designer-view pixels, so subtracting kViewOffset gives Palm pixels: a
// stored left edge of 30 shows as 10. The print definition is held in the editor's own member,
// which the Configure dialog edits.
ObjectPropertiesEditor::ObjectPropertiesEditor(FormObject& object)
    : object_(object),
      id_(object.objectId.substr(0, kIdLength)),
      text_(object.text),
      top_(object.bounds.top - kViewOffset),
      left_(object.bounds.left - kViewOffset),
      right_(object.bounds.right - kViewOffset),
      bottom_(object.bounds.bottom - kViewOffset),
      printItems_(object.printItems)
{
}

void ObjectPropertiesEditor::Open(DialogControls& controls)
{
    // Every open starts in Absolute mode, so right_ and bottom_ hold edges when the values are
    // first shown.
    relative_ = false;
    ShowValues(controls);
    ShowMode(controls);
    // The shared controls are filled before the object's hooks run, so the object sees the final
    // values when it is told of the bottom edit and then fills its own controls.
    object_.OnDialogCommand(controls, DialogNotification::EditChanged, SharedControl::Bottom);
    object_.OnDialogInit(controls);
}

void ObjectPropertiesEditor::Command(DialogControls& controls, DialogNotification notification, ControlId control)
{
    // The mode switch is handled before the object's handler, so the object sees coordinates that
    // are already converted; the object is still told of every event, mode clicks included.
    const bool mode = control == SharedControl::Absolute || control == SharedControl::Relative;
    if (notification == DialogNotification::Clicked && mode)
        ChooseMode(controls, control == SharedControl::Relative);
    object_.OnDialogCommand(controls, notification, control);
}

void ObjectPropertiesEditor::ChooseMode(DialogControls& controls, bool relative)
{
    // A click on the radio of the current mode does nothing, so the values are never converted
    // twice.
    if (relative == relative_)
        return;
    if (!ReadValues(controls)) {
        ShowMode(controls); // the refused value stays for the user to mend, in the old mode
        return;
    }
    // The edits are read first so that a value just typed is the one converted. Going to Relative
    // subtracts the left and top edges, going back adds them again: left 10 with right 50 becomes
    // width 40 and later returns to 50.
    const int sign = relative ? -1 : 1;
    right_ += sign * left_;
    bottom_ += sign * top_;
    relative_ = relative;
    ShowValues(controls);
    ShowMode(controls);
}

bool ObjectPropertiesEditor::Accept(DialogControls& controls)
{
    if (!ReadValues(controls) || !object_.ValidateDialog(controls))
        return false;
    Apply(controls);
    return true;
}

void ObjectPropertiesEditor::Apply(DialogControls& controls)
{
    // In Relative mode the extents are turned back into edges. An edge not past its opposite one
    // is put kSmallestExtent away: left 10 with right 5 stores right 12, which becomes 32 after
    // the offset.
    const int right = relative_ ? right_ + left_ : right_;
    const int bottom = relative_ ? bottom_ + top_ : bottom_;
    object_.objectId = id_;
    object_.text = text_;
    object_.bounds = {left_ + kViewOffset, top_ + kViewOffset,
                      (right > left_ ? right : left_ + kSmallestExtent) + kViewOffset,
                      (bottom > top_ ? bottom : top_ + kSmallestExtent) + kViewOffset};
    // The kind's own values are applied after the shared ones are already in the object.
    object_.OnDialogOk(controls);
}

void ObjectPropertiesEditor::ReturnPrintDefinition() { object_.printItems = printItems_; }

bool ObjectPropertiesEditor::ReadValues(DialogControls& controls)
{
    // All four coordinates are checked before any field changes, so a refused value leaves every
    // field as it was, ID and text included.
    std::array<int, 4> values{};
    constexpr std::array kEdits{SharedControl::Top, SharedControl::Left, SharedControl::Right, SharedControl::Bottom};
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        const std::optional<int> value = ReadCoordinate(controls, kEdits[i]);
        if (!value)
            return false;
        values[i] = *value;
    }
    // A longer ID is cut to four characters; a shorter one is kept as typed, for the kind's
    // ValidateDialog to judge.
    id_ = controls.Text(SharedControl::Id).substr(0, kIdLength);
    text_ = controls.Text(SharedControl::Text);
    top_ = values[0];
    left_ = values[1];
    right_ = values[2];
    bottom_ = values[3];
    return true;
}

void ObjectPropertiesEditor::ShowValues(DialogControls& controls) const
{
    controls.SetText(SharedControl::Id, id_);
    controls.SetText(SharedControl::Text, text_);
    controls.SetText(SharedControl::Top, std::to_string(top_));
    controls.SetText(SharedControl::Left, std::to_string(left_));
    controls.SetText(SharedControl::Right, std::to_string(right_));
    controls.SetText(SharedControl::Bottom, std::to_string(bottom_));
}

void ObjectPropertiesEditor::ShowMode(DialogControls& controls) const
{
    controls.SetChecked(SharedControl::Absolute, !relative_);
    controls.SetChecked(SharedControl::Relative, relative_);
    controls.SetText(SharedControl::RightCaption, relative_ ? "Width" : "Right");
    controls.SetText(SharedControl::BottomCaption, relative_ ? "Height" : "Bottom");
}

} // namespace kib
