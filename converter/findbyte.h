#pragma once

#include <QByteArrayView>

#include <cstring>

namespace converter {

// Where `c` first stands in `text` at or after `from`, or -1. A plain memchr: the conversions
// search every value of a database, and a general substring search costs more than the value.
inline qsizetype FindByte(QByteArrayView text, char c, qsizetype from = 0)
{
    if (from >= text.size())
        return -1;
    const void* found = std::memchr(text.data() + from, c, std::size_t(text.size() - from));
    return found ? static_cast<const char*>(found) - text.data() : -1;
}

} // namespace converter
