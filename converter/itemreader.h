#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace converter {

// Reads the comma-separated items of a text or transfer definition file one at a time,
// wherever the lines break. Blanks before an item are skipped; an item ends at a comma or
// a line end (CR LF, CR CR LF, or a lone LF or CR). An item that begins with a double quote runs to
// the closing quote, commas and line breaks included, a doubled quote standing for one;
// what follows the closing quote up to the next comma or line end is skipped.
class ItemReader {
public:
    enum class Status { Ok, EndOfText, UnclosedQuote, NotAnInteger };

    // A UTF-8 byte order mark at the start of the text is skipped.
    explicit ItemReader(QByteArrayView text);

    // The next item. `value` views the text itself, or the reader's buffer when doubled
    // quotes had to be undone; it is good until the next read.
    [[nodiscard]] Status readText(QByteArrayView& value);
    // The next item as a decimal number from -32768 to 32767.
    [[nodiscard]] Status readInteger(std::int16_t& value);

    // Nothing but blanks and line ends is left.
    bool onlyBlankLinesLeft() const;
    // Moves past the next line end (or to the end of the text); false when nothing was left.
    bool skipLine();

    qsizetype position() const { return pos_; }
    qsizetype size() const { return text_.size(); }
    // Where the last item read, or tried, began (after its leading blanks).
    qsizetype lastItemStart() const { return itemStart_; }
    // The line, counted from 1, that holds `position`.
    int lineAt(qsizetype position) const;

private:
    void skipBlanks();
    void skipToTerminator();
    void consumeTerminator();
    // How many bytes the line end at `at` takes (0 when none starts there).
    qsizetype lineEndLength(qsizetype at) const;
    Status readQuoted(QByteArrayView& value);

    QByteArrayView text_;
    QByteArray unquoted_;
    qsizetype pos_ = 0;
    qsizetype itemStart_ = 0;
};

// A sentence saying why an item could not be read.
const char* DescribeItemStatus(ItemReader::Status status);

} // namespace converter
