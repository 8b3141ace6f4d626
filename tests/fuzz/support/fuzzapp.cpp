#include "fuzzapp.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

#include "framework/programfolder.h"
#include "quietmessages.h"

void StartFuzzApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    static QTemporaryDir emptyProgramFolder;
    framework::SetProgramFolder(emptyProgramFolder.path());
    InstallQuietMessages();
    // The font configuration is read once and kept for the life of the process; reading it
    // here keeps it out of every input's leak check.
    QImage warmUp(8, 8, QImage::Format_RGB32);
    QPainter(&warmUp).drawText(0, 8, QStringLiteral("Aa"));
    // The application object is a static that outlives the per-thread font caches made after
    // it; empty them first, so that the fonts the inputs loaded are freed at exit.
    std::atexit([] { QFont::cleanup(); });
}
