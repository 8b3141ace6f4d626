/*
 * Tests of Pocket PC generation. GeneratePocketPcApplicationTo copies a runtime template from the
 * program folder into the output program, putting the definition file's name into the template's
 * name field. It also writes a .pdr definition with the same base name beside the program. Each
 * test starts from a fixture with a new project, a sample Tesr.pre in a ProgramFolderGuard folder,
 * and a message recorder. Forms are filled through an ObjectTable, whose image must be stored back
 * with storeForm before generation. The definition is read back with ResourceDefinition::Parse so
 * form ids, control ids, kinds, actions and packed ids can be checked.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "designer/generators/pocketpcgenerator.h"
#include "designer/generators/runtimetemplate.h"
#include "designer/document/kibdoc.h"
#include "designer/objects/checkableobject.h"
#include "designer/objects/fieldobject.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/pushbuttonobject.h"
#include "framework/filedialogservice.h"
#include "framework/messagerecorder.h"
#include "runtime/definition/resourcedefinition.h"
#include "support/programfolderguard.h"

using namespace kib;

namespace {

QByteArray markerField()
{
    // The field is the marker's characters plus one terminating zero. Generation overwrites the
    // first copy of it in the output.
    QByteArray field(kDefinitionNameMarker.data(), qsizetype(kDefinitionNameMarker.size()));
    return field.append('\0');
}

// A runtime template of our own: some code bytes, the name field, more bytes, and a second
// copy of the field that must stay as it is.
QByteArray sampleTemplate() { return QByteArray("\x7F" "ELF code") + markerField() + "data" + markerField(); }

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Adds an object of `kind` to the form's image, in the lowest free slot or a given one.
FormObject& addObject(ObjectTable& table, ObjectKind kind, const std::string& id = {}, const std::string& text = {})
{
    // The slot that AddNewObject filled is then looked up to set the id and text.
    const int slot = *table.AddNewObject(kind);
    FormObject& object = *table.At(slot);
    object.objectId = id;
    // An empty text leaves whatever text the new object already holds.
    if (!text.empty())
        object.text = text;
    return object;
}

// Objects added through the table reach the form that generation reads only through this
// assignment.
void storeForm(CKibDoc& doc, int index, ObjectTable& table) { doc.Form(index)->image = table.SaveFormImage(); }

tesr::ResourceDefinition readDefinition(const QString& path)
{
    const QByteArray bytes = readFile(path);
    auto parsed = tesr::ResourceDefinition::Parse(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    // On a parse failure the error is printed and an empty definition is returned, so later
    // lookups fail instead of the test stopping here.
    EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : parsed.error());
    return parsed.ok() ? std::move(parsed).value() : tesr::ResourceDefinition();
}

class PocketPcGeneration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets the sample template in its own program folder, so removing or locking the
        // file touches no other test.
        program.writeFile("Tesr.pre", sampleTemplate());
        // The project starts new, and each test inserts the forms it needs.
        doc.InitializeNewProject();
    }
    QString output(const QString& name) const { return out.filePath(name); }

    ProgramFolderGuard program;
    QTemporaryDir out;
    framework::ScopedMessageRecorder messages;
    CKibDoc doc;
};

} // namespace

TEST_F(PocketPcGeneration, WritesTheProgramAndItsDefinitionSideBySide)
{
    doc.InsertForm();
    ASSERT_TRUE(GeneratePocketPcApplicationTo(doc, output("Shop.exe")));
    const QByteArray program = readFile(output("Shop.exe"));
    // The first marker is replaced by the definition's name: "Shop.pdr" plus its zero is 9 bytes.
    // The rest of that field keeps the marker's bytes from offset 9 on, and the second copy stays
    // untouched.
    const QByteArray expected =
        QByteArray("\x7F" "ELF code") + QByteArray("Shop.pdr\0", 9) + markerField().mid(9) + "data" + markerField();
    EXPECT_EQ(program, expected);
    // The written program must be executable by its owner.
    EXPECT_TRUE(QFile::permissions(output("Shop.exe")) & QFile::ExeOwner);
    EXPECT_TRUE(QFile::exists(output("Shop.pdr")));
    EXPECT_TRUE(messages->messages().empty());
}

TEST_F(PocketPcGeneration, FormsAndControls)
{
    for (int i = 0; i < 3; ++i)
        doc.InsertForm();
    FormSlot& plain = *doc.Form(0);
    // Form 0 has a type and creator but is not a primary database form. The definition below shows
    // "0000" for both and no record keeping.
    plain.databaseType = "type";
    plain.databaseCreator = "crea";
    FormSlot& keeper = *doc.Form(2);
    keeper.primaryDatabaseForm = 1;
    keeper.useDefaultValues = 1;
    keeper.databaseType = "Recs";
    keeper.databaseCreator = "Mine";
    keeper.name = "Orders";

    // The controls go into form 2, which appears in the definition as 1200; form 0 appears as
    // 1000.
    ObjectTable table(&doc, 2);
    addObject(table, ObjectKind::TextField, "NA", "");                // slot 0
    addObject(table, ObjectKind::Bitmap);                              // slot 1: left out
    addObject(table, ObjectKind::Label, "LBL!", "Name:");              // slot 2
    auto& beam = static_cast<PushButtonObject&>(addObject(table, ObjectKind::PushButton, "", "Beam")); // slot 3
    beam.actionCode = std::int16_t(ButtonAction::BeamCurrentRecord);
    auto& go = static_cast<PushButtonObject&>(addObject(table, ObjectKind::PushButton, "", "Go")); // slot 4
    go.actionCode = std::int16_t(ButtonAction::FirstGotoForm);
    go.createNew = 1;
    auto& next = static_cast<PushButtonObject&>(addObject(table, ObjectKind::PushButton, "", "Next")); // slot 5
    next.actionCode = std::int16_t(ButtonAction::GoToNextRecord);
    addObject(table, ObjectKind::PopupList, "LIST");                   // slot 6: left out
    addObject(table, ObjectKind::CheckBox, "DONE", "Done");            // slot 7
    storeForm(doc, 2, table);

    ASSERT_TRUE(GeneratePocketPcApplicationTo(doc, output("app")));
    const auto def = readDefinition(output("app.pdr"));
    ASSERT_EQ(def.forms().size(), 3u);
    EXPECT_EQ(def.Form(1000).databaseType, "0000");
    EXPECT_EQ(def.Form(1000).databaseCreator, "0000");
    EXPECT_EQ(def.Form(1000).keepsRecords, 0u);

    const auto& form = def.Form(1200);
    EXPECT_EQ(form.databaseType, "Recs");
    EXPECT_EQ(form.databaseCreator, "Mine");
    EXPECT_EQ(form.keepsRecords, 1u);
    EXPECT_EQ(form.name, "Orders");
    std::vector<int> ids;
    for (const auto& [id, control] : form.controls)
        ids.push_back(id);
    // A control id is the form id plus slot plus one, so slot 0 gives 1201 and slot 7 gives 1208.
    // Slots 1 and 6, the bitmap and the popup list, produce no control.
    EXPECT_EQ(ids, (std::vector<int>{1201, 1203, 1204, 1205, 1206, 1208}));

    const auto& field = def.Control(1200, 1201);
    EXPECT_EQ(field.kind, tesr::ControlKind::TextField);
    // A two-character id packs into extra with its first character in the low byte: 'N' | 'A' <<
    // 8.
    EXPECT_EQ(field.extra, std::uint32_t('N' | 'A' << 8));
    EXPECT_EQ(field.left, 10 + 0);
    EXPECT_EQ(field.width, 70);
    // The label's id does not reach extra, which stays 0, while its text is kept.
    EXPECT_EQ(def.Control(1200, 1203).extra, 0u);
    EXPECT_EQ(def.Control(1200, 1203).text, "Name:");
    // A beam-record button ends up with action None.
    EXPECT_EQ(def.Control(1200, 1204).action, tesr::RuntimeAction::None);
    EXPECT_EQ(def.Control(1200, 1205).action, tesr::RuntimeAction::GoToForm);
    // A go-to-form button carries its target form id in extra, here 1000 for the first form.
    EXPECT_EQ(def.Control(1200, 1205).extra, 1000u);
    EXPECT_EQ(def.Control(1200, 1206).action, tesr::RuntimeAction::NextRecord);
    // A four-character id fills all four bytes, with the first character lowest.
    EXPECT_EQ(def.Control(1200, 1208).extra, std::uint32_t('D' | 'O' << 8 | 'N' << 16 | 'E' << 24));
}

TEST_F(PocketPcGeneration, FailuresStopBeforeAnythingIsWritten)
{
    doc.InsertForm();
    // A name the runtime's field cannot hold.
    const QString longName = QString(83, 'n') + ".exe";
    EXPECT_FALSE(GeneratePocketPcApplicationTo(doc, output(longName)));
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->texts()[0].contains("too long"));
    // A folder that cannot be made: a file is in its way. The whole path is named.
    ASSERT_TRUE(QFile(output("afile")).open(QIODevice::WriteOnly));
    EXPECT_FALSE(GeneratePocketPcApplicationTo(doc, output("afile/Shop.exe")));
    EXPECT_TRUE(messages->texts().last().contains(output("afile") + " is a file")) << messages->texts().last().toStdString();
    // Only the blocking file is in the output folder, so neither failed call wrote anything.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{"afile"});
    QFile::remove(output("afile"));
    // No runtime template.
    QFile::remove(program.path("Tesr.pre"));
    EXPECT_FALSE(GeneratePocketPcApplicationTo(doc, output("Shop.exe")));
    EXPECT_EQ(messages->texts().last(), "ERROR: Can't Find  Tesr.pre file");
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PocketPcGeneration, AFolderThatDoesNotExistYetIsMade)
{
    doc.InsertForm();
    // Two missing folder levels are created before the program and definition are written.
    ASSERT_TRUE(GeneratePocketPcApplicationTo(doc, output("new/folder/Shop.exe")));
    EXPECT_TRUE(QFile::exists(output("new/folder/Shop.exe")));
    EXPECT_TRUE(QFile::exists(output("new/folder/Shop.pdr")));
    EXPECT_TRUE(messages->messages().empty());
}

TEST_F(PocketPcGeneration, ObjectsAndOptionsThePocketPcLeavesOutAreNamed)
{
    doc.InsertForm();
    doc.Form(0)->name = "Items";
    doc.InsertForm();
    doc.Form(1)->name = "Plain";
    ObjectTable table(&doc, 0);
    addObject(table, ObjectKind::PopupList, "LIST");
    addObject(table, ObjectKind::Bitmap);
    addObject(table, ObjectKind::DigitalInk, "SIGN");
    static_cast<FieldObject&>(addObject(table, ObjectKind::TextField, "NAME")).fieldAttributes = 0; // read only
    auto& now = static_cast<FieldObject&>(addObject(table, ObjectKind::TextField, "WHEN"));
    now.fieldType = 0x4000;
    now.fieldAttributes = FieldObject::kEditable | FieldObject::kNowAlways;
    static_cast<CheckableObject&>(addObject(table, ObjectKind::CheckBox, "USED", "Used")).flags = CheckableObject::kDefaultOn;
    addObject(table, ObjectKind::TextField, "FINE");
    storeForm(doc, 0, table);

    ASSERT_TRUE(GeneratePocketPcApplicationTo(doc, output("Shop.exe")));
    ASSERT_EQ(messages->messages().size(), 1u);
    const framework::Message& told = messages->messages()[0];
    EXPECT_EQ(told.icon, framework::MessageIcon::Information);
    // A single information message names each dropped object and option of the form, in the order
    // the objects were added.
    for (const char* part : {"Form \"Items\": popup list \"LIST\" left out; picture left out; digital ink area \"SIGN\" left "
                             "out; \"Read Only\" of field \"NAME\" not applied; \"Now ALWAYs\" of field \"WHEN\" not "
                             "applied; \"Default Value: ON\" of check box \"USED\" not applied."})
        EXPECT_TRUE(told.text.contains(QLatin1String(part))) << told.text.toStdString();
    // A field with nothing dropped is not named, and a form with nothing dropped is not mentioned.
    EXPECT_FALSE(told.text.contains("FINE"));
    EXPECT_FALSE(told.text.contains("Plain"));
}

TEST_F(PocketPcGeneration, AReadOnlyTemplateServes)
{
    // The template is readable only by its owner. Generation must still use it and leave it
    // unchanged.
    QFile::setPermissions(program.path("Tesr.pre"), QFile::ReadOwner);
    doc.InsertForm();
    EXPECT_TRUE(GeneratePocketPcApplicationTo(doc, output("Shop.exe")));
    EXPECT_EQ(readFile(program.path("Tesr.pre")), sampleTemplate());
}

TEST_F(PocketPcGeneration, TheCommandAsksForTheProgramFile)
{
    framework::ScopedFileDialogs dialogs;
    doc.Data().appName = "Shop";
    // The scripted dialog has no answer yet, so the request counts as cancelled.
    EXPECT_FALSE(GeneratePocketPcApplication(doc)); // cancelled
    ASSERT_EQ(dialogs->requests().size(), 1u);
    // The suggested file name is the application name, and the default suffix is exe.
    EXPECT_EQ(dialogs->requests()[0].initialPath, "Shop");
    EXPECT_EQ(dialogs->requests()[0].defaultSuffix, "exe");
    // A cancelled command writes nothing.
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
    dialogs->scriptAnswer(output("Shop.exe"));
    EXPECT_TRUE(GeneratePocketPcApplication(doc));
    EXPECT_TRUE(QFile::exists(output("Shop.pdr")));
}

// Sharing is allowed: the application is written, and the user learns which forms share.
TEST_F(PocketPcGeneration, FormsSharingADatabaseAreNamedOnceTheApplicationIsWritten)
{
    for (const char* name : {"Orders", "Items", "Notes"}) {
        // InsertForm returns the new form's index, which is used here to reach its slot.
        FormSlot& slot = *doc.Form(*doc.InsertForm());
        slot.name = name;
        // Orders and Items are primary database forms; Notes is not.
        slot.primaryDatabaseForm = std::string(name) != "Notes";
        slot.databaseType.clear(); // as Form Properties leaves a form on default values
        slot.databaseCreator.clear();
    }
    ASSERT_TRUE(GeneratePocketPcApplicationTo(doc, output("Shop.exe")));
    EXPECT_TRUE(QFile::exists(output("Shop.pdr")));
    ASSERT_EQ(messages->messages().size(), 1u);
    const framework::Message& told = messages->messages()[0];
    EXPECT_EQ(told.icon, framework::MessageIcon::Information);
    // The two primary forms left on default values are named together in one message.
    EXPECT_TRUE(told.text.contains("\"Orders\" and \"Items\"")) << told.text.toStdString();
    // The message must not mention Palm.
    EXPECT_FALSE(told.text.contains("Palm")) << told.text.toStdString();

    // A form with a database of its own leaves nothing to tell.
    messages->clear();
    // Once Items has a type of its own, no two forms share a database, so nothing is reported.
    doc.Form(1)->databaseType = "ITEM";
    ASSERT_TRUE(GeneratePocketPcApplicationTo(doc, output("Shop.exe")));
    EXPECT_TRUE(messages->messages().empty()) << messages->texts().join('\n').toStdString();
}
