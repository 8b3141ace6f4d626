/*
 * These tests cover ce::ObjectStore and the Database handles it opens. Each test runs against a
 * store file in a fresh temporary directory. The fixture's helpers create and open a database, add
 * a record holding one value under property 0x41, seek to an index and read that property back,
 * and read the record count from the store's database info. The tests check lookup by name
 * ignoring case and by identifier, the name length limit, insertion order, stepping on from
 * deleted records, writes seen across two stores on one file, and the error when the store's path
 * cannot be created.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "runtime/ce/database.h"

using namespace ce;

namespace {

class ObjectStoreTest : public testing::Test {
protected:
    // Declared before `store`, because members are built in declaration order and FileIn needs the
    // directory's path to exist.
    QTemporaryDir root;
    ObjectStore store{ObjectStore::FileIn(root.path())};

    std::unique_ptr<Database> create(const QString& name)
    {
        // The type and flags are fixed so that the info test can check that both come back
        // unchanged.
        const auto id = store.CreateDatabase(name, 0x504F4853, 0x00010013);
        EXPECT_TRUE(id) << static_cast<int>(id.error());
        auto opened = store.OpenDatabase(id.value());
        EXPECT_TRUE(opened);
        return std::move(opened).value();
    }

    ObjectId add(Database& db, const QByteArray& value)
    {
        // Writing to record 0 makes a new record at the end of the database. The returned
        // identifier is that record's, so tests can later rewrite it or seek to it.
        const auto written = db.WriteRecordProperty(0, 0x41, value);
        EXPECT_TRUE(written);
        return written ? written.value() : 0;
    }

    QByteArray valueAt(Database& db, std::int64_t index)
    {
        if (!db.Seek(SeekType::FromBeginning, index))
            return "<none>";
        // Reads from the record the Seek above made current.
        const auto read = db.ReadRecordProperty(0x41);
        return read ? read.value().value : "<unread>";
    }

    std::uint32_t count(Database& db) { return store.GetDatabaseInfo(db.id()).value().recordCount; }
};

} // namespace

TEST_F(ObjectStoreTest, DatabasesAreFoundByNameIgnoringCaseAndByIdentifier)
{
    // Opening a name that was never created fails with FileNotFound, not with an access error.
    EXPECT_EQ(store.OpenDatabase("ShopDATA_SHOP").error(), ErrorCode::FileNotFound);
    const auto db = create("ShopDATA_SHOP");
    // The store file on disk appears once the first database is created.
    EXPECT_TRUE(QFile::exists(ObjectStore::FileIn(root.path())));
    const auto byName = store.OpenDatabase("shopdata_shop");
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName.value()->id(), db->id());
    const auto info = store.GetDatabaseInfo(db->id());
    ASSERT_TRUE(info);
    EXPECT_EQ(info.value().name, "ShopDATA_SHOP");
    EXPECT_EQ(info.value().type, 0x504F4853u);
    EXPECT_EQ(info.value().flags, 0x00010013u);
    EXPECT_EQ(info.value().recordCount, 0u);

    // The name differs from the existing one only in case, so it counts as a duplicate.
    EXPECT_EQ(store.CreateDatabase("SHOPdata_shop", 0, 0).error(), ErrorCode::DuplicateName);
    // 32 characters is refused and 31 is accepted, so a name holds at most 31 characters.
    EXPECT_EQ(store.CreateDatabase(QString(32, 'x'), 0, 0).error(), ErrorCode::InvalidParameter);
    EXPECT_TRUE(store.CreateDatabase(QString(31, 'x'), 0, 0));
    // An unknown identifier gives the same FileNotFound as an unknown name.
    EXPECT_EQ(store.OpenDatabase(ObjectId{9999}).error(), ErrorCode::FileNotFound);
}

TEST_F(ObjectStoreTest, RecordsKeepTheOrderTheyWereAddedIn)
{
    auto db = create("Orders");
    auto other = create("Other");
    add(*db, "first");
    // A write to another database between these adds must not enter this database's order; the
    // count check at the end confirms `other` holds one record.
    add(*other, "elsewhere");
    const ObjectId second = add(*db, "second");
    add(*db, "third");
    ASSERT_EQ(count(*db), 3u);
    EXPECT_EQ(valueAt(*db, 0), "first");
    EXPECT_EQ(valueAt(*db, 1), "second");
    EXPECT_EQ(valueAt(*db, 2), "third");
    EXPECT_EQ(valueAt(*db, 3), "<none>");
    // Seeking one past the last record (index 3 of 3) fails with NoMoreItems.
    EXPECT_EQ(db->Seek(SeekType::FromBeginning, 3).error(), ErrorCode::NoMoreItems);

    // Rewriting a record keeps its place.
    ASSERT_TRUE(db->WriteRecordProperty(second, 0x41, "SECOND"));
    const auto found = db->Seek(SeekType::ByIdentifier, second);
    ASSERT_TRUE(found);
    EXPECT_EQ(found.value().index, 1u);
    EXPECT_EQ(valueAt(*db, 1), "SECOND");
    EXPECT_EQ(count(*other), 1u);
}

TEST_F(ObjectStoreTest, SeekingOnFromADeletedRecordReachesItsNeighbours)
{
    auto db = create("Orders");
    for (const char* value : {"a", "b", "c", "d"})
        add(*db, value);
    // Makes "b" current and returns its identifier for the delete below.
    const auto b = db->Seek(SeekType::FromBeginning, 1);
    ASSERT_TRUE(b);
    ASSERT_EQ(db->DeleteRecord(b.value().record), ErrorCode::Success);
    // After the current record is deleted, nothing is current, so a read fails with NoMoreItems.
    EXPECT_EQ(db->ReadRecordProperty(0x41).error(), ErrorCode::NoMoreItems);
    // Stepping +1 from the deleted "b" lands on index 1, which "c" now occupies; with "b" gone the
    // order is a, c, d.
    const auto next = db->Seek(SeekType::FromCurrent, 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next.value().index, 1u); // "c" took the deleted record's place
    EXPECT_EQ(db->ReadRecordProperty(0x41).value().value, "c");

    ASSERT_EQ(db->DeleteRecord(next.value().record), ErrorCode::Success);
    // With "c" deleted too, the order is a, d; stepping -1 reaches "a" at index 0, and one more
    // step back finds nothing.
    const auto back = db->Seek(SeekType::FromCurrent, -1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value().index, 0u);
    EXPECT_EQ(db->ReadRecordProperty(0x41).value().value, "a");
    EXPECT_EQ(db->Seek(SeekType::FromCurrent, -1).error(), ErrorCode::NoMoreItems);
    // An identifier of a deleted record is refused by both delete and write, so a write does not
    // bring the record back.
    EXPECT_EQ(db->DeleteRecord(b.value().record), ErrorCode::InvalidParameter);
    EXPECT_EQ(db->WriteRecordProperty(b.value().record, 0x41, "gone").error(), ErrorCode::InvalidParameter);
    EXPECT_EQ(count(*db), 2u);
}

TEST_F(ObjectStoreTest, RecordsOutliveTheStoreAndAnotherProcessesWritesAreSeen)
{
    auto db = create("Orders");
    add(*db, "kept");
    // A second store on the same file sees records written through the first.
    ObjectStore again(ObjectStore::FileIn(root.path()));
    auto reopened = again.OpenDatabase("Orders");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(valueAt(*reopened.value(), 0), "kept");

    // A write through the other connection is seen here at once.
    EXPECT_EQ(count(*db), 1u);
    add(*reopened.value(), "added elsewhere");
    // The first handle's count rises without reopening, so counts are read from the file and not
    // cached.
    EXPECT_EQ(count(*db), 2u);
    EXPECT_EQ(valueAt(*db, 1), "added elsewhere");
}

TEST_F(ObjectStoreTest, StoreThatCannotBeMadeGivesAnErrorNumber)
{
    // A plain file stands where the store's directory would be, so the store file under it can
    // never be created.
    QFile blocker(root.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    ObjectStore broken(ObjectStore::FileIn(blocker.fileName()));
    EXPECT_EQ(broken.CreateDatabase("Orders", 0, 0).error(), ErrorCode::AccessDenied);
    // Opening also reports AccessDenied rather than FileNotFound when the store cannot be reached.
    EXPECT_EQ(broken.OpenDatabase("Orders").error(), ErrorCode::AccessDenied);
}
