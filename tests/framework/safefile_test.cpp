/*
 * Exercises the file helpers the program saves and loads through: WriteFileSafely, ReadWholeFile,
 * RealFilePath and MayReplaceFile. The writes must replace a file whole or leave it untouched. A
 * failed write keeps the old contents, leaves no extra file in the folder and gives an error text.
 * Reads refuse missing, oversized and non-regular files. Paths resolve through any chain of links,
 * and a save through a link keeps the link. Permission checks run as an ordinary user through
 * WithoutWriteAccess and are skipped where the process cannot become one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "framework/safefile.h"

#include "support/filesizelimit.h"
#include "support/withoutwriteaccess.h"

using namespace framework;

namespace {

// A readable marker instead of an empty array lets a failure tell a missing file from an empty
// one.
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
    // Only a.bin remains, so the helper cleans up whatever it wrote on the way.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.bin"}); // no temporary left
}

// Large writes fail at once; small ones sit in the file's buffer until it is flushed.
TEST(SafeFile, WriteCutShortKeepsTheOldFileAndSaysWhy)
{
    // The 6000-byte case covers the write that only fails when its buffer reaches the disk.
    for (const int size : {100000, 6000}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QString path = dir.filePath("keep.pfa");
        ASSERT_TRUE(WriteFileSafely(path, "precious"));

        QString error;
        bool written = true;
        {
            // The limit lives only inside this block, so contents() and the folder listing below
            // run without it.
            ScopedFileSizeLimit limit(4096);
            ASSERT_TRUE(limit.active());
            written = WriteFileSafely(path, QByteArray(size, 'x'), &error);
        }

        EXPECT_FALSE(written);
        EXPECT_EQ(contents(path), "precious");
        // The error names just the file, not the folder it sits in.
        EXPECT_EQ(error, "Cannot write keep.pfa: File too large");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.pfa"});
    }
}

TEST(SafeFile, FailsOnAFolderInTheWay)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("taken");
    QString error;
    // A folder with the target's name refuses the write, and an error text is given.
    EXPECT_FALSE(WriteFileSafely(dir.filePath("taken"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    // A parent folder that does not exist also fails; the helper does not create folders.
    EXPECT_FALSE(WriteFileSafely(dir.filePath("no/such/folder/file"), "x", &error));
}

TEST(SafeFile, GivesRequestedPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("program");
    // The optional last argument sets the new file's permissions.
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
    // The last argument is a maximum size: 100 bytes against a limit of 99 is refused.
    EXPECT_FALSE(ReadWholeFile(dir.filePath("big"), data, &error, 99));
    EXPECT_FALSE(ReadWholeFile(dir.path(), data, &error));
    // /dev/zero is refused as not a regular file instead of being read without end.
    EXPECT_FALSE(ReadWholeFile("/dev/zero", data, &error));
    EXPECT_TRUE(error.contains("not a file"));
}

// A link leads to the file it names, however many links and linked folders lie on the way,
// also to a file not yet written; a save through it writes that file and keeps the link.
TEST(SafeFile, RealPathsFollowLinksAndSavesThroughALinkKeepIt)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    ASSERT_TRUE(folder.mkdir("real"));
    ASSERT_TRUE(WriteFileSafely(folder.filePath("real/a.pfa"), "a"));
    ASSERT_TRUE(QFile::link(folder.filePath("real/a.pfa"), folder.filePath("link.pfa")));
    ASSERT_TRUE(QFile::link(folder.filePath("link.pfa"), folder.filePath("link2.pfa")));
    ASSERT_TRUE(QFile::link(folder.filePath("real"), folder.filePath("folderlink")));
    ASSERT_TRUE(QFile::link(folder.filePath("real/new.pfa"), folder.filePath("dangling.pfa")));
    // The temporary folder is canonicalised too, since its own path may pass through a link and
    // RealFilePath resolves every link on the way.
    const QString real = QDir(QDir(dir.path()).canonicalPath()).filePath("real");
    const struct {
        const char* path;
        QString expected;
    } cases[] = {
        {"real/a.pfa", real + "/a.pfa"},         {"link.pfa", real + "/a.pfa"},
        {"link2.pfa", real + "/a.pfa"},          {"folderlink/a.pfa", real + "/a.pfa"},
        {"dangling.pfa", real + "/new.pfa"},     {"folderlink/none.pfa", real + "/none.pfa"},
    };
    // The dangling and "none" cases show that a target which does not exist yet still resolves to
    // the place it would be written.
    for (const auto& c : cases)
        EXPECT_EQ(RealFilePath(folder.filePath(c.path)), c.expected) << c.path;

    // Writing through two links replaces the final target's contents; neither link is replaced by
    // a plain file.
    ASSERT_TRUE(WriteFileSafely(folder.filePath("link2.pfa"), "through"));
    EXPECT_TRUE(QFileInfo(folder.filePath("link2.pfa")).isSymLink());
    EXPECT_TRUE(QFileInfo(folder.filePath("link.pfa")).isSymLink());
    EXPECT_EQ(contents(folder.filePath("real/a.pfa")), "through");
}

// Whether an ordinary user may replace a file: both the file and its folder must allow it.
TEST(SafeFile, MayReplaceOnlyWhatTheUserMayWrite)
{
    // 0x7777 sets every read, write and execute flag Qt defines, for the owner, user, group and
    // others.
    const auto everyone = QFile::Permissions(0x7777);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QFile::setPermissions(dir.path(), everyone);
    for (const char* sub : {"open", "closed"}) {
        ASSERT_TRUE(folder.mkdir(sub));
        QFile::setPermissions(folder.filePath(sub), everyone);
        ASSERT_TRUE(WriteFileSafely(folder.filePath(QStringLiteral("%1/a.pfa").arg(sub)), "a"));
        QFile::setPermissions(folder.filePath(QStringLiteral("%1/a.pfa").arg(sub)), everyone);
    }
    ASSERT_TRUE(WriteFileSafely(folder.filePath("open/readonly.pfa"), "r"));
    QFile::setPermissions(folder.filePath("open/readonly.pfa"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The link sits in the open folder but points into the closed one, and it must be judged by
    // where it leads.
    ASSERT_TRUE(QFile::link(folder.filePath("closed/a.pfa"), folder.filePath("open/link.pfa")));
    const struct {
        const char* path;
        bool may;
    } cases[] = {
        {"open/a.pfa", true},       {"open/new.pfa", true},   {"open/readonly.pfa", false},
        {"closed/a.pfa", false},    {"closed/new.pfa", false}, {"open/link.pfa", false},
        {"missing/new.pfa", false},
    };
    // Returns std::nullopt when the check cannot run as another user. Mismatches are printed on
    // stderr, since the lambda only hands back one bool.
    const std::optional<bool> allRight = WithoutWriteAccess(folder.filePath("closed"), [&] {
        bool right = true;
        for (const auto& c : cases)
            if (MayReplaceFile(folder.filePath(c.path)) != c.may) {
                std::fprintf(stderr, "%s: expected %d\n", c.path, c.may);
                right = false;
            }
        return right;
    });
    if (!allRight)
        GTEST_SKIP() << "root cannot become another user here";
    EXPECT_TRUE(*allRight);
}
