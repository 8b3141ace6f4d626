/*
 * Reads tips from a text file, one line per tip, skipping lines that begin with a blank, a tab, a
 * line end or a semicolon. readNextTip continues from the current position and, once the end is
 * reached, starts once more from the top, so repeated calls cycle through the tips. The file's
 * creation time and a fixed text form of a time are also offered.
 */
#include "tipfile.h"

#include <QFileInfo>

#include "framework/windows1252.h"

namespace kib {

namespace {

constexpr qint64 kLineBuffer = 1000; // a line of at most 999 characters and its terminator

// An empty line, an indented line and a "; comment" line are all passed over.
bool isTip(const QByteArray& line)
{
    if (line.isEmpty())
        return false;
    const char first = line.front();
    return first != ' ' && first != '\t' && first != '\n' && first != '\r' && first != ';';
}

} // namespace

bool TipFile::open(const QString& path)
{
    file_.setFileName(path);
    return file_.open(QIODevice::ReadOnly);
}

QDateTime TipFile::creationTime() const
{
    const QFileInfo info(file_.fileName());
    const QDateTime birth = info.birthTime();
    // Not every file system records a birth time; the time of the last metadata change is used
    // then.
    return birth.isValid() ? birth : info.metadataChangeTime();
}

// A negative position is refused without touching the file.
bool TipFile::seek(qint64 position) { return position >= 0 && file_.seek(position); }

std::optional<QString> TipFile::readTipLine()
{
    while (!file_.atEnd()) {
        // A longer line comes back in pieces, each judged by its own first character.
        const QByteArray line = file_.readLine(kLineBuffer);
        // An empty result means the read failed, so the search ends.
        if (line.isEmpty())
            return std::nullopt;
        if (isTip(line))
            return framework::FromWindows1252(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
    }
    return std::nullopt;
}

TipFile::Outcome TipFile::readNextTip(QString& tip)
{
    if (auto line = readTipLine()) {
        tip = *line;
        return Outcome::Tip;
    }
    // The search wraps around once; if a whole pass from the top finds no tip, the file has none.
    if (!file_.seek(0))
        return Outcome::RewindFailed;
    if (auto line = readTipLine()) {
        tip = *line;
        return Outcome::Tip;
    }
    return Outcome::NoTips;
}

QString TimeText(const QDateTime& local)
{
    static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date = local.date();
    const QTime time = local.time();
    // The day is padded with a space to two places and the year with zeros to four, so day 3
    // prints as " 3".
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(QLatin1String(days[date.dayOfWeek() - 1]), QLatin1String(months[date.month() - 1]))
        .arg(date.day(), 2, 10, QLatin1Char(' '))
        .arg(time.toString(QStringLiteral("HH:mm:ss")))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

} // namespace kib
