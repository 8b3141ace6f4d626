#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>

#include "designer/shell/singleinstance.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

// Starts the designer program as the desktop would, with the same settings as this test
// (so that it finds this test's designer), in `workingFolder`.
void StartDesigner(QProcess& process, const QStringList& arguments, const QString& workingFolder)
{
    QDir settings = QFileInfo(framework::OpenSettings()->fileName()).dir();
    settings.cdUp(); // the settings live in <folder>/KIB/Kib.conf
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", settings.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.start(PROGRAM_BIN_DIR "/kib", arguments);
}

// Lets this designer answer until `done` holds or half a minute has passed.
bool ServeUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(30000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

TEST_F(ShellTest, ADesignerStartedWithAFileHandsItToTheRunningOneAndEnds)
{
    CKibDoc document;
    document.Data().appName = "Handed";
    ASSERT_TRUE(document.SaveDocument(folder.path("handed.pfa")));

    // Named relative to the folder it was started in, as a file manager or a shell does.
    QProcess second;
    StartDesigner(second, {"--no-splash", "handed.pfa"}, folder.path(""));
    ASSERT_TRUE(ServeUntil([&] { return second.state() == QProcess::NotRunning && !app.Documents().Projects().empty(); }))
        << second.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_EQ(app.Documents().Projects().size(), 1u);
    EXPECT_EQ(app.Documents().Projects()[0]->Title(), "Handed");
    EXPECT_EQ(QFileInfo(app.Documents().Projects()[0]->PathName()).canonicalFilePath(),
              QFileInfo(folder.path("handed.pfa")).canonicalFilePath());
}

TEST_F(ShellTest, ADesignerStartedWithoutAFileOnlyBringsTheRunningOneForward)
{
    QProcess second;
    StartDesigner(second, {"--no-splash"}, folder.path(""));
    ASSERT_TRUE(ServeUntil([&] { return second.state() == QProcess::NotRunning; }));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(app.Documents().Projects().empty());
}

TEST(SingleInstance, ANewInstanceNeitherHandsOverNorTakesFiles)
{
    framework::OpenSettings()->setValue("Tip/StartUp", 1);
    ProgramFolderGuard folder;
    framework::ScopedMessageRecorder messages;
    QLocalServer running;
    ASSERT_TRUE(running.listen(SingleInstance::ServerName()));
    int connections = 0;
    QObject::connect(&running, &QLocalServer::newConnection, [&] { ++connections; });
    {
        CKibApp app;
        ASSERT_TRUE(app.InitInstance({"kib", "--no-splash", "--new-instance"}));
        QCoreApplication::processEvents();
        EXPECT_EQ(connections, 0);
        EXPECT_FALSE(app.HandedOver());
    }
    // The running designer still owns the name.
    EXPECT_TRUE(running.isListening());
}

TEST(SingleInstance, TheNameFollowsTheSettingsSoSeparateSetupsStaySeparate)
{
    const QString name = SingleInstance::ServerName();
    EXPECT_EQ(SingleInstance::ServerName(), name);
    QTemporaryDir elsewhere;
    const QString previous = QFileInfo(framework::OpenSettings()->fileName()).dir().absolutePath();
    framework::SetSettingsFolder(elsewhere.path());
    EXPECT_NE(SingleInstance::ServerName(), name);
    QDir back(previous);
    back.cdUp();
    framework::SetSettingsFolder(back.path());
    EXPECT_EQ(SingleInstance::ServerName(), name);
}
