#include <QApplication>

#include "shell/kibapp.h"

#include "commandline.h"

int main(int argc, char* argv[])
{
    // Commands that need no window run before any widget exists, so they work without a display.
    if (const auto status = kib::HandleCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KIB"));
    QApplication::setApplicationName(QStringLiteral("Kib"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tesselvane-kib"));
    kib::CKibApp designer;
    if (!designer.InitInstance(QApplication::arguments()))
        return designer.HandedOver() ? 0 : 1;
    return QApplication::exec();
}
