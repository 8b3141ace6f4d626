#include <QApplication>

#include "shell/kibapp.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KIB"));
    QApplication::setApplicationName(QStringLiteral("Kib"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tesselvane-kib"));
    kib::CKibApp designer;
    if (!designer.InitInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
