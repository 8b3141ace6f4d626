#pragma once

#include "controlid.h"

namespace kib {

// Template 140, for push buttons.
enum class ButtonTemplate : int {
    ActionList = 1020,
    StyleList = 1021,
    NoFrameBox = 1041,
    CreateNewBox = 1054, // toggled by the dialog logic, not by itself
    ConfigureButton = 1107,
};
template <>
inline constexpr bool kIsDialogControl<ButtonTemplate> = true;

// Every control above, for the checks that a dialog asks only for declared controls.
inline constexpr ButtonTemplate kButtonTemplateControls[] = {
    ButtonTemplate::ActionList,   ButtonTemplate::StyleList,       ButtonTemplate::NoFrameBox,
    ButtonTemplate::CreateNewBox, ButtonTemplate::ConfigureButton,
};

} // namespace kib
