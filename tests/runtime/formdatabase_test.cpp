/*
 * Tests FormDatabase, the record store behind a form. It works through a FormManager over a
 * temporary object store and the sample definition, with FakeControls standing in for the screen.
 * The fixture saves names the way a user typing and pressing New would, and reads a shown name
 * back. It also reads stored fields straight from the store to see what was really written. The
 * tests cover first creation, empty and unset values, deleting and moving at the ends, forms
 * sharing one database, a store that cannot be created, and two copies of the application working
 * on the same records.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "designer/generators/resourcedefinitionwriter.h"
#include "framework/messagerecorder.h"
#include "runtime/core/formmanager.h"
#include "runtime/core/recordblob.h"
#include "support/runtimetestsupport.h"

using namespace testsupport;
using tesr::FormDatabase;
using tesr::SystemTime;

namespace {

class FormDatabaseTest : public testing::Test {
protected:
    QTemporaryDir root;
    ce::ObjectStore store{ce::ObjectStore::FileIn(root.path())};
    tesr::ResourceDefinition definition = ParseDefinition(SampleDefinitionFile());
    // Members are set up in declaration order: the store needs root's path, the manager needs the
    // definition and the store, and records refers into the manager.
    tesr::FormManager manager{definition, store};
    FormDatabase& records = manager.database();
    FakeControls screen;

    // Stores one record per name, as a user typing a name and pressing New would.
    void storeNames(std::initializer_list<const char*> names)
    {
        // Each name is saved into the current record, then NewRecord moves on, so the names land
        // in consecutive records in the order given.
        for (const char* name : names) {
            screen.texts[kName] = name;
            ASSERT_TRUE(records.SaveCurrentRecord(screen));
            records.NewRecord();
        }
    }

    QString shownName()
    {
        // A marker is put in first, so a field that ShowCurrentRecord leaves untouched shows up as
        // the marker rather than as an earlier value.
        screen.texts[kName] = "<not shown>";
        records.ShowCurrentRecord(screen);
        return screen.texts[kName];
    }

    // The stored fields of the record at `index`, read straight from the store.
    tesr::FieldValues stored(std::int64_t index)
    {
        auto db = store.OpenDatabase("ShopDATA_SHOP");
        // Gives no fields when the database cannot be opened or the seek to the index fails.
        if (!db || !db.value()->Seek(ce::SeekType::FromBeginning, index))
            return {};
        return tesr::ParseRecordBlob(db.value()->ReadRecordProperty(FormDatabase::kRecordProperty).value().value).values;
    }
};

} // namespace

TEST_F(FormDatabaseTest, FirstStartCreatesTheDatabaseAndTheFirstSaveRecordZero)
{
    EXPECT_TRUE(records.OpenFormDatabase());
    // -1 marks a new record that has not been stored yet.
    EXPECT_EQ(records.currentIndex(), -1);
    auto created = store.OpenDatabase("ShopDATA_SHOP");
    ASSERT_TRUE(created);
    const auto info = store.GetDatabaseInfo(created.value()->id()).value();
    EXPECT_EQ(info.type, 0x504F4853u); // "SHOP" read little-endian
    EXPECT_EQ(info.flags, 0x00010013u);
    EXPECT_EQ(info.recordCount, 0u);

    screen.texts[kName] = "Ann";
    ASSERT_TRUE(records.SaveCurrentRecord(screen));
    EXPECT_EQ(records.currentIndex(), 0);
    // Saving again rewrites the same record.
    screen.texts[kName] = "Anne";
    ASSERT_TRUE(records.SaveCurrentRecord(screen));
    EXPECT_EQ(store.GetDatabaseInfo(created.value()->id()).value().recordCount, 1u);
    EXPECT_EQ(Field(stored(0), kName).text, "Anne");

    // A second manager over the same store finds the database already there, so OpenFormDatabase
    // returns false, and it starts on record 0.
    tesr::FormManager restarted(definition, store);
    EXPECT_FALSE(restarted.database().OpenFormDatabase());
    EXPECT_EQ(restarted.database().currentIndex(), 0);
}

TEST_F(FormDatabaseTest, EmptyTextStoresNoEntryAndReadsBackEmpty)
{
    records.OpenFormDatabase();
    // An empty text is left out of the record rather than stored empty; showing the record then
    // clears the field.
    screen.texts[kName] = "";
    screen.texts[kQuantity] = "5";
    screen.checks[kPaid] = true;
    ASSERT_TRUE(records.SaveCurrentRecord(screen));
    const auto fields = stored(0);
    EXPECT_FALSE(fields.contains(kName));
    EXPECT_EQ(Field(fields, kQuantity).text, "5");
    // The stored entry carries the field's extra word, here the one built from QTY.
    EXPECT_EQ(Field(fields, kQuantity).extra, kib::DataFieldExtraWord("QTY"));
    EXPECT_EQ(Field(fields, kPaid).number, 1u);
    // An unticked box is still stored, with the value zero.
    EXPECT_EQ(Field(fields, kCash).number, 0u);

    // Changes made on screen since the save are replaced by the stored values when the record is
    // shown.
    screen.texts[kName] = "typed since";
    screen.checks[kPaid] = false;
    records.ShowCurrentRecord(screen);
    EXPECT_EQ(screen.texts[kName], "");
    EXPECT_EQ(screen.texts[kQuantity], "5");
    EXPECT_TRUE(screen.checks[kPaid]);
}

TEST_F(FormDatabaseTest, NoDatePickerStoresZerosAndShowsNoDateAgain)
{
    records.OpenFormDatabase();
    const SystemTime sundayHalfPastTen{2024, 3, 0, 17, 10, 30, 0, 0};
    screen.times[kTime] = sundayHalfPastTen;
    ASSERT_TRUE(records.SaveCurrentRecord(screen));
    // The date picker had no value on screen, so the date is stored as an all-zero time.
    EXPECT_EQ(Field(stored(0), kDate).dateTime, SystemTime{});
    EXPECT_EQ(Field(stored(0), kTime).dateTime, sundayHalfPastTen);

    // What a picker showed before is gone: the record's date is none.
    screen.times[kDate] = SystemTime{2001, 2, 5, 3, 4, 5, 6, 7};
    screen.times[kTime] = {};
    records.ShowCurrentRecord(screen);
    EXPECT_FALSE(screen.times[kDate].isSet());
    EXPECT_EQ(screen.times[kTime], sundayHalfPastTen);
}

// Deleting the only record leaves a new record. Of a, b and c, deleting a shows b, now at index 0;
// deleting the last, c at index 1, shows b again at 0.
TEST_F(FormDatabaseTest, DeletingLeavesTheFormOnTheNeighbourOrANewRecord)
{
    records.OpenFormDatabase();
    storeNames({"only"});
    records.FirstRecord();
    ASSERT_TRUE(records.DeleteCurrentRecord());
    EXPECT_EQ(records.currentIndex(), -1);
    // With no stored record selected, currentRecord is 0.
    EXPECT_EQ(records.currentRecord(), 0u);
    EXPECT_FALSE(records.DeleteCurrentRecord()); // nothing to delete on a new record

    storeNames({"a", "b", "c"});
    EXPECT_EQ(records.FirstRecord(), 0);
    ASSERT_TRUE(records.DeleteCurrentRecord());
    EXPECT_EQ(records.currentIndex(), 0);
    EXPECT_EQ(shownName(), "b");

    EXPECT_EQ(records.LastRecord(), 1);
    ASSERT_TRUE(records.DeleteCurrentRecord());
    EXPECT_EQ(records.currentIndex(), 0);
    EXPECT_EQ(shownName(), "b");
}

TEST_F(FormDatabaseTest, MovesStopAtTheEnds)
{
    records.OpenFormDatabase();
    // Moves return the index they reach and stay put at either end; with no records at all, Next
    // gives -1.
    EXPECT_EQ(records.NextRecord(), -1);
    storeNames({"a", "b", "c"});
    EXPECT_EQ(records.LastRecord(), 2);
    EXPECT_EQ(records.NextRecord(), 2);
    EXPECT_EQ(shownName(), "c");
    EXPECT_EQ(records.PreviousRecord(), 1);
    EXPECT_EQ(shownName(), "b");
    EXPECT_EQ(records.FirstRecord(), 0);
    EXPECT_EQ(records.PreviousRecord(), 0);
    EXPECT_EQ(shownName(), "a");
    EXPECT_EQ(records.NextRecord(), 1);
}

// Both forms use DATA and SHOP, so they map to one database name, and records saved from either
// form follow each other in it.
TEST_F(FormDatabaseTest, TwoFormsWithTheSameTypeAndCreatorShareOneDatabase)
{
    kib::ResourceDefinitionWriter writer;
    ASSERT_TRUE(writer.AddFormDefinition(1000, "DATA", "SHOP", 1, 0, "Orders"));
    ASSERT_TRUE(writer.AddFormDefinition(1200, "DATA", "SHOP", 1, 0, "Order lines"));
    ASSERT_TRUE(writer.AddControlDefinition(1000, 1001, kib::KindAndAction(3, 0), 50, 14, 20, 20, 0, ""));
    ASSERT_TRUE(writer.AddControlDefinition(1200, 1201, kib::KindAndAction(3, 0), 50, 14, 20, 20, 0, ""));
    const auto shared = ParseDefinition(writer.Serialise());
    tesr::FormManager two(shared, store);
    FormDatabase& db = two.database();
    EXPECT_TRUE(db.OpenFormDatabase());
    screen.texts[1001] = "order";
    ASSERT_TRUE(db.SaveCurrentRecord(screen));

    two.setCurrentFormId(1200);
    // Switching to form 1200 opens the same database, and false shows that nothing new was
    // created.
    EXPECT_FALSE(db.OpenFormDatabase());
    db.NewRecord();
    screen.texts[1201] = "line";
    ASSERT_TRUE(db.SaveCurrentRecord(screen));
    // The line becomes record 1, after the order saved from form 1000.
    EXPECT_EQ(db.currentIndex(), 1);
    EXPECT_EQ(db.FirstRecord(), 0);
    ASSERT_TRUE(db.ReadCurrentRecord());
    // Read from the second form, record 0 still holds the first form's field.
    EXPECT_EQ(Field(db.fieldValues(), 1001).text, "order");
}

TEST_F(FormDatabaseTest, ClearingEmptiesFieldsAndPutsPickersInTheirStartState)
{
    // Clearing the Notes form empties the note and sets its now field to a time. On the shop form,
    // the ticks go off and the date picker is left with no date.
    tesr::FormManager notesManager(definition, store);
    notesManager.setCurrentFormId(kNotesForm);
    screen.texts[kNote] = "x";
    screen.times[kNowField] = {};
    notesManager.database().ClearFormControls(screen);
    EXPECT_EQ(screen.texts[kNote], "");
    EXPECT_TRUE(screen.times[kNowField].isSet());

    screen.checks[kPaid] = screen.checks[kCash] = true;
    screen.times[kDate] = SystemTime{2001, 1, 1, 1, 0, 0, 0, 0};
    records.ClearFormControls(screen);
    EXPECT_FALSE(screen.checks[kPaid]);
    EXPECT_FALSE(screen.checks[kCash]);
    EXPECT_FALSE(screen.times[kDate].isSet());
}

TEST_F(FormDatabaseTest, DatabaseThatCanBeNeitherOpenedNorCreatedIsReportedOnce)
{
    QFile blocker(root.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // The store's path is an ordinary file, so no database can be opened or created under it.
    ce::ObjectStore broken(ce::ObjectStore::FileIn(blocker.fileName()));
    tesr::FormManager brokenManager(definition, broken);
    FormDatabase& db = brokenManager.database();
    framework::ScopedMessageRecorder messages;
    // Opening reports true on both calls, yet the creation error is recorded only once.
    EXPECT_TRUE(db.OpenFormDatabase());
    EXPECT_TRUE(db.OpenFormDatabase());
    EXPECT_EQ(messages->texts(), QStringList{"ERROR: CeCreateDatabaseEx failed (5)"});
    messages->clear();
    screen.texts[kName] = "lost?";
    // Saving then fails with its own message, shown with an empty caption.
    EXPECT_FALSE(db.SaveCurrentRecord(screen));
    EXPECT_EQ(messages->texts(), QStringList{"Failure saving record"});
    EXPECT_EQ(messages->messages()[0].caption, "");
    // Moves and reads find nothing, giving -1 and false.
    EXPECT_EQ(db.NextRecord(), -1);
    EXPECT_FALSE(db.ReadCurrentRecord());
}

TEST_F(FormDatabaseTest, ARecordAnotherCopyDeletedMeanwhileIsSavedAsANewRecord)
{
    framework::ScopedMessageRecorder messages;
    records.OpenFormDatabase();
    storeNames({"Ann", "Bob"});
    ASSERT_EQ(records.FirstRecord(), 0);

    // A second copy of the application on the same device deletes the record shown here.
    ce::ObjectStore otherStore(ce::ObjectStore::FileIn(root.path()));
    // Copy B opens on record 0, which is Ann, and deletes it. A's save of Ann then has no record
    // to rewrite, so it appends a new one without any message. Bob moves to 0 and the edited Ann
    // becomes record 1.
    tesr::FormManager other(definition, otherStore);
    other.database().OpenFormDatabase();
    ASSERT_TRUE(other.database().DeleteCurrentRecord());

    screen.texts[kName] = "Ann, edited";
    EXPECT_TRUE(records.SaveCurrentRecord(screen));
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(Field(stored(0), kName).text, "Bob");
    EXPECT_EQ(Field(stored(1), kName).text, "Ann, edited");
    EXPECT_EQ(records.currentIndex(), 1);
}

TEST(FormDatabaseSharing, TheFormOnShowKeepsItsFieldsWhenSharedRecordsRunOutOfEntries)
{
    // Five forms of 60 text fields each in one database: together more than a record holds.
    constexpr int kForms = 5, kFields = 60;
    kib::ResourceDefinitionWriter writer;
    for (int f = 0; f < kForms; ++f) {
        // Form IDs run 1000, 1100 and so on to 1400, and each form's field IDs follow its own:
        // 1001 to 1060 for the first form.
        const std::int32_t form = 1000 + 100 * f;
        ASSERT_TRUE(writer.AddFormDefinition(form, "DATA", "SHOP", 1, 0, "Form"));
        for (int i = 1; i <= kFields; ++i)
            ASSERT_TRUE(writer.AddControlDefinition(form, form + i, kib::KindAndAction(3, 0), 40, 12, 0, 0,
                                                    kib::DataFieldExtraWord(std::to_string(form + i)), ""));
    }
    const tesr::ResourceDefinition definition = ParseDefinition(writer.Serialise());
    QTemporaryDir root;
    ce::ObjectStore store(ce::ObjectStore::FileIn(root.path()));
    tesr::FormManager manager(definition, store);
    FormDatabase& records = manager.database();
    // Each form in turn fills its fields of record 0, the last one with the highest IDs.
    for (int f = 0; f < kForms; ++f) {
        const std::int32_t form = 1000 + 100 * f;
        manager.setCurrentFormId(form);
        records.OpenFormDatabase();
        FakeControls screen;
        for (int i = 1; i <= kFields; ++i)
            screen.texts[form + i] = QStringLiteral("v%1").arg(form + i);
        ASSERT_TRUE(records.SaveCurrentRecord(screen));
    }
    auto db = store.OpenDatabase("ShopDATA_SHOP");
    ASSERT_TRUE(db && db.value()->Seek(ce::SeekType::FromBeginning, 0));
    const tesr::FieldValues stored = tesr::ParseRecordBlob(db.value()->ReadRecordProperty(0x41).value().value).values;
    // Of the 300 fields typed, the record keeps 255.
    EXPECT_EQ(stored.size(), 255u);
    const std::int32_t last = 1000 + 100 * (kForms - 1);
    // All 60 fields of the last form, 1401 to 1460, survive, and field 1001 of the first form is
    // still there too.
    for (int i = 1; i <= kFields; ++i) {
        ASSERT_TRUE(stored.contains(last + i)) << "field " << last + i << " of the form on show was dropped";
        EXPECT_EQ(Field(stored, last + i).text, QStringLiteral("v%1").arg(last + i));
    }
    EXPECT_EQ(Field(stored, 1001).text, "v1001");
}

TEST_F(FormDatabaseTest, ACopyThatOnlyBrowsesOverwritesNothingAnotherCopyStored)
{
    records.OpenFormDatabase();
    storeNames({"Ann", "Bob"});
    ce::ObjectStore otherStore(ce::ObjectStore::FileIn(root.path()));
    tesr::FormManager other(definition, otherStore);
    FakeControls otherScreen;

    // Copy A shows record 0; copy B shows it too, changes the name and saves.
    records.FirstRecord();
    records.ShowCurrentRecord(screen);
    other.database().OpenFormDatabase();
    other.database().ShowCurrentRecord(otherScreen);
    otherScreen.texts[kName] = "Anne";
    otherScreen.texts[kQuantity] = "2";
    ASSERT_TRUE(other.database().SaveCurrentRecord(otherScreen));

    // A presses Next: it changed nothing, so nothing is written.
    ASSERT_TRUE(records.SaveCurrentRecord(screen));
    EXPECT_EQ(Field(stored(0), kName).text, "Anne");
    // A changes the record's tick: only the tick is written, B's name and quantity stay.
    screen.checks[kPaid] = true;
    ASSERT_TRUE(records.SaveCurrentRecord(screen));
    EXPECT_EQ(Field(stored(0), kName).text, "Anne");
    EXPECT_EQ(Field(stored(0), kQuantity).text, "2");
    EXPECT_EQ(Field(stored(0), kPaid).number, 1u);
}

TEST(FormDatabaseNames, FormsWithOtherCreatorsKeepTheirOwnRecordsWhateverTheProgramIsCalled)
{
    kib::ResourceDefinitionWriter writer;
    ASSERT_TRUE(writer.AddFormDefinition(1000, "DATA", "ALFA", 1, 0, "Alfa"));
    ASSERT_TRUE(writer.AddFormDefinition(1100, "DATA", "BETA", 1, 0, "Beta"));
    ASSERT_TRUE(writer.AddControlDefinition(1000, 1001, kib::KindAndAction(3, 0), 50, 14, 20, 20,
                                            kib::DataFieldExtraWord("NAME"), ""));
    ASSERT_TRUE(writer.AddControlDefinition(1100, 1101, kib::KindAndAction(3, 0), 50, 14, 20, 20,
                                            kib::DataFieldExtraWord("NAME"), ""));
    // The program name is too long to keep whole, so each database name keeps its first 22
    // characters followed by type and creator. Forms with different creators therefore keep
    // separate records.
    const auto definition = ParseDefinition(writer.Serialise(), "The inventory of my house.pdr");
    QTemporaryDir root;
    ce::ObjectStore store(ce::ObjectStore::FileIn(root.path()));
    tesr::FormManager manager(definition, store);
    FakeControls screen;
    for (const std::int32_t form : {1000, 1100}) {
        manager.setCurrentFormId(form);
        manager.database().OpenFormDatabase();
        screen.texts[form + 1] = form == 1000 ? "alfa" : "beta";
        ASSERT_TRUE(manager.database().SaveCurrentRecord(screen));
    }
    for (const char* name : {"The inventory of my hoDATA_ALFA", "The inventory of my hoDATA_BETA"}) {
        const auto kept = StoredRecords(store, name);
        ASSERT_EQ(kept.size(), 1u) << name;
    }
}
