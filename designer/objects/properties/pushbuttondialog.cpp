#include <algorithm>

#include "designer/objects/pushbuttonobject.h"
#include "gotoformlist.h"

namespace kib {

namespace {

constexpr int kActionList = 1020;
constexpr int kStyleList = 1021;
constexpr int kNoFrameBox = 1041;
constexpr int kCreateNewBox = 1054; // toggled by the button, not by itself
constexpr int kConfigureButton = 1107;

constexpr int kPrint = static_cast<int>(ButtonAction::Print);
constexpr int kFirstGotoForm = static_cast<int>(ButtonAction::FirstGotoForm);

} // namespace

void PushButtonObject::OnDialogInit(DialogControls& controls)
{
    const GotoFormList forms(*this);
    forms.AppendTo(controls, kActionList);
    controls.Select(kStyleList, buttonStyle);
    // A form that is no longer listed leaves the list without a choice, and the action as it was.
    forms.Select(controls, kActionList, kFirstGotoForm, actionCode);
    controls.SetChecked(kNoFrameBox, noFrame != 0);
    controls.SetChecked(kCreateNewBox, createNew != 0);
    controls.Enable(kConfigureButton, actionCode == kPrint);
}

void PushButtonObject::OnDialogCommand(DialogControls& controls, DialogNotification notification, int control)
{
    if (notification == DialogNotification::SelectionChanged && control == kActionList) {
        controls.Enable(kConfigureButton, controls.Selection(kActionList) == kPrint);
        controls.SetChecked(kCreateNewBox, false);
    } else if (notification == DialogNotification::Clicked && control == kCreateNewBox) {
        // Creating a new record only goes with going to a form.
        const bool gotoForm = controls.Selection(kActionList) >= kFirstGotoForm;
        controls.SetChecked(kCreateNewBox, gotoForm && !controls.IsChecked(kCreateNewBox));
    }
}

void PushButtonObject::OnDialogOk(DialogControls& controls)
{
    buttonStyle = static_cast<std::int16_t>(std::max(controls.Selection(kStyleList), 0));
    if (const auto code = GotoFormList(*this).ChosenCode(controls, kActionList, kFirstGotoForm))
        actionCode = static_cast<std::int16_t>(*code);
    noFrame = controls.IsChecked(kNoFrameBox) ? 1 : 0;
    createNew = controls.IsChecked(kCreateNewBox) ? 1 : 0;
}

} // namespace kib
