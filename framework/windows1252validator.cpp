/*
 * Judges the whole text, not the cursor position; any character without a Windows-1252 byte makes
 * it Invalid, so QLineEdit refuses the edit.
 */
#include "windows1252validator.h"

#include <QLineEdit>

#include "windows1252.h"

namespace framework {

QValidator::State Windows1252Validator::validate(QString& input, int& /*position*/) const
{
    return FitsWindows1252(input) ? Acceptable : Invalid;
}

void AcceptOnlyWindows1252(QLineEdit& edit) { edit.setValidator(new Windows1252Validator(&edit)); }

} // namespace framework
