/*
 * Holds the one table of addable object kinds, in menu and toolbar order, and finds a row by its
 * command number.
 */
#include "addablekinds.h"

#include <algorithm>
#include <array>

#include "commandids.h"

namespace kib {

namespace {

// std::to_array takes the array's size from the rows, so adding a kind needs nothing but its row.
constexpr std::array kAddableKinds = std::to_array<AddableKind>({
    {ObjectKind::Label, cmd::AddLabel, "Add Label", "Add New Label"},
    {ObjectKind::TextField, cmd::AddField, "Add Field", "Add New Field"},
    {ObjectKind::PushButton, cmd::AddPushButton, "Add Push Button", "Add New Pushbutton"},
    {ObjectKind::RadioButton, cmd::AddRadioButton, "Add Radio Button", "Add New Radiobutton"},
    {ObjectKind::CheckBox, cmd::AddCheckBox, "Add Check Box", "Add New Check Box"},
    {ObjectKind::PopupList, cmd::AddPopupList, "Add Popup List", "Add New Popup List"},
    {ObjectKind::Table, cmd::AddTable, "Add Table", "Add a new Table Object"},
    {ObjectKind::DigitalInk, cmd::AddDigitalInk, "Add Digital Ink", "Add Digital Ink Field"},
    {ObjectKind::GraffitiIndicator, cmd::AddGraffitiIndicator, "Add Graffiti Indicator",
     "Add new graffiti state indicator"},
});

} // namespace

std::span<const AddableKind> AddableKinds() { return kAddableKinds; }

const AddableKind* FindAddableKind(int command)
{
    // Compares each row's command with `command` in table order, so a repeated command would only
    // ever find its first row; a miss returns null instead of the end iterator.
    const auto found = std::ranges::find(kAddableKinds, command, &AddableKind::command);
    return found == kAddableKinds.end() ? nullptr : &*found;
}

} // namespace kib
