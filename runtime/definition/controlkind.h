#pragma once

#include <cstdint>

namespace tesr {

// What a control record of the definition file shows; the designer's object kinds for the
// kinds a Pocket PC application has.
enum class ControlKind : std::uint16_t {
    None = 0,
    Label = 2,
    TextField = 3,
    PushButton = 4,
    RadioButton = 5,
    CheckBox = 6,
    DateField = 10,
    TimeField = 11,
    NumericField = 12,
    DateNowField = 0x4000,
    TimeNowField = 0x8000,
};

inline bool IsTextKind(ControlKind kind) { return kind == ControlKind::TextField || kind == ControlKind::NumericField; }

inline bool IsCheckKind(ControlKind kind) { return kind == ControlKind::RadioButton || kind == ControlKind::CheckBox; }

inline bool IsDateTimeKind(ControlKind kind)
{
    return kind == ControlKind::DateField || kind == ControlKind::TimeField || kind == ControlKind::DateNowField ||
           kind == ControlKind::TimeNowField;
}

// Fields that start at the moment their form is opened.
inline bool StartsAtNow(ControlKind kind)
{
    return kind == ControlKind::DateNowField || kind == ControlKind::TimeNowField;
}

inline bool ShowsTime(ControlKind kind)
{
    return kind == ControlKind::TimeField || kind == ControlKind::TimeNowField;
}

} // namespace tesr
