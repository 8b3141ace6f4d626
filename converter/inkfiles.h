#pragma once

#include <QString>

#include <span>

#include "inkpicture.h"

namespace converter {

// The largest BMP file an ink value is read from.
inline constexpr qint64 kMaxInkFileSize = 32767;

// The ink value of the BMP file a text file names. Fails when the file cannot be read, is
// larger than 32767 bytes or too short for its pixels; the message says which.
palmdb::Result<Bytes> BMPToDink(const QString& bmpFileName);

// Where record `recNum`'s ink value goes: the text file's path without its last four
// characters, the record number as four digits, ".BMP" ("list.txt", 7 -> "list0007.BMP").
QString InkFileName(const QString& textFileName, int recNum);

// Writes the ink value as a BMP file beside the text file and gives the file's path. A value
// whose BMP file would be larger than kMaxInkFileSize is refused: it could not be read back,
// and a damaged header of a few bytes may claim half a gigabyte of pixels.
palmdb::Result<QString> DinkToBMP(std::span<const std::uint8_t> dinkString, int recNum, const QString& textFileName);

} // namespace converter
