/*
 * Converts record dates and times to and from their text forms. Dat2Num splits month/day/year at
 * its slashes and counts days from 1904 by formula. AppendNum2Dat goes the other way by taking off
 * whole four-year runs, then single years, then months. The time pair works in minutes since
 * midnight with 12-hour AM/PM text. The Append forms write fixed-width text straight into a
 * std::string, and the Num2 forms wrap them to give a QByteArray.
 */
#include "datetimecodecs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "findbyte.h"
#include "leadingnumber.h"

namespace converter {

namespace {

constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, 12> kDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
// The day number of 31 December 1999, which decides whether the century is printed as 19 or 20.
constexpr std::uint32_t kLastDayOf1999 = 35063;
constexpr std::int64_t kDaysPerFourYears = 4 * 365 + 1;
constexpr int kLastYear = 200; // 2100, counted from 1900

double wholeNumber(QByteArrayView text) { return RoundToEven(LeadingNumber(text)); }

// Leap years are those divisible by 4, which holds from 1901 to 2099.
bool isLeap(double year) { return year == 4 * std::floor(year / 4); }

// The last two digits of `n`, zero-padded, at `at`.
char* putTwoDigits(char* at, std::int64_t n)
{
    const int lastTwo = static_cast<int>(n % 100);
    at[0] = static_cast<char>('0' + lastTwo / 10);
    at[1] = static_cast<char>('0' + lastTwo % 10);
    return at + 2;
}

// Where `upper` first stands in `text`, in either case.
qsizetype indexOfLetter(QByteArrayView text, char upper)
{
    const char lower = static_cast<char>(upper - 'A' + 'a');
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == upper || text[i] == lower)
            return i;
    return -1;
}

} // namespace

std::optional<double> Dat2Num(QByteArrayView dat)
{
    const qsizetype firstSlash = FindByte(dat, '/');
    // A missing slash (-1) and a slash in the first place (0) both give 0, not nothing.
    if (firstSlash < 1)
        return 0.0;
    const QByteArrayView rest = dat.sliced(firstSlash + 1);
    const qsizetype secondSlash = FindByte(rest, '/');
    if (secondSlash < 1)
        return 0.0;
    const double month = wholeNumber(dat.first(firstSlash));
    const double day = wholeNumber(rest.first(secondSlash));
    double year = wholeNumber(rest.sliced(secondSlash + 1));
    if (month <= 0 || day <= 0 || year <= 0)
        return 0.0;
    if (month > 12)
        return std::nullopt;
    if (year < 100)
        year += 2000;
    const int monthIndex = static_cast<int>(month) - 1;
    const double leapDay = monthIndex > 1 && isLeap(year) ? 1 : 0;
    // floor((year - 1901) / 4) counts the leap years from 1904 up to the year before. For
    // 07/04/2003 it gives 99 * 365 + 25 + 181 + 0 + 3 = 36344.
    return (year - 1904) * 365 + std::floor((year - 1901) / 4) + kDaysBeforeMonth[monthIndex] + leapDay + day - 1;
}

void AppendNum2Dat(std::string& out, std::uint32_t datNum)
{
    std::int64_t dayOfYear = std::int64_t(datNum) + 1;
    int year = 4; // years since 1900
    // Whole four-year runs first (a leap year and three others), then year by year; the
    // years stop at 2099 either way.
    const std::int64_t runs = std::min<std::int64_t>((dayOfYear - 1) / kDaysPerFourYears, (kLastYear - year) / 4);
    dayOfYear -= runs * kDaysPerFourYears;
    year += int(runs) * 4;
    while (year < kLastYear && (year % 4 == 0 ? 366 : 365) < dayOfYear) {
        dayOfYear -= year % 4 == 0 ? 366 : 365;
        ++year;
    }
    int month = 1;
    while (month <= 12) {
        const int length = month == 2 && year % 4 == 0 ? 29 : kMonthDays[month - 1];
        if (length >= dayOfYear)
            break;
        dayOfYear -= length;
        ++month;
    }
    // Put together in place: these run once per date of a whole database.
    char text[10];
    char* at = putTwoDigits(text, month);
    *at++ = '/';
    at = putTwoDigits(at, dayOfYear);
    *at++ = '/';
    // The century comes from the day number, and the year's last two digits from its count since
    // 1900: 103 prints as "03".
    at = putTwoDigits(at, datNum <= kLastDayOf1999 ? 19 : 20);
    putTwoDigits(at, year);
    out.append(text, sizeof text);
}

QByteArray Num2Dat(std::uint32_t datNum)
{
    std::string text;
    AppendNum2Dat(text, datNum);
    return QByteArray::fromStdString(text);
}

double Tim2Num(QByteArrayView tim)
{
    const qsizetype colon = FindByte(tim, ':');
    if (colon < 1)
        return 0;
    double hours = wholeNumber(tim.first(colon));
    const QByteArrayView rest = tim.sliced(colon + 1);
    qsizetype marker = indexOfLetter(rest, 'A');
    // An "A" is looked for first; without one the time is taken as PM. "07:30PM" gives 19 * 60 +
    // 30 = 1170, and "12:15AM" gives 15.
    const bool pm = marker < 0;
    if (pm)
        marker = indexOfLetter(rest, 'P');
    // Without a marker after the minutes only the hours count.
    if (marker < 1)
        return hours * 60;
    const double minutes = wholeNumber(rest.first(marker));
    if (!pm && hours == 12)
        hours = 0;
    else if (pm && hours < 12)
        hours += 12;
    return hours * 60 + minutes;
}

void AppendNum2Tim(std::string& out, std::uint32_t timNum)
{
    std::int64_t hours = timNum / 60;
    const std::int64_t minutes = timNum % 60;
    // Noon alone is PM with 12 hours. 750 (12:30) goes through the branch below to hours 0,
    // printed as 12.
    bool pm = timNum == 720;
    if (hours > 12 || (hours == 12 && minutes > 0)) {
        pm = true;
        hours -= 12;
    }
    char text[7];
    char* at = putTwoDigits(text, hours == 0 ? 12 : hours);
    *at++ = ':';
    at = putTwoDigits(at, minutes);
    at[0] = pm ? 'P' : 'A';
    at[1] = 'M';
    out.append(text, sizeof text);
}

QByteArray Num2Tim(std::uint32_t timNum)
{
    std::string text;
    AppendNum2Tim(text, timNum);
    return QByteArray::fromStdString(text);
}

} // namespace converter
