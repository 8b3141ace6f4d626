#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kib {

// The entries of the font lists ("Label Font", "Field Font"), in list order.
inline constexpr std::array<const char*, 4> kPalmFontNames{"Standard", "Bold", "Large", "Large Bold"};

// The font list entry of a Palm font number (1 bold, 2 large, 7 large bold, anything else
// standard) and back.
int PalmFontPosition(std::int32_t fontId);
std::int32_t PalmFontIdAt(int position);

// Tells the user why a dialog value was refused (caption "Tesselvane", warning icon).
void ShowDialogWarning(std::string_view text);
// True when `text` has at least 4 characters; otherwise shows `message` and returns false.
bool RequireFourCharacters(std::string_view text, std::string_view message);

// An integer as an edit holds it: blanks around an optional sign and decimal digits, and
// nothing else. None for anything else, an empty text included, or a value beyond int.
std::optional<int> ParseDialogInteger(std::string_view text);
// The number at the start of the text, after blanks: an optional sign and digits, up to the
// first other character; 0 when there is none.
int LeadingInteger(std::string_view text);
// A number of decimal digits with blanks around it and no sign; 0 for anything else and
// for values beyond 32 bits.
std::uint32_t UnsignedDialogNumber(std::string_view text);

} // namespace kib
