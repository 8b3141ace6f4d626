#include "helpwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>

#include "designer/appcaption.h"
#include "framework/messageservice.h"
#include "framework/programfolder.h"
#include "pictures.h"

namespace kib {

namespace {

QPointer<HelpWindow>& Instance()
{
    static QPointer<HelpWindow> window;
    return window;
}

// The help window belongs to the main window, so that it ends with it.
QWidget* MainWindowOf(QWidget* owner)
{
    for (QWidget* widget = owner; widget; widget = widget->parentWidget())
        if (auto* main = qobject_cast<QMainWindow*>(widget))
            return main;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(widget))
            return main;
    return nullptr;
}

} // namespace

HelpWindow::HelpWindow(const QString& path, QWidget* parent)
    : framework::HelpBrowser(path, QStringLiteral("Using Tesselvane"), parent)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowIcon(ApplicationIcon());
}

void ShowHelp(QWidget* owner)
{
    const QString path = framework::ProgramFolder() + QString::fromLatin1(kHelpFileName);
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        framework::ShowMessage(QStringLiteral("Failed to launch help."), QString::fromLatin1(kAppCaption),
                               framework::MessageIcon::Warning);
        return;
    }
    QPointer<HelpWindow>& window = Instance();
    if (!window)
        window = new HelpWindow(path, MainWindowOf(owner));
    window->ShowPage(path);
}

HelpWindow* OpenHelpWindow() { return Instance(); }

} // namespace kib
