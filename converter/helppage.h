#pragma once

#include <QString>

namespace converter {

// The converter's help page, an HTML file in the program folder.
QString HelpPagePath();

// Opens the help page in the desktop's browser; says so through the message service when
// it cannot.
void OpenHelpPage();

} // namespace converter
