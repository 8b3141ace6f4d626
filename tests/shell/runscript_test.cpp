/*
 * Copies the checkout's run script into a temporary folder and checks that it starts the designer
 * in the caller's folder with the caller's arguments. WriteScript creates each helper script the
 * run script calls, making its folders first and marking it executable by its owner. A cmake
 * script placed first on PATH is found ahead of any other.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

void WriteScript(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    // Without the owner execute bit, the run script could not start the file.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// ./run in a checkout whose installer, build and designer are stand-ins: the designer must
// start in the caller's folder, so that a file named relative to it is found.
TEST(RunScript, StartsTheDesignerInTheCallersFolderWithItsArguments)
{
    QTemporaryDir checkout;
    QTemporaryDir caller;
    ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_DATA_DIR "/../../run"), checkout.filePath("run")));
    WriteScript(checkout.filePath("scripts/install-deps"), "#!/bin/sh\nexit 0\n");
    WriteScript(checkout.filePath("stubs/cmake"), "#!/bin/sh\nexit 0\n");
    // This kib prints its working folder and then each argument on a line of its own, which the
    // test reads back.
    WriteScript(checkout.filePath("build/bin/kib"), "#!/bin/sh\npwd\nfor a in \"$@\"; do echo \"$a\"; done\n");

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", checkout.filePath("stubs") + ":" + environment.value("PATH"));
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(caller.path());
    run.start("bash", {checkout.filePath("run"), "shop.pfa", "--no-splash"});
    // Gives up after 30 seconds, returning false if the script hasn't ended by then.
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QStringList lines = QString::fromLocal8Bit(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
    // Both paths are made canonical, since the temporary folder may be reached through a symbolic
    // link and pwd would then print a different spelling.
    EXPECT_EQ(QFileInfo(lines[0]).canonicalFilePath(), QFileInfo(caller.path()).canonicalFilePath());
    EXPECT_EQ(lines.mid(1), (QStringList{"shop.pfa", "--no-splash"}));
}
