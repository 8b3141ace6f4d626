#pragma once

#include <QByteArrayView>

namespace converter {

// The number a text starts with, the way the old conversion read numbers out of dates,
// times and check values: blanks anywhere in it are ignored, then an optional sign, digits
// with at most one decimal point and an optional exponent; reading stops at the first other
// character. A text that starts with no number gives 0.
double LeadingNumber(QByteArrayView text);

// Rounds to the nearest whole number, a half to the even neighbour.
double RoundToEven(double value);

} // namespace converter
