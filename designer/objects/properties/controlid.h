#pragma once

#include <compare>
#include <type_traits>

namespace kib {

// Whether an enum lists the controls of a properties dialog template; each template's header
// says so of its own.
template <class Enum>
inline constexpr bool kIsDialogControl = false;

template <class Enum>
concept DialogControlEnum = std::is_enum_v<Enum> && kIsDialogControl<Enum>;

// A control of a properties dialog by its number. It is made only from a template's control
// enum, so that every number in the code is one a template declares; numbers repeat across
// templates (1079 is the field template's font list and the control template's sort group).
class ControlId {
public:
    // No control: a caption or a group that the dialog logic never reaches.
    constexpr ControlId() = default;
    template <DialogControlEnum Control>
    constexpr ControlId(Control control) : number_(static_cast<int>(control))
    {
    }

    constexpr int Number() const { return number_; }
    constexpr bool IsNone() const { return number_ == 0; }
    // The number as a control of the template whose logic handles it, for a switch.
    template <DialogControlEnum Control>
    constexpr Control As() const
    {
        return static_cast<Control>(number_);
    }
    friend constexpr auto operator<=>(ControlId, ControlId) = default;

private:
    int number_ = 0;
};

} // namespace kib
