#pragma once

#include "framework/commandregistry.h"

namespace kib {

class ProjectWindows;

// What a form's window handles itself, after its view and its project: the form's
// properties dialog.
class FormWindowCommands : public framework::CommandRegistry {
public:
    FormWindowCommands(ProjectWindows& project, int formIndex);
};

} // namespace kib
