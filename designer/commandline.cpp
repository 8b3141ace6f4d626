/*
 * Turns the designer's arguments into a CommandLine and carries out the modes that need no window.
 * HandleCommandLine converts argv and parses it; for the Windows mode it only applies the program
 * folder and returns nothing, otherwise it makes a QCoreApplication and hands the line to
 * RunWithoutWindows, which prints the help, reports an invalid line, or opens the project and
 * calls the chosen command's generator. One table of headless commands feeds both the parser and
 * the help, so a new generator shows up in both once it has a row.
 */
#include "commandline.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>

#include "appcaption.h"
#include "designer/document/kibdoc.h"
#include "framework/messageservice.h"
#include "framework/programfolder.h"
#include "generators/palmapplication.h"
#include "generators/pocketpcgenerator.h"
#include "generators/webapplication.h"
#include "teamsync/syncaddress.h"

namespace kib {

namespace {

const auto kProgramFolderOption = QStringLiteral("--program-folder");
const auto kNoSplashOption = QStringLiteral("--no-splash");
const auto kNewInstanceOption = QStringLiteral("--new-instance");
const auto kSyncUrlOption = QStringLiteral("--sync-url");

// Every row's generate pointer has the shared three-argument signature: the Palm and Pocket PC
// rows wrap their generators in lambdas that ignore the sync address, while the web row passes its
// function as it is and sets takesSyncUrl.
constexpr std::array kHeadlessCommands{
    HeadlessCommand{"--generate-palm", "OUTPUT.prc",
                    "Generates the Palm application OUTPUT.prc from the project PROJECT.pfa.",
                    [](const CKibDoc& document, const QString& output, const QString&) {
                        return GeneratePalmApplicationTo(document, output);
                    }},
    HeadlessCommand{"--generate-pocketpc", "OUTPUT",
                    "Generates the Pocket PC application OUTPUT (a copy of the runtime) and its definition "
                    "file beside it, named after OUTPUT with the extension .pdr.",
                    [](const CKibDoc& document, const QString& output, const QString&) {
                        return GeneratePocketPcApplicationTo(document, output);
                    }},
    HeadlessCommand{"--generate-web", "OUTDIR",
                    "Generates the web application into the folder OUTDIR (created when needed): index.html, "
                    "which opens in any browser, with its manifest, icons and service worker. With --sync-url, "
                    "its records sync with the CouchDB database at URL (http or https, with no user name or "
                    "password in it), and OUTDIR/couchdb holds what the server needs.",
                    &GenerateWebApplicationTo, true},
};

// Looks for an exact, case-sensitive match with each row's option, so "--generate-palm=x" matches
// nothing and ends up as an unknown option.
const HeadlessCommand* FindHeadlessCommand(const QString& option)
{
    for (const HeadlessCommand& command : kHeadlessCommands)
        if (option == QLatin1String(command.option))
            return &command;
    return nullptr;
}

CommandLine Invalid(const QString& error)
{
    CommandLine line;
    line.mode = CommandLine::Mode::Invalid;
    line.error = error;
    return line;
}

void ApplyProgramFolder(const CommandLine& line)
{
    if (!line.programFolder.isEmpty())
        framework::SetProgramFolder(line.programFolder);
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    // Asking for help anywhere gets the help, however the rest reads.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        line.mode = CommandLine::Mode::Help;
        return line;
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Counts the arguments after this one: for ["--generate-web", "a.pfa"] it is 1 when i is
        // 0, one short of the two the command needs.
        const qsizetype remaining = arguments.size() - i - 1;
        if (argument == kProgramFolderOption) {
            if (remaining < 1)
                return Invalid(QStringLiteral("The option --program-folder needs a folder."));
            // The pre-increment uses up the value, so the loop does not read it again as an option
            // or a project name.
            line.programFolder = arguments[++i];
        } else if (argument == kNoSplashOption) {
            line.splash = false;
        } else if (argument == kNewInstanceOption) {
            line.newInstance = true;
        } else if (argument == kSyncUrlOption) {
            if (remaining < 1)
                return Invalid(QStringLiteral("The option --sync-url needs the address of a server database."));
            line.syncUrl = arguments[++i];
        } else if (const HeadlessCommand* command = FindHeadlessCommand(argument)) {
            // A second generate option, or one that follows a bare project name, is refused,
            // because both would set projectFile.
            if (line.command || !line.projectFile.isEmpty())
                return Invalid(QStringLiteral("Only one project can be handled at a time."));
            if (remaining < 2)
                return Invalid(QStringLiteral("The option %1 needs a project file and an output file.")
                                   .arg(argument));
            line.mode = CommandLine::Mode::Headless;
            line.command = command;
            line.projectFile = arguments[++i];
            line.outputFile = arguments[++i];
        } else if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            return Invalid(QStringLiteral("Unknown option %1.").arg(argument));
        } else {
            if (line.command || !line.projectFile.isEmpty())
                return Invalid(QStringLiteral("Only one project can be handled at a time."));
            line.projectFile = argument;
        }
    }
    // The sync address is checked only after the whole line has been read, so --sync-url may come
    // before or after --generate-web; with any other command, or with none, it is refused.
    if (!line.syncUrl.isNull()) {
        QString error;
        if (!line.command || !line.command->takesSyncUrl)
            return Invalid(QStringLiteral("The option --sync-url goes with --generate-web."));
        // ParseSyncAddress writes its reason into `error`, and that text becomes the line's error.
        if (!teamsync::ParseSyncAddress(line.syncUrl, &error))
            return Invalid(error);
    }
    return line;
}

