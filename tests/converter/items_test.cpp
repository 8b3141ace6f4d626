/*
 * Tests ItemReader's splitting of comma-separated text into items and ItemWriter's output. Reader
 * cases cover quoting, doubled quotes, the three line-end styles, a leading byte order mark,
 * doubled carriage returns, unclosed quotes, 16-bit integers, line numbers and trailing blank
 * lines. The writer is checked by reading its output back into the items it was given.
 */
#include <gtest/gtest.h>

#include <QByteArrayList>

#include "converter/itemreader.h"
#include "converter/itemwriter.h"

using namespace converter;
using Status = ItemReader::Status;

namespace {

// Reads text items until a status other than Ok and passes that status back through last when it
// is given. Items read before an error are kept, so "a" survives an unclosed quote that follows
// it.
QByteArrayList readAll(QByteArrayView text, Status* last = nullptr)
{
    ItemReader in(text);
    QByteArrayList items;
    QByteArrayView value;
    Status s;
    while ((s = in.readText(value)) == Status::Ok)
        items << value.toByteArray();
    if (last)
        *last = s;
    return items;
}

} // namespace

TEST(ItemReader, ItemsEndAtCommasAndLineEndsWhereverTheLinesBreak)
{
    const struct {
        const char* text;
        QByteArrayList items;
    } cases[] = {
        {"abc,\"d,e\",  f\r\n\"g\"\"h\"x,\r\nlast", {"abc", "d,e", "f", "g\"h", "", "last"}},
        {"a\nb\rc\r\n", {"a", "b", "c"}},
        {"\"two\r\nlines\",\"\"\r\n", {"two\r\nlines", ""}},
        {"  \"quoted\" trailing text ,next", {"quoted", "next"}},
        {"un\"quoted\",x", {"un\"quoted\"", "x"}},
        {"\"\"\"\"", {"\""}},
        {"", {}},
        {"a,,b", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        Status last;
        EXPECT_EQ(readAll(c.text, &last), c.items) << c.text;
        // Every well-formed text, the empty one included, must end with EndOfText rather than an
        // error.
        EXPECT_EQ(last, Status::EndOfText) << c.text;
    }
}

TEST(ItemReader, AByteOrderMarkAndDoubledCarriageReturnsAreNoPartOfTheItems)
{
    const struct {
        const char* text;
        QByteArrayList items;
    } cases[] = {
        {"\xEF\xBB\xBF\"1/1/2003\",x", {"1/1/2003", "x"}},
        {"\xEF\xBB\xBF" "abc\r\n", {"abc"}},
        {"x,\xEF\xBB\xBFy", {"x", "\xEF\xBB\xBFy"}}, // only at the start of the text
        {"a,b\r\r\nc,d\r\r\n", {"a", "b", "c", "d"}},
        {"\"a\"\r\r\n\"b\"\r\r\n", {"a", "b"}},
        {"a\r\r\r\nb", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}}, // two line ends of old Macintosh text, not one
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAll(c.text), c.items) << c.text;

    // Lines are counted the same way, for the messages that name one.
    ItemReader in("\xEF\xBB\xBF" "a\r\r\nb\r\r\nc");
    QByteArrayView value;
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(in.readText(value), Status::Ok);
    EXPECT_EQ(value, "c");
    EXPECT_EQ(in.lineAt(in.lastItemStart()), 3);
}

TEST(ItemReader, AQuoteThatNeverClosesIsAnError)
{
    Status last;
    EXPECT_EQ(readAll("a,\"open to the end", &last), QByteArrayList{"a"});
    EXPECT_EQ(last, Status::UnclosedQuote);
    // The last two quotes are an escaped quote, not the close, so the item is still open.
    readAll("\"ends with a doubled quote\"\"", &last);
    EXPECT_EQ(last, Status::UnclosedQuote);
}

TEST(ItemReader, IntegersAreDecimalSixteenBitNumbers)
{
    const struct {
        const char* text;
        Status status;
        std::int16_t value;
    } cases[] = {{"12", Status::Ok, 12},          {" -32768 ,", Status::Ok, -32768}, {"\"7\"", Status::Ok, 7},
                 {"+3", Status::Ok, 3},           {"32767", Status::Ok, 32767},      {"32768", Status::NotAnInteger, 0},
                 {"abc", Status::NotAnInteger, 0}, {"1.5", Status::NotAnInteger, 0}, {",", Status::NotAnInteger, 0},
                 {"", Status::EndOfText, 0}};
    for (const auto& c : cases) {
        ItemReader in(c.text);
        std::int16_t value = 0;
        EXPECT_EQ(in.readInteger(value), c.status) << c.text;
        if (c.status == Status::Ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(ItemReader, KnowsLinesAndWhatIsLeft)
{
    ItemReader in("a,b\r\nc\n\"d\r\ne\",f\r\n \r\n\r\n");
    QByteArrayView value;
    for (const int line : {1, 1, 2, 3, 4}) {
        ASSERT_EQ(in.readText(value), Status::Ok);
        EXPECT_EQ(in.lineAt(in.lastItemStart()), line) << value.constData();
    }
    EXPECT_TRUE(in.onlyBlankLinesLeft());
    EXPECT_FALSE(ItemReader("\r\n x").onlyBlankLinesLeft());
}

TEST(ItemWriter, WritesWhatTheReaderReadsBack)
{
    std::string written;
    // Every text item is quoted with its quotes doubled, integers are written bare, and each line
    // ends with CR LF.
    ItemWriter out(written);
    out.text("plain");
    out.text("say \"hi\", twice\r\nplease");
    out.integer(-5);
    out.endLine();
    out.text("");
    // The length is given so the view keeps the embedded NUL, which must pass through the writer
    // and reader unchanged.
    out.text(QByteArrayView("zero\0inside", 11));
    out.endLine();
    const QByteArray text = QByteArray::fromStdString(written);
    EXPECT_EQ(text, QByteArray("\"plain\",\"say \"\"hi\"\", twice\r\nplease\",-5\r\n\"\",\"zero\0inside\"\r\n", 58));
    EXPECT_EQ(readAll(text), (QByteArrayList{"plain", "say \"hi\", twice\r\nplease", "-5", "",
                                             QByteArray("zero\0inside", 11)}));
}
