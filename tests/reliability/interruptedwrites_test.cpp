// A write that fails half-way (the disk is full: a file size limit), is cut off by the death
// of the process (killed the moment its file reaches a size) or may not happen at all (a
// read-only folder) must leave the previous file, or the previous records, as they were; a
// failure the program lives to see is told in words that name the file and the cause.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>


#include <cstdio>
#include <functional>
#include <optional>

#include "converter/palmtotext.h"
#include "converter/texttopalm.h"
#include "designer/generators/palmapplication.h"
#include "designer/generators/pocketpcgenerator.h"
#include "designer/generators/runtimetemplate.h"
#include "designer/document/kibdoc.h"
#include "designer/objects/objecttable.h"
#include "framework/messagerecorder.h"
#include "runtime/ce/objectstore.h"
#include "runtime/core/formmanager.h"
#include "support/conversionfixtures.h"
#include "support/filesizelimit.h"
#include "support/killedmidwrite.h"
#include "support/programfolderguard.h"
#include "support/runtimetestsupport.h"
#include "support/withoutwriteaccess.h"

namespace {

const QByteArray kPrevious = "The previous version of this file, which must survive.";
const QString kData = QStringLiteral(TEST_DATA_DIR "/converter/");

void ignoreProgress(const QString&, qint64, qint64) {}

// The report names the file that could not be written, alone or by its whole path (as the
// converter does), followed by `cause`.
bool namesTheFile(const QString& report, const char* name, const QString& cause)
{
    const QRegularExpression sentence(QStringLiteral("Cannot write (\\S*/)?%1: %2")
                                          .arg(QRegularExpression::escape(QLatin1String(name)),
                                               QRegularExpression::escape(cause)));
    return sentence.match(report).hasMatch();
}

// The task list's fields, as its transfer definition would give them.
converter::TransferDefinition taskDefinition()
{
    return fixtures::Definition({{"TASK", 0}, {"DONE", 1}, {"DUE", 2}, {"AT", 3}, {"WAKE", 6}, {"PRIO", 4}});
}

// One file the suite writes: how to write it into a folder, giving what the user was told
// (empty when it was written), and the files the same command writes before it.
struct Output {
    const char* name;
    std::function<QString(const QDir& folder)> write;
    QStringList writtenBefore;
};

class InterruptedWrites : public testing::Test {
protected:
    void SetUp() override
    {
        // A small runtime template and a project whose definition file is several times larger.
        program.writeFile("Tesr.pre", QByteArray("\x7F" "ELF") + QByteArray(kib::kDefinitionNameMarker.data()) + '\0');
        project.InitializeNewProject();
        project.Data().appName = "Shop";
        for (int form = 0; form < 12; ++form) {
            project.InsertForm();
            kib::ObjectTable objects(&project, form);
            for (int i = 0; i < 4; ++i)
                (void)objects.AddNewObject(kib::ObjectKind::Label);
            project.Form(form)->image = objects.SaveFormImage();
        }
        // Everything a command reads lies in the test's own folders, which a child without
        // root's rights can enter wherever the source tree is.
        ASSERT_TRUE(QFile::copy(kData + "tasks.txt", tasks()));
        ASSERT_TRUE(converter::ConvertTextToPalm(tasks(), source.filePath("tasks.pdb"), taskDefinition(), ignoreProgress)
                        .error.isEmpty());
    }

    QString tasks() const { return source.filePath("tasks.txt"); }

    // What the designer told the user when the file was not written; nothing when it was.
    QString designer(bool written)
    {
        const QString text = messages->texts().join('\n');
        messages->clear();
        return written ? QString() : text;
    }

    ProgramFolderGuard program;
    framework::ScopedMessageRecorder messages;
    kib::CKibDoc project;
    QTemporaryDir source;

    const std::vector<Output> outputs{
        {"Shop.pfa", [this](const QDir& at) { return designer(project.SaveDocument(at.filePath("Shop.pfa"))); }, {}},
        {"Shop.prc",
         [this](const QDir& at) { return designer(kib::GeneratePalmApplicationTo(project, at.filePath("Shop.prc"))); },
         {}},
        {"Shop.exe",
         [this](const QDir& at) { return designer(kib::GeneratePocketPcApplicationTo(project, at.filePath("Shop.exe"))); },
         {}},
        {"Shop.pdr",
         [this](const QDir& at) { return designer(kib::GeneratePocketPcApplicationTo(project, at.filePath("Shop.exe"))); },
         {"Shop.exe"}},
        {"tasks.pdb",
         [this](const QDir& at) {
             return converter::ConvertTextToPalm(tasks(), at.filePath("tasks.pdb"), taskDefinition(), ignoreProgress).error;
         },
         {}},
        {"tasks.txt",
         [this](const QDir& at) {
             converter::TransferDefinition fromRecords;
             const auto made = converter::ConvertPalmToText(source.filePath("tasks.pdb"), at.filePath("tasks.txt"),
                                                            fromRecords, ignoreProgress);
             return made ? QString() : QString::fromStdString(made.error());
         },
         {}},
    };
};

} // namespace

