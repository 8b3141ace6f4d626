/*
 * Turns the converter's joined arguments into a CommandLine, and builds the text that --help
 * prints from kCommandForms. ParseCommandLine works in a fixed order. Help words anywhere win
 * outright. Then every "/u" is taken out and remembered, and /i, /e and /o are looked for. The
 * argument is what follows the chosen switch, and its extension picks the action. positionOfSwitch
 * underlies each step: a match counts only when blanks or the ends of the line bound it, in any
 * case.
 */
#include "commandline.h"

namespace converter {

namespace {

// The 1-based position of `word` standing alone in `line`, 0 when it does not.
int positionOfSwitch(const QString& line, QLatin1StringView word)
{
    // After a match inside a longer word the search goes on from the next character, so "a/ib /i
    // x" skips the "/i" at index 1 and gives 6 for the one at index 5.
    for (qsizetype at = line.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = line.indexOf(word, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + word.size();
        const bool startsWord = at == 0 || line[at - 1] == QLatin1Char(' ');
        const bool endsWord = end == line.size() || line[end] == QLatin1Char(' ');
        if (startsWord && endsWord)
            return int(at) + 1;
    }
    return 0;
}

// The line without its "/u" words, each taken out with the blank before it (at the start of
// the line, with the one after it), so that a switch that followed it starts the line.
QString withoutUtf8Switch(QString line, bool& found)
{
    const QLatin1StringView word("/u");
    for (int at = positionOfSwitch(line, word); at != 0; at = positionOfSwitch(line, word)) {
        found = true;
        // `at` is 1-based, so at - 2 is the blank before the word. "/i a.xdf /u" loses its last
        // three characters, and "/u /i a.xdf" loses "/u " from the front.
        line.remove(at > 1 ? at - 2 : 0, 3);
    }
    return line;
}

bool asksForHelp(const QString& line)
{
    for (const char* word : {"--help", "-h", "/?"})
        if (positionOfSwitch(line, QLatin1StringView(word)) != 0)
            return true;
    return false;
}

} // namespace

const std::vector<CommandForm> kCommandForms{
    {"tesrconv", "Opens the window."},
    {"tesrconv DATABASE.pdb",
     "Palm to text: writes DATABASE.txt beside the database, a column for every field that any record holds, "
     "in the order they first appear. No transfer definition is written."},
    {"tesrconv /i DEFINITION.xdf", "Palm to text with the files and fields the transfer definition names."},
    {"tesrconv /e DEFINITION.xdf", "Text to Palm with the files and fields the transfer definition names."},
    {"tesrconv /o DEFINITION.xdf", "The same as /e."},
    {"tesrconv /u ...",
     "Any of these with the text file in UTF-8 instead of the handheld's character set; /u alone opens the "
     "window with UTF-8 text chosen."},
    {"tesrconv /pull URL FILE.pdb [DATABASE]",
     "Reads a team's CouchDB database at URL into the Palm database FILE.pdb, which then converts as any other; "
     "the sign-in comes from TESR_COUCHDB_USER and TESR_COUCHDB_PASSWORD or is asked for."},
    {"tesrconv --help", "Shows this help (also -h and /?)."},
};

QString CommandLineHelp()
{
    QString help = QStringLiteral("Usage:\n");
    for (const CommandForm& form : kCommandForms)
        help += QStringLiteral("  %1\n      %2\n").arg(QLatin1String(form.form), QLatin1String(form.meaning));
    help += QStringLiteral("\nThe switches stand as words of their own, in either case, at the start of the line; /u "
                           "anywhere. With arguments the converter shows no window: its messages go to standard "
                           "error, and the exit status is 1 when one of them reports a problem.\n");
    return help;
}

QString JoinArguments(const QStringList& arguments) { return arguments.join(QLatin1Char(' ')); }

CommandLine ParseCommandLine(const QString& wholeLine)
{
    CommandLine c;
    // Help is looked for on the line as given, before "/u" goes, and wins over every other word:
    // "/i a.xdf -h" only prints help.
    if (asksForHelp(wholeLine)) {
        c.action = CommandLine::Action::Help;
        return c;
    }
    const QString line = withoutUtf8Switch(wholeLine, c.utf8);
    // "/u" alone opens the window with UTF-8 text chosen.
    if (line.isEmpty())
        return c;
    c.pi = positionOfSwitch(line, QLatin1StringView("/i"));
    c.pe = positionOfSwitch(line, QLatin1StringView("/e"));
    if (c.pe == 0)
        c.pe = positionOfSwitch(line, QLatin1StringView("/o"));
    // /e or /o wins over /i as the point the argument starts from.
    const int switchAt = c.pe != 0 ? c.pe : c.pi;
    // Skipping switchAt + 1 characters passes the two-letter switch, and trimming drops the blank
    // after it. Anything before the switch is dropped: "x /i a.xdf" gives pi 3 and argument
    // "a.xdf".
    c.argument = (switchAt != 0 ? line.mid(switchAt + 1) : line).trimmed();
    // .pdb is tested first and anywhere in the argument, so "/i a.pdb" converts the database. A
    // .xdf argument needs a switch, so "a.xdf" alone is Invalid.
    if (c.argument.contains(QLatin1StringView(".pdb"), Qt::CaseInsensitive))
        c.action = CommandLine::Action::ConvertDatabase;
    else if (c.argument.contains(QLatin1StringView(".xdf"), Qt::CaseInsensitive) && (c.pi != 0 || c.pe != 0))
        c.action = CommandLine::Action::ConvertWithDefinition;
    else
        c.action = CommandLine::Action::Invalid;
    return c;
}

} // namespace converter
