#pragma once

#include <QString>

namespace tesr {

// Tells the user that a condition the program relies on does not hold: the source, the
// line and the condition, in a box with Retry and Cancel and no caption. The caller ends
// the program afterwards (with 0), whatever the answer.
void ReportAssertionFailure(const QString& source, int line, const QString& expression);

} // namespace tesr
