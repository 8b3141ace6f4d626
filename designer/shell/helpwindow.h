#pragma once

#include "framework/helpbrowser.h"

namespace kib {

// The designer's help file in the program folder.
inline constexpr char kHelpFileName[] = "kib.html";

// A window that shows the help pages.
class HelpWindow : public framework::HelpBrowser {
    Q_OBJECT

public:
    explicit HelpWindow(const QString& path, QWidget* parent = nullptr);
};

// Opens the contents of the help in the help window (one for the whole program), or says
// "Failed to launch help." when the help file cannot be read.
void ShowHelp(QWidget* owner);

// The help window when it is open, for tests.
HelpWindow* OpenHelpWindow();

} // namespace kib
