/*
 * Creates the application, its icon and the dialog services, then runs the runtime on the
 * definition file's name and returns its status.
 */
#include <QApplication>

#include "definitionfilenamefield.h"
#include "framework/qtfiledialogservice.h"
#include "gui/runtimeicon.h"
#include "gui/runtimestartup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(tesr::RuntimeIcon());
    framework::InstallInteractiveServices(false);
    return tesr::RunRuntime(tesr::DefinitionFileName());
}
