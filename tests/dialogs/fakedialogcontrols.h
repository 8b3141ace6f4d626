#pragma once

#include <map>
#include <string>
#include <vector>

#include "designer/objects/properties/dialogcontrols.h"
#include "designer/objects/properties/dialogtemplate.h"

// Dialog controls without widgets: each number holds a text, a check state, an enabled
// state and a list with a selection, as the controls of a Windows dialog would. Lists start
// with the fixed entries of the template.
class FakeDialogControls : public kib::DialogControls {
public:
    struct Control {
        std::string text;
        bool checked = false;
        bool enabled = true;
        std::vector<std::string> items;
        int selection = -1;
    };

    explicit FakeDialogControls(int templateNumber) { kib::DialogTemplate::FillLists(*this, templateNumber); }

    std::string Text(int control) const override { return Get(control).text; }
    void SetText(int control, const std::string& text) override { controls[control].text = text; }
    bool IsChecked(int control) const override { return Get(control).checked; }
    void SetChecked(int control, bool checked) override { controls[control].checked = checked; }
    void Enable(int control, bool enabled) override { controls[control].enabled = enabled; }
    void SetFocus(int control) override { focus = control; }
    void AddListItem(int control, const std::string& item) override { controls[control].items.push_back(item); }
    void RemoveListItem(int control, int index) override
    {
        Control& list = controls[control];
        list.items.erase(list.items.begin() + index);
        list.selection = -1;
    }
    int ListCount(int control) const override { return static_cast<int>(Get(control).items.size()); }
    std::string ListItem(int control, int index) const override
    {
        return Get(control).items.at(static_cast<std::size_t>(index));
    }
    int Selection(int control) const override { return Get(control).selection; }
    // Like a Windows list: an index outside the entries leaves no selection.
    void Select(int control, int index) override
    {
        Control& list = controls[control];
        list.selection = index >= 0 && index < static_cast<int>(list.items.size()) ? index : -1;
    }

    bool Enabled(int control) const { return Get(control).enabled; }
    const std::vector<std::string>& Items(int control) const { return Get(control).items; }

    std::map<int, Control> controls;
    int focus = 0;

private:
    const Control& Get(int control) const
    {
        static const Control kAbsent;
        const auto found = controls.find(control);
        return found == controls.end() ? kAbsent : found->second;
    }
};
