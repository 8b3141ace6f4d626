// 1-bit BMP files read as ink values, from bytes and from a file as a text names it, and ink
// values of a database written as BMP files. An ink value read from a BMP comes back the same
// through the BMP written for it.
#include <cstddef>
#include <cstdint>

#include "converter/inkfiles.h"
#include "converter/inkpicture.h"
#include "support/converterfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const auto ink = converter::InkFromBmp(bytes);
    if (ink && ink->size() > converter::kInkHeaderSize) {
        const auto again = converter::InkFromBmp(converter::BmpFromInk(ink.value()));
        if (!again || again.value() != ink.value())
            __builtin_trap();
    }
    // The same bytes as an ink value of a database, written as a BMP file.
    (void)converter::DinkToBMP(bytes, 1, ScratchFile(QStringLiteral("ink.txt")));

    const QString bmp = WriteScratchFile(QStringLiteral("ink.bmp"), data, size);
    const auto fromFile = converter::BMPToDink(bmp);
    // Only the file's size limit sets the two apart.
    const bool same = fromFile.ok() == ink.ok() && (!fromFile || fromFile.value() == ink.value());
    if (qint64(size) <= converter::kMaxInkFileSize && !same)
        __builtin_trap();
    return 0;
}
