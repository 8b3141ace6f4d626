#include "commandline.h"

namespace converter {

namespace {

// The 1-based position of `word` standing alone in `line`, 0 when it does not.
int positionOfSwitch(const QString& line, QLatin1StringView word)
{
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
        line.remove(at > 1 ? at - 2 : 0, 3);
    }
    return line;
}

} // namespace

QString JoinArguments(const QStringList& arguments) { return arguments.join(QLatin1Char(' ')); }

CommandLine ParseCommandLine(const QString& wholeLine)
{
    CommandLine c;
    const QString line = withoutUtf8Switch(wholeLine, c.utf8);
    // "/u" alone opens the window with UTF-8 text chosen.
    if (line.isEmpty())
        return c;
    c.pi = positionOfSwitch(line, QLatin1StringView("/i"));
    c.pe = positionOfSwitch(line, QLatin1StringView("/e"));
    if (c.pe == 0)
        c.pe = positionOfSwitch(line, QLatin1StringView("/o"));
    const int switchAt = c.pe != 0 ? c.pe : c.pi;
    c.argument = (switchAt != 0 ? line.mid(switchAt + 1) : line).trimmed();
    if (c.argument.contains(QLatin1StringView(".pdb"), Qt::CaseInsensitive))
        c.action = CommandLine::Action::ConvertDatabase;
    else if (c.argument.contains(QLatin1StringView(".xdf"), Qt::CaseInsensitive) && (c.pi != 0 || c.pe != 0))
        c.action = CommandLine::Action::ConvertWithDefinition;
    else
        c.action = CommandLine::Action::Invalid;
    return c;
}

} // namespace converter
