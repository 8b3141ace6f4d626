#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogcontrols.h"

namespace kib {

class FormObject;

// The "Goto Form" entries of a dialog list: one for each form of the object's project that
// is in use and has a name, in slot order. Forms are stored by slot, not by entry, so that
// the form a list shows is the one the generated application opens even where the project
// has free or unnamed slots between its forms.
class GotoFormList {
public:
    explicit GotoFormList(const FormObject& object);

    // Appends "Goto Form" followed by the form name in double quotation marks, per form.
    void AppendTo(DialogControls& controls, ControlId control) const;

    // Lists whose entries from `firstForm` on are the forms store a code: an entry before
    // them is its own code, a form is `firstForm` + its slot.
    // Selects the entry of `code`; a form that is no longer listed leaves no selection.
    void Select(DialogControls& controls, ControlId control, int firstForm, int code) const;
    // The code of the chosen entry; none without a choice.
    std::optional<int> ChosenCode(const DialogControls& controls, ControlId control, int firstForm) const;

private:
    std::vector<int> slots_;
    std::vector<std::string> names_;
};

} // namespace kib
