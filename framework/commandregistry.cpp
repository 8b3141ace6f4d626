/*
 * Keeps the commands of a CommandRegistry in a map by id. OnCommand asks OnUpdateCommand first, so
 * the same enabled test that drives menus and buttons decides whether run is called.
 */
#include "commandregistry.h"

#include <utility>

namespace framework {

// Registering an id again replaces its earlier command.
void CommandRegistry::Register(int id, Command command) { commands_[id] = std::move(command); }

bool CommandRegistry::OnCommand(int id)
{
    CommandState state;
    if (!OnUpdateCommand(id, state))
        return false;
    // A disabled command still returns true: it is handled here, so routing goes no further.
    if (state.enabled)
        commands_.at(id).run();
    return true;
}

bool CommandRegistry::OnUpdateCommand(int id, CommandState& state) const
{
    const auto found = commands_.find(id);
    if (found == commands_.end())
        return false;
    const Command& command = found->second;
    state.enabled = !command.enabled || command.enabled();
    state.checked = command.checked && command.checked();
    // Without a text function, `state.text` keeps whatever the caller put in it.
    if (command.text)
        state.text = command.text();
    return true;
}

} // namespace framework
