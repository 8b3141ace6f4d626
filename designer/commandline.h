#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kib {

class CKibDoc;

// A command that runs without any window: open a project as File Open does, generate an
// application from it into the named output file.
struct HeadlessCommand {
    const char* option;
    const char* outputName; // how the help names the output argument
    const char* description;
    bool (*generate)(const CKibDoc& document, const QString& outputPath, const QString& syncUrl);
    bool takesSyncUrl = false; // --sync-url URL may go with it
};

// What the designer's command line asks for.
struct CommandLine {
    enum class Mode {
        Windows,  // start the designer, opening `projectFile` when one is named
        Help,     // list the options
        Headless, // run `command` on `projectFile` and `outputFile`
        Invalid,  // `error` says what is wrong
    };
    Mode mode = Mode::Windows;
    QString programFolder; // empty: the folder of the running program
    QString projectFile;
    QString outputFile;
    QString syncUrl; // the server database a web application syncs with, checked
    bool splash = true; // show the start-up picture
    bool newInstance = false; // start a designer of its own even while one runs
    const HeadlessCommand* command = nullptr;
    QString error;
};

// The arguments without the program name.
CommandLine ParseCommandLine(const QStringList& arguments);
QString CommandLineHelp();

// Exit statuses of the runs without windows.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Carries out a line whose mode is not Windows: messages go to the installed message
// service ("Caption: text" on standard error without a display), the help to standard output.
int RunWithoutWindows(const CommandLine& line);

// For main, before any widget exists: applies the program folder and runs the commands that
// need no window, in a QCoreApplication of their own. Returns their exit status, or none when
// the designer's windows should open.
std::optional<int> HandleCommandLine(int argc, char* argv[]);

} // namespace kib
