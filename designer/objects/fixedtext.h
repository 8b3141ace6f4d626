#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kib {

// Fixed character fields of the object blocks ("4 characters and a zero"). They are kept as
// raw bytes so that a record read from a file is written back exactly as it was.
template <std::size_t N>
using FixedBytes = std::array<std::uint8_t, N>;

// The characters up to the first zero byte, or all of them.
template <std::size_t N>
std::string FixedText(const FixedBytes<N>& field)
{
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::string(field.begin(), end);
}

// Clears the field and puts at most `maxChars` characters of `text` at its start.
template <std::size_t N>
void SetFixedText(FixedBytes<N>& field, std::string_view text, std::size_t maxChars = N - 1)
{
    field.fill(0);
    std::copy_n(text.begin(), std::min({text.size(), maxChars, N}), field.begin());
}

} // namespace kib
