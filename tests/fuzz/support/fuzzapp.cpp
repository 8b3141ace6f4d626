#include "fuzzapp.h"

#include <QApplication>
#include <QTemporaryDir>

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
}
