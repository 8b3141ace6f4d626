#pragma once

#include <span>
#include <vector>

namespace kib {

// An item of a menu or toolbar: a command number, or kSeparator.
inline constexpr int kSeparator = 0;

struct MenuPopup {
    const char* title;
    std::vector<int> items;
};

// The menu bars: 128 while no project window is active, 129 for form designer and icon
// editor windows, 130 for the Application Properties window. FileMruFirst stands for the
// block of recent files.
enum class MenuBarId { NoProject = 128, Designer = 129, Properties = 130 };
const std::vector<MenuPopup>& MenuBarTable(MenuBarId id);

// The designer view's popup menu: its texts are its own.
struct PopupItem {
    int id; // kSeparator for a separator
    const char* text;
};
std::span<const PopupItem> DesignerPopupTable();

// The four toolbars in the order the main window creates them.
enum class ToolbarId { Standard = 128, Objects = 132, Align = 135, IconTools = 130 };
struct ToolbarTable {
    ToolbarId id;
    const char* title;
    std::vector<int> buttons;
};
const std::vector<ToolbarTable>& ToolbarTables();

} // namespace kib
