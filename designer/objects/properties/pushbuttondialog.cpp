/*
 * Fills the push button's properties dialog (template 140) from its fields, keeps the dialog's
 * controls consistent while the user edits, and writes the choices back on OK. The action list
 * holds the fixed actions first, and GotoFormList appends one entry per form after them, so entry
 * kFirstGotoForm + k goes to the form of slot k. "Configure" stays enabled only while Print is
 * chosen, and "and create new" can only be checked alongside a go-to-form action.
 */
#include <algorithm>

#include "buttontemplate.h"
#include "designer/objects/pushbuttonobject.h"
#include "gotoformlist.h"

namespace kib {

namespace {

// List positions are the stored action codes, so these serve both as selection indexes and as
// codes.
constexpr int kPrint = static_cast<int>(ButtonAction::Print);
constexpr int kFirstGotoForm = static_cast<int>(ButtonAction::FirstGotoForm);

} // namespace

void PushButtonObject::OnDialogInit(DialogControls& controls)
{
    const GotoFormList forms(*this);
    forms.AppendTo(controls, ButtonTemplate::ActionList);
    controls.Select(ButtonTemplate::StyleList, buttonStyle);
    // A form that is no longer listed leaves the list without a choice, and the action as it was.
    forms.Select(controls, ButtonTemplate::ActionList, kFirstGotoForm, actionCode);
    controls.SetChecked(ButtonTemplate::NoFrameBox, noFrame != 0);
    controls.SetChecked(ButtonTemplate::CreateNewBox, createNew != 0);
    // Printing is the only action with settings of its own.
    controls.Enable(ButtonTemplate::ConfigureButton, actionCode == kPrint);
}

void PushButtonObject::OnDialogCommand(DialogControls& controls, DialogNotification notification, ControlId control)
{
    if (notification == DialogNotification::SelectionChanged && control == ButtonTemplate::ActionList) {
        controls.Enable(ButtonTemplate::ConfigureButton, controls.Selection(ButtonTemplate::ActionList) == kPrint);
        // Any change of action clears "and create new", so a check never outlives the form it went
        // with.
        controls.SetChecked(ButtonTemplate::CreateNewBox, false);
    } else if (notification == DialogNotification::Clicked && control == ButtonTemplate::CreateNewBox) {
        // Creating a new record only goes with going to a form.
        const bool gotoForm = controls.Selection(ButtonTemplate::ActionList) >= kFirstGotoForm;
        // The box is set to the opposite of its current state, but only while a go-to-form entry
        // is selected; otherwise a click leaves it unchecked.
        controls.SetChecked(ButtonTemplate::CreateNewBox,
                            gotoForm && !controls.IsChecked(ButtonTemplate::CreateNewBox));
    }
}

void PushButtonObject::OnDialogOk(DialogControls& controls)
{
    // A negative selection (no entry chosen) is stored as style 0.
    buttonStyle = static_cast<std::int16_t>(std::max(controls.Selection(ButtonTemplate::StyleList), 0));
    // With no usable choice in the list, the stored action code stays as it was.
    if (const auto code = GotoFormList(*this).ChosenCode(controls, ButtonTemplate::ActionList, kFirstGotoForm))
        actionCode = static_cast<std::int16_t>(*code);
    noFrame = controls.IsChecked(ButtonTemplate::NoFrameBox) ? 1 : 0;
    createNew = controls.IsChecked(ButtonTemplate::CreateNewBox) ? 1 : 0;
}

} // namespace kib
