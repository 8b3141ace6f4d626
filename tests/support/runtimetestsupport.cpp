/*
 * Builds the sample data the runtime tests run on. SampleDefinitionFile and
 * sharing::DefinitionFile produce definition files with the resource definition writer.
 * BuildSampleProject builds a designer project with largely the same shop and notes forms and
 * positions as the sample file. Further helpers add and edit project forms, read back stored
 * records, look up a control's value, run SQLite's integrity check on a store and parse a
 * definition file. The form, control and offset constants come from the header.
 */
#include "support/runtimetestsupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRect>

#include <sqlite3.h>

#include "designer/generators/resourcedefinitionwriter.h"
#include "designer/document/kibdoc.h"
#include "designer/objects/fieldobject.h"
#include "designer/objects/objectfactory.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/pushbuttonobject.h"
#include "runtime/ce/database.h"
#include "runtime/ce/objectstore.h"
#include "runtime/core/formdatabase.h"
#include "runtime/core/recordblob.h"

namespace testsupport {

namespace {

// One control row of a definition file. KindAndAction packs kind and action together, and extra
// holds either a data-field word or a target form id.
struct Control {
    std::int32_t id;
    std::uint16_t kind, action;
    std::int32_t left, top, width, height;
    std::uint32_t extra;
    const char* text;
};

} // namespace

QByteArray SampleDefinitionFile()
{
    using kib::DataFieldExtraWord;
    // Positions as the designer keeps them: Palm pixels plus 20.
    const Control shop[] = {
        {kNameLabel, 2, 0, 22, 22, 36, 12, 0, "Name:"},
        {kName, 3, 0, 60, 21, 96, 14, DataFieldExtraWord("NAME"), ""},
        {kQuantity, 12, 0, 60, 38, 40, 14, DataFieldExtraWord("QTY"), ""},
        {kPaid, 6, 0, 104, 38, 52, 14, DataFieldExtraWord("PAID"), "Paid"},
        {kCash, 5, 0, 22, 56, 56, 14, DataFieldExtraWord("CASH"), "Cash"},
        {kCard, 5, 0, 90, 56, 56, 14, DataFieldExtraWord("CARD"), "Card"},
        {kDate, 10, 0, 22, 74, 96, 16, DataFieldExtraWord("DATE"), ""},
        {kTime, 11, 0, 22, 94, 96, 16, DataFieldExtraWord("TIME"), ""},
        {kNew, 4, 7, 22, 120, 36, 14, 0, "New"},
        {kPrevious, 4, 6, 62, 120, 36, 14, 0, "<"},
        {kNext, 4, 5, 102, 120, 36, 14, 0, ">"},
        {kFirst, 4, 8, 142, 120, 36, 14, 0, "|<"},
        {kLast, 4, 9, 22, 138, 36, 14, 0, ">|"},
        {kDelete, 4, 1, 62, 138, 36, 14, 0, "Del"},
        {kDuplicate, 4, 11, 102, 138, 36, 14, 0, "Dup"},
        {kClear, 4, 2, 142, 138, 36, 14, 0, "Clear"},
        {kGoToNotes, 4, 3, 22, 160, 60, 14, kNotesForm, "Notes"},
    };
    // The notes form's buttons with actions 3 and 4 carry kShopForm in the extra word.
    const Control notes[] = {
        {kNotesLabel, 2, 0, 22, 22, 136, 12, 0, "Notes without records"},
        {kNote, 3, 0, 22, 40, 136, 14, DataFieldExtraWord("NOTE"), "initial"},
        {kBack, 4, 3, 22, 160, 40, 14, kShopForm, "Back"},
        {kNotesNext, 4, 5, 66, 160, 40, 14, 0, ">"},
        {kNewShopRecord, 4, 4, 110, 160, 60, 14, kShopForm, "New shop"},
        {kNowField, 0x8000, 0, 22, 60, 96, 16, DataFieldExtraWord("NOW"), ""},
    };
    kib::ResourceDefinitionWriter writer;
    // Only the shop form gets the records flag, with type DATA and creator SHOP; the notes form
    // gets 0000 for both.
    EXPECT_TRUE(writer.AddFormDefinition(kShopForm, "DATA", "SHOP", 1, 0, "Shop"));
    EXPECT_TRUE(writer.AddFormDefinition(kNotesForm, "0000", "0000", 0, 0, "Notes"));
    // The writer takes width and height before left and top, which is why the row's fields are
    // passed out of order.
    const auto add = [&](std::int32_t form, const Control& c) {
        EXPECT_TRUE(writer.AddControlDefinition(form, c.id, kib::KindAndAction(c.kind, c.action), c.width, c.height,
                                                c.left, c.top, c.extra, c.text));
    };
    for (const Control& c : shop)
        add(kShopForm, c);
    for (const Control& c : notes)
        add(kNotesForm, c);
    return writer.Serialise();
}

namespace sharing {

QByteArray FieldCode(std::int32_t form, std::int32_t offset)
{
    static const std::map<std::int32_t, const char*> fields{
        {kText, "TXT"}, {kNumber, "NUM"}, {kTick, "TCK"}, {kDate, "DAT"}, {kTime, "TIM"}};
    // Details shows the number of Orders, the same field of the same record.
    const char* forms = "ODPM";
    // (form - 1000) / 100 indexes the letters, so form 1200 gives 2, which picks 'P', and its text
    // field becomes "PTXT". Form ids must be 1000 to 1300 in steps of 100, and fields.at throws
    // for an unknown offset.
    const char owner = form == 1100 && offset == kNumber ? 'O' : forms[(form - 1000) / 100];
    return owner + QByteArray(fields.at(offset));
}

// All four forms get the same layout: a label, the five data fields, eight record-action buttons,
// and for each form a go-to button and a go-to-with-new-record button.
QByteArray DefinitionFile()
{
    using kib::DataFieldExtraWord;
    struct Form {
        std::int32_t id;
        const char* type;
        const char* name;
    };
    const Form forms[] = {{1000, "DATA", "Orders"}, {1100, "DATA", "Details"}, {1200, "PLAC", "Places"}, {1300, "MENU", "Menu"}};
    struct Field {
        std::int32_t offset;
        std::uint16_t kind;
        std::int32_t left, top, width, height;
    };
    const Field fields[] = {{kText, 3, 22, 40, 96, 14},
                            {kNumber, 12, 122, 40, 40, 14},
                            {kTick, 6, 22, 58, 60, 14},
                            {kDate, 10, 22, 76, 60, 14},
                            {kTime, 11, 90, 76, 50, 12}};
    const char* actionCaptions[] = {"Del", ">", "<", "New", "|<", ">|", "Dup", "Clear"};
    const std::uint16_t actions[] = {1, 5, 6, 7, 8, 9, 11, 2};
    kib::ResourceDefinitionWriter writer;
    for (const Form& form : forms) {
        // Only forms for which KeepsRecords holds get the records flag. Each form has its own type
        // but shares the creator SHOP.
        const bool records = KeepsRecords(form.id);
        EXPECT_TRUE(writer.AddFormDefinition(form.id, form.type, "SHOP", records ? 1 : 0, 0, form.name));
        const auto add = [&](std::int32_t offset, std::uint16_t kind, std::uint16_t action, QRect at,
                             std::uint32_t extra, QByteArrayView text) {
            EXPECT_TRUE(writer.AddControlDefinition(form.id, form.id + offset, kib::KindAndAction(kind, action), at.width(),
                                                    at.height(), at.left(), at.top(), extra, text));
        };
        add(kLabel, 2, 0, QRect(22, 22, 136, 12), 0, "<b>Label</b> & more");
        for (const Field& f : fields)
            add(f.offset, f.kind, 0, QRect(f.left, f.top, f.width, f.height), DataFieldExtraWord(FieldCode(form.id, f.offset)),
                form.id == 1300 && f.offset == kText ? "start" : "");
        for (int i = 0; i < 8; ++i)
            add(kDelete + i, 4, actions[i], QRect(22 + 34 * (i % 4), 100 + 18 * (i / 4), 32, 14), 0, actionCaptions[i]);
        for (int slot = 0; slot < 4; ++slot) {
            // The go-to buttons carry the target form's id in the extra word. Their captions are
            // the target's first four letters, or "+" and three letters for the new-record
            // variant, for example "Orde" and "+Ord".
            const auto target = static_cast<std::uint32_t>(forms[slot].id);
            add(kGoto + slot, 4, 3, QRect(22 + 34 * slot, 140, 32, 14), target, QByteArray(forms[slot].name).left(4));
            add(kGotoWithNew + slot, 4, 4, QRect(22 + 34 * slot, 158, 32, 14), target, "+" + QByteArray(forms[slot].name).left(3));
        }
    }
    return writer.Serialise();
}

} // namespace sharing

// Builds the objects in a table bound to the new form and stores the table's saved image in the
// form slot. Returns the form's index.
int AddProjectForm(kib::CKibDoc& document, const char* name, std::initializer_list<ProjectObject> objects)
{
    const int index = *document.InsertForm();
    kib::ObjectTable table(&document, index);
    for (const ProjectObject& o : objects) {
        auto object = kib::CreateNewObject(o.kind);
        // Rows give width and height, but bounds are edges: 22, 22, 36, 12 gives right 58 and
        // bottom 34.
        object->Init({o.left, o.top, o.left + o.width, o.top + o.height}, o.text, 0, &table);
        object->objectId = o.id;
        // The field type applies only to field objects and the action only to push buttons; other
        // kinds ignore those members of the row.
        if (auto* field = dynamic_cast<kib::FieldObject*>(object.get()))
            field->fieldType = o.fieldType;
        if (auto* button = dynamic_cast<kib::PushButtonObject*>(object.get()))
            button->actionCode = o.action;
        EXPECT_TRUE(table.Insert(std::move(object)));
    }
    kib::FormSlot& slot = *document.Form(index);
    slot.name = name;
    // The slot keeps only the serialised image; the table itself is discarded when the function
    // returns.
    slot.image = table.SaveFormImage();
    return index;
}

// Loads the form's image into a fresh table, lets edit change it and saves the result back. A
// failed load ends the helper through ASSERT before edit runs.
void EditProjectForm(kib::CKibDoc& document, int form, const std::function<void(kib::ObjectTable&)>& edit)
{
    kib::FormSlot& formSlot = *document.Form(form);
    kib::ObjectTable table(&document, form);
    ASSERT_TRUE(table.LoadFormImage(&*formSlot.image));
    edit(table);
    formSlot.image = table.SaveFormImage();
}

void BuildSampleProject(kib::CKibDoc& document)
{
    using K = kib::ObjectKind;
    using A = kib::ButtonAction;
    // Button actions are stored as 16-bit codes.
    const auto act = [](A a) { return static_cast<std::int16_t>(a); };
    document.InitializeNewProject();
    AddProjectForm(document, "Shop",
            {{K::Label, 0, 0, 22, 22, 36, 12, "LBL!", "Name:"},
             {K::TextField, 0, 0, 60, 21, 96, 14, "NAME", ""},
             {K::TextField, 3, 0, 60, 38, 40, 14, "QTY", ""},
             {K::CheckBox, 0, 0, 104, 38, 52, 14, "PAID", "Paid"},
             {K::RadioButton, 0, 0, 22, 56, 56, 14, "CASH", "Cash"},
             {K::RadioButton, 0, 0, 90, 56, 56, 14, "CARD", "Card"},
             {K::TextField, 1, 0, 22, 74, 96, 16, "DATE", ""},
             {K::TextField, 2, 0, 22, 94, 96, 16, "TIME", ""},
             {K::Bitmap, 0, 0, 150, 74, 20, 20, "", ""},
             {K::PushButton, 0, act(A::CreateNewRecord), 22, 120, 36, 14, "", "New"},
             {K::PushButton, 0, act(A::GoToPreviousRecord), 62, 120, 36, 14, "", "<"},
             {K::PushButton, 0, act(A::GoToNextRecord), 102, 120, 36, 14, "", ">"},
             {K::PushButton, 0, act(A::GoToFirstRecord), 142, 120, 36, 14, "", "|<"},
             {K::PushButton, 0, act(A::GoToLastRecord), 22, 138, 36, 14, "", ">|"},
             {K::PushButton, 0, act(A::DeleteCurrentRecord), 62, 138, 36, 14, "", "Del"},
             {K::PushButton, 0, act(A::DuplicateCurrentRecord), 102, 138, 36, 14, "", "Dup"},
             {K::PushButton, 0, act(A::ClearAllFields), 142, 138, 36, 14, "", "Clear"},
             {K::PushButton, 0, std::int16_t(act(A::FirstGotoForm) + 1), 22, 160, 60, 14, "", "Notes"}});
    kib::FormSlot& shop = *document.Form(0);
    // The shop form becomes the primary database form, with the same type and creator as the shop
    // form of the sample definition file.
    shop.primaryDatabaseForm = 1;
    shop.databaseType = "DATA";
    shop.databaseCreator = "SHOP";
    // Unlike the notes form of the definition file, this one has a bitmap and no "New shop"
    // button.
    AddProjectForm(document, "Notes",
            {{K::Label, 0, 0, 22, 22, 136, 12, "LBL!", "Notes without records"},
             {K::TextField, 0, 0, 22, 40, 136, 14, "NOTE", ""},
             {K::PushButton, 0, act(A::FirstGotoForm), 22, 160, 40, 14, "", "Back"},
             {K::PushButton, 0, act(A::GoToNextRecord), 66, 160, 40, 14, "", ">"},
             {K::Bitmap, 0, 0, 110, 160, 20, 20, "", ""},
             {K::TextField, 0x8000, 0, 22, 60, 96, 16, "NOW", ""}});
}

// Seeks to each index from the start until a seek fails. A record whose property cannot be read
// becomes an empty value set, so positions stay aligned. A database that cannot be opened gives an
// empty list.
std::vector<tesr::FieldValues> StoredRecords(ce::ObjectStore& store, const QString& database)
{
    std::vector<tesr::FieldValues> records;
    auto db = store.OpenDatabase(database);
    for (std::int64_t i = 0; db && db.value()->Seek(ce::SeekType::FromBeginning, i); ++i) {
        const auto read = db.value()->ReadRecordProperty(tesr::FormDatabase::kRecordProperty);
        records.push_back(read ? tesr::ParseRecordBlob(read.value().value).values : tesr::FieldValues{});
    }
    return records;
}

// A missing entry fails the test but still returns a default value, so the caller can go on.
tesr::FieldValue Field(const tesr::FieldValues& values, std::int32_t controlId)
{
    const auto found = values.find(controlId);
    if (found != values.end())
        return found->second;
    ADD_FAILURE() << "no entry for control " << controlId;
    return {};
}

// Opens the file read-write and returns the first row of SQLite's integrity check, which is "ok"
// for a sound database. The result stays "cannot open" if opening fails or the check yields no
// row.
QString StoreIntegrity(const QString& file)
{
    sqlite3* db = nullptr;
    QString result = QStringLiteral("cannot open");
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
        sqlite3_finalize(check);
    }
    // sqlite3_close runs even when opening failed, because sqlite3_open_v2 can still hand back a
    // handle that must be released; it accepts null as well.
    sqlite3_close(db);
    return result;
}

// Passes the file's bytes to the parser. A failure is reported with the parser's error and yields
// an empty definition, so the test can continue.
tesr::ResourceDefinition ParseDefinition(const QByteArray& file, const QString& definitionFileName)
{
    auto parsed = tesr::ResourceDefinition::Parse(
        std::span(reinterpret_cast<const std::uint8_t*>(file.constData()), static_cast<std::size_t>(file.size())),
        definitionFileName);
    EXPECT_TRUE(parsed) << parsed.error();
    return parsed ? std::move(parsed).value() : tesr::ResourceDefinition{};
}

} // namespace testsupport
