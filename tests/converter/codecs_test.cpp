/*
 * Round-trips the converter's date, time and number codecs on worked examples. Dates are day
 * numbers counted from 1/1/1904 and come back as MM/DD/YYYY. Times are minutes after midnight and
 * come back as hh:mmAM or hh:mmPM. The Hex codecs write fixed-width big-endian byte groups, the
 * Asc codecs read such groups back, and LeadingNumber reads the number a text starts with. The two
 * helpers each wrap a codec in a fresh big-endian writer: one expects success and returns the
 * bytes, the other checks that a refusal wrote nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "converter/datetimecodecs.h"
#include "converter/leadingnumber.h"
#include "converter/numbercodecs.h"

using namespace converter;

namespace {

std::vector<std::uint8_t> written(bool (*codec)(double, palmdb::ByteWriter&), double value)
{
    palmdb::ByteWriter out(palmdb::ByteOrder::BigEndian);
    EXPECT_TRUE(codec(value, out)) << value;
    return out.take();
}

// A value counts as refused only if the codec reports failure and the writer is still empty, so no
// partial field is left behind.
bool refused(bool (*codec)(double, palmdb::ByteWriter&), double value)
{
    palmdb::ByteWriter out(palmdb::ByteOrder::BigEndian);
    return !codec(value, out) && out.size() == 0;
}

} // namespace

TEST(DateCodec, WorkedExamplesTurnBackIntoTheSameDate)
{
    // 3/1/1904 is day 60, which counts 29 February 1904 as day 59, and "7/4/03" shows a two-digit
    // year read as 2003.
    const struct {
        const char* text;
        double day;
        const char* back;
    } cases[] = {
        {"1/1/1904", 0, "01/01/1904"},     {"12/31/1999", 35063, "12/31/1999"}, {"01/01/2000", 35064, "01/01/2000"},
        {"2/29/2004", 36584, "02/29/2004"}, {"7/4/03", 36344, "07/04/2003"},     {"12/31/2099", 71588, "12/31/2099"},
        {"3/1/1904", 60, "03/01/1904"},
    };
    for (const auto& c : cases) {
        const auto day = Dat2Num(c.text);
        ASSERT_TRUE(day.has_value()) << c.text;
        EXPECT_EQ(*day, c.day) << c.text;
        // The day number comes back zero-padded with a four-digit year, whatever form the input
        // text had.
        EXPECT_EQ(Num2Dat(std::uint32_t(c.day)), QByteArray(c.back)) << c.text;
    }
}

TEST(DateCodec, TextsThatAreNotDatesGiveDayZero)
{
    // Each of these malformed texts gives day 0, the same day as 1/1/1904; by contrast, a month
    // above twelve gives no value at all.
    for (const char* text : {"", "1/1", "12-31-1999", "/1/2000", "1//2000", "0/1/2000", "1/0/2000", "1/1/0",
                             "-3/1/2000", "abc/def/ghi"})
        EXPECT_EQ(Dat2Num(text), 0.0) << text;
    EXPECT_EQ(Num2Dat(0), "01/01/1904");
}

TEST(DateCodec, MonthAboveTwelveFailsAndDaysCountOn)
{
    EXPECT_FALSE(Dat2Num("13/1/2003").has_value());
    // The day is not checked against its month: 30 February counts on into March.
    EXPECT_EQ(Dat2Num("02/30/2003"), Dat2Num("03/02/2003"));
    // Blanks inside the numbers are ignored and fractions rounded.
    EXPECT_EQ(Dat2Num(" 7 / 4 / 2003"), 36344.0);
    // Before 1904 the day number is negative: storing it is where that is refused.
    EXPECT_LT(*Dat2Num("12/31/1903"), 0);
}

// Twelve o'clock is hour 0 with AM and hour 12 with PM, so "12:30PM" is 750 and "12:00AM" is 0;
// "14:30" is read as 24-hour time, and a blank before PM is allowed.
TEST(TimeCodec, WorkedExamples)
{
    const struct {
        const char* text;
        double minutes;
    } cases[] = {{"12:00AM", 0}, {"12:30PM", 750}, {"11:30PM", 1410}, {"10:30 PM", 1350}, {"14:30", 840},
                 {"01:15am", 75}, {"12:05 a.m.", 5}, {"noon", 0}, {":30PM", 0}, {"7:45", 420}};
    for (const auto& c : cases)
        EXPECT_EQ(Tim2Num(c.text), c.minutes) << c.text;
    const struct {
        std::uint32_t minutes;
        const char* text;
    } back[] = {{0, "12:00AM"}, {60, "01:00AM"}, {720, "12:00PM"}, {750, "12:30PM"}, {1439, "11:59PM"}};
    for (const auto& c : back)
        EXPECT_EQ(Num2Tim(c.minutes), QByteArray(c.text)) << c.minutes;
}

TEST(TimeCodec, TextAndMinutesAreInverseOverTheWholeDay)
{
    // Every minute from 0 to 1439 must survive the trip to text and back, which pins down the 12AM
    // and 12PM cases in both directions.
    for (std::uint32_t m = 0; m < 1440; ++m)
        ASSERT_EQ(Tim2Num(Num2Tim(m)), double(m)) << Num2Tim(m).constData();
}

TEST(NumberCodecs, BytesAndRanges)
{
    using Bytes = std::vector<std::uint8_t>;
    // Hex4 accepts values only up to 16777215, so its top byte stays zero, while Hex44 takes the
    // full range up to 4294967295.
    EXPECT_EQ(written(Hex4, 1), (Bytes{0, 0, 0, 1}));
    EXPECT_EQ(written(Hex2, 0x1234), (Bytes{0x12, 0x34}));
    EXPECT_EQ(written(Hex4, 16777215), (Bytes{0, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(written(Hex44, 16777216), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(written(Hex44, 4294967295.0), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));

    // Asc4 of {1,0,0,5} gives 5, so its first byte is not part of the value, unlike Asc44.
    const Bytes asc4{1, 0, 0, 5};
    EXPECT_EQ(Asc4(asc4), 5u);
    EXPECT_EQ(Asc44(Bytes{0xFF, 0xFF, 0xFF, 0xFF}), 4294967295u);
    EXPECT_EQ(Asc2(Bytes{0x01}), 256u); // missing bytes count as zero
    EXPECT_EQ(Asc44(Bytes{}), 0u);

    // NaN and infinity are refused along with negatives, fractions and values above 65535.
    for (double bad : {-1.0, 65536.0, 0.5, double(NAN), double(INFINITY)})
        EXPECT_TRUE(refused(Hex2, bad)) << bad;
    for (double bad : {-1.0, 16777216.0, 2.5})
        EXPECT_TRUE(refused(Hex4, bad)) << bad;
    for (double bad : {-1.0, 4294967296.0})
        EXPECT_TRUE(refused(Hex44, bad)) << bad;
}

// Blanks between digits are skipped (" 1 2 3x" gives 123), 'D' acts as an exponent like 'e' ("1D2"
// gives 100), an exponent with no digits is dropped, and reading stops at the first other
// character, so "7/4/03" gives 7.
TEST(LeadingNumber, ReadsTheNumberATextStartsWith)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"", 0},        {"abc", 0},      {"2.5", 2.5},   {" 1 2 3x", 123}, {"-1", -1},
                 {"+4", 4},      {".5", 0.5},     {"1e3", 1000},  {"1e", 1},        {"7/4/03", 7},
                 {"-", 0},       {"12abc", 12},   {"1D2", 100},   {"1e-999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isinf(LeadingNumber("1e999")));
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(RoundToEven(2.5), 2);
    EXPECT_EQ(RoundToEven(3.5), 4);
}
