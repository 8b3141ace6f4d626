#include "helppage.h"

#include <QFileInfo>
#include <QPointer>

#include "framework/helpbrowser.h"
#include "framework/messageservice.h"
#include "framework/programfolder.h"

namespace converter {

namespace {

QPointer<framework::HelpBrowser>& helpWindow()
{
    static QPointer<framework::HelpBrowser> window;
    return window;
}

} // namespace

QString HelpPagePath() { return framework::ProgramFolder() + QStringLiteral("TesrConv.html"); }

void OpenHelpPage(QWidget* owner)
{
    const QString path = HelpPagePath();
    if (!QFileInfo(path).isFile()) {
        framework::ShowMessage(QStringLiteral("Failed to launch help.\n%1 could not be opened.").arg(path),
                               QStringLiteral("TesrConv"), framework::MessageIcon::Warning);
        return;
    }
    // Our own window, as the designer's help: handing the page to the desktop succeeds even
    // where no browser then starts (none installed, or one that refuses to run as root).
    QPointer<framework::HelpBrowser>& window = helpWindow();
    if (!window)
        window = new framework::HelpBrowser(path, QStringLiteral("TesrConv Help"), owner);
    window->ShowPage(path);
}

framework::HelpBrowser* OpenHelpWindow() { return helpWindow(); }

} // namespace converter
