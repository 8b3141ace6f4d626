#include "itemwriter.h"

namespace converter {

void ItemWriter::separate()
{
    if (lineStarted_)
        out_.append(',');
    lineStarted_ = true;
}

void ItemWriter::text(QByteArrayView value)
{
    // A whole database goes through here: as few appends as the value allows.
    out_.append(lineStarted_ ? QByteArrayView(",\"") : QByteArrayView("\""));
    lineStarted_ = true;
    for (qsizetype from = 0;;) {
        const qsizetype quote = value.indexOf('"', from);
        if (quote < 0) {
            out_.append(value.sliced(from));
            break;
        }
        out_.append(value.sliced(from, quote + 1 - from));
        out_.append('"');
        from = quote + 1;
    }
    out_.append('"');
}

void ItemWriter::integer(int value)
{
    separate();
    out_.append(QByteArray::number(value));
}

void ItemWriter::endLine()
{
    out_.append("\r\n");
    lineStarted_ = false;
}

} // namespace converter
