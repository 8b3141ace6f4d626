#pragma once

#include <QString>

namespace framework {

// Whether a command can be used now, and whether its menu item or button shows a check.
// A non-empty text replaces the item's own for now ("Undo Move").
struct CommandState {
    bool enabled = true;
    bool checked = false;
    QString text;
};

// Something that carries out numbered commands: the active view first, then its document,
// then the main window, as menus, toolbars and accelerators route them.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // Carries out the command; false when this target does not handle it.
    virtual bool OnCommand(int id) = 0;
    // Fills in the state of a command this target handles; false when it does not handle it.
    virtual bool OnUpdateCommand(int id, CommandState& state) const
    {
        (void)id;
        (void)state;
        return false;
    }
};

} // namespace framework
