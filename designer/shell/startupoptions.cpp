/*
 * Parses the two options and at most one file into StartupOptions. If parsing fails, the function
 * returns at once with only error set, so splash stays true and file stays empty. More than one
 * file sets error and also leaves file empty. For example, "kib --no-splash a.pfa" gives splash
 * false and file "a.pfa".
 */
#include "startupoptions.h"

#include <QCommandLineParser>

namespace kib {

StartupOptions ParseStartupOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption programFolder(QStringLiteral("program-folder"),
                                           QStringLiteral("Find the designer's data files in <folder>."),
                                           QStringLiteral("folder"));
    const QCommandLineOption noSplash(QStringLiteral("no-splash"), QStringLiteral("Start without the start-up picture."));
    parser.addOption(programFolder);
    parser.addOption(noSplash);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The project to open."), QStringLiteral("[FILE]"));

    StartupOptions options;
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.programFolder = parser.value(programFolder);
    options.splash = !parser.isSet(noSplash);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        options.error = QStringLiteral("Give one project file at most.");
    else if (!files.isEmpty())
        options.file = files.constFirst();
    return options;
}

} // namespace kib
