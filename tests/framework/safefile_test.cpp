#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "framework/safefile.h"

#include "support/filesizelimit.h"

using namespace framework;

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(SafeFile, WritesAndReplaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    QString error;
    ASSERT_TRUE(WriteFileSafely(path, "first", &error)) << error.toStdString();
    ASSERT_TRUE(WriteFileSafely(path, "second", &error)) << error.toStdString();
    EXPECT_EQ(contents(path), "second");
    QByteArray read;
    ASSERT_TRUE(ReadWholeFile(path, read));
    EXPECT_EQ(read, "second");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.bin"}); // no temporary left
}

// Large writes fail at once; small ones sit in the file's buffer until it is flushed.
TEST(SafeFile, WriteCutShortKeepsTheOldFileAndSaysWhy)
{
    for (const int size : {100000, 6000}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QString path = dir.filePath("keep.pfa");
        ASSERT_TRUE(WriteFileSafely(path, "precious"));

        QString error;
        bool written = true;
        {
            ScopedFileSizeLimit limit(4096);
            ASSERT_TRUE(limit.active());
            written = WriteFileSafely(path, QByteArray(size, 'x'), &error);
        }

        EXPECT_FALSE(written);
        EXPECT_EQ(contents(path), "precious");
        EXPECT_EQ(error, "Cannot write keep.pfa: File too large");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.pfa"});
    }
}

TEST(SafeFile, FailsOnAFolderInTheWay)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("taken");
    QString error;
    EXPECT_FALSE(WriteFileSafely(dir.filePath("taken"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(WriteFileSafely(dir.filePath("no/such/folder/file"), "x", &error));
}

TEST(SafeFile, GivesRequestedPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("program");
    const auto exec = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    ASSERT_TRUE(WriteFileSafely(path, "#!", nullptr, exec));
    EXPECT_TRUE(QFile::permissions(path) & QFile::ExeOwner);
}

TEST(SafeFile, ReadRefusesMissingAndOversizedFiles)
{
    QTemporaryDir dir;
    QByteArray data;
    QString error;
    EXPECT_FALSE(ReadWholeFile(dir.filePath("none"), data, &error));
    EXPECT_TRUE(error.contains("none"));
    ASSERT_TRUE(WriteFileSafely(dir.filePath("big"), QByteArray(100, 'x')));
    EXPECT_FALSE(ReadWholeFile(dir.filePath("big"), data, &error, 99));
    EXPECT_FALSE(ReadWholeFile(dir.path(), data, &error));
    EXPECT_FALSE(ReadWholeFile("/dev/zero", data, &error));
    EXPECT_TRUE(error.contains("not a file"));
}
