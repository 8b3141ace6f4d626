#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "designer/objects/properties/buttontemplate.h"
#include "designer/objects/properties/controltemplate.h"
#include "designer/objects/properties/dialogcontrols.h"
#include "designer/objects/properties/dialogtemplate.h"
#include "designer/objects/properties/fieldtemplate.h"
#include "designer/objects/properties/popuplisttemplate.h"
#include "designer/objects/properties/sharedcontrol.h"
#include "designer/objects/properties/tabletemplate.h"

// Dialog controls without widgets: each control the template declares holds a text, a check
// state, an enabled state and a list with a selection, as the controls of a Windows dialog
// would. Lists start with the fixed entries of the template. A control the template does not
// declare is a mistake in the logic that asks for it, and fails the test.
class FakeDialogControls : public kib::DialogControls {
public:
    struct Control {
        std::string text;
        bool checked = false;
        bool enabled = true;
        std::vector<std::string> items;
        int selection = -1;
    };

    explicit FakeDialogControls(int templateNumber)
        : templateNumber_(templateNumber), declared_(kib::DialogTemplate::DeclaredControls(templateNumber))
    {
        kib::DialogTemplate::FillLists(*this, templateNumber);
    }

    std::string Text(kib::ControlId control) const override { return Get(control).text; }
    void SetText(kib::ControlId control, const std::string& text) override { At(control).text = text; }
    bool IsChecked(kib::ControlId control) const override { return Get(control).checked; }
    void SetChecked(kib::ControlId control, bool checked) override { At(control).checked = checked; }
    void Enable(kib::ControlId control, bool enabled) override { At(control).enabled = enabled; }
    void SetFocus(kib::ControlId control) override
    {
        Declared(control);
        focus = control;
    }
    void AddListItem(kib::ControlId control, const std::string& item) override { At(control).items.push_back(item); }
    void RemoveListItem(kib::ControlId control, int index) override
    {
        Control& list = At(control);
        list.items.erase(list.items.begin() + index);
        list.selection = -1;
    }
    int ListCount(kib::ControlId control) const override { return static_cast<int>(Get(control).items.size()); }
    std::string ListItem(kib::ControlId control, int index) const override
    {
        return Get(control).items.at(static_cast<std::size_t>(index));
    }
    int Selection(kib::ControlId control) const override { return Get(control).selection; }
    // Like a Windows list: an index outside the entries leaves no selection.
    void Select(kib::ControlId control, int index) override
    {
        Control& list = At(control);
        list.selection = index >= 0 && index < static_cast<int>(list.items.size()) ? index : -1;
    }

    bool Enabled(kib::ControlId control) const { return Get(control).enabled; }
    const std::vector<std::string>& Items(kib::ControlId control) const { return Get(control).items; }

    kib::ControlId focus;

private:
    void Declared(kib::ControlId control) const
    {
        if (std::find(declared_.begin(), declared_.end(), control) == declared_.end())
            ADD_FAILURE() << "template " << templateNumber_ << " declares no control " << control.Number();
    }
    Control& At(kib::ControlId control)
    {
        Declared(control);
        return controls_[control];
    }
    const Control& Get(kib::ControlId control) const
    {
        Declared(control);
        static const Control kUntouched;
        const auto found = controls_.find(control);
        return found == controls_.end() ? kUntouched : found->second;
    }

    int templateNumber_;
    std::vector<kib::ControlId> declared_;
    std::map<kib::ControlId, Control> controls_;
};
