#pragma once

#include <bitset>

namespace kib {

// The 64 object slots of a form: an object's slot is part of every ID it gets in a
// generated application.
inline constexpr int kObjectSlotCount = 64;

// Some of a form's object slots: those a view has selected, or those a paste filled.
using SlotSet = std::bitset<kObjectSlotCount>;

} // namespace kib
