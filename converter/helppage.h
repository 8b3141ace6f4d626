#pragma once

#include <QString>

class QWidget;

namespace framework {
class HelpBrowser;
}

namespace converter {

// The converter's help page, an HTML file in the program folder.
QString HelpPagePath();

// Opens the help page in the desktop's browser, or where the desktop has none, in a help
// window of the utility's own that belongs to `owner`. Says so through the message service
// when the page is missing.
void OpenHelpPage(QWidget* owner);

// The utility's own help window while it is open.
framework::HelpBrowser* OpenHelpWindow();

} // namespace converter
