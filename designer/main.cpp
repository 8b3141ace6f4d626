#include <QApplication>
#include <QMainWindow>

#include "commandline.h"

int main(int argc, char* argv[])
{
    // Commands that need no window run before any widget exists, so they work without a display.
    if (const auto status = kib::HandleCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tesselvane"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
