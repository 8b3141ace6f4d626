/*
 * Tests reading and writing whole project files through CKibDoc. Store builds the bytes and Load
 * parses them, while OpenDocument and SaveDocument move them through the file system and report
 * failures as messages. Expected files are built from tagged records, in order: header,
 * properties, icon, forms and a closing 0. Each test pins one rule: round trips, slot order,
 * cutting lines, line endings, versions, and failed or cut-short saves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "designer/document/kibdoc.h"
#include "designer/objects/labelobject.h"
#include "designer/objects/objecttable.h"
#include "framework/messagerecorder.h"
#include "support/filesizelimit.h"
#include "support/handbytes.h"

using namespace kib;

namespace {

const std::vector<std::uint8_t> kIcon(1024, 0);

// The start of a current file: header, properties and a white icon.
HandBytes FileStart(std::int32_t version = 13)
{
    HandBytes b;
    b.i32(4).i32(version).line("Release 2.0 ");
    // The two -1 words set both backupBit and reservedFlag.
    b.i32(2).line("App").line("CRID").line("About").i32(-1).i32(-1);
    b.i32(3).append(kIcon);
    return b;
}

// A form record with use default values 1, modal 0, the main form flag, primary database form 0.
HandBytes& FormRecord(HandBytes& b, const std::string& name, const std::vector<std::uint8_t>& image = {},
                      std::uint16_t mainForm = 0)
{
    // mainForm is the third 16-bit word; an empty image is written as length 0 with no bytes.
    b.i32(1).line(name).line("db").line("DATA").line("CRTR").u16(1).u16(0).u16(mainForm).u16(0);
    return b.i32(static_cast<std::int32_t>(image.size())).append(image);
}

std::vector<std::uint8_t> LabelImage(const std::string& text)
{
    const auto part = HandBytes().i32(8).i32(0).cstr(text).bytes;
    const auto image = Image({Record(2, static_cast<std::int32_t>(62 + text.size()), {20, 20, 60, 30}, "LBL!", 0, part)});
    return {image.Bytes().begin(), image.Bytes().end()};
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A missing file reads as "<missing>", so a comparison fails visibly instead of matching an
    // empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(ProjectFile, AProjectReadsBackAndWritesTheSameBytes)
{
    CKibDoc doc;
    ProjectData& data = doc.Data();
    data.appName = "Shop";
    data.creatorId = "SHOP";
    data.aboutText = "";
    data.backupBit = false;
    data.reservedFlag = true;
    // One set byte lets the round trip show that the icon is kept byte for byte.
    data.icon[33] = 0xFF;
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(doc.InsertForm(), i);
    doc.Form(0)->name = "";
    const auto label = LabelImage("Hello");
    doc.Form(1)->image = FormImage(label);
    doc.Form(1)->modal = -1; // stored as 16 bits, read back signed
    doc.Form(2)->primaryDatabaseForm = 1;
    const auto bytes = doc.Store();

    CKibDoc loaded;
    ASSERT_TRUE(loaded.Load(bytes));
    EXPECT_FALSE(loaded.ConvertedOnLoad());
    EXPECT_EQ(loaded.Data().appName, "Shop");
    EXPECT_EQ(loaded.Data().aboutText, "");
    EXPECT_FALSE(loaded.Data().backupBit);
    EXPECT_TRUE(loaded.Data().reservedFlag);
    EXPECT_EQ(loaded.Data().icon, data.icon);
    EXPECT_EQ(loaded.Form(0)->name, "");
    EXPECT_FALSE(loaded.Form(0)->image);
    EXPECT_EQ(loaded.Form(1)->image, FormImage(label));
    EXPECT_EQ(loaded.Form(1)->modal, -1);
    EXPECT_EQ(loaded.Form(2)->primaryDatabaseForm, 1);
    // Storing the loaded document gives back identical bytes, so none of these values is lost or
    // changed on the way.
    EXPECT_EQ(loaded.Store(), bytes);
}

TEST(ProjectFile, FormsAreWrittenInSlotOrderAndReadIntoConsecutiveSlots)
{
    CKibDoc doc;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(doc.InsertForm());
    ASSERT_TRUE(doc.DeleteForm(1));
    doc.Form(2)->name = "Third";
    CKibDoc loaded;
    // Slots 0 and 2 are written in order and read into slots 0 and 1, closing the gap.
    ASSERT_TRUE(loaded.Load(doc.Store()));
    EXPECT_TRUE(loaded.Form(1)->inUse);
    EXPECT_EQ(loaded.Form(1)->name, "Third");
    EXPECT_FALSE(loaded.Form(2)->inUse);
}

TEST(ProjectFile, AFormRecordIsLaidOutAsDocumented)
{
    CKibDoc doc;
    doc.Data().appName = "App";
    doc.Data().creatorId = "CRID";
    doc.Data().aboutText = "About";
    doc.Data().reservedFlag = true;
    doc.Data().icon.fill(0);
    ASSERT_EQ(doc.InsertForm(), 0);
    doc.Form(0)->databaseName = "db";
    doc.Form(0)->databaseType = "DATA";
    doc.Form(0)->databaseCreator = "CRTR";
    doc.Form(0)->image = FormImage(LabelImage("Hi"));
    auto expected = FileStart();
    // The form sits in slot 0, which carries the main form flag, hence mainForm 1; "Unlabled" is
    // the name a new form gets.
    FormRecord(expected, "Unlabled", LabelImage("Hi"), 1).i32(0);
    EXPECT_EQ(doc.Store(), expected.bytes);
}

TEST(ProjectFile, AFormsLoadedObjectsAreStoredAsTheyStand)
{
    CKibDoc doc;
    ASSERT_EQ(doc.InsertForm(), 0);
    doc.Form(0)->image = FormImage(LabelImage("Old"));
    ObjectTable& objects = doc.Objects(0);
    // Objects(0) gives the form's objects as an editable table; the slot's stored image stays as
    // it was.
    objects.At(0)->text = "New";

    const auto bytes = doc.Store();
    EXPECT_EQ(doc.Form(0)->image, FormImage(LabelImage("Old"))) << "storing writes nothing into the project";
    CKibDoc loaded;
    ASSERT_TRUE(loaded.Load(bytes));
    // Store writes from the object table, not from the slot's image, so the reloaded form holds
    // the edited text.
    EXPECT_EQ(loaded.Form(0)->image, FormImage(LabelImage("New")));
}

TEST(ProjectFile, LinesAreCutToTheFieldCapacitiesAndLineBreaksNeverReachTheFile)
{
    HandBytes file;
    file.i32(4).i32(13).line("Release 2.0 ");
    // The lines hold 30, 7 and 200 characters; the flags follow as 1 and 0.
    file.i32(2).line(std::string(30, 'N')).line("CREATOR").line(std::string(200, 'a')).i32(1).i32(0);
    file.i32(0);
    CKibDoc doc;
    ASSERT_TRUE(doc.Load(file.bytes));
    // Each line is cut to its capacity: 30 N's become 19, "CREATOR" becomes "CREA", and 200 a's
    // become 122.
    EXPECT_EQ(doc.Data().appName, std::string(19, 'N'));
    EXPECT_EQ(doc.Data().creatorId, "CREA");
    EXPECT_EQ(doc.Data().aboutText, std::string(122, 'a'));

    // CRLF, LF and a lone CR each become one space when stored.
    doc.Data().aboutText = "one\r\ntwo\nthree\rfour";
    CKibDoc again;
    ASSERT_TRUE(again.Load(doc.Store()));
    EXPECT_EQ(again.Data().aboutText, "one two three four");
    // The 1 was read as set and written back that way.
    EXPECT_EQ(again.Data().backupBit, true);
}

TEST(ProjectFile, LinesEndAtALoneLineFeedOrCarriageReturn)
{
    HandBytes file;
    file.i32(4).i32(13).text("Release\n");
    // Once the X has gone with the CR, "About" ends at its CRLF and three zero words follow: the
    // two flags and the closing 0.
    file.i32(2).text("Name\n").text("CRID\r").u8('X').text("About\r\n").i32(0).i32(0).i32(0);
    CKibDoc doc;
    ASSERT_TRUE(doc.Load(file.bytes));
    EXPECT_EQ(doc.Data().appName, "Name");
    EXPECT_EQ(doc.Data().creatorId, "CRID"); // the byte after a CR goes with it
    EXPECT_EQ(doc.Data().aboutText, "About");
    EXPECT_FALSE(doc.Data().backupBit);
}

TEST(ProjectFile, AFileWithoutHeaderIsReadAsVersionZeroAndConverted)
{
    HandBytes file;
    // Without a header, the properties carry two lines and one flag, then the icon and the closing
    // 0.
    file.i32(2).line("NoHeader").line("NOHD").i32(-1).i32(3).append(kIcon).i32(0);
    framework::ScopedMessageRecorder messages;
    CKibDoc doc;
    ASSERT_TRUE(doc.Load(file.bytes));
    EXPECT_EQ(doc.Data().appName, "NoHeader");
    EXPECT_EQ(doc.Data().aboutText, "This App created with Tesselvane"); // not read before version 2
    EXPECT_TRUE(doc.ConvertedOnLoad());
    EXPECT_EQ(messages->texts(), QStringList{"Converting from older version."});
}

TEST(ProjectFile, NewerVersionsAndUnknownRecordsAreReadQuietly)
{
    auto file = FileStart(14);
    file.i32(99); // a record of an unknown kind is its tag alone
    // The trailing 77 is also an unknown tag, skipped before the closing 0.
    FormRecord(file, "Form").i32(77).i32(0);
    framework::ScopedMessageRecorder messages;
    CKibDoc doc;
    ASSERT_TRUE(doc.Load(file.bytes));
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_FALSE(doc.ConvertedOnLoad());
    EXPECT_EQ(doc.Form(0)->name, "Form");
    // Version 14 reads both flags as version 13 does, so the second -1 sets reservedFlag.
    EXPECT_TRUE(doc.Data().reservedFlag);
}

TEST(ProjectFile, VersionsBeforeThreeAreRefusedByName)
{
    const std::pair<int, const char*> versions[] = {
        {0, "1.0A1 through 1.0A5"}, {1, "1.0 Alpha 6"}, {2, "Version 1.0"}, {-4, "1.0A1 through 1.0A5"}};
    for (const auto& [version, name] : versions) {
        framework::ScopedMessageRecorder messages;
        CKibDoc doc;
        doc.Data().appName = "Before";
        EXPECT_FALSE(doc.Load(FileStart(version).i32(0).bytes));
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_EQ(messages->messages()[0].text,
                  QStringLiteral("This project was created with a different version of Tesselvane. You must have "
                                 "version %1 to open it.")
                      .arg(name));
        EXPECT_EQ(messages->messages()[0].icon, framework::MessageIcon::Error);
        // A refused load leaves the document's data as it was.
        EXPECT_EQ(doc.Data().appName, "Before");
    }
}

TEST(ProjectFile, ALaterHeaderDecidesTheVersion)
{
    auto file = FileStart(13);
    // A second header after the properties resets the version to 2, which is then refused.
    file.i32(4).i32(2).line("Release");
    framework::ScopedMessageRecorder messages;
    CKibDoc doc;
    EXPECT_FALSE(doc.Load(file.i32(0).bytes));
    EXPECT_TRUE(messages->texts().first().contains("Version 1.0"));
}

TEST(ProjectFile, MoreThanSixtyFourFormsOverwriteTheLast)
{
    auto file = FileStart();
    for (int i = 0; i < 66; ++i)
        FormRecord(file, "Form" + std::to_string(i));
    CKibDoc doc;
    ASSERT_TRUE(doc.Load(file.i32(0).bytes));
    EXPECT_EQ(doc.Form(62)->name, "Form62");
    // Records 0 to 62 fill slots 0 to 62, and records 63, 64 and 65 each go into slot 63, so the
    // last one stays.
    EXPECT_EQ(doc.Form(63)->name, "Form65");
}

TEST(ProjectFile, OpenAndSaveUseTheFileAndReportFailures)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shop.pfa");
    CKibDoc doc;
    doc.Data().appName = "Shop";
    // Marked modified so the save can be seen to clear the flag.
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.SaveDocument(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.PathName(), path);

    CKibDoc opened;
    ASSERT_TRUE(opened.OpenDocument(path));
    EXPECT_EQ(opened.Data().appName, "Shop");
    EXPECT_EQ(opened.PathName(), path);

    framework::ScopedMessageRecorder messages;
    CKibDoc missing;
    EXPECT_FALSE(missing.OpenDocument(dir.filePath("absent.pfa")));
    QString cause;
    // The reason lands in cause and also in the message, which the expected list rebuilds from
    // cause.
    EXPECT_FALSE(doc.SaveDocument(dir.filePath("no/such/folder/x.pfa"), &cause));
    EXPECT_FALSE(cause.isEmpty());
    EXPECT_EQ(messages->texts(), (QStringList{"Failed to open document.\n" + dir.filePath("absent.pfa") + " does not exist.",
                                              "Failed to save document.\n" + cause}));
    EXPECT_TRUE(cause.startsWith("Cannot write x.pfa: ")) << cause.toStdString();
    // A failed save keeps the path of the last good save.
    EXPECT_EQ(doc.PathName(), path);
}

TEST(ProjectFile, ASaveCutShortKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.pfa");
    CKibDoc doc;
    ASSERT_TRUE(doc.SaveDocument(path));
    const QByteArray before = ReadFile(path);
    doc.Data().appName = "Changed";
    doc.SetModifiedFlag();

    framework::ScopedMessageRecorder messages;
    bool saved = true;
    {
        // The icon alone is 1024 bytes, so a 512-byte limit makes the write fail part-way.
        ScopedFileSizeLimit limit(512);
        ASSERT_TRUE(limit.active());
        saved = doc.SaveDocument(path);
    }

    EXPECT_FALSE(saved);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(messages->texts(), QStringList{"Failed to save document.\nCannot write keep.pfa: File too large"});
    EXPECT_EQ(ReadFile(path), before);
    // The old file stays intact, and no other file is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.pfa"});
}
