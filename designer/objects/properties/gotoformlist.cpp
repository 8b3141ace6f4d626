/*
 * Builds the "Goto Form" entries from the project's forms that are in use and named, keeping each
 * entry's slot so that codes and list entries convert both ways.
 */
#include "gotoformlist.h"

#include <algorithm>

#include "designer/document/kibdoc.h"
#include "designer/objects/formobject.h"
#include "designer/objects/objecttable.h"

namespace kib {

GotoFormList::GotoFormList(const FormObject& object)
{
    // Without an owner or a document the lists stay empty, so only the entries before the forms
    // can be chosen.
    const CKibDoc* document = object.owner ? object.owner->Document() : nullptr;
    if (!document)
        return;
    const auto& forms = document->Data().forms;
    for (std::size_t slot = 0; slot < forms.size(); ++slot) {
        if (!forms[slot].inUse || forms[slot].name.empty())
            continue;
        slots_.push_back(static_cast<int>(slot));
        names_.push_back(forms[slot].name);
    }
}

void GotoFormList::AppendTo(DialogControls& controls, ControlId control) const
{
    for (const std::string& name : names_)
        controls.AddListItem(control, "Goto Form \"" + name + '"');
}

void GotoFormList::Select(DialogControls& controls, ControlId control, int firstForm, int code) const
{
    if (code < firstForm) {
        controls.Select(control, code);
        return;
    }
    // For example, with firstForm 2 and slots 0 and 3, code 5 is slot 3, the second form, so entry
    // 3 is selected.
    const auto found = std::find(slots_.begin(), slots_.end(), code - firstForm);
    controls.Select(control, found == slots_.end() ? -1 : firstForm + static_cast<int>(found - slots_.begin()));
}

std::optional<int> GotoFormList::ChosenCode(const DialogControls& controls, ControlId control, int firstForm) const
{
    const int entry = controls.Selection(control);
    if (entry < 0)
        return std::nullopt;
    if (entry < firstForm)
        return entry;
    const auto form = static_cast<std::size_t>(entry - firstForm);
    if (form >= slots_.size())
        return std::nullopt;
    // Reverses Select: entry 3 there gives form index 1, which is slot 3, and so code 5.
    return firstForm + slots_[form];
}

} // namespace kib
