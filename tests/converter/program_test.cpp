/*
 * Runs the built tesrconv program as a child process, with display variables removed and a chosen
 * working folder. It checks the exit status, standard error and the files written. The tesrconv
 * helper reports -1 as the exit code when the program runs past 30 seconds or does not exit
 * normally. The cases cover both directions of conversion, help text, failure messages and
 * definitions with relative file names.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/conversionfixtures.h"

using namespace fixtures;

namespace {

// exitCode stays -1 and standardError stays empty when the run timed out.
struct ProgramRun {
    int exitCode = -1;
    QString standardError;
};

// Runs tesrconv as on a machine without a display.
ProgramRun tesrconv(const QStringList& arguments, const QString& folder)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these removed, no windowing display is reachable, as on a server.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    // Standard input is the null device, so any read from it meets end of file at once.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral(PROGRAM_BIN_DIR "/tesrconv"), arguments);
    // A run still going after 30 seconds is killed and reported with the default -1.
    if (!process.waitForFinished(30000)) {
        process.kill();
        return {};
    }
    // An abnormal exit counts as -1, whatever exit code Qt reports for it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

Bytes text(const char* value) { return Bytes(value, value + std::strlen(value) + 1); }

} // namespace

TEST(Program, ConvertsFromTheCommandLineWithoutADisplay)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("my list.pdb")), Database({Record({{"NAME", 0, text("abc")}})}));
    // Given only a database, the program writes the text beside it with the same base name and a
    // .txt extension.
    ProgramRun run = tesrconv({QStringLiteral("my list.pdb")}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("my list.txt"))), "\"abc\"\r\n");

    // Text to Palm with a definition whose paths are relative to the working folder.
    WriteFile(dir.filePath(QStringLiteral("back.xdf")),
              QByteArray("\"my list.txt\"\r\n\"back.pdb\"\r\n\"Fixture\",\"DATA\",\"FxTr\",1\r\n\"NAME\",0\r\n"));
    // The definition lists the text file, the database, then name, type, creator and field count
    // 1, then the field NAME with type 0.
    run = tesrconv({QStringLiteral("/e"), dir.filePath(QStringLiteral("back.xdf"))}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // Only the bytes after the 78-byte header and the single 8-byte record entry are compared, so
    // the record itself must match.
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("back.pdb"))).mid(78 + 8),
              ReadFile(dir.filePath(QStringLiteral("my list.pdb"))).mid(78 + 8));
}

TEST(Program, HelpIsPrintedWithoutAWindow)
{
    QTemporaryDir dir;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PROGRAM_BIN_DIR "/tesrconv"), {QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Both forms must appear: /i with a definition, and a bare database.
    EXPECT_TRUE(help.contains("tesrconv /i DEFINITION.xdf")) << help.toStdString();
    EXPECT_TRUE(help.contains("tesrconv DATABASE.pdb"));
}

TEST(Program, FailuresGoToStandardErrorWithANonZeroStatus)
{
    QTemporaryDir dir;
    // The second line holds only one field, so reading stops at field 2 of record 2, while the
    // first line is still stored.
    WriteFile(dir.filePath(QStringLiteral("cut.txt")), QByteArray("\"abc\",\"1/1/2000\"\r\n\"de\""));
    WriteFile(dir.filePath(QStringLiteral("cut.xdf")),
              QByteArray("\"cut.txt\"\r\n\"cut.pdb\"\r\n\"Cut\",\"DATA\",\"CuT1\",2\r\n\"NAME\",0,\"WHEN\",2\r\n"));
    const struct {
        QStringList arguments;
        QString firstLine;
    } cases[] = {
        {{QStringLiteral("/x")}, "Tesselvane Conversion: TESRCONV called with Invalid Command Line Parameters!"},
        {{QStringLiteral("/i"), QStringLiteral("missing.xdf")}, "File Error: missing.xdf is not a valid XDF file"},
        {{QStringLiteral("/e"), QStringLiteral("cut.xdf")},
         QStringLiteral("TesrConv: Reading %1 stopped at record 2, field 2 (WHEN), on line 2.")
             .arg(dir.filePath(QStringLiteral("cut.txt")))},
        {{QStringLiteral("gone.pdb")}, "TesrConv: Cannot convert gone.pdb to text."},
        {{}, "TesrConv: There is no display to show the window on."},
    };
    // Each failing call must exit with 1 and begin standard error with the given line. Running
    // with no arguments needs a window, so it fails without a display.
    for (const auto& c : cases) {
        const ProgramRun run = tesrconv(c.arguments, dir.path());
        EXPECT_EQ(run.exitCode, 1) << c.firstLine.toStdString();
        EXPECT_TRUE(run.standardError.startsWith(c.firstLine)) << run.standardError.toStdString();
    }
    // The records before the stop are written all the same.
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("cut.pdb"))).at(77), 1);
}

TEST(Program, ADefinitionWorksFromAnyFolder)
{
    // The definition names its files beside it; the utility starts in another folder, with
    // UTF-8 text asked for.
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("elsewhere"));
    QDir(dir.path()).mkdir(QStringLiteral("sample"));
    const QString sample = dir.filePath(QStringLiteral("sample/"));
    // The stored byte 0xE9 must come out as the UTF-8 pair C3 A9 when /u is given.
    WriteFile(sample + QStringLiteral("list.pdb"), Database({Record({{"NAME", 0, text("Caf\xE9")}})}));
    WriteFile(sample + QStringLiteral("list.xdf"),
              QByteArray("\"list.txt\"\r\n\"list.pdb\"\r\n\"Fixture\",\"DATA\",\"FxTr\",1\r\n\"NAME\",0\r\n"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    // The definition path is relative to the working folder, while the files it names are found
    // beside the definition.
    ProgramRun run =
        tesrconv({QStringLiteral("/i"), QStringLiteral("../sample/list.xdf"), QStringLiteral("/u")}, elsewhere);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(ReadFile(sample + QStringLiteral("list.txt")), "\"Caf\xC3\xA9\"\r\n");
    // Nothing may be written into the working folder.
    EXPECT_TRUE(QDir(elsewhere).isEmpty());

    const QByteArray database = ReadFile(sample + QStringLiteral("list.pdb"));
    QFile::remove(sample + QStringLiteral("list.pdb"));
    // The options come in the other order here. The database was removed so that it is made anew
    // from the text.
    run = tesrconv({QStringLiteral("/u"), QStringLiteral("/e"), sample + QStringLiteral("list.xdf")}, elsewhere);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // Only the bytes after the 78-byte header are compared.
    EXPECT_EQ(ReadFile(sample + QStringLiteral("list.pdb")).mid(78), database.mid(78));
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}
