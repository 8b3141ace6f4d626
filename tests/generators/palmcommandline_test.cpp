/*
 * Tests of the designer's command line. They check how arguments are parsed into a mode, project,
 * output and program folder, and what the help text holds. They also check headless Palm
 * generation, run in process through RunWithoutWindows and, in the last test, as a separate kib
 * process with its display variables removed. The helpers save a small project, run a parsed
 * command while keeping the program folder for later tests, and read the produced database back
 * through palmdb so entries can be compared with PalmBytes output. ScopedMessageRecorder captures
 * the messages a run reports, and a fixed SOURCE_DATE_EPOCH lets separate runs be compared byte
 * for byte.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "designer/commandline.h"
#include "designer/generators/palmapplication.h"
#include "designer/document/kibdoc.h"
#include "designer/objects/fieldobject.h"
#include "designer/objects/pushbuttonobject.h"
#include "framework/messagerecorder.h"
#include "palmdb/databasereader.h"
#include "palmdb/fourcharcode.h"
#include "support/handbytes.h"
#include "support/palmtestsupport.h"

using namespace kib;

namespace {

// A fixed value for SOURCE_DATE_EPOCH, set both in process and in the child's environment, so that
// two generations from one project can be compared byte for byte.
constexpr char kEpoch[] = "1700000000";

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so the tests catch it through isEmpty
    // or a failed comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A saved project of one form holding a field and a button going to that form.
QString SaveProject(const QTemporaryDir& folder)
{
    CKibDoc doc;
    doc.Data().appName = "Shop";
    doc.Data().creatorId = "SHOP";
    doc.InsertForm();
    ObjectTable table(&doc, 0);
    // The table edits form 0 of the document. Its objects reach the saved project only through the
    // SaveFormImage assignment below.
    AddObject<FieldObject>(table, {30, 40, 100, 55}, {}, "NAME");
    AddObject<PushButtonObject>(table, {30, 60, 100, 75}, "Again").actionCode = 29;
    doc.Form(0)->image = table.SaveFormImage();
    const QString path = folder.filePath("shop.pfa");
    // This uses EXPECT because an ASSERT cannot appear in a function that returns a value. A
    // failed save shows up later as a failed open.
    EXPECT_TRUE(doc.SaveDocument(path));
    return path;
}

int RunKib(const QStringList& arguments)
{
    // The run takes over the program folder; the next test gets its own back.
    ProgramFolderScope restore(framework::ProgramFolder());
    // The run's exit status is returned unchanged, so callers compare it with kExitSuccess,
    // kExitFailure or kExitUsage.
    return RunWithoutWindows(ParseCommandLine(arguments));
}

palmdb::PalmDatabase ReadDatabase(const QString& path)
{
    const QByteArray bytes = ReadFile(path);
    auto read = palmdb::ReadPalmDatabase(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // The error text is printed only when reading failed. An empty database is then returned, so
    // that entry lookups report their own failures and the test goes on.
    EXPECT_TRUE(read) << read.error();
    return read ? std::move(read).value() : palmdb::PalmDatabase{};
}

std::vector<std::uint8_t> EntryData(const palmdb::PalmDatabase& database, const char* type)
{
    // Returns the data of the first entry whose type matches. Later entries of the same type are
    // ignored.
    for (std::size_t i = 0; i < database.entries.size(); ++i)
        if (database.entries[i].type == palmdb::FourCharCode(type)) {
            const auto data = database.entryData(i);
            return {data.begin(), data.end()};
        }
    // This failure is non-fatal, so the test continues and its comparison with the empty result
    // fails as well.
    ADD_FAILURE() << "no " << type;
    return {};
}

} // namespace

TEST(PalmCommandLine, ArgumentsAreReadIntoWhatTheyAskFor)
{
    using Mode = CommandLine::Mode;
    // Each case gives the expected parse result. For Invalid and Help only the mode and the error
    // are checked, because the loop skips the other fields.
    struct Case {
        QStringList arguments;
        Mode mode;
        QString project;
        QString output;
        QString programFolder;
        QString error;
    } cases[] = {
        {{}, Mode::Windows, "", "", "", ""},
        {{"shop.pfa"}, Mode::Windows, "shop.pfa", "", "", ""},
        {{"--program-folder", "/opt/kib", "shop.pfa"}, Mode::Windows, "shop.pfa", "", "/opt/kib", ""},
        {{"--generate-palm", "p.pfa", "o.prc"}, Mode::Headless, "p.pfa", "o.prc", "", ""},
        {{"--generate-palm", "p.pfa", "o.prc", "--program-folder", "d"}, Mode::Headless, "p.pfa", "o.prc", "d", ""},
        {{"--generate-palm", "--help"}, Mode::Help, "", "", "", ""},
        {{"-h"}, Mode::Help, "", "", "", ""},
        {{"--generate-palm", "p.pfa"}, Mode::Invalid, "", "", "", "The option --generate-palm needs a project file and an output file."},
        {{"shop.pfa", "--program-folder"}, Mode::Invalid, "", "", "", "The option --program-folder needs a folder."},
        {{"--bogus"}, Mode::Invalid, "", "", "", "Unknown option --bogus."},
        {{"a.pfa", "b.pfa"}, Mode::Invalid, "", "", "", "Only one project can be handled at a time."},
        {{"a.pfa", "--generate-palm", "p.pfa", "o.prc"}, Mode::Invalid, "", "", "", "Only one project can be handled at a time."},
        {{"--generate-palm", "p.pfa", "o.prc", "extra"}, Mode::Invalid, "", "", "", "Only one project can be handled at a time."},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        // The joined arguments label each failure, so a broken case can be found in the table.
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.mode, c.mode) << what;
        EXPECT_EQ(line.error, c.error) << what;
        if (c.mode == Mode::Invalid || c.mode == Mode::Help)
            continue;
        EXPECT_EQ(line.projectFile, c.project) << what;
        EXPECT_EQ(line.outputFile, c.output) << what;
        EXPECT_EQ(line.programFolder, c.programFolder) << what;
        // Only a Headless line carries a command to run. Windows mode leaves it null even when a
        // project is named.
        EXPECT_EQ(line.command != nullptr, c.mode == Mode::Headless) << what;
    }
}

TEST(PalmCommandLine, TheHelpListsEveryOption)
{
    const QString help = CommandLineHelp();
    // Each usage form must appear word for word in the help text.
    for (const char* option : {"--generate-palm PROJECT.pfa OUTPUT.prc", "--program-folder DIR", "--help", "[PROJECT.pfa]"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    // Standard output is captured so the --help run can be compared exactly with CommandLineHelp,
    // which proves it prints that text and nothing more.
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunKib({"--help"}), kExitSuccess);
    EXPECT_EQ(QString::fromLocal8Bit(testing::internal::GetCapturedStdout()), help);
}

TEST(PalmCommandLine, TwoRunsWithTheSameSourceDateGiveTheSameBytesAndLeaveTheProjectAlone)
{
    QTemporaryDir folder;
    const QString project = SaveProject(folder);
    const QByteArray saved = ReadFile(project);
    framework::ScopedMessageRecorder messages;
    // Both runs see the same source date, which the byte comparison of one.prc and two.prc below
    // depends on.
    EnvironmentScope epoch("SOURCE_DATE_EPOCH", kEpoch);
    for (const char* output : {"one.prc", "two.prc"})
        EXPECT_EQ(RunKib({"--generate-palm", project, folder.filePath(output), "--program-folder", GeneratorData("templates")}),
                  kExitSuccess);
    // No messages at all are expected from the two runs. On failure, the recorded texts are
    // printed.
    EXPECT_TRUE(messages->messages().empty()) << messages->texts().join('\n').toStdString();
    const QByteArray first = ReadFile(folder.filePath("one.prc"));
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first, ReadFile(folder.filePath("two.prc")));
    // Generating must leave the project file byte for byte as it was saved.
    EXPECT_EQ(ReadFile(project), saved);

    const palmdb::PalmDatabase database = ReadDatabase(folder.filePath("one.prc"));
    EXPECT_EQ(database.header.name, "Shop");
    EXPECT_EQ(EntryData(database, "MBAR"), PalmBytes().text("MENU").bytes); // from the program folder given
    // The Actn entry is expected as two big-endian 16-bit values: u16(3).u16(1000) gives 00 03 03
    // E8.
    EXPECT_EQ(EntryData(database, "Actn"), PalmBytes().u16(3).u16(1000).bytes);
}

TEST(PalmCommandLine, AnOldProjectIsConvertedAsFileOpenDoes)
{
    // A version 5 project: no reserved flag, and a push button in the 16-byte layout whose
    // action 10 is "Goto Form" to the first form today.
    const auto part = HandBytes().i32(16).u16(0).u16(10).i32(0).i32(0).cstr("Go").bytes;
    const FormImage image = Image({Record(4, 70, {30, 40, 100, 55}, "", 0, part)});
    HandBytes file;
    file.i32(4).i32(5).line("Release 2.0 ");
    file.i32(2).line("Old").line("OLDA").line("About").i32(0);
    file.i32(3).zeros(1024);
    file.i32(1).line("First").line("db").line("DATA").line("OLDA").u16(1).u16(0).u16(1).u16(0);
    // The form image is written with its size first, then its bytes, then a trailing zero.
    file.i32(static_cast<std::int32_t>(image.Size())).append({image.Bytes().begin(), image.Bytes().end()}).i32(0);
    QTemporaryDir folder;
    QFile project(folder.filePath("old.pfa"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<qsizetype>(file.bytes.size()));
    project.close();

    framework::ScopedMessageRecorder messages;
    EXPECT_EQ(RunKib({"--generate-palm", project.fileName(), folder.filePath("old.prc"), "--program-folder",
                   GeneratorData("templates")}),
              kExitSuccess);
    // Exactly one message is expected, the conversion notice; any other message fails the
    // comparison.
    EXPECT_EQ(messages->texts(), QStringList{"Converting from older version."});
    const palmdb::PalmDatabase database = ReadDatabase(folder.filePath("old.prc"));
    EXPECT_EQ(database.header.attributes, 0x0001); // backup bit clear
    // The old push button yields the same Actn entry as the newly saved project, 00 03 03 E8.
    EXPECT_EQ(EntryData(database, "Actn"), PalmBytes().u16(3).u16(1000).bytes);
}

TEST(PalmCommandLine, FailuresEndWithTheirOwnExitStatus)
{
    QTemporaryDir folder;
    const QString project = SaveProject(folder);
    framework::ScopedMessageRecorder messages;
    const QString templates = GeneratorData("templates");

    // The missing project is reported with its full path, the status is kExitFailure, and no
    // output file is created.
    EXPECT_EQ(RunKib({"--generate-palm", folder.filePath("none.pfa"), folder.filePath("a.prc")}), kExitFailure);
    EXPECT_EQ(messages->texts(),
              QStringList{"Failed to open document.\n" + folder.filePath("none.pfa") + " does not exist."});
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("a.prc")));

    // Messages are cleared between runs, so each check sees only what one run reported.
    messages->clear();
    // The output goes into a folder that does not exist. Only the start of the message is fixed,
    // and it names the output by its base name.
    EXPECT_EQ(RunKib({"--generate-palm", project, folder.filePath("no/such/a.prc"), "--program-folder", templates}),
              kExitFailure);
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->messages()[0].text.startsWith("Cannot write a.prc"));

    messages->clear();
    // A missing output file is a usage error. It ends with kExitUsage, and the parse error has a
    // pointer to kib --help appended.
    EXPECT_EQ(RunKib({"--generate-palm", project}), kExitUsage);
    EXPECT_EQ(messages->texts(),
              QStringList{"The option --generate-palm needs a project file and an output file. See kib --help."});
    // The message caption also appears as the prefix on standard error in the child-process test
    // below.
    EXPECT_EQ(messages->messages()[0].caption, "Tesselvane");
}

TEST(PalmCommandLine, TheDesignerProgramGeneratesWithoutADisplay)
{
    QTemporaryDir folder;
    const QString project = SaveProject(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Display variables are removed so the child process has no display to use; generation must
    // still succeed.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("SOURCE_DATE_EPOCH", kEpoch);
    const auto run = [&](const QStringList& arguments, QByteArray* errors = nullptr) {
        QProcess kib;
        kib.setProcessEnvironment(environment);
        // PROGRAM_BIN_DIR joins the literal at compile time to name the built kib program.
        kib.start(QStringLiteral(PROGRAM_BIN_DIR "/kib"), arguments);
        // The timeout is thirty seconds; waitForFinished returns false if the child did not end
        // within it.
        EXPECT_TRUE(kib.waitForFinished(30000));
        if (errors)
            *errors = kib.readAllStandardError();
        // A crash or kill counts as -1, so it can never match the expected exit codes 0, 1 or 2.
        return kib.exitStatus() == QProcess::NormalExit ? kib.exitCode() : -1;
    };

    QByteArray errors;
    const QString output = folder.filePath("shop.prc");
    EXPECT_EQ(run({"--generate-palm", project, output, "--program-folder", GeneratorData("templates")}, &errors), 0);
    // A successful generation must print nothing to standard error.
    EXPECT_EQ(errors, QByteArray());

    // The same bytes as the command of an open project gives.
    framework::ScopedMessageRecorder messages;
    // The in-process run uses the same templates folder and source date as the child run, so their
    // outputs can be compared.
    ProgramFolderScope templates(GeneratorData("templates"));
    EnvironmentScope epoch("SOURCE_DATE_EPOCH", kEpoch);
    CKibDoc doc;
    ASSERT_TRUE(doc.OpenDocument(project));
    ASSERT_TRUE(GeneratePalmApplicationTo(doc, folder.filePath("menu.prc")));
    // Equal bytes show that the command line and the document's own command produce the same
    // application.
    EXPECT_EQ(ReadFile(output), ReadFile(folder.filePath("menu.prc")));

    // The child exits with 1 for a failed run, and with 2 for a usage error below.
    EXPECT_EQ(run({"--generate-palm", folder.filePath("none.pfa"), output}, &errors), 1);
    // On standard error each message appears as caption, colon, space, text and a newline.
    EXPECT_EQ(errors, "Tesselvane: Failed to open document.\n" + folder.filePath("none.pfa").toLocal8Bit() +
                          " does not exist.\n");
    EXPECT_EQ(run({"--frobnicate"}, &errors), 2);
    EXPECT_EQ(errors, QByteArray("Tesselvane: Unknown option --frobnicate. See kib --help.\n"));
}
