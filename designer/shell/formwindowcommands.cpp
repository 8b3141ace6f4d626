#include "formwindowcommands.h"

#include "designer/commandids.h"
#include "projectwindows.h"

namespace kib {

bool FormWindowCommands::OnCommand(int id)
{
    if (id != cmd::EditFormProperties)
        return false;
    project_.EditFormProperties(formIndex_);
    return true;
}

bool FormWindowCommands::OnUpdateCommand(int id, framework::CommandState& state) const
{
    if (id != cmd::EditFormProperties)
        return false;
    state.enabled = true;
    return true;
}

} // namespace kib
