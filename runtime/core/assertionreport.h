#pragma once

#include <QString>

namespace tesr {

// Tells the user that a condition the program relies on does not hold: the source, the line
// and the condition, then what went wrong in words, in a box with Retry and Cancel and no
// caption, and on standard error too, where whoever started the program from a terminal looks.
// The caller ends the program afterwards (with 0), whatever the answer.
void ReportAssertionFailure(const QString& source, int line, const QString& expression, const QString& details = {});

} // namespace tesr
