#pragma once

#include <QImage>

#include <optional>

#include "designer/objects/bitmappicture.h"

namespace kib {

// Pictures become bitmap objects as a true-colour display held them: monochrome pictures
// with 1 bit per pixel (a set bit is white), all others with 32 bits (blue, green, red, unused).
class PictureImport {
public:
    // The largest picture that fits the Palm screen.
    static constexpr int kMaxSide = 160;

    static BitmapPicture FromImage(const QImage& image);
    // Asks for a BMP file and reads it. None when the user cancelled or the file was refused;
    // the user has been told why it was refused.
    static std::optional<BitmapPicture> AskAndLoad();
};

} // namespace kib
