// Records > Export: a database of the Pocket PC application as a Palm .pdb, read back by the
// conversion utility's own code.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include "converter/palmtotext.h"
#include "framework/filedialogservice.h"
#include "framework/messagerecorder.h"
#include "framework/safefile.h"
#include "palmdb/databasereader.h"
#include "palmdb/fourcharcode.h"
#include "runtime/gui/formwindow.h"
#include "runtime/gui/runtimesession.h"
#include "support/runtimetestsupport.h"

using namespace testsupport;

namespace {

// One moment used for both the date and the time field; the export renders it as "07/04/2025" and
// "10:30AM".
const tesr::SystemTime kJuly4 = tesr::SystemTime::FromDateTime(QDateTime(QDate(2025, 7, 4), QTime(10, 30)));

} // namespace

TEST(PalmExport, ExportedRecordsConvertToTextWithEveryField)
{
    QTemporaryDir root;
    ce::ObjectStore store(ce::ObjectStore::FileIn(root.path()));
    const tesr::ResourceDefinition definition = ParseDefinition(SampleDefinitionFile());
    tesr::RuntimeSession session(definition, store);
    ASSERT_TRUE(session.Start());
    tesr::FormWindow& shop = *session.currentWindow();
    // The embedded quotes test CSV quoting: each quote is doubled and the whole field is enclosed
    // in quotes.
    shop.setText(kName, "Ann \"the\" first");
    shop.setText(kQuantity, "3");
    shop.setChecked(kPaid, true);
    shop.setChecked(kCash, true);
    shop.setDateTime(kDate, kJuly4);
    shop.setDateTime(kTime, kJuly4);
    // New stores the first record and starts an empty form for the second.
    qobject_cast<QAbstractButton*>(shop.control(kNew))->click();
    // The second record is still on the screen: exporting stores it first.
    shop.setText(kName, QString::fromUtf8("B\u00F6b"));
    shop.setChecked(kCard, true);

    framework::ScopedMessageRecorder messages;
    framework::ScopedFileDialogs dialogs;
    const QString pdb = root.filePath("out/Shop records.pdb");
    QDir().mkpath(root.filePath("out"));
    // The scripted answer stands in for the user's choice in the save dialog, which is asked
    // exactly once.
    dialogs->scriptAnswer(pdb);
    ASSERT_TRUE(session.HandleCommand(shop, tesr::FormWindow::kExportCommand));
    ASSERT_EQ(dialogs->requests().size(), 1u);
    // The suggested file name is the database's name with ".pdb" appended.
    EXPECT_TRUE(dialogs->requests()[0].initialPath.endsWith("ShopDATA_SHOP.pdb"));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("2 records of Shop exported into %1.").arg(pdb)});

    QByteArray bytes;
    ASSERT_TRUE(framework::ReadWholeFile(pdb, bytes));
    // The file is read back with the Palm database reader, checking that the header keeps the
    // name, the type "DATA" and the creator "SHOP".
    const auto db = palmdb::ReadPalmDatabase(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(db);
    EXPECT_EQ(db->header.name, "ShopDATA_SHOP");
    EXPECT_EQ(db->header.type, palmdb::FourCharCode("DATA"));
    EXPECT_EQ(db->header.creator, palmdb::FourCharCode("SHOP"));

    converter::TransferDefinition fields;
    const QString text = root.filePath("out/Shop records.txt");
    // The conversion fills `fields` with the field names, ignores progress through the empty
    // callback, and returns the number of records converted.
    const auto converted = converter::ConvertPalmToText(pdb, text, fields, [](const QString&, qint64, qint64) {});
    ASSERT_TRUE(converted) << converted.error();
    EXPECT_EQ(converted.value(), 2);
    std::vector<QByteArray> names(fields.FieldNames.begin(), fields.FieldNames.end());
    // The quantity field's name is compared as four bytes, the last one zero.
    EXPECT_EQ(names, (std::vector<QByteArray>{"NAME", QByteArray("QTY\0", 4), "PAID", "CASH", "CARD", "DATE", "TIME"}));
    QByteArray lines;
    ASSERT_TRUE(framework::ReadWholeFile(text, lines));
    EXPECT_EQ(lines, "\"Ann \"\"the\"\" first\",\"3\",\"TRUE\",\"TRUE\",\"FALSE\",\"07/04/2025\",\"10:30AM\"\r\n"
                     "\"B\xF6" "b\",\" \",\"FALSE\",\"FALSE\",\"TRUE\",\" \",\" \"\r\n");
}

TEST(PalmExport, EveryDatabaseOfTheApplicationIsOfferedOnce)
{
    // Orders and Details share one database, so it is listed once with both forms, in that order.
    const auto databases = tesr::ExportableDatabases(ParseDefinition(sharing::DefinitionFile()));
    ASSERT_EQ(databases.size(), 2u);
    EXPECT_EQ(databases[0].name, "ShopDATA_SHOP");
    EXPECT_EQ(databases[0].forms, (QStringList{"Orders", "Details"}));
    EXPECT_EQ(databases[1].name, "ShopPLAC_SHOP");
    EXPECT_EQ(databases[1].forms, QStringList{"Places"});

    // A database not made yet exports without records; a cancelled question writes nothing.
    QTemporaryDir root;
    ce::ObjectStore store(ce::ObjectStore::FileIn(root.path()));
    // Exporting a database that was never created still succeeds, with zero records.
    const auto empty = tesr::ExportDatabase(store, "Shop.pdr", databases[1]);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->records, 0);
    const tesr::ResourceDefinition definition = ParseDefinition(sharing::DefinitionFile());
    tesr::RuntimeSession session(definition, store);
    ASSERT_TRUE(session.Start());
    framework::ScopedMessageRecorder messages;
    framework::ScopedFileDialogs dialogs;
    // A cancelled dialog; the command is still handled, yet no message appears and no .pdb is
    // written into the root.
    dialogs->scriptAnswer(std::nullopt);
    EXPECT_TRUE(session.HandleCommand(*session.currentWindow(), tesr::FormWindow::kExportCommand + 1));
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(QDir(root.path()).entryList({"*.pdb"}), QStringList{});
}
