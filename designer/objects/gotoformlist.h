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
    void AppendTo(DialogControls& controls, int control) const;
    // The entry of the form in `slot`, counting the "Goto Form" entries from 0; none when
    // the form is not listed.
    std::optional<int> EntryOf(int slot) const;
    // The slot of entry `entry`; none outside the entries.
    std::optional<int> SlotAt(int entry) const;

private:
    std::vector<int> slots_;
    std::vector<std::string> names_;
};

} // namespace kib
