#pragma once

#include <cstdint>
#include <vector>

#include "colourreduction.h"
#include "designer/objects/bitmappicture.h"

namespace kib {

// Palm bitmap resources ("Tbmp") of a bitmap object's picture.

// A 1-bit picture as a version 0 Palm bitmap. The stored picture has white as a set bit,
// the Palm black, so every byte is inverted.
std::vector<std::uint8_t> PalmMonochromeBitmap(const BitmapPicture& picture);

// A bitmap family: a version 2 1-bit bitmap made from the stored picture's dark pixels,
// followed by the 8-bit bitmap of the reduced picture with its colour table, which older
// handhelds skip and colour ones prefer.
std::vector<std::uint8_t> PalmBitmapFamily(const BitmapPicture& stored, const IndexedPicture& colours);

} // namespace kib
