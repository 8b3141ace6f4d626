#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include "designer/shell/singleinstance.h"
#include "support/palmtestsupport.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

// Starts the designer program as the desktop would, with the same settings as this test
// (so that it finds this test's designer), in `workingFolder`.
void StartDesigner(QProcess& process, const QStringList& arguments, const QString& workingFolder,
                   const QByteArray& display = qgetenv("DISPLAY"))
{
    QDir settings = QFileInfo(framework::OpenSettings()->fileName()).dir();
    settings.cdUp(); // the settings live in <folder>/KIB/Kib.conf
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", settings.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DISPLAY", QString::fromLocal8Bit(display));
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

// The running designer's windows are on another desktop, where this user cannot see them: the
// new designer opens the file in a window of its own.
TEST_F(ShellTest, ADesignerStartedOnAnotherDisplayStartsItsOwnWindow)
{
    CKibDoc document;
    ASSERT_TRUE(document.SaveDocument(folder.path("mine.pfa")));
    const QByteArray elsewhere = ":4242";
    QString itsName;
    {
        const EnvironmentScope display("DISPLAY", elsewhere);
        itsName = SingleInstance::ServerName();
    }
    ASSERT_NE(itsName, SingleInstance::ServerName());

    QProcess second;
    StartDesigner(second, {"--no-splash", "mine.pfa"}, folder.path(""), elsewhere);
    // It listens for designers started later on its own display, and stays.
    const auto listening = [&] {
        QLocalSocket probe;
        probe.connectToServer(itsName);
        return probe.waitForConnected(100);
    };
    EXPECT_TRUE(ServeUntil([&] { return listening() || second.state() == QProcess::NotRunning; }))
        << second.readAllStandardError().toStdString();
    EXPECT_EQ(second.state(), QProcess::Running);
    EXPECT_TRUE(app.Documents().Projects().empty());
    second.kill();
    second.waitForFinished();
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

// One designer per desktop: the X display without its screen number, and the Wayland session.
TEST(SingleInstance, TheNameFollowsTheDisplay)
{
    const auto nameOn = [](const char* wayland, const char* x11) {
        const EnvironmentScope session("WAYLAND_DISPLAY", wayland), display("DISPLAY", x11);
        return SingleInstance::ServerName();
    };
    const struct {
        const char* wayland[2];
        const char* x11[2];
        bool same;
    } cases[] = {
        {{"", ""}, {":0", ":0"}, true},
        {{"", ""}, {":0", ":0.0"}, true},
        {{"", ""}, {"host:1.2", "host:1"}, true},
        {{"", ""}, {":0", ":1"}, false},
        {{"", ""}, {"10.0.0.1:0", "10.0.0.2:0"}, false},
        {{"wayland-0", "wayland-0"}, {":0", ":0"}, true},
        {{"wayland-0", "wayland-1"}, {"", ""}, false},
        {{"wayland-0", ""}, {":0", ":0"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wayland[0]) + c.x11[0] + " / " + c.wayland[1] + c.x11[1]);
        EXPECT_EQ(nameOn(c.wayland[0], c.x11[0]) == nameOn(c.wayland[1], c.x11[1]), c.same);
    }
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
