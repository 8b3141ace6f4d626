#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <span>
#include <string>

#include "palmdb/bytewriter.h"
#include "palmdb/result.h"

namespace converter {

// Turns a text value into a field's stored bytes, appended to `out` and padded to an even
// length; gives the field's length L, or a sentence saying why the value cannot be stored
// (a month above 12, a number out of range, an unreadable picture, a value too long).
// An ink value names the BMP file that holds the picture.
palmdb::Result<std::uint16_t> AppendFieldData(std::int16_t type, QByteArrayView value, palmdb::ByteWriter& out);

// Appends the text value of a stored field of any type but ink. Every byte sequence has one:
// bytes missing at the end of a short field count as zero.
void AppendFieldText(std::int16_t type, std::span<const std::uint8_t> data, std::string& text);

} // namespace converter
