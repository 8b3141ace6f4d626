#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace framework {

// Dialogs ask for help through here, by the section of the help page that describes them;
// the program that owns the help installs the handler that shows it.
using HelpHandler = std::function<void(QWidget* from, const QString& section)>;
void SetHelpHandler(HelpHandler handler);
// Does nothing while no handler is installed.
void RequestHelp(QWidget* from, const QString& section);

// F1 anywhere in `dialog` asks for help on `section`.
void AddHelpKey(QDialog& dialog, const QString& section);

} // namespace framework
