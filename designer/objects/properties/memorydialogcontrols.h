#pragma once

#include <map>
#include <string>
#include <vector>

#include "dialogcontrols.h"

namespace kib {

// The controls of a properties template without a window: each control holds a text, a
// check state, an enabled state and a list with its selection, as the dialog's widgets would.
// Lists start with the template's fixed entries. The property editor runs an object's dialog
// logic on these, so that a value typed there passes the dialog's own rules and leaves the
// object as the dialog's OK would.
class MemoryDialogControls : public DialogControls {
public:
    explicit MemoryDialogControls(int templateNumber);

    std::string Text(ControlId control) const override;
    void SetText(ControlId control, const std::string& text) override;
    bool IsChecked(ControlId control) const override;
    void SetChecked(ControlId control, bool checked) override;
    void Enable(ControlId control, bool enabled) override;
    void SetFocus(ControlId) override {}
    void AddListItem(ControlId control, const std::string& item) override;
    void RemoveListItem(ControlId control, int index) override;
    int ListCount(ControlId control) const override;
    std::string ListItem(ControlId control, int index) const override;
    int Selection(ControlId control) const override;
    void Select(ControlId control, int index) override;

    bool IsEnabled(ControlId control) const;
    const std::vector<std::string>& Items(ControlId control) const;

private:
    struct Control {
        std::string text;
        bool checked = false;
        bool enabled = true;
        std::vector<std::string> items;
        int selection = -1;
    };
    const Control& Get(ControlId control) const;

    std::map<ControlId, Control> controls_;
};

} // namespace kib
