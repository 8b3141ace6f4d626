#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <string>

namespace converter {

// Records keep a date as its day number (1 January 1904 is day 0) and a time of day as
// minutes since midnight; text files show them as month/day/year and 12-hour times.

// The day number of a month/day/year text (a two-digit year means 20xx). A text that is not
// month/day/year, or has a month, day or year of 0 or less, gives 0. A month above 12 gives
// nothing. The day is not checked against its month, and the result may lie before 1904 or
// beyond what a record holds: storing it is where that is caught.
std::optional<double> Dat2Num(QByteArrayView dat);

// "07/04/2003": two-digit month and day, four-digit year. The Append form adds it to `out`.
QByteArray Num2Dat(std::uint32_t datNum);
void AppendNum2Dat(std::string& out, std::uint32_t datNum);

// Minutes since midnight of an "hh:mmAM" or "hh:mm PM" text; without AM or PM only the
// hours count. A text without a colon before which something stands gives 0.
double Tim2Num(QByteArrayView tim);

// "12:00AM" for 0, "12:30PM" for 750, "11:59PM" for 1439.
QByteArray Num2Tim(std::uint32_t timNum);
void AppendNum2Tim(std::string& out, std::uint32_t timNum);

} // namespace converter