TEST_F(InterruptedWrites, AFileCutShortOrKilledMidWriteLeavesThePreviousFileWhole)
{
    for (const Output& output : outputs) {
        SCOPED_TRACE(output.name);
        // Its size when written whole; writes stop halfway through it.
        QTemporaryDir whole;
        ASSERT_EQ(output.write(QDir(whole.path())), QString());
        const qint64 size = QFileInfo(QDir(whole.path()).filePath(output.name)).size();
        for (const QString& before : output.writtenBefore)
            ASSERT_LT(QFileInfo(QDir(whole.path()).filePath(before)).size(), size / 2) << "it would fail first";
        const rlim_t limit = rlim_t(size / 2);

        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString path = folder.filePath(output.name);
        fixtures::WriteFile(path, kPrevious);

        QString report;
        {
            ScopedFileSizeLimit full(limit);
            ASSERT_TRUE(full.active());
            report = output.write(folder);
        }
        EXPECT_TRUE(namesTheFile(report, output.name, QStringLiteral("File too large")))
            << report.toStdString();
        EXPECT_EQ(fixtures::ReadFile(path), kPrevious);
        EXPECT_EQ(folder.entryList(QDir::Files), QStringList(output.writtenBefore) << output.name) << "nothing left over";

        // Killed by the write that passed the limit, half-way through the file.
        EXPECT_TRUE(KilledMidWrite(limit, [&] { (void)output.write(folder); }));
        EXPECT_EQ(fixtures::ReadFile(path), kPrevious);
    }
}

// Makes a folder readable by everyone, so that a child without write access may still read it.
void openToReaders(const QString& folder)
{
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                      QFile::ExeGroup);
}

TEST_F(InterruptedWrites, AFolderThatMayNotBeWrittenKeepsThePreviousFileAndTheUserIsToldWhy)
{
    // The templates and the database to convert stay readable.
    openToReaders(program.path(QString()));
    openToReaders(source.path());
    for (const Output& output : outputs) {
        if (!output.writtenBefore.isEmpty())
            continue; // the command already stops at the file it writes first
        SCOPED_TRACE(output.name);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString path = folder.filePath(output.name);
        fixtures::WriteFile(path, kPrevious);
        const std::optional<bool> told = WithoutWriteAccess(dir.path(), [&] {
            const QString report = output.write(folder);
            std::fprintf(stderr, "%s: %s\n", output.name, qPrintable(report));
            return namesTheFile(report, output.name, QString());
        });
        if (!told)
            GTEST_SKIP() << "root cannot become another user here";
        EXPECT_TRUE(*told);
        EXPECT_EQ(fixtures::ReadFile(path), kPrevious);
        EXPECT_EQ(folder.entryList(QDir::Files), QStringList{output.name}) << "nothing left over";
    }
}

namespace {

// The sample application's records, each store opened afresh: a killed child must share
// no open store with the test.
class RecordStore {
public:
    explicit RecordStore(const QString& root) : store_(ce::ObjectStore::FileIn(root)), manager_(definition_, store_)
    {
        manager_.database().OpenFormDatabase();
    }

    bool add(const QString& name)
    {
        testsupport::FakeControls screen;
        screen.texts[testsupport::kName] = name;
        manager_.database().NewRecord();
        return manager_.database().SaveCurrentRecord(screen);
    }

    // The name field of every record, in order.
    QStringList names()
    {
        QStringList found;
        for (const tesr::FieldValues& values : testsupport::StoredRecords(store_, QStringLiteral("ShopDATA_SHOP")))
            found << (values.contains(testsupport::kName) ? testsupport::Field(values, testsupport::kName).text : QStringLiteral("<none>"));
        return found;
    }

private:
    tesr::ResourceDefinition definition_ = testsupport::ParseDefinition(testsupport::SampleDefinitionFile());
    ce::ObjectStore store_;
    tesr::FormManager manager_;
};

} // namespace

TEST(InterruptedRecordWrites, ARecordSaveThatFailsOrIsKilledLeavesTheStoreAsItWas)
{
    QTemporaryDir device;
    ASSERT_TRUE(RecordStore(device.path()).add("Ann"));
    const QString storeFile = ce::ObjectStore::FileIn(device.path());
    const QString log = storeFile + "-wal";

    framework::ScopedMessageRecorder messages;
    {
        RecordStore store(device.path());
        // No file of the store may grow from here on: the log of the next write cannot begin.
        ScopedFileSizeLimit full(rlim_t(QFileInfo(log).size()));
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(store.add("Bob"));
    }
    EXPECT_EQ(messages->texts(), QStringList{"Failure saving record"});
    EXPECT_EQ(RecordStore(device.path()).names(), QStringList{"Ann"});

    // Killed in the middle of the first page the write logs.
    std::optional<RecordStore> child;
    EXPECT_TRUE(KilledMidWrite(
        2048, [&] { (void)child->add(QString(255, 'B')); }, [&] { child.emplace(device.path()); }));
    EXPECT_EQ(testsupport::StoreIntegrity(storeFile), "ok");
    RecordStore after(device.path());
    EXPECT_EQ(after.names(), QStringList{"Ann"});
    EXPECT_TRUE(after.add("Cy"));
    EXPECT_EQ(after.names(), (QStringList{"Ann", "Cy"}));
}

TEST(InterruptedRecordWrites, ADeviceFolderThatMayNotBeWrittenKeepsTheRecordsAndTheUserIsTold)
{
    QTemporaryDir device;
    ASSERT_TRUE(RecordStore(device.path()).add("Ann"));
    const std::optional<bool> told = WithoutWriteAccess(device.path(), [&] {
        framework::ScopedMessageRecorder messages;
        const bool saved = RecordStore(device.path()).add("Bob");
        std::fprintf(stderr, "told: %s\n", qPrintable(messages->texts().join(" / ")));
        return !saved && !messages->texts().isEmpty();
    });
    if (!told)
        GTEST_SKIP() << "root cannot become another user here";
    EXPECT_TRUE(*told);
    EXPECT_EQ(testsupport::StoreIntegrity(ce::ObjectStore::FileIn(device.path())), "ok");
    EXPECT_EQ(RecordStore(device.path()).names(), QStringList{"Ann"});
}
