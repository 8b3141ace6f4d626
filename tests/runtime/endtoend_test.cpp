/*
 * Tests the generated application end to end. The sample project is generated into a temporary
 * device folder, using the runtime from the build's program folder. The program is then started as
 * a separate process with no display, and the same runtime is driven in this process through a
 * RuntimeSession. EndToEndTest holds the device folder and the store, definition and session that
 * startInProcess rebuilds in that order, after first resetting the session that refers to the old
 * ones. Other tests check that the runtime template carries its name field exactly once, that a
 * program without its definition ends with the assertion report and leaves no store, and that the
 * generated definition matches the hand-made sample.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "designer/generators/pocketpcgenerator.h"
#include "designer/generators/runtimetemplate.h"
#include "designer/document/kibdoc.h"
#include "framework/programfolder.h"
#include "framework/safefile.h"
#include "runtime/core/loadresourcedefinition.h"
#include "runtime/gui/datetimepicker.h"
#include "runtime/gui/formwindow.h"
#include "runtime/gui/runtimesession.h"
#include "support/runtimetestsupport.h"

using namespace testsupport;

namespace {

// Upper bound in milliseconds for every wait on a child process: starting it, waiting for it to
// finish, and the polling loop that watches for the store.
constexpr int kPatienceMs = 30000;

// Reads the runtime template from the build's program folder. A failed read is recorded as a test
// failure but still returns the empty array, so callers go on with no bytes.
QByteArray runtimeTemplate()
{
    QByteArray bytes;
    EXPECT_TRUE(framework::ReadWholeFile(QStringLiteral(PROGRAM_BIN_DIR "/Tesr.pre"), bytes));
    return bytes;
}

// Generates the sample project as the designer does, with the runtime of the build's
// program folder, and moves the definition file into a folder of its own.
void generate(const QString& programPath, const QString& definitionFolder, bool withDefinition = true)
{
    kib::CKibDoc document;
    BuildSampleProject(document);
    // The generator takes its runtime from the program folder, so that folder is pointed at the
    // build's output for this one call. It is put back before the assertion below, because a
    // failed ASSERT returns from the function and would otherwise leave it changed.
    const QString previous = framework::ProgramFolder();
    framework::SetProgramFolder(QStringLiteral(PROGRAM_BIN_DIR));
    const bool generated = kib::GeneratePocketPcApplicationTo(document, programPath);
    framework::SetProgramFolder(previous);
    ASSERT_TRUE(generated);
    const QString written = kib::DefinitionFilePath(programPath);
    // Without a definition, the file is deleted where the generator wrote it, so the program has
    // nothing beside it and nothing anywhere on the device.
    if (!withDefinition) {
        QFile::remove(written);
        return;
    }
    ASSERT_TRUE(QDir().mkpath(definitionFolder));
    // The file is moved rather than copied, so its only copy sits in the given folder under the
    // name the generator derives from the program path.
    ASSERT_TRUE(QFile::rename(written, QDir(definitionFolder).filePath(kib::DefinitionFileName(programPath))));
}

// Builds the child's environment from this process's own environment. It drops the display
// variables and TESR_DEVICE_ROOT, so the child opens no window and searches under its default
// root, and it forces Qt's offscreen platform.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "TESR_DEVICE_ROOT"})
        environment.remove(name);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

class EndToEndTest : public testing::Test {
protected:
    // Stands for the device's root; the program, the moved definition and the object store file
    // all live below it.
    QTemporaryDir device;
    std::unique_ptr<ce::ObjectStore> store;
    std::unique_ptr<tesr::ResourceDefinition> definition;
    // Declared after the store and definition it is built from, so it is destroyed before either
    // of them.
    std::unique_ptr<tesr::RuntimeSession> session;

    // The generated program's start, in this process: the definition found below the
    // device's root, the first form shown with its record.
    void startInProcess()
    {
        session.reset();
        auto loaded = tesr::LoadResourceDefinition("Shop.pdr", device.path(), device.path());
        ASSERT_TRUE(loaded) << loaded.error();
        definition = std::make_unique<tesr::ResourceDefinition>(std::move(loaded).value());
        store = std::make_unique<ce::ObjectStore>(ce::ObjectStore::FileIn(device.path()));
        session = std::make_unique<tesr::RuntimeSession>(*definition, *store);
        ASSERT_TRUE(session->Start());
    }
    // Looks the control up by ID on the window now on show; qobject_cast yields null when the
    // widget is of another type.
    template <class W>
    W* control(std::int32_t id)
    {
        return qobject_cast<W*>(session->currentWindow()->control(id));
    }
    void click(std::int32_t id) { QTest::mouseClick(control<QAbstractButton>(id), Qt::LeftButton); }
    void type(std::int32_t id, const QString& text)
    {
        // Clearing first makes the simulated keystrokes replace the field's text instead of adding
        // to it.
        control<QLineEdit>(id)->clear();
        QTest::keyClicks(control<QLineEdit>(id), text);
    }
    std::vector<tesr::FieldValues> storedRecords()
    {
        // Opens the store file afresh, so the records checked are the ones actually written by the
        // session. ShopDATA_SHOP is the name DatabaseName builds for Shop.pdr with DATA and SHOP.
        ce::ObjectStore reader(ce::ObjectStore::FileIn(device.path()));
        return testsupport::StoredRecords(reader, QStringLiteral("ShopDATA_SHOP"));
    }
};

} // namespace

TEST(RuntimeTemplate, CarriesItsDefinitionNameFieldOnce)
{
    // The marker is counted together with a terminating NUL, so a longer string that merely begins
    // with the marker is not counted as the field.
    const QByteArray field = QByteArray(kib::kDefinitionNameMarker.data()) + QByteArray(1, '\0');
    const QByteArray program = runtimeTemplate();
    EXPECT_GT(program.size(), 65000);
    EXPECT_EQ(program.count(field), 1);
}

TEST_F(EndToEndTest, GeneratedApplicationFindsItsDefinitionAndKeepsItsRecords)
{
    const QString program = device.filePath("Shop");
    generate(program, device.filePath("My Documents/Orders"));

    // The generated program runs as its own process. The loop polls every 50 ms until the store
    // file exists and holds the sample's database, the process stops, or the patience runs out.
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(kPatienceMs));
    bool storeCreated = false;
    QElapsedTimer waited;
    waited.start();
    while (!storeCreated && process.state() == QProcess::Running && waited.elapsed() < kPatienceMs) {
        QTest::qWait(50);
        storeCreated = QFile::exists(ce::ObjectStore::FileIn(device.path())) &&
                       static_cast<bool>(ce::ObjectStore(ce::ObjectStore::FileIn(device.path())).OpenDatabase("ShopDATA_SHOP"));
    }
    // Whether the program was still running is noted before the kill, because after the kill it no
    // longer is.
    const bool stillRunning = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished(kPatienceMs);
    ASSERT_TRUE(storeCreated) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(stillRunning);
    // Still running and with no assertion report, the program found its definition in My
    // Documents/Orders, away from its own folder.
    EXPECT_FALSE(process.readAllStandardError().contains("assertion failure"));

    // The same runtime, driven in this process: enter two records.
    startInProcess();
    // Ann gets a quantity of 3, Paid and Cash ticked and a date turned on. New saves her and
    // starts Bob, who gets only a name and Card. Moving to First saves Bob.
    type(kName, "Ann");
    type(kQuantity, "3");
    click(kPaid);
    click(kCash);
    control<tesr::DateTimePicker>(kDate)->checkBox()->click();
    click(kNew);
    type(kName, "Bob");
    click(kCard);
    click(kFirst);
    const auto records = storedRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(Field(records[0], kName).text, "Ann");
    EXPECT_EQ(Field(records[0], kQuantity).text, "3");
    EXPECT_EQ(Field(records[0], kPaid).number, 1u);
    EXPECT_EQ(Field(records[0], kCash).number, 1u);
    EXPECT_EQ(Field(records[0], kCard).number, 0u);
    // Turning the picker on set the current moment, so only the year is compared; the time picker
    // was never turned on and stays unset.
    EXPECT_EQ(Field(records[0], kDate).dateTime.year, QDate::currentDate().year());
    EXPECT_FALSE(Field(records[0], kTime).dateTime.isSet());
    EXPECT_EQ(Field(records[1], kName).text, "Bob");
    // Bob's quantity was never typed, and an empty text stores no entry, so his record has none.
    EXPECT_FALSE(records[1].contains(kQuantity));
    EXPECT_EQ(Field(records[1], kCard).number, 1u);

    // Quit and start again: the first record is shown.
    session.reset();
    // A fresh session over the same device reads the store back and shows record 0 first.
    startInProcess();
    EXPECT_EQ(control<QLineEdit>(kName)->text(), "Ann");
    EXPECT_EQ(control<QLineEdit>(kQuantity)->text(), "3");
    EXPECT_TRUE(control<QCheckBox>(kPaid)->isChecked());
    EXPECT_EQ(control<tesr::DateTimePicker>(kDate)->value(), Field(records[0], kDate).dateTime);
    click(kNext);
    EXPECT_EQ(control<QLineEdit>(kName)->text(), "Bob");
}

// Two programs that cannot start: one generated with its definition deleted, and one a bare copy
// of the template that never had a name written into it. Each must end on its own with exit code
// 0, after writing the assertion report to standard error.
TEST_F(EndToEndTest, ApplicationWithoutItsDefinitionEndsWithTheAssertionReport)
{
    const QString lost = device.filePath("Lost");
    generate(lost, {}, false);
    // A copy the designer never wrote a name into looks for a file named like the marker.
    const QString unnamed = device.filePath("Unnamed");
    // The copy must be executable by its owner before QProcess can start it.
    const auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(framework::WriteFileSafely(unnamed, runtimeTemplate(), nullptr, executable));
    for (const QString& program : {lost, unnamed}) {
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        process.start(program, {});
        // waitForFinished succeeds only if the program ends by itself within the patience, rather
        // than waiting for input.
        ASSERT_TRUE(process.waitForFinished(kPatienceMs)) << program.toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        const QByteArray told = process.readAllStandardError();
        EXPECT_TRUE(told.contains("projects/Tesr/Tesr:115 assertion failure:\nresourceDefn.LoadResourceDefinition()"))
            << program.toStdString();
        // Which file was looked for where, and how to point the program elsewhere.
        EXPECT_TRUE(told.contains(QFileInfo(program).fileName().toLatin1() + ".pdr") || told.contains("THIS_IS_THE_LOCATION"))
            << told.toStdString();
        // The report must also name the device root that was searched and the variable that moves
        // it elsewhere.
        EXPECT_TRUE(told.contains(QFile::encodeName(device.path())) && told.contains("TESR_DEVICE_ROOT")) << told.toStdString();
    }
    // Neither failed start may leave a store file behind.
    EXPECT_FALSE(QFile::exists(ce::ObjectStore::FileIn(device.path())));
}

// Compares the definition generated from the sample project with the hand-made sample file, form
// by form and control by control. The hand-made file's forms and controls drive the loops.
TEST_F(EndToEndTest, TheSampleProjectGeneratesTheSampleDefinition)
{
    generate(device.filePath("Shop"), device.filePath("definitions"));
    QByteArray generatedBytes;
    ASSERT_TRUE(framework::ReadWholeFile(device.filePath("definitions/Shop.pdr"), generatedBytes));
    const auto generated = ParseDefinition(generatedBytes);
    const auto handMade = ParseDefinition(SampleDefinitionFile());
    for (const auto& [formId, form] : handMade.forms()) {
        const auto& made = generated.Form(formId);
        EXPECT_EQ(made.name, form.name);
        EXPECT_EQ(made.databaseType, form.databaseType);
        EXPECT_EQ(made.keepsRecords, form.keepsRecords);
        for (const auto& [id, c] : form.controls) {
            if (id == kNewShopRecord)
                continue; // the designer never makes this action
            // at throws when the generated form lacks the control, and the test reports that as a
            // failure.
            const auto& m = made.controls.at(id);
            EXPECT_EQ(std::tuple(m.kind, m.action, m.extra, m.left, m.top, m.width, m.height),
                      std::tuple(c.kind, c.action, c.extra, c.left, c.top, c.width, c.height))
                << "control " << id;
            // A field keeps no text in the project; every other control its caption.
            EXPECT_EQ(m.text, id == kNote ? QString() : c.text) << "control " << id;
        }
        // Control counts match, except that the generated Notes form has one control fewer than
        // the hand-made one.
        EXPECT_EQ(made.controls.size(), form.controls.size() - (formId == kNotesForm ? 1 : 0));
    }
}
