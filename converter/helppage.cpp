#include "helppage.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "framework/messageservice.h"
#include "framework/programfolder.h"

namespace converter {

QString HelpPagePath() { return framework::ProgramFolder() + QStringLiteral("TesrConv.html"); }

void OpenHelpPage()
{
    const QString path = HelpPagePath();
    if (QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    framework::ShowMessage(QStringLiteral("Failed to launch help.\n%1 could not be opened.").arg(path),
                           QStringLiteral("TesrConv"), framework::MessageIcon::Warning);
}

} // namespace converter
