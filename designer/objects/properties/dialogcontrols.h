#pragma once

#include <string>

#include "controlid.h"

namespace kib {

// What happened to a dialog control, as told to an object's OnDialogCommand.
enum class DialogNotification {
    // An edit's text was set or changed. The properties dialog sends it once for the
    // bottom-coordinate edit (SharedControl::Bottom) while it opens; kinds enable their
    // controls then.
    EditChanged,
    // A button, check box or radio button was clicked.
    Clicked,
    // The selection of a list changed.
    SelectionChanged,
};

// The controls of an object's properties dialog, addressed by the numbers their template
// declares (SharedControl::Id, ControlTemplate::OnBox, ...). The Qt dialog maps the numbers
// to its widgets; tests use a fake. Asking for a control the template does not declare is a
// mistake in the code. Texts are in the designer's single-byte character set, as objects
// hold them.
class DialogControls {
public:
    virtual ~DialogControls() = default;

    virtual std::string Text(ControlId control) const = 0;
    virtual void SetText(ControlId control, const std::string& text) = 0;
    virtual bool IsChecked(ControlId control) const = 0;
    virtual void SetChecked(ControlId control, bool checked) = 0;
    virtual void Enable(ControlId control, bool enabled) = 0;
    // Moves the keyboard focus to the control, as after a refused value.
    virtual void SetFocus(ControlId control) = 0;

    // Lists (drop-down and list boxes): items by position, -1 for "no selection".
    virtual void AddListItem(ControlId control, const std::string& item) = 0;
    virtual void RemoveListItem(ControlId control, int index) = 0;
    virtual int ListCount(ControlId control) const = 0;
    virtual std::string ListItem(ControlId control, int index) const = 0;
    virtual int Selection(ControlId control) const = 0;
    virtual void Select(ControlId control, int index) = 0;
};

} // namespace kib
