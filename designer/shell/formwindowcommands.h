#pragma once

#include "framework/commandtarget.h"

namespace kib {

class ProjectWindows;

// What a form's window handles itself, after its view and its project: the form's
// properties dialog.
class FormWindowCommands : public framework::CommandTarget {
public:
    FormWindowCommands(ProjectWindows& project, int formIndex) : project_(project), formIndex_(formIndex) {}

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, framework::CommandState& state) const override;

private:
    ProjectWindows& project_;
    int formIndex_;
};

} // namespace kib
