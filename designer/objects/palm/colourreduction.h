#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

#include "designer/objects/bitmappicture.h"

namespace kib {

// A picture of at most 256 colours: one palette index per pixel.
struct IndexedPicture {
    struct Colour {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
    };
    int width = 0;
    int height = 0;
    std::array<Colour, 256> palette{};
    std::vector<std::uint8_t> pixels; // width × height, top row first
};

enum class ColourReductionFailure {
    // The stored picture could not be taken over: incomplete rows or a depth no picture has.
    Conversion,
    // The reduction did not end in an 8-bit picture (a 4-bit picture, for one).
    NotEightBits,
};

// The picture in 256 colours: 16- and 32-bit pictures through 24 bits, 24-bit ones with
// FreeImage's Wu quantiser; 8-bit pictures keep the system palette they were stored with.
std::variant<IndexedPicture, ColourReductionFailure> ReduceTo256Colours(const BitmapPicture& picture);

} // namespace kib
