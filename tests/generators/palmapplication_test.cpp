/*
 * Tests generating a Palm application from a project. Resources are built with BuildPalmResources
 * or written to a .prc with GeneratePalmApplicationTo, then checked byte by byte against layouts
 * assembled with PalmBytes. The fixture gives each test a one-form document, records messages
 * instead of showing them, and points the program folder at fixture templates. Each test sets
 * project data, optionally fills a form's objects through its image, builds, and compares
 * resources and messages. Further tests check that generation leaves the project and its modified
 * flag untouched and writes only where it may.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include "designer/generators/formresourcebuilder.h"
#include "designer/generators/palmapplication.h"
#include "designer/document/kibdoc.h"
#include "designer/objects/checkboxobject.h"
#include "designer/objects/digitalinkobject.h"
#include "designer/objects/fieldobject.h"
#include "designer/objects/graffitiindicatorobject.h"
#include "designer/objects/labelobject.h"
#include "designer/objects/popuplistobject.h"
#include "designer/objects/pushbuttonobject.h"
#include "designer/objects/radiobuttonobject.h"
#include "designer/objects/tableobject.h"
#include "framework/filedialogservice.h"
#include "framework/messagerecorder.h"
#include "framework/programfolder.h"
#include "palmdb/databasereader.h"
#include "palmdb/fourcharcode.h"
#include "palmdb/palmtime.h"
#include "support/palmtestsupport.h"

using namespace kib;

namespace {

// Shared bounds given as left, top, right, bottom. In the exported records a position comes out 20
// less on each axis and a size as right minus left by bottom minus top, so these give position
// 10,20 and size 70 by 15.
const Bounds kBounds{30, 40, 100, 55};

// A resource's type as text plus its ID, comparable and printable so a mismatched list shows
// readably in a failure.
struct Entry {
    std::string type;
    int id;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entry& entry) { return out << entry.type << " " << entry.id; }

// Reduces a resource list to type and ID in list order, leaving the data out, so order checks stay
// short.
std::vector<Entry> Entries(const palmdb::ResourceList& list)
{
    std::vector<Entry> entries;
    for (const auto& entry : list.entries())
        entries.push_back({palmdb::FourCharText(entry.type), entry.id});
    return entries;
}

// The data of the one resource of that type and ID; fails the test when there is not exactly one.
std::vector<std::uint8_t> Resource(const palmdb::ResourceList& list, const char* type, int id)
{
    std::vector<std::uint8_t> found;
    int count = 0;
    for (const auto& entry : list.entries())
        if (entry.type == palmdb::FourCharCode(type) && entry.id == id) {
            // The last match is kept; the count check below reports any duplicate.
            found = entry.data;
            ++count;
        }
    EXPECT_EQ(count, 1) << type << " " << id;
    return found;
}

bool HasResource(const palmdb::ResourceList& list, const char* type, int id)
{
    for (const auto& entry : list.entries())
        if (entry.type == palmdb::FourCharCode(type) && entry.id == id)
            return true;
    return false;
}

// Gives the form its objects through its image, as a form without an open window has them.
void SetObjects(CKibDoc& doc, int form, const std::function<void(ObjectTable&)>& fill)
{
    // A scratch table for that form: its objects reach the document only through the saved image,
    // not as the form's live objects.
    ObjectTable table(&doc, form);
    fill(table);
    doc.Form(form)->image = table.SaveFormImage();
}

// A project of one form named "Unlabled", generated with the fixture templates.
class PalmGeneration : public ::testing::Test {
protected:
    // Each test starts with one form in slot 0, whose resources take IDs from 1000.
    PalmGeneration() { doc.InsertForm(); }

    // Builds from the project data as it stands, without writing a file.
    palmdb::ResourceList Build() { return BuildPalmResources(doc.Data()); }

    framework::ScopedMessageRecorder messages;
    // Points the program folder at the fixture templates for the test's life; a test can nest
    // another scope to change it for a while.
    ProgramFolderScope templates{GeneratorData("templates")};
    // Declared last, so the recorder and the template folder exist before the document and outlive
    // it.
    CKibDoc doc;
};

// Expected form header up to the object list, 68 bytes: the form ID at offset 40, the attribute
// byte at 42 and the object count at 62.
PalmBytes FormHeader(int formId, int objectCount, std::uint8_t attributes = 0x80)
{
    PalmBytes b;
    b.zeros(8).u16(0x1200).u16(0).u16(0).u16(160).u16(160).zeroTo(40).u16(static_cast<unsigned>(formId));
    b.u8(attributes).zeroTo(60).u16(999).u16(static_cast<unsigned>(objectCount)).zeroTo(68);
    return b;
}

// One row of a form's database description: the four-byte ID, the object's ID, its kind and its
// equation, zero-padded to 108 bytes.
std::vector<std::uint8_t> TextFieldRecord(const std::string& id, int objectId, int kind = 3, const std::string& equation = {})
{
    return PalmBytes().text(id).u16(static_cast<unsigned>(objectId)).u16(static_cast<unsigned>(kind)).text(equation).zeroTo(108).bytes;
}

// The one message about the standard templates the program folder lacks.
QString MissingTemplatesMessage(const QStringList& entries)
{
    // Built with the current program folder in it, so the text matches whichever folder scope is
    // active.
    return "These Palm program templates are missing from the folder " + framework::ProgramFolder() + ":\n    " +
           entries.join("\n    ") +
           "\n\nThe application is generated without them, so it lacks what they hold and will not run on a Palm "
           "handheld. Copy the templates into that folder and generate the application again.";
}

} // namespace

TEST_F(PalmGeneration, AOneFormProjectListsItsResourcesInTheReverseOfTheOrderTheyWereAdded)
{
    const palmdb::ResourceList list = Build();
    const std::vector<Entry> expected{
        {"tFRM", 1000}, {"Cust", 12}, {"Cust", 7}, {"Vrfy", 0},    {"MBAR", 999},  {"Dbug", 0},    {"tint", 100},
        {"Talt", 998},  {"code", 0},  {"code", 1}, {"data", 0},    {"tver", 1000}, {"tAIB", 1000}, {"tAIN", 1000},
    };
    EXPECT_EQ(Entries(list), expected);
    // A complete template folder gives no message.
    EXPECT_TRUE(messages->messages().empty());
    // Templates go in as stored; bytes after a template's data are not part of it.
    EXPECT_EQ(Resource(list, "Cust", 12), PalmBytes().text("TWELVE").bytes);
    EXPECT_EQ(Resource(list, "data", 0), PalmBytes().text("DATA0").bytes);
    EXPECT_EQ(Resource(list, "MBAR", 999), PalmBytes().text("MENU").bytes);
}

TEST_F(PalmGeneration, AFormWithoutObjectsHoldsOnlyItsTitle)
{
    const auto form = Resource(Build(), "tFRM", 1000);
    // The title is the only object: a 6-byte list entry (kind 9, a zero, offset 74), then 12 zero
    // bytes and the name with its terminator, padded to 96.
    const auto expected = FormHeader(1000, 1).u8(9).u8(0).u32(74).zeros(12).cstr("Unlabled").zeroTo(96).bytes;
    EXPECT_EQ(form, expected);
    EXPECT_EQ(form.size(), 74u + 22u);
}

TEST_F(PalmGeneration, TheTitleObjectIsAlwaysEven)
{
    // Sizes are of the title record after the 74 bytes of header and list entry; every one is
    // even, and "Odd" and "Even" both give 18.
    const std::pair<std::string, std::size_t> cases[] = {{"", 14}, {"Odd", 18}, {"Even", 18}, {"Unlabled", 22}};
    for (const auto& [name, size] : cases) {
        doc.Form(0)->name = name;
        EXPECT_EQ(Resource(Build(), "tFRM", 1000).size(), 74u + size) << name;
    }
}

TEST_F(PalmGeneration, TheApplicationGetsItsNameIconVersionAndTint)
{
    doc.Data().appName = "Shop";
    IconBytes& icon = doc.Data().icon;
    // Icon bytes are stored column by column, index x*32+y; a nonzero value marks a set pixel.
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            icon[static_cast<std::size_t>(x * 32 + y)] = static_cast<std::uint8_t>((x * 7 + y * 3) % 5 == 0 ? 1 + x : 0);
    const palmdb::ResourceList list = Build();
    EXPECT_EQ(Resource(list, "tAIN", 1000), PalmBytes().cstr("Shop").bytes);
    EXPECT_EQ(Resource(list, "tver", 1000), PalmBytes().cstr("5.2").bytes);
    EXPECT_EQ(Resource(list, "tint", 100), PalmBytes().u32(4).bytes);

    // Expected icon bitmap: 16 header bytes (width, height, 4 bytes per row, zeros), then 32 rows
    // of 4 bytes with the leftmost pixel in the high bit, so 16 + 32*4 = 144.
    PalmBytes bitmap;
    bitmap.u16(32).u16(32).u16(4).u16(0).zeros(8);
    for (int y = 0; y < 32; ++y)
        for (int byte = 0; byte < 4; ++byte) {
            unsigned bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (icon[static_cast<std::size_t>((byte * 8 + bit) * 32 + y)] != 0)
                    bits |= 0x80u >> bit;
            bitmap.u8(bits);
        }
    EXPECT_EQ(Resource(list, "tAIB", 1000), bitmap.bytes);
    EXPECT_EQ(bitmap.bytes.size(), 144u);
}

TEST_F(PalmGeneration, TheAboutTextGainsASpaceWhenNameAndTextTogetherAreEven)
{
    doc.SetModifiedFlag(false); // as saved: generating must not mark it
    // The combined lengths are 4, 5, 0 and 124. The even ones gain a trailing space, so with 8
    // header bytes, two terminators and "OK" the alert is always odd: "Ab" and "Cd " give 8+3+4+2
    // = 17.
    struct Case {
        std::string appName;
        std::string aboutText;
        std::string aboutAfter;
    } cases[] = {{"Ab", "Cd", "Cd "}, {"Abc", "Cd", "Cd"}, {"", "", " "},
                 {"Ab", std::string(122, 'x'), std::string(122, 'x') + " "}};
    for (const Case& c : cases) {
        doc.Data().appName = c.appName;
        doc.Data().aboutText = c.aboutText;
        const auto alert = Resource(Build(), "Talt", 998);
        EXPECT_EQ(doc.Data().aboutText, c.aboutText) << "the project keeps its own text";
        EXPECT_EQ(alert, PalmBytes().u16(0).u16(0).u16(1).u16(0).cstr(c.appName).cstr(c.aboutAfter).text("OK").bytes);
        EXPECT_EQ(alert.size() % 2, 1u);
    }
    doc.Data().appName = "Ab";
    doc.Data().aboutText = "Cd";
    EXPECT_EQ(Resource(Build(), "Talt", 998).size(), 17u);
    // Building alone leaves the modified flag as it was.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(PalmGeneration, FormsAreBuiltInSlotOrderWithTheirObjectsAndResources)
{
    // The second form goes in slot 1, and its resources take IDs from 1100.
    ASSERT_EQ(doc.InsertForm(), 1);
    doc.Form(1)->name = "Second";
    SetObjects(doc, 1, [](ObjectTable& table) {
        AddObject<LabelObject>(table, kBounds, "Hi");
        AddObject<PushButtonObject>(table, kBounds, "Go").actionCode = 29;
        AddObject<GraffitiIndicatorObject>(table, {160, 170, 168, 179});
    });
    const palmdb::ResourceList list = Build();
    // The later form's resources come first, as the list runs from last added to first; the
    // button's action resource takes its object ID 1102.
    const std::vector<Entry> first{{"tFRM", 1100}, {"Actn", 1102}, {"tFRM", 1000}, {"Cust", 12}};
    const std::vector<Entry> entries = Entries(list);
    EXPECT_EQ(std::vector<Entry>(entries.begin(), entries.begin() + 4), first);
    EXPECT_EQ(Resource(list, "Actn", 1102), PalmBytes().u16(3).u16(1000).bytes);

    // The title, then a label of 18, a control of 24 and a graffiti state indicator of 4 bytes.
    const auto form = Resource(list, "tFRM", 1100);
    // 68 header bytes plus four 6-byte list entries put the title record at 92, the label at 112,
    // the control at 130 and the indicator at 154.
    const std::size_t data = 68 + 6 * 4;
    // Attribute byte 0x84 on the form holding the graffiti indicator; the first form, without one,
    // keeps 0x80.
    auto expected = FormHeader(1100, 4, 0x84);
    expected.u8(9).u8(0).u32(data).u8(8).u8(0).u32(data + 20).u8(1).u8(0).u32(data + 38).u8(11).u8(0).u32(data + 62);
    expected.zeros(12).cstr("Second").zeroTo(data + 20);
    // Label record: object ID 1101 and position 10,20 from kBounds, then its text.
    expected.u16(1101).u16(10).u16(20).u16(0x8000).u8(0).zeros(5).cstr("Hi").zeroTo(data + 38);
    // Control record: ID 1102, position 10,20 and size 70 by 15, which is kBounds shifted and
    // measured.
    expected.u16(1102).u16(10).u16(20).u16(70).u16(15).zeros(4).u16(0xE900).zeros(4).cstr("Go").zeroTo(data + 62);
    // The indicator placed at 160,170 exports as 140,150.
    expected.u16(140).u16(150);
    EXPECT_EQ(form, expected.bytes);
    EXPECT_EQ(Resource(list, "tFRM", 1000)[42], 0x80); // no graffiti indicator there
}

TEST_F(PalmGeneration, DataObjectsGetOneRowEachInTheFormsDatabaseDescription)
{
    doc.Data().appName = "Shop";
    doc.Data().creatorId = "SHOP";
    SetObjects(doc, 0, [](ObjectTable& table) {
        AddObject<LabelObject>(table, kBounds, "Name", "LBL!");
        AddObject<FieldObject>(table, kBounds, {}, "NAME");
        FieldObject& total = AddObject<FieldObject>(table, kBounds, {}, "TOTL");
        total.fieldType = 4;
        SetFixedText(total.equation, "[PRIC]*[QTY ]");
        AddObject<CheckBoxObject>(table, kBounds, "Paid", "PAID").flags = CheckableObject::kSortField;
        AddObject<PushButtonObject>(table, kBounds, "Go", "BTN!");
        FieldObject& last = AddObject<FieldObject>(table, kBounds, {}, "LAST");
        last.fieldType = 1;
        last.sortField = 1;
        AddObject<FieldObject>(table, kBounds); // no ID: not a database field
        AddObject<PopupListObject>(table, kBounds, "A\n", "PICK");
        AddObject<DigitalInkObject>(table, kBounds, {}, "SIGN");
        AddObject<RadioButtonObject>(table, kBounds, "R", "RA");
        AddObject<TableObject>(table, kBounds, {}, "TABL");
        FieldObject& sum = AddObject<FieldObject>(table, kBounds, {}, "SUM1");
        sum.fieldType = 7;
        sum.equation = {'T', 'A', 'B', 'L', 2};
        FieldObject& alarm = AddObject<FieldObject>(table, kBounds, {}, "ALRM");
        alarm.fieldType = 0x8003;
        SetFixedText(alarm.equation, "kept out");
    });
    const auto formData = Resource(Build(), "FmDt", 1000);

    PalmBytes expected;
    // Header: type, creator and the name "<application> Data" padded to 40, two zero bytes, the
    // sort key "LAST" at 42 and the row count 9 at 46.
    expected.text("DATA").text("SHOP").cstr("Shop Data").zeroTo(40).u8(0).u8(0).text("LAST").u16(9);
    // Rows follow slot order, with object IDs counted from 1001 by slot. The label, button,
    // unnamed field and table make no row, leaving gaps at 1001, 1005, 1007 and 1011. "RA" is
    // zero-padded to four bytes, and only the ALRM field loses its equation.
    for (const auto& row : {TextFieldRecord("NAME", 1002), TextFieldRecord("TOTL", 1003, 14, "[PRIC]*[QTY ]"),
                            TextFieldRecord("PAID", 1004, 6), TextFieldRecord("LAST", 1006, 10),
                            TextFieldRecord("PICK", 1008, 7), TextFieldRecord("SIGN", 1009, 13),
                            TextFieldRecord(std::string("RA\0\0", 4), 1010, 5),
                            TextFieldRecord("SUM1", 1012, 17, "TABL\x02"), TextFieldRecord("ALRM", 1013, 0x8003)})
        expected.bytes.insert(expected.bytes.end(), row.begin(), row.end());
    EXPECT_EQ(formData, expected.bytes);
    // A 48-byte header plus nine 108-byte rows.
    EXPECT_EQ(formData.size(), 48u + 108u * 9u);
}

TEST_F(PalmGeneration, TheDatabaseIsTheFormsOwnOrTheDefaultOne)
{
    // With defaults asked for, the type is DATA, the creator the application's and the name "<app>
    // Data". An empty own value falls back to that default. Type and creator are cut or
    // zero-padded to four bytes, and the own name is cut to 31 characters. A 30-character
    // application name keeps 26 before " Data". The primary flag sits at byte 40 and the row count
    // 1 at 46.
    struct Case {
        const char* what;
        std::int32_t useDefaults;
        std::string type, creator, name;
        std::int32_t primary;
        std::string appName;
        std::vector<std::uint8_t> header;
    } cases[] = {
        {"defaults asked for", 1, "TYPX", "CRTX", "Own", 0, "Shop",
         PalmBytes().text("DATA").text("SHOP").cstr("Shop Data").zeroTo(40).u8(0).zeros(5).u16(1).bytes},
        {"own values", 0, "TYPX", "CRTX", "Own", 1, "Shop",
         PalmBytes().text("TYPX").text("CRTX").cstr("Own").zeroTo(40).u8(1).zeros(5).u16(1).bytes},
        {"missing values", 0, "", "CRTX", "", 0, "Shop",
         PalmBytes().text("DATA").text("CRTX").cstr("Shop Data").zeroTo(40).u8(0).zeros(5).u16(1).bytes},
        {"short and long values", 0, "ab", "CREATOR", std::string(40, 'n'), 0, "Shop",
         PalmBytes().text("ab").zeros(2).text("CREA").text(std::string(31, 'n')).u8(0).u8(0).zeros(5).u16(1).bytes},
        {"long name", 1, "", "", "", 0, std::string(30, 'a'),
         PalmBytes().text("DATA").text("SHOP").text(std::string(26, 'a')).cstr(" Data").u8(0).zeros(5).u16(1).bytes},
    };
    doc.Data().creatorId = "SHOP";
    SetObjects(doc, 0, [](ObjectTable& table) { AddObject<FieldObject>(table, kBounds, {}, "FLD1"); });
    // Each case sets every database field of slot 0, so nothing carries over from the case before.
    for (const Case& c : cases) {
        FormSlot& slot = *doc.Form(0);
        slot.useDefaultValues = c.useDefaults;
        slot.databaseType = c.type;
        slot.databaseCreator = c.creator;
        slot.databaseName = c.name;
        slot.primaryDatabaseForm = c.primary;
        doc.Data().appName = c.appName;
        const auto formData = Resource(Build(), "FmDt", 1000);
        EXPECT_EQ(std::vector<std::uint8_t>(formData.begin(), formData.begin() + 48), c.header) << c.what;
    }
}

TEST_F(PalmGeneration, TheLastSortFieldInSlotOrderIsTheSortKey)
{
    SetObjects(doc, 0, [](ObjectTable& table) {
        AddObject<FieldObject>(table, kBounds, {}, "AAAA").sortField = 1;
        AddObject<FieldObject>(table, kBounds, {}, "BBBB");
        AddObject<RadioButtonObject>(table, kBounds, "R", "CCCC").flags = CheckableObject::kSortField;
        AddObject<CheckBoxObject>(table, kBounds, "C", "DDDD").flags = CheckableObject::kDefaultOn;
    });
    const auto formData = Resource(Build(), "FmDt", 1000);
    // Bytes 42 to 45 hold the sort key: the radio button CCCC, the last object flagged as a sort
    // field; a default-on flag does not make DDDD one.
    EXPECT_EQ(std::string(formData.begin() + 42, formData.begin() + 46), "CCCC");
}

TEST_F(PalmGeneration, AFormWithoutDataObjectsHasNoDatabaseDescription)
{
    SetObjects(doc, 0, [](ObjectTable& table) {
        AddObject<LabelObject>(table, kBounds, "L", "LBL!");
        AddObject<TableObject>(table, kBounds, {}, "TABL");
    });
    const palmdb::ResourceList list = Build();
    EXPECT_FALSE(HasResource(list, "FmDt", 1000));
    // The label and table make no rows, so no FmDt is built, yet the table still gets a Tabl
    // resource under its object ID 1002.
    EXPECT_TRUE(HasResource(list, "Tabl", 1002));
}

TEST_F(PalmGeneration, TheObjectsAsTheDocumentHoldsThemAreGenerated)
{
    SetObjects(doc, 0, [](ObjectTable& table) { AddObject<LabelObject>(table, kBounds, "Stored", "LBL!"); });
    ObjectTable& live = doc.Objects(0); // as a window shows them, changed since the image
    live.Clear();
    AddObject<FieldObject>(live, kBounds, {}, "LIVE");
    // Built from SavedProject, which here carries the live table's field and not the label in the
    // image.
    const palmdb::ResourceList list = BuildPalmResources(doc.SavedProject());
    const auto form = Resource(list, "tFRM", 1000);
    // Byte 74 is the kind of the second list entry, after the title: 0 for a field, where a label
    // has 8.
    EXPECT_EQ(form[68 + 6], 0); // the second object is a field, not the stored label
    // 68 header bytes, two list entries of 6, a 22-byte title and a 40-byte field record.
    EXPECT_EQ(form.size(), 68u + 12u + 22u + 40u);
    const auto formData = Resource(list, "FmDt", 1000);
    ASSERT_EQ(formData.size(), 48u + 108u);
    EXPECT_EQ(std::string(formData.begin() + 48, formData.begin() + 52), "LIVE");
}

TEST_F(PalmGeneration, MissingAndDamagedTemplatesAddNothingAndAreTold)
{
    // Switches to the damaged template folder for this test only.
    ProgramFolderScope damaged(GeneratorData("damaged"));
    const palmdb::ResourceList list = Build();
    EXPECT_FALSE(HasResource(list, "code", 0));
    EXPECT_FALSE(HasResource(list, "code", 1));
    EXPECT_FALSE(HasResource(list, "Cust", 3));
    EXPECT_TRUE(Resource(list, "data", 0).empty()); // a sound template whose resource is empty
    // Messages come in the order templates are read: code 1 before code 0, one message naming
    // every missing standard template, then the damaged custom one.
    const QStringList expected{
        "The file \"Code1.pfd\" is shorter than its header says. Resource will not be added.",
        "The file \"Code0.pfd\" is shorter than its header says. Resource will not be added.",
        MissingTemplatesMessage({"Debug.pfd (the program's debugging resource)",
                                 "Menubar.pfd (the menu bar of every form)",
                                 "Verify.pfd (the program's confirmation alert)"}),
        "The file \"Custom3.pfd\" is shorter than its header says. Resource will not be added.",
    };
    EXPECT_EQ(messages->texts(), expected);
    for (const auto& message : messages->messages()) {
        // Every message carries the application's caption and an error icon.
        EXPECT_EQ(message.caption, "Tesselvane");
        EXPECT_EQ(message.icon, framework::MessageIcon::Error);
    }
}

TEST_F(PalmGeneration, OnlyTheStandardTemplatesAreMissedAloud)
{
    QTemporaryDir empty;
    ProgramFolderScope none(empty.path());
    const palmdb::ResourceList list = Build();
    // All six in one message, none of the fifty custom ones.
    EXPECT_EQ(messages->texts(),
              QStringList{MissingTemplatesMessage({"Data0.pfd (the program's data)", "Code1.pfd (the program code)",
                                                   "Code0.pfd (the program's start-up code)",
                                                   "Debug.pfd (the program's debugging resource)",
                                                   "Menubar.pfd (the menu bar of every form)",
                                                   "Verify.pfd (the program's confirmation alert)"})});
    // Without templates only the resources the generator makes itself remain, still last-added
    // first.
    const std::vector<Entry> entries{{"tFRM", 1000}, {"tint", 100}, {"Talt", 998},
                                     {"tver", 1000}, {"tAIB", 1000}, {"tAIN", 1000}};
    EXPECT_EQ(Entries(list), entries);
}

TEST_F(PalmGeneration, GenerationWritesNothingIntoTheProject)
{
    doc.Data().appName = "Ab";
    doc.Data().aboutText = "Cd"; // gains a space in the alert only
    SetObjects(doc, 0, [](ObjectTable& table) { AddObject<FieldObject>(table, kBounds, {}, "SORT").sortField = 1; });
    AddObject<LabelObject>(doc.Objects(0), kBounds, "Unsaved", "LBL!");
    doc.SetModifiedFlag(false); // as saved: generating must not mark it
    // Snapshots of the stored project and of slot 0 before generating, compared after it.
    const std::vector<std::uint8_t> before = doc.Store();
    const FormSlot slot = *doc.Form(0);
    QTemporaryDir folder;
    ASSERT_TRUE(GeneratePalmApplicationTo(doc, folder.filePath("app.prc")));
    EXPECT_EQ(doc.Store(), before);
    EXPECT_EQ(*doc.Form(0), slot);
    EXPECT_EQ(doc.Data().aboutText, "Cd");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(PalmGeneration, TheWrittenFileReadsBackWithEveryResource)
{
    // A fixed SOURCE_DATE_EPOCH makes both database dates that value, so the header compares
    // exactly.
    EnvironmentScope epoch("SOURCE_DATE_EPOCH", "1700000000");
    doc.Data().appName = "A Long Application"; // 18 characters, 16 kept
    doc.Data().creatorId = "LONG";
    doc.Data().backupBit = true;
    SetObjects(doc, 0, [](ObjectTable& table) { AddObject<FieldObject>(table, kBounds, {}, "FLD1"); });
    QTemporaryDir folder;
    const QString path = folder.filePath("app.prc");
    ASSERT_TRUE(GeneratePalmApplicationTo(doc, path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    auto read = palmdb::ReadPalmDatabase(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(read) << read.error();
    const palmdb::PalmDatabase& database = read.value();
    EXPECT_EQ(database.header.name, "A Long Applicati");
    // 0x0009 with the backup bit set; clearing it below leaves 0x0001, so the bit is 0x0008.
    EXPECT_EQ(database.header.attributes, 0x0009);
    EXPECT_EQ(database.header.type, palmdb::FourCharCode("appl"));
    EXPECT_EQ(database.header.creator, palmdb::FourCharCode("LONG"));
    EXPECT_EQ(database.header.creationDate, palmdb::PalmTime(1700000000));
    EXPECT_EQ(database.header.modificationDate, palmdb::PalmTime(1700000000));

    const palmdb::ResourceList list = Build(); // the same project again
    ASSERT_EQ(database.entries.size(), list.size());
    for (std::size_t i = 0; i < database.entries.size(); ++i) {
        const auto& expected = list.entries()[i];
        EXPECT_EQ(database.entries[i].type, expected.type) << i;
        EXPECT_EQ(database.entries[i].id, expected.id) << i;
        // The file pads each entry to an even length, so odd-sized data such as the alert gains
        // one zero byte.
        std::vector<std::uint8_t> padded = expected.data;
        padded.resize(padded.size() + padded.size() % 2, 0);
        const auto data = database.entryData(i);
        EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.end()), padded) << i;
    }
    // With a data field on the form, its FmDt comes before its tFRM.
    EXPECT_EQ(palmdb::FourCharText(database.entries[0].type), "FmDt");
    EXPECT_EQ(palmdb::FourCharText(database.entries[1].type), "tFRM");

    doc.Data().backupBit = false;
    ASSERT_TRUE(GeneratePalmApplicationTo(doc, path));
    QFile again(path); // the file was replaced, not rewritten in place
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // Bytes 32 and 33 hold the header attributes, high byte first.
    EXPECT_EQ(again.read(34).mid(32), QByteArray("\x00\x01", 2));
}

TEST_F(PalmGeneration, AnOutputThatCannotBeWrittenIsToldAndLeavesNothing)
{
    QTemporaryDir folder;
    // A path inside a missing folder and a path that is a folder both fail, each with one message.
    for (const QString& path : {folder.filePath("missing/app.prc"), folder.path()}) {
        messages->clear();
        EXPECT_FALSE(GeneratePalmApplicationTo(doc, path)) << path.toStdString();
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_TRUE(messages->messages()[0].text.startsWith("Cannot write ")) << messages->messages()[0].text.toStdString();
        EXPECT_EQ(messages->messages()[0].icon, framework::MessageIcon::Error);
    }
    // Neither failed attempt leaves a file or a partial output behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST_F(PalmGeneration, TheProjectFileIsNeverWritten)
{
    QTemporaryDir folder;
    const QString project = folder.filePath("shop.pfa");
    doc.Data().appName = "Ab";
    doc.Data().aboutText = "Cd";
    ASSERT_TRUE(doc.SaveDocument(project));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();

    ASSERT_TRUE(GeneratePalmApplicationTo(doc, folder.filePath("shop.prc")));
    EXPECT_EQ(doc.Data().aboutText, "Cd"); // the space is the alert's, not the project's

    // Not even when the project itself is chosen as the output.
    EXPECT_FALSE(GeneratePalmApplicationTo(doc, folder.filePath("./shop.pfa")));
    // A path spelled with "./" is still recognised as the project file.
    EXPECT_EQ(messages->texts().last(), "The application cannot be written over its own project file shop.pfa.");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
}

TEST_F(PalmGeneration, TheCommandAsksForAPrcFileNamedAfterTheApplication)
{
    framework::ScopedFileDialogs dialogs;
    QTemporaryDir folder;
    doc.Data().appName = "Ab";
    doc.Data().aboutText = "Cd";
    // A cancelled dialog makes the command return false before anything is built.
    dialogs->scriptAnswer(std::nullopt);
    EXPECT_FALSE(GeneratePalmApplication(doc));
    EXPECT_EQ(doc.Data().aboutText, "Cd"); // cancelled before anything was done

    dialogs->scriptAnswer(folder.filePath("Ab.prc"));
    EXPECT_TRUE(GeneratePalmApplication(doc));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("Ab.prc")));
    // The second request is the one whose answer produced the file.
    ASSERT_EQ(dialogs->requests().size(), 2u);
    const framework::FileDialogRequest& request = dialogs->requests()[1];
    EXPECT_EQ(request.mode, framework::FileDialogRequest::Mode::Save);
    // The suggestion is the application name without a suffix; the dialog supplies "prc".
    EXPECT_EQ(request.initialPath, "Ab");
    EXPECT_EQ(request.filter, "PalmPilot Applications (*.prc)");
    EXPECT_EQ(request.defaultSuffix, "prc");
    EXPECT_TRUE(messages->messages().empty());
}

// On the Palm a form on default values keeps its records in "<application> Data": a form
// that names that database for itself shares it too.
TEST_F(PalmGeneration, FormsSharingADatabaseAreNamedOnceTheApplicationIsWritten)
{
    QTemporaryDir folder;
    doc.Data().appName = "Shop";
    doc.Data().creatorId = "SHOP";
    doc.Form(0)->name = "Orders";
    // Both forms are primary database forms and end on "Shop Data": Orders through defaults, Items
    // by naming it with the same type and creator.
    doc.Form(0)->primaryDatabaseForm = 1;
    FormSlot& items = *doc.Form(*doc.InsertForm());
    items.name = "Items";
    items.primaryDatabaseForm = 1;
    items.useDefaultValues = 0;
    items.databaseName = "Shop Data";
    items.databaseType = "DATA";
    items.databaseCreator = "SHOP";
    // Sharing is not an error: the file is written, and one information message names the database
    // and both forms.
    ASSERT_TRUE(GeneratePalmApplicationTo(doc, folder.filePath("shop.prc")));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("shop.prc")));
    ASSERT_EQ(messages->messages().size(), 1u);
    const framework::Message& told = messages->messages()[0];
    EXPECT_EQ(told.icon, framework::MessageIcon::Information);
    for (const char* part : {"\"Shop Data\"", "\"Orders\" and \"Items\""})
        EXPECT_TRUE(told.text.contains(QLatin1String(part))) << told.text.toStdString();

    messages->clear();
    // Once Items names a database of its own, nothing is shared and no message follows.
    items.databaseName = "Items";
    ASSERT_TRUE(GeneratePalmApplicationTo(doc, folder.filePath("shop.prc")));
    EXPECT_TRUE(messages->messages().empty()) << messages->texts().join('\n').toStdString();
}
