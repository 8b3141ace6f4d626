#pragma once

#include <QString>

class QWidget;

namespace framework {
class HelpBrowser;
}

namespace converter {

// The converter's help page, an HTML file in the program folder.
QString HelpPagePath();

// Opens the help page in the utility's own help window, which belongs to `owner`. Says so
// through the message service when the page is missing.
void OpenHelpPage(QWidget* owner);

// The utility's own help window while it is open.
framework::HelpBrowser* OpenHelpWindow();

} // namespace converter
