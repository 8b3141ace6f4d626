/*
 * Walks a byte view with one cursor, pos_, that every read moves forward. readText skips blanks,
 * records where the item began, takes a quoted or bare item and then consumes the comma or line
 * end after it. readInteger is built on readText. readQuoted may build its value in the shared
 * unquoted_ buffer, so a returned view can change on the next read. lineAt recounts line ends from
 * the start with the same lineEndLength rule the reads use, so a reported line matches how the
 * items were split.
 */
#include "itemreader.h"

#include <charconv>

#include "findbyte.h"

namespace converter {

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark{"\xEF\xBB\xBF"};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isTerminator(char c) { return c == ',' || isLineEnd(c); }

} // namespace

void ItemReader::skipBlanks()
{
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;
}

void ItemReader::skipToTerminator()
{
    while (pos_ < text_.size() && !isTerminator(text_[pos_]))
        ++pos_;
}

ItemReader::ItemReader(QByteArrayView text) : text_(text)
{
    // Spreadsheets and editors put a UTF-8 byte order mark before the first value.
    if (text_.startsWith(kUtf8ByteOrderMark))
        pos_ = kUtf8ByteOrderMark.size();
}

qsizetype ItemReader::lineEndLength(qsizetype at) const
{
    if (at >= text_.size() || !isLineEnd(text_[at]))
        return 0;
    // A text converted to CR LF line ends twice has CR CR LF: still one line end.
    qsizetype end = at;
    while (end < text_.size() && text_[end] == '\r')
        ++end;
    // For "\r\r\n" at 0 the CRs run to index 2, which is '\n', giving 3; for "\r\rX" the run stops
    // on 'X', so only 1 is taken and the second CR later counts as a line end of its own.
    return end < text_.size() && text_[end] == '\n' ? end + 1 - at : 1;
}

void ItemReader::consumeTerminator()
{
    if (pos_ >= text_.size())
        return;
    // A comma is always one byte, while a line end is measured, because it can take one, two or
    // more bytes.
    pos_ += text_[pos_] == ',' ? 1 : lineEndLength(pos_);
}

ItemReader::Status ItemReader::readQuoted(QByteArrayView& value)
{
    // Called only with pos_ on the opening quote, so start is the first byte of the content.
    const qsizetype start = pos_ + 1;
    bool undoubled = false;
    for (qsizetype from = start;;) {
        const qsizetype quote = FindByte(text_, '"', from);
        if (quote < 0)
            return Status::UnclosedQuote;
        const bool doubled = quote + 1 < text_.size() && text_[quote + 1] == '"';
        // Copying begins at the first doubled quote; on that pass from still equals start, so the
        // text before it is appended just below. For "a""b" the value becomes a"b.
        if (doubled && !undoubled) {
            unquoted_.truncate(0);
            undoubled = true;
        }
        if (undoubled)
            unquoted_.append(text_.sliced(from, quote - from));
        if (doubled) {
            unquoted_.append('"');
            from = quote + 2;
            continue;
        }
        // Most values hold no quote and are seen where they stand.
        value = undoubled ? QByteArrayView(unquoted_) : text_.sliced(start, quote - start);
        pos_ = quote + 1;
        return Status::Ok;
    }
}

ItemReader::Status ItemReader::readText(QByteArrayView& value)
{
    value = {};
    skipBlanks();
    itemStart_ = pos_;
    if (pos_ >= text_.size())
        return Status::EndOfText;
    if (text_[pos_] == '"') {
        if (const Status s = readQuoted(value); s != Status::Ok)
            return s;
        // Anything between the closing quote and the next terminator, as in "x" junk, is dropped.
        skipToTerminator();
    } else {
        const qsizetype start = pos_;
        skipToTerminator();
        value = text_.sliced(start, pos_ - start);
    }
    consumeTerminator();
    return Status::Ok;
}

ItemReader::Status ItemReader::readInteger(std::int16_t& value)
{
    QByteArrayView item;
    if (const Status s = readText(item); s != Status::Ok)
        return s;
    const QByteArrayView number = item.trimmed();
    const char* first = number.constData();
    const char* last = first + number.size();
    // from_chars rejects a leading '+', so it is stepped over here; "+" alone is left empty and
    // fails.
    if (first != last && *first == '+')
        ++first;
    const auto result = std::from_chars(first, last, value);
    // An empty item fails, and so does trailing text such as "12a" (ptr stops early) or 40000
    // (result_out_of_range for int16).
    if (number.isEmpty() || result.ec != std::errc() || result.ptr != last)
        return Status::NotAnInteger;
    return Status::Ok;
}

bool ItemReader::onlyBlankLinesLeft() const
{
    for (qsizetype i = pos_; i < text_.size(); ++i)
        if (!isBlank(text_[i]) && !isLineEnd(text_[i]))
            return false;
    return true;
}

bool ItemReader::skipLine()
{
    if (pos_ >= text_.size())
        return false;
    // itemStart_ is set to the skipped line's start so that lineAt(lastItemStart()) names that
    // line.
    itemStart_ = pos_;
    while (pos_ < text_.size() && !isLineEnd(text_[pos_]))
        ++pos_;
    consumeTerminator();
    return true;
}

int ItemReader::lineAt(qsizetype position) const
{
    int line = 1;
    for (qsizetype i = 0; i < position && i < text_.size();) {
        const qsizetype end = lineEndLength(i);
        line += end > 0;
        i += qMax<qsizetype>(end, 1);
    }
    return line;
}

const char* DescribeItemStatus(ItemReader::Status status)
{
    switch (status) {
    case ItemReader::Status::Ok: break;
    case ItemReader::Status::EndOfText: return "The text ends in the middle of a record.";
    case ItemReader::Status::UnclosedQuote: return "A value that begins with a double quote has no closing quote.";
    case ItemReader::Status::NotAnInteger: return "A whole number from -32768 to 32767 is expected.";
    }
    // Ok has no sentence and gives an empty string.
    return "";
}

} // namespace converter
