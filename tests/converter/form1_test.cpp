/*
 * Drives the converter's main form without a window. Messages go to a recorder that can be given
 * scripted answers, and file dialogs go to a scripted dialog service. Each test starts from a
 * two-record database, list.pdb, whose fields are NAME (type 0, AlphaNum) and DONE (type 1,
 * Boolean), plus list.xdf, which names list.txt and list.pdb. Tests either pass a command line to
 * FormLoad, as a batch run would, or set form.controls and call the click handlers, as a user
 * would. They then check the files written, the recorded messages, the status label, and which
 * controls were reset or kept. FormLoad returns false after each batch command here and true when
 * "/u" alone opens the window.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "converter/form1.h"
#include "framework/filedialogservice.h"
#include "framework/messagerecorder.h"
#include "support/conversionfixtures.h"

using namespace converter;
using namespace fixtures;
using framework::MessageAnswer;
using framework::MessageIcon;

namespace {

// Keeps the terminating zero, so each text field holds a zero-terminated string.
Bytes text(const char* value) { return Bytes(value, value + std::strlen(value) + 1); }

class Form1Test : public ::testing::Test {
protected:
    // All paths lie inside the per-test temporary folder, so no test sees another's files.
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    void SetUp() override
    {
        // The first DONE holds four zero bytes and exports as FALSE; the second holds "Bool" and
        // exports as TRUE.
        WriteFile(path("list.pdb"), Database({Record({{"NAME", 0, text("abc")}, {"DONE", 1, Bytes(4, 0)}}),
                                              Record({{"NAME", 0, text("de")}, {"DONE", 1, text("Bool")}})}));
        // The definition lists the text path, the database path, then name, type, creator and
        // field count, then name and type pairs; both paths here are absolute.
        WriteFile(path("list.xdf"), "\"" + QFile::encodeName(path("list.txt")) + "\"\r\n\""
                                        + QFile::encodeName(path("list.pdb")) + "\"\r\n\"Fixture\",\"DATA\",\"FxTr\",2\r\n"
                                        + "\"NAME\",0,\"DONE\",1\r\n");
    }

    // The members are built in declaration order, so the folder and the message recorder exist
    // before the form, and the form is destroyed first.
    QTemporaryDir dir;
    framework::ScopedMessageRecorder messages;
    Form1 form;
};

} // namespace

TEST_F(Form1Test, DatabaseOnTheCommandLineWritesTheTextBesideItSilently)
{
    // A database alone on the command line is converted to list.txt beside it without a single
    // message.
    EXPECT_FALSE(form.FormLoad(path("list.pdb")));
    EXPECT_EQ(ReadFile(path("list.txt")), "\"abc\",\"FALSE\"\r\n\"de\",\"TRUE\"\r\n");
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_FALSE(form.failureReported());
    EXPECT_FALSE(QFile::exists(path("list.XDF"))); // no offer in batch mode
}

TEST_F(Form1Test, DefinitionOnTheCommandLineGivesBothPathsAndTheDirection)
{
    // "/i" converts the database to text; "/O" in capitals converts the text back into a new
    // database.
    EXPECT_FALSE(form.FormLoad(QStringLiteral("/i ") + path("list.xdf")));
    EXPECT_EQ(ReadFile(path("list.txt")), "\"abc\",\"FALSE\"\r\n\"de\",\"TRUE\"\r\n");
    EXPECT_TRUE(messages->messages().empty());

    const QByteArray original = ReadFile(path("list.pdb"));
    QFile::remove(path("list.pdb"));
    Form1 back;
    EXPECT_FALSE(back.FormLoad(QStringLiteral("/O ") + path("list.xdf")));
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_FALSE(back.failureReported());
    // The fixture database has the header a conversion writes but for its dates and modification number.
    const QByteArray rebuilt = ReadFile(path("list.pdb"));
    // The sizes must match exactly, and everything after the first 78 bytes must be identical.
    EXPECT_EQ(rebuilt.size(), original.size());
    EXPECT_EQ(rebuilt.mid(78), original.mid(78));
}

TEST_F(Form1Test, CommandLinesThatCannotRunSayWhyAndFail)
{
    // With a leading blank the parser sets pi to 2 rather than 1, and the form then reports that
    // no direction was chosen. A missing definition yields two warnings in order. "/x" yields the
    // usage text.
    const struct {
        QString line;
        QStringList captions;
        QStringList starts;
    } cases[] = {
        {QStringLiteral(" /i ") + path("list.xdf"), {"Conversion Error"}, {"Cannot convert file because Conversion Mode"}},
        {QStringLiteral("/e ") + path("missing.xdf"),
         {"File Error", "Conversion Error"},
         {path("missing.xdf") + " is not a valid XDF file", "Cannot convert file because Conversion Mode"}},
        {QStringLiteral("/x"),
         {"Tesselvane Conversion"},
         {"TESRCONV called with Invalid Command Line Parameters!\r\nMust be   /i [xdf file]\r\nor            /e [xdf file]"}},
    };
    for (const auto& c : cases) {
        messages->clear();
        Form1 run;
        EXPECT_FALSE(run.FormLoad(c.line));
        EXPECT_TRUE(run.failureReported());
        // The count is asserted first so that the indexing below stays in range.
        ASSERT_EQ(messages->messages().size(), std::size_t(c.captions.size())) << c.line.toStdString();
        for (qsizetype i = 0; i < c.captions.size(); ++i) {
            EXPECT_EQ(messages->messages()[std::size_t(i)].caption, c.captions[i]);
            EXPECT_EQ(messages->messages()[std::size_t(i)].icon, MessageIcon::Warning);
            EXPECT_TRUE(messages->messages()[std::size_t(i)].text.startsWith(c.starts[i]))
                << messages->messages()[std::size_t(i)].text.toStdString();
        }
    }
}

TEST_F(Form1Test, ABatchExportThatStopsEarlyIsAFailure)
{
    // The second line has only one field, so reading stops inside record 2; record 1 is still
    // exported and the run counts as failed.
    WriteFile(path("list.txt"), QByteArray("\"abc\",\"yes\"\r\n\"de\"\r\n"));
    EXPECT_FALSE(form.FormLoad(QStringLiteral("/e ") + path("list.xdf")));
    EXPECT_TRUE(form.failureReported());
    ASSERT_EQ(messages->messages().size(), 1u);
    const framework::Message& m = messages->messages()[0];
    EXPECT_EQ(m.caption, "TesrConv");
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    EXPECT_EQ(m.text, QStringLiteral("Reading %1 stopped at record 2, field 2 (DONE), on line 3.\n"
                                     "The text ends in the middle of a record.\n"
                                     "The record before it was exported into %2.")
                          .arg(path("list.txt"), path("list.pdb")));
    EXPECT_EQ(form.controls.LabStatus, "File Export Incomplete!");
}

TEST_F(Form1Test, ConvertChecksInOrder)
{
    // Each case satisfies the earlier checks so that the next one fails: direction first, then
    // database path, then text path, then a loaded definition for text to Palm.
    const struct {
        bool textToPalm, palmToText;
        const char* pdb;
        const char* txt;
        const char* message;
    } cases[] = {
        {false, false, "a.pdb", "a.txt", "Cannot convert file because Conversion Mode (Palm to Text or Text to Palm) not selected!"},
        {false, true, "", "", "Cannot convert file (no Palm Database selected)"},
        {true, false, "a.pdb", "", "Cannot convert file (no Text File selected)"},
        {true, false, "a.pdb", "a.txt", "Cannot convert from Text to PDB without selecting a valid Transfer Definition (XDF) file."},
    };
    for (const auto& c : cases) {
        messages->clear();
        form.controls.OptTextToPalm = c.textToPalm;
        form.controls.OptPalmToText = c.palmToText;
        form.controls.PDBFileName = QLatin1String(c.pdb);
        form.controls.TextFileName = QLatin1String(c.txt);
        form.CmdConvertClick();
        ASSERT_EQ(messages->texts(), QStringList{QLatin1String(c.message)});
        EXPECT_EQ(messages->messages()[0].caption, "Conversion Error");
    }
}

TEST_F(Form1Test, ChoosingADatabaseFillsAnEmptyTextPath)
{
    // Choosing a database while the text box is empty fills it with the same name ending in .txt
    // and selects Palm to text.
    framework::ScopedFileDialogs dialogs;
    dialogs->scriptAnswer(path("list.pdb"));
    form.CmdSetPDBFileClick();
    EXPECT_EQ(form.controls.TextFileName, path("list.txt"));
    EXPECT_TRUE(form.controls.OptPalmToText);
    EXPECT_EQ(dialogs->requests()[0].filter, "PALM Database Files (*.pdb)");

    // With a text path set neither it nor the direction changes; a cancel changes nothing.
    form.controls.TextFileName = QStringLiteral("/kept.csv");
    form.controls.OptPalmToText = false;
    form.controls.OptTextToPalm = true;
    dialogs->scriptAnswer(path("other.pdb"));
    // nullopt scripts a cancelled dialog; the two answers are used in order by the two clicks that
    // follow.
    dialogs->scriptAnswer(std::nullopt);
    form.CmdSetPDBFileClick();
    form.CmdSetPDBFileClick();
    EXPECT_EQ(form.controls.PDBFileName, path("other.pdb"));
    EXPECT_EQ(form.controls.TextFileName, "/kept.csv");
    EXPECT_TRUE(form.controls.OptTextToPalm);
    EXPECT_FALSE(form.controls.OptPalmToText);

    // The text file dialog starts with the filter of the current extension.
    form.CmdSetTextFileClick();
    // The filter offered first follows the extension in the box: CSV for "/kept.csv", then text
    // for "/a.txt", and the box still holds "/a.txt" afterwards.
    EXPECT_TRUE(dialogs->requests().back().filter.startsWith(QStringLiteral("CSV Files (*.csv)")));
    form.controls.TextFileName = QStringLiteral("/a.txt");
    form.CmdSetTextFileClick();
    EXPECT_TRUE(dialogs->requests().back().filter.startsWith(QStringLiteral("Text Files (*.txt)")));
    EXPECT_EQ(form.controls.TextFileName, "/a.txt");
}

TEST_F(Form1Test, LoadingADefinitionFillsPathsAndLabelsButNotTheDirection)
{
    framework::ScopedFileDialogs dialogs;
    form.controls.TextFileName = QStringLiteral("/chosen.txt");
    form.controls.OptTextToPalm = true;
    dialogs->scriptAnswer(path("list.xdf"));
    // Loading a definition overwrites both path boxes and fills the labels, but leaves the
    // direction the user chose.
    form.CmdSetXDFFileClick();
    EXPECT_TRUE(form.transferDefinition.Loaded);
    EXPECT_EQ(form.controls.TextFileName, path("list.txt"));
    EXPECT_EQ(form.controls.PDBFileName, path("list.pdb"));
    EXPECT_EQ(form.controls.LabDBName, "Fixture");
    EXPECT_EQ(form.controls.LabType, "DATA");
    EXPECT_EQ(form.controls.LabCreatorID, "FxTr");
    // The field count is shown with a leading blank.
    EXPECT_EQ(form.controls.LabFields, " 2");
    EXPECT_TRUE(form.controls.OptTextToPalm);

    form.CmdListFieldsClick();
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->messages()[0].caption, "Field list for .XDF file");
    // Each field line holds a two-digit number, the name padded to six columns, and the type
    // padded to eight characters, hence the trailing blank after "Boolean".
    EXPECT_EQ(messages->messages()[0].text, "Database: Fixture\r\nType: DATA  Creator: FxTr\r\n\r\n"
                                            "----Field #/Name/Type----\r\n01 NAME  AlphaNum\r\n02 DONE  Boolean \r\n");

    // A file that is no definition resets the window.
    WriteFile(path("bad.xdf"), QByteArray("\"only\",\"two\""));
    dialogs->scriptAnswer(path("bad.xdf"));
    form.CmdSetXDFFileClick();
    EXPECT_EQ(messages->texts().last(), path("bad.xdf") + " is not a valid XDF file");
    // A failed load clears the definition, the path boxes, the labels and the direction together.
    EXPECT_FALSE(form.transferDefinition.Loaded);
    EXPECT_TRUE(form.controls.XDFFileName.isEmpty());
    EXPECT_TRUE(form.controls.TextFileName.isEmpty());
    EXPECT_TRUE(form.controls.LabDBName.isEmpty());
    EXPECT_FALSE(form.controls.OptTextToPalm);

    messages->clear();
    form.CmdListFieldsClick();
    // Without a loaded definition the listing is refused with its own caption.
    EXPECT_EQ(messages->texts(), QStringList{"A valid XDF file has not been selected!"});
    EXPECT_EQ(messages->messages()[0].caption, "Can't show Fields");
}

TEST_F(Form1Test, PalmToTextFromTheWindowOffersADefinitionAndResets)
{
    QFile::remove(path("list.xdf")); // the offer's plain case: no definition of that name yet
    // The test runs once with No and once with Yes; each run scripts Ok for the success message
    // and then the answer to the offer.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        messages->clear();
        messages->scriptAnswer(MessageAnswer::Ok);
        messages->scriptAnswer(answer);
        form.controls.PDBFileName = path("list.pdb");
        form.controls.TextFileName = path("list.txt");
        form.controls.OptPalmToText = true;
        form.CmdConvertClick();

        const QString xdf = path("list.XDF");
        QStringList expected{
            QStringLiteral("Palm Database%1 sucessfully converted.  2 records imported into %2").arg(path("list.pdb"), path("list.txt")),
            QStringLiteral("A transfer definition file (%1) will be nessessary to convert %2 back to a Palm Database.  "
                           "Would you like for this file to be created now (Y/N)")
                .arg(xdf, path("list.txt"))};
        if (answer == MessageAnswer::Yes)
            expected << QStringLiteral("Transfer Definition file (%1) created successfully.").arg(xdf);
        EXPECT_EQ(messages->texts(), expected);
        EXPECT_EQ(messages->messages()[1].buttons, framework::MessageButtons::YesNo);
        EXPECT_EQ(messages->messages()[1].effectiveDefault(), MessageAnswer::Yes); // nothing to replace
        // The definition file is written only when the offer is answered Yes.
        EXPECT_EQ(QFile::exists(xdf), answer == MessageAnswer::Yes);

        // After a successful conversion from the window, the paths and direction are cleared
        // whichever answer was given.
        EXPECT_TRUE(form.controls.PDBFileName.isEmpty());
        EXPECT_TRUE(form.controls.TextFileName.isEmpty());
        EXPECT_FALSE(form.controls.OptPalmToText);
        EXPECT_EQ(form.controls.LabStatus, "TXT File Created");
        EXPECT_FALSE(form.failureReported());
    }
    // The written definition names both files with absolute paths and copies the database's name,
    // type, creator and fields.
    EXPECT_EQ(ReadFile(path("list.XDF")), "\"" + QFile::encodeName(path("list.txt")) + "\"\r\n\""
                                              + QFile::encodeName(path("list.pdb"))
                                              + "\"\r\n\"Fixture\",\"DATA\",\"FxTr\",2\r\n\"NAME\",0,\"DONE\",1\r\n");
}

TEST_F(Form1Test, TheOfferedDefinitionReplacesOneWhoseNameDiffersOnlyInCase)
{
    // SetUp wrote list.xdf; the definition of list.pdb is list.XDF.
    messages->scriptAnswer(MessageAnswer::Ok);
    messages->scriptAnswer(MessageAnswer::Yes);
    form.controls.PDBFileName = path("list.pdb");
    form.controls.TextFileName = path("other.txt");
    form.controls.OptPalmToText = true;
    form.CmdConvertClick();
    ASSERT_EQ(messages->texts().size(), 3);
    // The default turns to No because accepting would replace an existing file, and the offer
    // names that file as it is spelled on disk.
    EXPECT_EQ(messages->messages()[1].effectiveDefault(), MessageAnswer::No);
    EXPECT_TRUE(messages->texts()[1].startsWith(QStringLiteral("A transfer definition file (%1)").arg(path("list.xdf"))));
    // The replacement is written under the existing lowercase name rather than beside it as
    // list.XDF.
    EXPECT_FALSE(QFile::exists(path("list.XDF")));
    EXPECT_TRUE(ReadFile(path("list.xdf")).contains("other.txt"));
}

TEST_F(Form1Test, TheSameFileForTextAndDatabaseIsRefusedBeforeAnythingIsWritten)
{
    // The database bytes are read first to prove that each refused case left them unchanged.
    const QByteArray database = ReadFile(path("list.pdb"));
    ASSERT_TRUE(QFile::link(path("list.pdb"), path("link.txt")));
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    // The same path, a path through sub/.., and a symbolic link must all be recognized as the
    // database; the last case checks the text-to-Palm direction too.
    const struct {
        bool textToPalm;
        QString text;
    } cases[] = {
        {false, path("list.pdb")},
        {false, path("sub/../list.pdb")},
        {false, path("link.txt")}, // a symbolic link to the database
        {true, path("list.pdb")},
    };
    for (const auto& c : cases) {
        messages->clear();
        Form1 run;
        run.controls.XDFFileName = path("list.xdf");
        run.LoadTransferDefinition();
        run.controls.PDBFileName = path("list.pdb");
        run.controls.TextFileName = c.text;
        run.controls.OptTextToPalm = c.textToPalm;
        run.controls.OptPalmToText = !c.textToPalm;
        run.CmdConvertClick();
        ASSERT_EQ(messages->messages().size(), 1u) << c.text.toStdString();
        EXPECT_EQ(messages->messages()[0].caption, "Conversion Error");
        EXPECT_EQ(messages->messages()[0].icon, MessageIcon::Warning);
        // The message names the database path even when the text box held a link or an
        // unnormalized path.
        EXPECT_EQ(messages->texts()[0], QStringLiteral("Cannot convert file: %1 is named both as the Text File and as the "
                                                       "Palm Database. Choose another name for one of them.")
                                            .arg(path("list.pdb")));
        EXPECT_EQ(ReadFile(path("list.pdb")), database) << c.text.toStdString();
        EXPECT_EQ(run.controls.TextFileName, c.text); // nothing was run, so nothing was reset
    }
}

TEST_F(Form1Test, ADefinitionNamesItsFilesAsSeenFromItsOwnFolder)
{
    // A definition in a folder of its own, naming its files relative to that folder; the
    // program runs elsewhere.
    QDir(dir.path()).mkpath(QStringLiteral("work/data"));
    WriteFile(path("work/data/list.pdb"), ReadFile(path("list.pdb")));
    WriteFile(path("work/list.xdf"),
              QByteArray("\"data/list.txt\"\r\n\"./data/../data/list.pdb\"\r\n\"Fixture\",\"DATA\",\"FxTr\",2\r\n"
                         "\"NAME\",0,\"DONE\",1\r\n"));
    form.controls.XDFFileName = path("work/list.xdf");
    form.LoadTransferDefinition();
    // The relative names are resolved against work/, the definition's own folder, and
    // "./data/../data" is collapsed.
    EXPECT_EQ(form.controls.TextFileName, path("work/data/list.txt"));
    EXPECT_EQ(form.controls.PDBFileName, path("work/data/list.pdb"));

    Form1 toText;
    EXPECT_FALSE(toText.FormLoad(QStringLiteral("/i ") + path("work/list.xdf")));
    EXPECT_TRUE(messages->messages().empty()) << messages->texts().join('\n').toStdString();
    EXPECT_EQ(ReadFile(path("work/data/list.txt")), "\"abc\",\"FALSE\"\r\n\"de\",\"TRUE\"\r\n");

    QFile::remove(path("work/data/list.pdb"));
    Form1 toPalm;
    EXPECT_FALSE(toPalm.FormLoad(QStringLiteral("/e ") + path("work/list.xdf")));
    EXPECT_TRUE(messages->messages().empty()) << messages->texts().join('\n').toStdString();
    // The round trip back to a database matches the fixture after its first 78 bytes.
    EXPECT_EQ(ReadFile(path("work/data/list.pdb")).mid(78), ReadFile(path("list.pdb")).mid(78));
}

TEST_F(Form1Test, ADefinitionWrittenFromRelativeBoxesNamesTheFilesWhole)
{
    // Relative names in the boxes are seen from the working folder; the definition written
    // beside the database must find the same files from its own folder.
    QFile::remove(path("list.xdf"));
    messages->scriptAnswer(MessageAnswer::Ok);
    messages->scriptAnswer(MessageAnswer::Yes);
    // This path is relative to the working folder, not to the database's folder.
    const QString relativeDatabase = QDir::current().relativeFilePath(path("list.pdb"));
    ASSERT_TRUE(QDir::isRelativePath(relativeDatabase));
    form.controls.PDBFileName = relativeDatabase;
    form.DeriveTextFileName();
    form.CmdConvertClick();
    // Only the two path lines are compared: they must be absolute so that the definition beside
    // the database finds the same files.
    EXPECT_EQ(ReadFile(path("list.XDF")).left(ReadFile(path("list.XDF")).indexOf("\"Fixture\"")),
              "\"" + QFile::encodeName(path("list.txt")) + "\"\r\n\"" + QFile::encodeName(path("list.pdb")) + "\"\r\n");
}

TEST_F(Form1Test, EveryFieldOfALongListingHasANumberOfItsOwn)
{
    QByteArray fields;
    for (int i = 1; i <= 255; ++i)
        fields += QStringLiteral("%1\"F%2\",0").arg(QLatin1String(i > 1 ? "," : "")).arg(i).toLatin1();
    WriteFile(path("many.xdf"), "\"a.txt\"\r\n\"a.pdb\"\r\n\"Many\",\"DATA\",\"MaNy\",255\r\n" + fields + "\r\n");
    form.controls.XDFFileName = path("many.xdf");
    form.LoadTransferDefinition();
    form.CmdListFieldsClick();
    ASSERT_EQ(messages->texts().size(), 1);
    const QStringList lines = messages->texts()[0].split(QStringLiteral("\r\n"));
    // The split yields four heading parts, one per field, and the empty string after the final
    // "\r\n": 4 + 255 + 1.
    ASSERT_EQ(lines.size(), 4 + 255 + 1);
    const struct {
        int field;
        const char* line;
    } cases[] = {{1, "01 F1    AlphaNum"}, {99, "99 F99   AlphaNum"}, {100, "100 F100  AlphaNum"},
                 {101, "101 F101  AlphaNum"}, {255, "255 F255  AlphaNum"}};
    for (const auto& c : cases)
        EXPECT_EQ(lines[3 + c.field], QLatin1String(c.line));
}

TEST_F(Form1Test, TheUtf8ChoiceComesFromTheCommandLineAndOutlivesAReset)
{
    // The byte E9 in the database is written as the UTF-8 pair C3 A9 with "/u", and copied as the
    // single byte without it.
    WriteFile(path("list.pdb"), Database({Record({{"NAME", 0, text("caf\xE9")}, {"DONE", 1, text("Bool")}})}));
    EXPECT_FALSE(form.FormLoad(QStringLiteral("/u ") + path("list.pdb")));
    EXPECT_TRUE(form.controls.Utf8Text);
    EXPECT_EQ(ReadFile(path("list.txt")), "\"caf\xC3\xA9\",\"TRUE\"\r\n");
    Form1 plain;
    EXPECT_FALSE(plain.FormLoad(path("list.pdb")));
    EXPECT_EQ(ReadFile(path("list.txt")), "\"caf\xE9\",\"TRUE\"\r\n");

    // "/u" alone opens the window with the choice made; a conversion from the window keeps it.
    Form1 window;
    EXPECT_TRUE(window.FormLoad(QStringLiteral("/u")));
    EXPECT_TRUE(window.controls.Utf8Text);
    // Resetting clears the other choices but keeps Utf8Text.
    window.ResetForm();
    EXPECT_TRUE(window.controls.Utf8Text);
    EXPECT_TRUE(messages->messages().empty());
}

TEST_F(Form1Test, ALoadedDefinitionSuppressesTheOfferAndExportsFromTheWindow)
{
    // With a definition loaded, Palm to text shows only the success message and offers no
    // definition.
    form.controls.XDFFileName = path("list.xdf");
    form.LoadTransferDefinition();
    form.controls.OptPalmToText = true;
    form.CmdConvertClick();
    EXPECT_EQ(messages->messages().size(), 1u);
    EXPECT_FALSE(QFile::exists(path("list.XDF")));

    messages->clear();
    form.controls.XDFFileName = path("list.xdf");
    form.LoadTransferDefinition();
    form.controls.OptTextToPalm = true;
    form.CmdConvertClick();
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("File Export Complete!   2 records exported into %1").arg(path("list.pdb"))});
    EXPECT_EQ(form.controls.LabStatus, "File Export Complete!");
    // After an export from the window, the definition is unloaded again.
    EXPECT_FALSE(form.transferDefinition.Loaded);
}

TEST_F(Form1Test, AFailedConversionKeepsTheChoicesAndSaysWhy)
{
    // A five-byte file is too short to be a database: the message uses the error icon, the boxes
    // keep their values, and no text file is left behind.
    WriteFile(path("list.pdb"), QByteArray("short"));
    form.controls.PDBFileName = path("list.pdb");
    form.controls.TextFileName = path("list.txt");
    form.controls.OptPalmToText = true;
    form.CmdConvertClick();
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->messages()[0].icon, MessageIcon::Error);
    EXPECT_TRUE(messages->texts()[0].contains(QStringLiteral("too short")));
    EXPECT_EQ(form.controls.PDBFileName, path("list.pdb"));
    EXPECT_FALSE(QFile::exists(path("list.txt")));
    EXPECT_TRUE(form.failureReported());
}

TEST_F(Form1Test, AnEmptyDatabaseOffersADefinitionWithoutFields)
{
    // No answers are scripted, yet three messages appear and empty.XDF is written, with a field
    // count of 0 and no field line.
    WriteFile(path("empty.pdb"), Database({}));
    form.controls.PDBFileName = path("empty.pdb");
    form.controls.TextFileName = path("empty.txt");
    form.controls.OptPalmToText = true;
    form.CmdConvertClick();
    ASSERT_EQ(messages->texts().size(), 3);
    EXPECT_TRUE(messages->texts()[0].endsWith(QStringLiteral("converted.  0 records imported into ") + path("empty.txt")));
    EXPECT_EQ(ReadFile(path("empty.txt")), "");
    EXPECT_EQ(ReadFile(path("empty.XDF")), "\"" + QFile::encodeName(path("empty.txt")) + "\"\r\n\""
                                               + QFile::encodeName(path("empty.pdb")) + "\"\r\n\"Fixture\",\"DATA\",\"FxTr\",0\r\n");

    // Loaded again, it lists no fields.
    messages->clear();
    form.controls.XDFFileName = path("empty.XDF");
    form.LoadTransferDefinition();
    form.CmdListFieldsClick();
    // The listing ends right after its heading.
    EXPECT_EQ(messages->texts(), QStringList{"Database: Fixture\r\nType: DATA  Creator: FxTr\r\n\r\n----Field #/Name/Type----\r\n"});
}
