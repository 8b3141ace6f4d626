#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "framework/programfolder.h"

// Points the program folder at an empty temporary folder for one test and puts the old
// one back afterwards.
class ProgramFolderGuard {
public:
    ProgramFolderGuard() : previous_(framework::ProgramFolder()) { framework::SetProgramFolder(folder_.path()); }
    ~ProgramFolderGuard() { framework::SetProgramFolder(previous_); }
    ProgramFolderGuard(const ProgramFolderGuard&) = delete;
    ProgramFolderGuard& operator=(const ProgramFolderGuard&) = delete;

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder_.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QString path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QString previous_;
};
