#pragma once

#include <QString>

#include <functional>
#include <map>

#include "commandtarget.h"

namespace framework {

// One command of a target: what it runs, and what its menu item and button show. An empty
// `enabled` means always, an empty `checked` never, an empty `text` the item's own.
struct Command {
    std::function<void()> run = {};
    std::function<bool()> enabled = {};
    std::function<bool()> checked = {};
    std::function<QString()> text = {};
};

// A command target whose commands are registered once each, so that what a command runs and
// when it can be used come from the same place and cannot disagree. A disabled command does
// not run, however it arrives.
class CommandRegistry : public CommandTarget {
public:
    void Register(int id, Command command);

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) const override;

private:
    std::map<int, Command> commands_;
};

} // namespace framework
