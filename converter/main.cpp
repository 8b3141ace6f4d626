/*
 * Picks one of four runs from the arguments. /pull first reads a server database. A line that
 * parses as help prints text. A line that asks for the window opens it. Anything else converts
 * without one. Each run makes its own application object: QCoreApplication where nothing is shown,
 * QApplication only for the window.
 */
#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

#include "commandline.h"
#include "convertericon.h"
#include "form1.h"
#include "form1window.h"
#include "framework/messageservice.h"
#include "framework/qtfiledialogservice.h"
#include "namechoicedialogservice.h"
#include "pull/pullcommand.h"
#include "scrollingmessageservice.h"

namespace {

QString commandLineOf(int argc, char* argv[])
{
    QStringList arguments;
    // argv[0] is left out, and the rest is rejoined into one line that both ParseCommandLine and
    // FormLoad read.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return converter::JoinArguments(arguments);
}

// A command line converts without the window and never asks: its messages go to standard
// error, and the exit status says whether one of them reported a failure.
int convertUnattended(int argc, char* argv[], const QString& line)
{
    QCoreApplication app(argc, argv);
    converter::Form1 form;
    form.FormLoad(line);
    return form.failureReported() ? 1 : 0;
}

// "/pull URL FILE.pdb" reads a server database into a Palm database, without the window.
bool isPull(int argc, char* argv[])
{
    return argc > 1 && QString::fromLocal8Bit(argv[1]).compare(QLatin1String("/pull"), Qt::CaseInsensitive) == 0;
}

int pullFromServer(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments;
    // Starting at 2 skips the program name and "/pull" itself.
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return converter::RunPull(arguments);
}

int runWindow(int argc, char* argv[], const QString& line)
{
    // Checked before QApplication exists; a platform set in QT_QPA_PLATFORM, such as offscreen,
    // lets the window run anyway.
    if (!framework::HasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        framework::ShowMessage(QStringLiteral("There is no display to show the window on. To convert without it, "
                                              "name a Palm database, or /i or /e and a transfer definition file."),
                               QStringLiteral("TesrConv"), framework::MessageIcon::Error);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setWindowIcon(converter::ConverterIcon());
    // Installed before the form loads, so what FormLoad asks or shows during loading goes through
    // these services.
    framework::InstallInteractiveServices(false);
    framework::InstallFileDialogService(std::make_unique<converter::NameChoiceDialogService>());
    framework::InstallMessageService(std::make_unique<converter::ScrollingMessageService>());
    converter::Form1 form;
    form.FormLoad(line);
    // The window is declared after form, so it is destroyed first while form is still alive.
    converter::Form1Window window(form);
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // /pull is tested before joining because its arguments never pass through ParseCommandLine.
    if (isPull(argc, argv))
        return pullFromServer(argc, argv);
    const QString line = commandLineOf(argc, argv);
    switch (converter::ParseCommandLine(line).action) {
    case converter::CommandLine::Action::Help:
        std::fputs(converter::CommandLineHelp().toLocal8Bit().constData(), stdout);
        return 0;
    // An empty line, or "/u" alone, opens the window.
    case converter::CommandLine::Action::ShowWindow: return runWindow(argc, argv, line);
    default: return convertUnattended(argc, argv, line);
    }
}
