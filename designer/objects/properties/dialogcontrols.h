#pragma once

#include <string>

namespace kib {

// What happened to a dialog control, as told to an object's OnDialogCommand.
enum class DialogNotification {
    // An edit's text was set or changed. The properties dialog sends it once for the
    // bottom-coordinate edit (1003) while it opens; kinds enable their controls then.
    EditChanged,
    // A button, check box or radio button was clicked.
    Clicked,
    // The selection of a list changed.
    SelectionChanged,
};

// The controls of an object's properties dialog, addressed by their control numbers
// (1004 the ID edit, 1077 "ON", ...). The Qt dialog maps the numbers to its widgets; tests
// use a fake. Texts are in the designer's single-byte character set, as objects hold them.
class DialogControls {
public:
    virtual ~DialogControls() = default;

    virtual std::string Text(int control) const = 0;
    virtual void SetText(int control, const std::string& text) = 0;
    virtual bool IsChecked(int control) const = 0;
    virtual void SetChecked(int control, bool checked) = 0;
    virtual void Enable(int control, bool enabled) = 0;
    // Moves the keyboard focus to the control, as after a refused value.
    virtual void SetFocus(int control) = 0;

    // Lists (drop-down and list boxes): items by position, -1 for "no selection".
    virtual void AddListItem(int control, const std::string& item) = 0;
    virtual void RemoveListItem(int control, int index) = 0;
    virtual int ListCount(int control) const = 0;
    virtual std::string ListItem(int control, int index) const = 0;
    virtual int Selection(int control) const = 0;
    virtual void Select(int control, int index) = 0;
};

} // namespace kib
