/*
 * Registers a form window's one command, opening that form's properties dialog through its
 * project, which must outlive the registry.
 */
#include "formwindowcommands.h"

#include "designer/commandids.h"
#include "projectwindows.h"

namespace kib {

FormWindowCommands::FormWindowCommands(ProjectWindows& project, int formIndex)
{
    Register(cmd::EditFormProperties, {.run = [&project, formIndex] { project.EditFormProperties(formIndex); }});
}

} // namespace kib
