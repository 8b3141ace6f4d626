#pragma once

namespace tesr {

// Which year a date typed with a two-digit year means: the one of the hundred years from 79
// years before `currentYear` to 20 after, so that birthdays and the near future both read as
// meant. In 2025, 85 is 1985, 07 is 2007 and 45 is 2045.
int FullYear(int twoDigitYear, int currentYear);
// The first of those hundred years.
int FirstTwoDigitYear(int currentYear);

} // namespace tesr
