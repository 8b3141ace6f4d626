/*
 * Helpers shared by the converter fuzz targets. One temporary folder, made on first use and kept
 * for the process, holds every scratch file. A name reused across inputs therefore names the same
 * file, and each write replaces it.
 */
#include "converterfuzz.h"

#include <QFile>
#include <QTemporaryDir>

#include "support/conversionfixtures.h"

QString ScratchFile(const QString& name)
{
    // A function-local static, so it is created on the first call and removed at process exit.
    static QTemporaryDir folder;
    return folder.filePath(name);
}

QString WriteScratchFile(const QString& name, const std::uint8_t* data, std::size_t size)
{
    const QString path = ScratchFile(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        __builtin_trap(); // the fuzzer's own folder must take its input
    return path;
}

converter::TransferDefinition EveryFieldType()
{
    return fixtures::Definition({{"TASK", 0}, {"DONE", 1}, {"DUE", 2}, {"AT", 3}, {"WAKE", 6}, {"PRIO", 4}, {"SIGN", 5}});
}

void IgnoreProgress(const QString&, qint64, qint64) {}
