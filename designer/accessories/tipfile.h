#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

#include <optional>

namespace kib {

// The tips file: one tip a line; a line starting with a blank, a tab, a line end or ';' is
// skipped. Lines longer than 999 characters are read as several tips.
class TipFile {
public:
    bool open(const QString& path);
    bool isOpen() const { return file_.isOpen(); }

    // When the file came to be: its birth time where the file system keeps one, else its
    // last status change. Replacing the file changes it.
    QDateTime creationTime() const;

    [[nodiscard]] bool seek(qint64 position);
    qint64 position() const { return file_.pos(); }

    enum class Outcome { Tip, NoTips, RewindFailed };
    // The next tip after the current position, starting over at the top at the end of the
    // file; the search ends after one full pass without a tip.
    Outcome readNextTip(QString& tip);

private:
    std::optional<QString> readTipLine();

    QFile file_;
};

// The 24-character clock text: "Wed Jan  2 02:03:55 1980".
QString TimeText(const QDateTime& local);

} // namespace kib
