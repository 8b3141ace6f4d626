/*
 * Works out the full year meant by a two-digit year.
 */
#include "twodigityear.h"

namespace tesr {

namespace {

constexpr int kYearsBack = 79;

} // namespace

int FirstTwoDigitYear(int currentYear) { return currentYear - kYearsBack; }

int FullYear(int twoDigitYear, int currentYear)
{
    const int first = FirstTwoDigitYear(currentYear);
    // The + 100 keeps the remainder non-negative. In 2025, first is 1946, and 45 gives 1946 + 99 =
    // 2045.
    return first + ((twoDigitYear - first) % 100 + 100) % 100;
}

} // namespace tesr
