#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace converter {

// What the converter's command line asks for. The line is the program's arguments joined
// by single blanks. "/i", "/e" and "/o" (any case) count as switches only as words of their
// own, since Linux paths are full of slashes; "/o" is another name for "/e". "/u", a word of
// its own anywhere on the line, asks for UTF-8 text and is taken out before the rest is read.
struct CommandLine {
    enum class Action {
        ShowWindow, // an empty line
        ConvertDatabase, // the argument names a .pdb: Palm to text beside it
        ConvertWithDefinition, // the argument names a .xdf after a switch
        Help, // "--help", "-h" or "/?" anywhere, as a word of its own
        Invalid,
    };
    Action action = Action::ShowWindow;
    QString argument; // what follows the switch (or the whole line), blanks trimmed
    int pi = 0;       // 1-based position of "/i", 0 when absent
    int pe = 0;       // 1-based position of "/e", or of "/o" when there is no "/e"
    bool utf8 = false; // "/u": the text file is UTF-8
};

QString JoinArguments(const QStringList& arguments);
CommandLine ParseCommandLine(const QString& wholeLine);

// One form of command line the converter accepts, as its help lists it.
struct CommandForm {
    const char* form;
    const char* meaning;
};
// Every accepted form, in the order the help shows them.
extern const std::vector<CommandForm> kCommandForms;

// What `tesrconv --help` prints: the accepted forms and what they do.
QString CommandLineHelp();

} // namespace converter
