#pragma once

#include <span>

namespace kib {

// What the designer shows for one command: its menu text (what follows a tab names its keys)
// and its status bar prompt.
struct CommandInfo {
    int id;
    const char* text;
    const char* prompt;
    // The command's update handler sets a check mark (toggles such as the toolbar's visibility).
    bool checkable = false;
};

std::span<const CommandInfo> CommandTable();
// The entry of `id`, or null for a number the designer does not know.
const CommandInfo* FindCommand(int id);

// A key that carries out a command in the windows where its table applies.
struct Accelerator {
    int id;
    const char* keys; // as QKeySequence reads it: "Ctrl+Insert"
};

// The main window's table, in force in every window.
std::span<const Accelerator> MainAccelerators();
// What form designer and icon editor windows add; their commands are handled only there.
std::span<const Accelerator> DesignerAccelerators();

} // namespace kib
