#pragma once

#include <span>

#include "objects/objectkind.h"

namespace kib {

// A kind of object the user adds from the Insert menu, the Objects toolbar or by dragging a
// toolbar button onto a form. Its toolbar picture is the file named after its command number
// (shell/icons/). A new kind is one more row here.
struct AddableKind {
    ObjectKind kind;
    int command;
    const char* step; // the undo step: "Undo Add Label"
    const char* text; // menu text and status bar prompt
};

// In menu and toolbar order.
std::span<const AddableKind> AddableKinds();
// The row of the add command `command`, or null.
const AddableKind* FindAddableKind(int command);

} // namespace kib
