/*
 * Appends items to the caller's string. lineStarted_ decides whether a comma goes before the next
 * item, and endLine resets it.
 */
#include "itemwriter.h"

#include <cstring>

namespace converter {

void ItemWriter::separate()
{
    if (lineStarted_)
        out_ += ',';
    lineStarted_ = true;
}

void ItemWriter::text(QByteArrayView value)
{
    out_ += lineStarted_ ? ",\"" : "\"";
    lineStarted_ = true;
    const char* from = value.data();
    const char* const end = from + value.size();
    // Each quote is copied and then followed by a second one, so a"b is written as "a""b".
    while (const char* quote = static_cast<const char*>(std::memchr(from, '"', std::size_t(end - from)))) {
        out_.append(from, quote + 1);
        out_ += '"';
        from = quote + 1;
    }
    out_.append(from, end);
    out_ += '"';
}

void ItemWriter::integer(int value)
{
    separate();
    out_ += std::to_string(value);
}

void ItemWriter::endLine()
{
    out_ += "\r\n";
    lineStarted_ = false;
}

} // namespace converter
