#pragma once

#include "controlid.h"

namespace kib {

// The controls every properties template has: OK and Cancel, the four coordinates with their
// mode and the captions that follow it, the ID and the text.
enum class SharedControl : int {
    Ok = 1,
    Cancel = 2,
    Top = 1000,
    Left = 1001,
    Right = 1002,
    Bottom = 1003,
    Id = 1004,
    Text = 1005,
    Absolute = 1010,
    Relative = 1011,
    RightCaption = 1012,
    BottomCaption = 1013,
};
template <>
inline constexpr bool kIsDialogControl<SharedControl> = true;

// Every control above, for the checks that a dialog asks only for declared controls.
inline constexpr SharedControl kSharedControls[] = {
    SharedControl::Ok,       SharedControl::Cancel,   SharedControl::Top,          SharedControl::Left,
    SharedControl::Right,    SharedControl::Bottom,   SharedControl::Id,           SharedControl::Text,
    SharedControl::Absolute, SharedControl::Relative, SharedControl::RightCaption, SharedControl::BottomCaption,
};

} // namespace kib
