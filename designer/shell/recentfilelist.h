#pragma once

#include <QString>
#include <QStringList>

namespace kib {

// The projects opened or saved last, newest first, kept in the settings ("Recent File List",
// "File1" to "File4").
class RecentFileList {
public:
    static constexpr int kSize = 4;

    // Reads the list from the settings.
    RecentFileList();

    const QStringList& Files() const { return files_; }
    // Puts `path` at the top (moving it there when listed already) and stores the list.
    void Add(const QString& path);
    void Remove(const QString& path);

    // The menu text of entry `index`: "&1 /home/eve/shop.pfa".
    QString MenuText(int index) const;

private:
    void Store() const;

    QStringList files_;
};

} // namespace kib
