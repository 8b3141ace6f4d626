/*
 * Builds each example project shipped under EXAMPLES_DIR into a Palm application and a Pocket PC
 * application and checks the outputs against the project as the designer's own loader reads it
 * back. Each run of ExampleProject opens one .pfa file in SetUp. formsOf then gives every test the
 * same view of that project: one FormContents per used form slot, with its expected resource id
 * and an owned ObjectTable. The Palm test parses the .prc with the palmdb reader and compares the
 * form (tFRM) and form data (FmDt) resources and the per-object resource counts. The Pocket PC
 * test parses the generated .pdr definition instead. SampleDatabase runs the tesrconv utility on
 * each .xdf definition in both directions and requires byte-for-byte round trips.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "designer/generators/palmapplication.h"
#include "designer/generators/pocketpcgenerator.h"
#include "designer/document/kibdoc.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/popuplistobject.h"
#include "designer/objects/pushbuttonobject.h"
#include "framework/messagerecorder.h"
#include "framework/safefile.h"
#include "palmdb/databasereader.h"
#include "palmdb/fourcharcode.h"
#include "runtime/definition/resourcedefinition.h"
#include "support/palmtestsupport.h"

using namespace kib;

namespace {

// Paths as std::string, which the test names and failure reports show as text.
std::vector<std::string> examplesNamed(const QString& pattern)
{
    QStringList found;
    // Searches EXAMPLES_DIR and all its subfolders for files matching the pattern; directories
    // themselves are never returned.
    QDirIterator files(QStringLiteral(EXAMPLES_DIR), {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << files.next();
    // Sorting gives a stable order, so the parameterised tests keep the same order and indices
    // from run to run.
    found.sort();
    std::vector<std::string> paths;
    for (const QString& path : found)
        paths.push_back(path.toStdString());
    return paths;
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

std::string baseName(const testing::TestParamInfo<std::string>& info)
{
    // The project's file name without its last suffix becomes the test name, e.g.
    // ".../Inventory.pfa" gives "Projects/ExampleProject.…/Inventory".
    return QFileInfo(qs(info.param)).completeBaseName().toStdString();
}

QByteArray readFile(const QString& path)
{
    QByteArray bytes;
    // EXPECT rather than ASSERT: a failed read is recorded, yet the caller still gets the (empty)
    // bytes and carries on.
    EXPECT_TRUE(framework::ReadWholeFile(path, bytes)) << path.toStdString();
    return bytes;
}

// Big-endian reads with no bounds check, so callers must check the span's size first; e.g. bytes
// 0x01 0x2C give 300, and be32 over 00 00 01 2C also gives 300.
unsigned be16(std::span<const std::uint8_t> data, std::size_t at) { return unsigned(data[at]) << 8 | data[at + 1]; }
unsigned be32(std::span<const std::uint8_t> data, std::size_t at) { return be16(data, at) << 16 | be16(data, at + 2); }

// One form of a project with its objects, read back by the designer's own loader.
struct FormContents {
    // The resource id the generators are expected to give this form, derived in formsOf.
    int formId = 0;
    // Points into the document's own form table, so it stays valid only while the CKibDoc lives.
    const FormSlot* slot = nullptr;
    std::unique_ptr<ObjectTable> objects;

    // Lists the occupied slots in slot order and skips empty ones, so the result can be shorter
    // than kSlotCount.
    std::vector<const FormObject*> all() const
    {
        std::vector<const FormObject*> list;
        for (int k = 0; k < ObjectTable::kSlotCount; ++k)
            if (const FormObject* object = objects->At(k))
                list.push_back(object);
        return list;
    }
};

// Unused slots are skipped, but the id still comes from the slot index. With slots 0 and 2 in use,
// the ids are 1000 and 1200, not 1000 and 1100.
std::vector<FormContents> formsOf(CKibDoc& document)
{
    std::vector<FormContents> forms;
    for (int index = 0; index < ProjectData::kFormCount; ++index) {
        const FormSlot& slot = *document.Form(index);
        if (!slot.inUse)
            continue;
        auto objects = std::make_unique<ObjectTable>(&document, index);
        // A slot without an image keeps an empty object table; an image that fails to load is
        // reported under the form's name and the form is still listed.
        if (slot.image) {
            EXPECT_TRUE(objects->LoadFormImage(&*slot.image)) << slot.name;
        }
        forms.push_back({1000 + 100 * index, &slot, std::move(objects)});
    }
    return forms;
}

bool isStaticPopup(const FormObject& object)
{
    // A popup list with flag bit 0 clear is treated as static; one with the bit set is counted
    // instead as its own PopD resource in the Palm test.
    return object.GetKind() == ObjectKind::PopupList && (static_cast<const PopupListObject&>(object).flags & 1) == 0;
}

bool isPrintButton(const FormObject& object)
{
    // Only push buttons whose actionCode is 11 are counted toward pRnT resources below.
    return object.GetKind() == ObjectKind::PushButton && static_cast<const PushButtonObject&>(object).actionCode == 11;
}

// Form objects in the Palm form resource: a static popup list is a trigger, a list and the
// popup joining them; every other object is one.
int palmFormObjects(const FormObject& object) { return isStaticPopup(object) ? 3 : 1; }

// The kinds that become controls of the Pocket PC runtime.
const std::set<ObjectKind> kPocketPcKinds{
    ObjectKind::Label,     ObjectKind::TextField, ObjectKind::PushButton,   ObjectKind::RadioButton,
    ObjectKind::CheckBox,  ObjectKind::DateField, ObjectKind::TimeField,    ObjectKind::NumericField,
    ObjectKind::DateNowField, ObjectKind::TimeNowField,
};

// The members are constructed in declaration order, so the message recorder is in place before the
// document opens and captures anything the open reports.
class ExampleProject : public testing::TestWithParam<std::string> {
protected:
    // A failed open stops the test here, and the failure shows every message recorded so far.
    void SetUp() override { ASSERT_TRUE(document.OpenDocument(qs(GetParam()))) << messages->texts().join('\n').toStdString(); }

    framework::ScopedMessageRecorder messages;
    CKibDoc document;
    QTemporaryDir output;
};

TEST(Examples, ThereAreProjectsAndSampleDatabasesToTry)
{
    EXPECT_FALSE(examplesNamed(QStringLiteral("*.pfa")).empty());
    EXPECT_FALSE(examplesNamed(QStringLiteral("*.xdf")).empty());
}

TEST_P(ExampleProject, GeneratesAPalmApplicationWithEveryFormAndObject)
{
    // The scope object lasts for the whole test, so it covers the generation call.
    ProgramFolderScope templates(GeneratorData("templates"));
    const QString path = output.filePath(QStringLiteral("example.prc"));
    ASSERT_TRUE(GeneratePalmApplicationTo(document, path));
    // The Palm build of an example must raise no message of any kind, not even an informational
    // one.
    EXPECT_TRUE(messages->messages().empty()) << messages->texts().join('\n').toStdString();
    const QByteArray file = readFile(path);
    auto read = palmdb::ReadPalmDatabase(std::vector<std::uint8_t>(file.begin(), file.end()));
    ASSERT_TRUE(read) << read.error();
    const palmdb::PalmDatabase& prc = read.value();
    EXPECT_TRUE(prc.header.isResourceDatabase());
    EXPECT_EQ(prc.header.name, document.Data().appName);
    EXPECT_EQ(prc.header.creator, palmdb::FourCharCode(document.Data().creatorId.c_str()));

    // Returns the first entry with this type and id, or an empty span when there is none; the size
    // checks below rely on that empty span.
    auto resource = [&](const char* type, unsigned id) -> std::span<const std::uint8_t> {
        for (std::size_t i = 0; i < prc.entries.size(); ++i)
            if (prc.entries[i].type == palmdb::FourCharCode(type) && prc.entries[i].id == id)
                return prc.entryData(i);
        return {};
    };
    auto countOf = [&](const char* type) {
        return std::count_if(prc.entries.begin(), prc.entries.end(),
                             [&](const palmdb::DatabaseEntry& e) { return e.type == palmdb::FourCharCode(type); });
    };

    // Each bool adds 0 or 1. A type whose count stays 0 is still checked afterwards, so stray
    // resources of that type fail the test.
    std::map<std::string, long> extras; // resources the objects add for themselves
    const std::vector<FormContents> forms = formsOf(document);
    EXPECT_EQ(countOf("tFRM"), long(forms.size()));
    for (const FormContents& form : forms) {
        SCOPED_TRACE(form.slot->name);
        const auto tfrm = resource("tFRM", unsigned(form.formId));
        // 74 bytes is the least that covers the be32 read at 70, which needs bytes 70 to 73.
        ASSERT_GE(tfrm.size(), 74u);
        EXPECT_EQ(be16(tfrm, 40), unsigned(form.formId));
        // Worked example: the title plus two buttons and one static popup list gives 1 + 1 + 1 + 3
        // = 6.
        int expectedObjects = 1; // the title
        long dataObjects = 0;
        for (const FormObject* object : form.all()) {
            expectedObjects += palmFormObjects(*object);
            dataObjects += object->GetDataFieldCode() != 0;
            const ObjectKind kind = object->GetKind();
            extras["Actn"] += kind == ObjectKind::PushButton;
            extras["pRnT"] += isPrintButton(*object);
            extras["Tabl"] += kind == ObjectKind::Table;
            extras["Tbmp"] += kind == ObjectKind::Bitmap;
            extras["DInk"] += kind == ObjectKind::DigitalInk;
            extras["PopD"] += kind == ObjectKind::PopupList && !isStaticPopup(*object);
        }
        ASSERT_EQ(be16(tfrm, 62), unsigned(expectedObjects));
        // The first object is the title: twelve zero bytes, then the form's name.
        const unsigned title = be32(tfrm, 68 + 2);
        // Guards the std::string read below, which runs to the first zero byte after the twelve;
        // the name and at least one byte after it must lie inside the resource.
        ASSERT_LT(title + 12 + form.slot->name.size(), tfrm.size());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(tfrm.data()) + title + 12), form.slot->name);

        const auto fmdt = resource("FmDt", unsigned(form.formId));
        // A form whose objects have no data field code must get no FmDt resource at all.
        if (dataObjects == 0) {
            EXPECT_TRUE(fmdt.empty());
            continue;
        }
        // The size is a 48-byte part plus 108 bytes per data object; e.g. 3 data objects need 48 +
        // 324 = 372 bytes.
        ASSERT_EQ(fmdt.size(), 48u + 108u * std::size_t(dataObjects));
        EXPECT_EQ(be16(fmdt, 46), unsigned(dataObjects));
        // Byte 40 must be 1 exactly when the form is the primary database form.
        EXPECT_EQ(fmdt[40], form.slot->primaryDatabaseForm != 0 ? 1 : 0);
    }
    // Compares every resource type counted across all forms with the whole file's count of that
    // type.
    for (const auto& [type, count] : extras)
        EXPECT_EQ(countOf(type.c_str()), count) << type;
}

TEST_P(ExampleProject, GeneratesAPocketPcApplicationWithEveryFormAndControl)
{
    ProgramFolderScope runtime(QStringLiteral(PROGRAM_BIN_DIR));
    const QString program = output.filePath(QStringLiteral("Example.exe"));
    ASSERT_TRUE(GeneratePocketPcApplicationTo(document, program));
    // The user learns what the Pocket PC leaves out of the example (Palm and web features), and
    // nothing else.
    ASSERT_LE(messages->messages().size(), 1u) << messages->texts().join('\n').toStdString();
    for (const framework::Message& told : messages->messages())
        EXPECT_TRUE(told.icon == framework::MessageIcon::Information && told.text.contains("differently")) << told.text.toStdString();
    // The Inventory example's one message must name each of these left-out features.
    if (qs(GetParam()).endsWith("Inventory.pfa")) {
        for (const char* part : {"\"Default Value: ON\" of check box \"INST\" not applied", "picture \"LOGO\" left out",
                                 "digital ink area \"SKCH\" left out", "popup list \"ITEM\" left out",
                                 "table \"LIST\" left out"})
            EXPECT_TRUE(messages->texts().value(0).contains(QLatin1String(part))) << part;
    }
    // The 12 bytes include the trailing zero of the literal, so the program must hold the
    // definition's name as a zero-terminated string exactly once.
    EXPECT_EQ(readFile(program).count(QByteArray("Example.pdr", 12)), 1);

    const QByteArray file = readFile(output.filePath(QStringLiteral("Example.pdr")));
    // The file name passed in is only used for parse error messages; the bytes are what the
    // generator wrote beside the program.
    auto parsed = tesr::ResourceDefinition::Parse(
        std::span(reinterpret_cast<const std::uint8_t*>(file.data()), std::size_t(file.size())),
        QStringLiteral("Example.pdr"));
    ASSERT_TRUE(parsed) << parsed.error();
    const tesr::ResourceDefinition& definition = parsed.value();

    const std::vector<FormContents> forms = formsOf(document);
    // Forms match one to one, so the definition must have no forms beyond the project's used
    // slots.
    ASSERT_EQ(definition.forms().size(), forms.size());
    EXPECT_TRUE(definition.HasForm(1000)); // the runtime starts there
    for (const FormContents& form : forms) {
        SCOPED_TRACE(form.slot->name);
        ASSERT_TRUE(definition.HasForm(form.formId));
        const tesr::FormDefinition& shown = definition.Form(form.formId);
        EXPECT_EQ(shown.name.toStdString(), form.slot->name);
        EXPECT_EQ(shown.keepsRecords != 0, form.slot->primaryDatabaseForm != 0);
        std::size_t controls = 0;
        for (const FormObject* object : form.all()) {
            if (!kPocketPcKinds.contains(object->GetKind()))
                continue;
            ++controls;
            // Worked example: an object in slot 4 of the form with id 1200 must be control 1205.
            const std::int32_t id = form.formId + object->slotIndex + 1;
            ASSERT_TRUE(shown.controls.contains(id)) << id;
            const tesr::ControlDefinition& control = shown.controls.at(id);
            // Compared as numbers because the runtime's control kind and the designer's ObjectKind
            // are separate types that are expected to share values.
            EXPECT_EQ(std::uint16_t(control.kind), std::uint16_t(object->GetKind())) << id;
            EXPECT_EQ(control.text.toStdString(), object->text) << id;
            // A button that goes to another form goes to one the application has.
            if (control.action == tesr::RuntimeAction::GoToForm) {
                EXPECT_TRUE(definition.HasForm(std::int32_t(control.extra))) << id;
            }
        }
        // Together with the lookups above, this ensures the definition holds exactly the supported
        // controls and nothing more.
        EXPECT_EQ(shown.controls.size(), controls);
    }
}

// A button's caption is its promise: the record buttons by their usual names, and a button
// named after a form goes to that form. Every link (buttons, a table's edit form) opens a
// form of the project.
TEST_P(ExampleProject, EveryButtonDoesWhatItsCaptionSaysAndEveryLinkOpensAForm)
{
    // Matched on the exact caption, case included; "Delete" or "next" would not match and would
    // have to name a linked form instead.
    const std::map<std::string, ButtonAction> recordActions{
        {"New", ButtonAction::CreateNewRecord},    {"Del", ButtonAction::DeleteCurrentRecord},
        {"First", ButtonAction::GoToFirstRecord},  {"Prev", ButtonAction::GoToPreviousRecord},
        {"Next", ButtonAction::GoToNextRecord},    {"Last", ButtonAction::GoToLastRecord},
        {"Print", ButtonAction::Print},
    };
    for (const FormContents& form : formsOf(document)) {
        for (const FormObject* object : form.all()) {
            // Objects without text are named by their objectId in failure reports.
            const std::string what = form.slot->name + ": " + (object->text.empty() ? object->objectId : object->text);
            const std::optional<int> target = object->LinkedForm();
            const FormSlot* opened = target ? document.Form(*target) : nullptr;
            if (target) {
                // A link counts only if the slot exists and is in use, so a link to a deleted form
                // fails here.
                EXPECT_TRUE(opened && opened->inUse) << what << " opens no form";
            }
            if (object->GetKind() != ObjectKind::PushButton)
                continue;
            const auto& button = static_cast<const PushButtonObject&>(*object);
            // Order of checks: a record caption decides the action first, then a linked form must
            // bear the caption as its name, and any other button fails.
            if (const auto action = recordActions.find(button.text); action != recordActions.end())
                EXPECT_EQ(button.actionCode, std::int16_t(action->second)) << what;
            else if (opened)
                EXPECT_EQ(opened->name, button.text) << what << " goes to another form";
            else
                ADD_FAILURE() << what << ": no action the caption promises (action " << button.actionCode << ")";
        }
    }
}

// examplesNamed runs when the program starts, so an empty examples folder gives no ExampleProject
// tests; the test above reports that case.
INSTANTIATE_TEST_SUITE_P(Projects, ExampleProject, testing::ValuesIn(examplesNamed(QStringLiteral("*.pfa"))),
                         baseName);

// The utility run as the guide shows it, in a copy of the example's folder, since the
// definition names its files relative to it.
class SampleDatabase : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        const QDir example = QFileInfo(qs(GetParam())).dir();
        // Copies only the plain files at the top of the example's folder, not its subfolders.
        for (const QString& name : example.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(example.filePath(name), folder.filePath(name)));
        // The definition is read as Latin-1 and split on CRLF, so its first two lines must end in
        // CRLF to be parsed as separate lines.
        const QStringList lines = QString::fromLatin1(readFile(qs(GetParam()))).split(QStringLiteral("\r\n"));
        ASSERT_GE(lines.size(), 3);
        // Each file name is the line without its first and last character.
        textFile = lines[0].mid(1, lines[0].size() - 2);
        pdbFile = lines[1].mid(1, lines[1].size() - 2);
        ASSERT_TRUE(QFileInfo(textFile).isRelative() && QFileInfo(pdbFile).isRelative())
            << "an example's definition names its files beside it";
    }

    // Runs the utility as a child process, inside the copied folder, with the direction flag and
    // the definition's bare file name.
    void convert(const char* direction)
    {
        QProcess utility;
        utility.setWorkingDirectory(folder.path());
        utility.start(QStringLiteral(PROGRAM_BIN_DIR "/tesrconv"),
                      {QString::fromLatin1(direction), QFileInfo(qs(GetParam())).fileName()});
        // Waits up to 30 seconds. An ASSERT failing here only returns from convert, so the
        // caller's later checks still run and report too.
        ASSERT_TRUE(utility.waitForFinished(30000));
        EXPECT_EQ(utility.exitCode(), 0) << utility.readAllStandardError().toStdString();
    }

    QTemporaryDir folder;
    QString textFile;
    QString pdbFile;
};

TEST_P(SampleDatabase, TextBecomesTheSampleDatabaseAndTheDatabaseTheSameText)
{
    // Both originals are read before either is deleted, so each regenerated file can be compared
    // with its original.
    const QByteArray text = readFile(folder.filePath(textFile));
    const QByteArray pdb = readFile(folder.filePath(pdbFile));
    ASSERT_TRUE(QFile::remove(folder.filePath(pdbFile)));
    convert("/e");
    // The header's dates are fixed, so the database comes out byte for byte.
    EXPECT_EQ(readFile(folder.filePath(pdbFile)), pdb);

    auto read = palmdb::ReadPalmDatabase(std::vector<std::uint8_t>(pdb.begin(), pdb.end()));
    ASSERT_TRUE(read) << read.error();
    EXPECT_FALSE(read.value().header.isResourceDatabase());
    // The database must hold one record per CRLF-ended line of the text file.
    EXPECT_EQ(qsizetype(read.value().entries.size()), text.count("\r\n"));

    ASSERT_TRUE(QFile::remove(folder.filePath(textFile)));
    convert("/i");
    EXPECT_EQ(readFile(folder.filePath(textFile)), text);
}

INSTANTIATE_TEST_SUITE_P(Definitions, SampleDatabase, testing::ValuesIn(examplesNamed(QStringLiteral("*.xdf"))),
                         baseName);

} // namespace
