/*
 * Checks that settings are kept under the KIB organisation and Kib application names and persist
 * once the settings object is closed. Also checks that the program folder always ends in a slash
 * and can be set and restored.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "framework/programfolder.h"
#include "framework/settings.h"

using namespace framework;

TEST(Settings, KeptUnderKibAndSurviveReopening)
{
    {
        auto settings = OpenSettings();
        settings->setValue("Tip/StartUp", 1);
        EXPECT_EQ(settings->organizationName(), "KIB");
        EXPECT_EQ(settings->applicationName(), "Kib");
    }
    EXPECT_EQ(OpenSettings()->value("Tip/StartUp").toInt(), 1);
    // Guards against the test run writing into the user's real settings under the home folder.
    EXPECT_FALSE(OpenSettings()->fileName().startsWith(QDir::homePath() + "/.config")) << "tests reached real settings";
}

TEST(ProgramFolder, EndsInSlashAndCanBeReplaced)
{
    const QString original = ProgramFolder();
    EXPECT_TRUE(original.endsWith('/'));
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    // A folder set without a trailing slash comes back absolute with one added.
    EXPECT_EQ(ProgramFolder(), QDir(dir.path()).absolutePath() + '/');
    // Restoring the original keeps the change from reaching other tests in this process.
    SetProgramFolder(original);
    EXPECT_EQ(ProgramFolder(), original);
}
