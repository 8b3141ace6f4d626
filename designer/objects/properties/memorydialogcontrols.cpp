/*
 * Keeps the state of each control in a map keyed by control ID, creating an entry on its first
 * write. Reads of a control never written return the defaults of an untouched control: empty text,
 * unchecked, enabled, no items and no selection.
 */
#include "memorydialogcontrols.h"

#include "dialogtemplate.h"

namespace kib {

// Lists get the template's fixed entries at once, so selections by index find the same entries a
// dialog would.
MemoryDialogControls::MemoryDialogControls(int templateNumber) { DialogTemplate::FillLists(*this, templateNumber); }

const MemoryDialogControls::Control& MemoryDialogControls::Get(ControlId control) const
{
    // One shared untouched control answers reads, so reading never adds entries to the map.
    static const Control kUntouched;
    const auto found = controls_.find(control);
    return found == controls_.end() ? kUntouched : found->second;
}

std::string MemoryDialogControls::Text(ControlId control) const { return Get(control).text; }
void MemoryDialogControls::SetText(ControlId control, const std::string& text) { controls_[control].text = text; }
bool MemoryDialogControls::IsChecked(ControlId control) const { return Get(control).checked; }
void MemoryDialogControls::SetChecked(ControlId control, bool checked) { controls_[control].checked = checked; }
void MemoryDialogControls::Enable(ControlId control, bool enabled) { controls_[control].enabled = enabled; }
bool MemoryDialogControls::IsEnabled(ControlId control) const { return Get(control).enabled; }
void MemoryDialogControls::AddListItem(ControlId control, const std::string& item)
{
    controls_[control].items.push_back(item);
}

void MemoryDialogControls::RemoveListItem(ControlId control, int index)
{
    Control& list = controls_[control];
    if (index >= 0 && index < static_cast<int>(list.items.size()))
        list.items.erase(list.items.begin() + index);
    // The selection is cleared even when the index is out of range and nothing is removed.
    list.selection = -1; // no other entry becomes the chosen one
}

int MemoryDialogControls::ListCount(ControlId control) const { return static_cast<int>(Get(control).items.size()); }

std::string MemoryDialogControls::ListItem(ControlId control, int index) const
{
    const std::vector<std::string>& items = Get(control).items;
    // An index outside the list gives an empty string rather than an error.
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : std::string();
}

int MemoryDialogControls::Selection(ControlId control) const { return Get(control).selection; }

// Like a dialog's list: an index outside the entries leaves no selection.
void MemoryDialogControls::Select(ControlId control, int index)
{
    Control& list = controls_[control];
    list.selection = index >= 0 && index < static_cast<int>(list.items.size()) ? index : -1;
}

const std::vector<std::string>& MemoryDialogControls::Items(ControlId control) const { return Get(control).items; }

} // namespace kib
