/*
 * The Goto Form list is built once from the owning document's forms. Slots and names are kept in
 * two parallel vectors, and the list maps both ways between list entries and form slots.
 */
#include "gotoformlist.h"

#include <algorithm>

#include "designer/kibdoc.h"
#include "formobject.h"
#include "objecttable.h"

namespace kib {

GotoFormList::GotoFormList(const FormObject& object)
{
    const CKibDoc* document = object.owner ? object.owner->Document() : nullptr;
    // Without an owner or a document the list stays empty, so EntryOf and SlotAt always give none.
    if (!document)
        return;
    const auto& forms = document->Data().forms;
    for (std::size_t slot = 0; slot < forms.size(); ++slot) {
        if (!forms[slot].inUse || forms[slot].name.empty())
            continue;
        // Slots and names are pushed together, so index i of both vectors is entry i.
        slots_.push_back(static_cast<int>(slot));
        names_.push_back(forms[slot].name);
    }
}

void GotoFormList::AppendTo(DialogControls& controls, int control) const
{
    for (const std::string& name : names_)
        controls.AddListItem(control, "Goto Form \"" + name + '"');
}

std::optional<int> GotoFormList::EntryOf(int slot) const
{
    const auto found = std::find(slots_.begin(), slots_.end(), slot);
    if (found == slots_.end())
        return std::nullopt;
    // For example, with slots 0, 2 and 5 listed, slot 5 is entry 2.
    return static_cast<int>(found - slots_.begin());
}

std::optional<int> GotoFormList::SlotAt(int entry) const
{
    if (entry < 0 || entry >= static_cast<int>(slots_.size()))
        return std::nullopt;
    return slots_[static_cast<std::size_t>(entry)];
}

} // namespace kib