QString CommandLineHelp()
{
    QString help = QStringLiteral("Usage: kib [--program-folder DIR] [--no-splash] [--new-instance] [PROJECT.pfa]\n");
    // Gives one usage line per headless command and adds [--sync-url URL] only where takesSyncUrl
    // is set.
    for (const HeadlessCommand& command : kHeadlessCommands)
        help += QStringLiteral("       kib %1 PROJECT.pfa %2%3 [--program-folder DIR]\n")
                    .arg(QLatin1String(command.option), QLatin1String(command.outputName),
                         command.takesSyncUrl ? QStringLiteral(" [--sync-url URL]") : QString());
    help += QStringLiteral("\nWithout options the designer opens its window, and the project PROJECT.pfa when one is "
                           "named. While a designer of yours runs, the project is opened there instead and no second "
                           "designer starts.\n\nOptions:\n");
    const auto option = [&help](const QString& name, const QString& text) {
        help += QStringLiteral("  %1\n      %2\n").arg(name, text);
    };
    for (const HeadlessCommand& command : kHeadlessCommands)
        option(QStringLiteral("%1 PROJECT.pfa %2").arg(QLatin1String(command.option), QLatin1String(command.outputName)),
               QLatin1String(command.description) +
                   QStringLiteral(" No window opens; messages go to standard error."));
    option(QStringLiteral("--program-folder DIR"),
           QStringLiteral("Takes the designer's data files (program templates, default icon) from DIR instead of "
                          "the program's own folder."));
    option(QStringLiteral("--no-splash"), QStringLiteral("Starts the designer without its start-up picture."));
    option(QStringLiteral("--new-instance"),
           QStringLiteral("Starts a designer of its own even while another one runs."));
    option(QStringLiteral("-h, --help"), QStringLiteral("Shows this help."));
    help += QStringLiteral("\nExit status: 0 on success, 1 when the project cannot be opened or the output cannot be "
                           "made, 2 for a command line that cannot be understood.\n");
    return help;
}

int RunWithoutWindows(const CommandLine& line)
{
    // The Windows case falls through to kExitUsage; HandleCommandLine returns before calling this
    // for that mode.
    switch (line.mode) {
    case CommandLine::Mode::Help:
        // The help goes to standard output in the local encoding and is flushed before the status
        // is returned.
        std::fputs(CommandLineHelp().toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
        return kExitSuccess;
    case CommandLine::Mode::Invalid:
        framework::ShowMessage(line.error + QStringLiteral(" See kib --help."), QString::fromLatin1(kAppCaption),
                               framework::MessageIcon::Error);
        return kExitUsage;
    case CommandLine::Mode::Headless: {
        // Sets the program folder before the document opens, so any data files read while opening
        // or generating come from it.
        ApplyProgramFolder(line);
        CKibDoc document;
        // A project that cannot be opened gives status 1, as a failed generation does; only
        // success gives 0.
        if (!document.OpenDocument(line.projectFile))
            return kExitFailure;
        return line.command->generate(document, line.outputFile, line.syncUrl) ? kExitSuccess : kExitFailure;
    }
    case CommandLine::Mode::Windows: break;
    }
    return kExitUsage;
}

std::optional<int> HandleCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    // Starts at 1 to skip the program name, which ParseCommandLine does not expect.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ParseCommandLine(arguments);
    if (line.mode == CommandLine::Mode::Windows) {
        ApplyProgramFolder(line);
        return std::nullopt;
    }
    // The core application is made only for the windowless modes, which leaves main free to make
    // its widget application for the Windows mode.
    QCoreApplication application(argc, argv);
    return RunWithoutWindows(line);
}

} // namespace kib
