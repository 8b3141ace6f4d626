#pragma once

#include <QString>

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

// Opens the help in the help window (one for the whole program) at `section`, an anchor of
// the page (its contents when empty), or says "Failed to launch help." when the help file
// cannot be read. Asked from a modal dialog, the window opens beside the dialog, stays above
// it and takes input while it is open; afterwards it belongs to the main window again.
void ShowHelp(QWidget* owner, const QString& section = {});

// Dialogs' Help buttons and F1 keys come here from now on.
void InstallHelpHandler();

// The help window when it is open, for tests.
HelpWindow* OpenHelpWindow();

} // namespace kib
