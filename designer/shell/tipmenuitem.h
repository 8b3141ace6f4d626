#pragma once

class QAction;
class QWidget;

namespace kib {

inline constexpr char kTipMenuText[] = "Ti&p of the Day...";
inline constexpr char kHelpMenuText[] = "&Help";
inline constexpr char kPopupFirstItemText[] = "Cu&t\tCtrl+X";

// Runs whenever a menu is about to be shown: puts `tipItem` and a separator at the top of
// the menu's "&Help" popup unless it is there already, or appends a "&Help" popup holding
// it. The designer's popup menu (first item "Cu&t\tCtrl+X") is left alone. `menu` is a
// menu bar or a popup menu.
void AddTipOfTheDayItem(QWidget& menu, QAction* tipItem);

} // namespace kib
