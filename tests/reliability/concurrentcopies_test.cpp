// Two copies of a generated application running on one device folder at once: both start on
// an empty device (each may find the database missing and make it), then save as fast as they
// can into the same database. Every save of each copy must be stored, none reported as failed,
// and the store must stay whole.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "framework/messagerecorder.h"
#include "runtime/ce/database.h"
#include "runtime/core/formmanager.h"
#include "support/runtimetestsupport.h"

namespace {

constexpr int kCopies = 3;
constexpr int kRecordsEach = 12;
// Each round starts on an empty device, where the copies meet making the database.
constexpr int kRounds = 8;

// One copy of the application: its own connection to the store, its own form manager. Adds
// records and stores each once more after adding it, as Next on the last record does. True
// when every save succeeded and nothing was shown to the user.
bool runCopy(const QString& root, int copy)
{
    framework::ScopedMessageRecorder messages;
    const tesr::ResourceDefinition definition = testsupport::ParseDefinition(testsupport::SampleDefinitionFile());
    ce::ObjectStore store(ce::ObjectStore::FileIn(root));
    tesr::FormManager manager(definition, store);
    tesr::FormDatabase& records = manager.database();
    records.OpenFormDatabase();
    bool saved = true;
    testsupport::FakeControls screen;
    for (int i = 0; i < kRecordsEach; ++i) {
        records.NewRecord();
        screen.texts[testsupport::kName] = QStringLiteral("%1-%2").arg(copy).arg(i);
        saved = records.SaveCurrentRecord(screen) && saved;
        screen.texts[testsupport::kQuantity] = QString::number(i);
        saved = records.SaveCurrentRecord(screen) && saved;
    }
    if (!messages->texts().isEmpty())
        std::fprintf(stderr, "copy %d was told: %s\n", copy, qPrintable(messages->texts().join(" / ")));
    return saved && messages->texts().isEmpty();
}

QStringList storedNames(const QString& root)
{
    QStringList names;
    ce::ObjectStore store(ce::ObjectStore::FileIn(root));
    for (const tesr::FieldValues& values : testsupport::StoredRecords(store, QStringLiteral("ShopDATA_SHOP"))) {
        const bool whole = values.contains(testsupport::kName) && values.contains(testsupport::kQuantity);
        names << (whole ? testsupport::Field(values, testsupport::kName).text : QStringLiteral("<partial>"));
    }
    return names;
}

// Starts the copies together on the device and waits for them; true when every one saved
// everything without a word to the user.
bool runCopies(const QString& device)
{
    // The copies wait at a gate and start together, so that they meet on the empty device.
    int gate[2];
    if (pipe(gate) != 0)
        return false;
    std::vector<pid_t> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
        const pid_t child = fork();
        if (child == 0) {
            close(gate[1]);
            char go = 0;
            const bool opened = read(gate[0], &go, 1) == 0; // the gate opens when it is closed
            _exit(opened && runCopy(device, copy) ? 0 : 1);
        }
        copies.push_back(child);
    }
    close(gate[0]);
    close(gate[1]);
    bool all = true;
    for (const pid_t child : copies) {
        int status = 0;
        all = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && all;
    }
    return all;
}

} // namespace

TEST(ConcurrentCopies, CopiesSavingIntoOneDeviceAtOnceLoseNothing)
{
    QStringList expected;
    for (int copy = 0; copy < kCopies; ++copy)
        for (int i = 0; i < kRecordsEach; ++i)
            expected << QStringLiteral("%1-%2").arg(copy).arg(i);
    expected.sort();
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir device;
        EXPECT_TRUE(runCopies(device.path())) << "a copy failed to save";
        EXPECT_EQ(testsupport::StoreIntegrity(ce::ObjectStore::FileIn(device.path())), "ok");
        QStringList names = storedNames(device.path());
        names.sort();
        ASSERT_EQ(names, expected);
    }
}
