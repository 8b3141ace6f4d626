#include "itemwriter.h"

namespace converter {

void ItemWriter::separate()
{
    if (lineStarted_)
        out_ += ',';
    lineStarted_ = true;
}

void ItemWriter::text(QByteArrayView value)
{
    separate();
    out_ += '"';
    for (qsizetype from = 0;;) {
        const qsizetype quote = value.indexOf('"', from);
        if (quote < 0) {
            out_.append(value.sliced(from));
            break;
        }
        out_.append(value.sliced(from, quote + 1 - from));
        out_ += '"';
        from = quote + 1;
    }
    out_ += '"';
}

void ItemWriter::integer(int value)
{
    separate();
    out_ += QByteArray::number(value);
}

void ItemWriter::endLine()
{
    out_ += "\r\n";
    lineStarted_ = false;
}

} // namespace converter
