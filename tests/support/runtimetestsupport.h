#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

#include "designer/objects/objectkind.h"
#include "runtime/core/fieldvalue.h"
#include "runtime/core/formcontrols.h"
#include "runtime/definition/resourcedefinition.h"

namespace kib {
class CKibDoc;
class ObjectTable;
}
namespace ce {
class ObjectStore;
}

namespace testsupport {

// The sample application: a shop form that keeps records (DATA/SHOP) and a notes form
// that keeps none.
enum SampleId : std::int32_t {
    kShopForm = 1000,
    kNameLabel = 1001,
    kName = 1002,
    kQuantity = 1003,
    kPaid = 1004,
    kCash = 1005,
    kCard = 1006,
    kDate = 1007,
    kTime = 1008,
    kNew = 1010,
    kPrevious = 1011,
    kNext = 1012,
    kFirst = 1013,
    kLast = 1014,
    kDelete = 1015,
    kDuplicate = 1016,
    kClear = 1017,
    kGoToNotes = 1018,
    kNotesForm = 1100,
    kNotesLabel = 1101,
    kNote = 1102,
    kBack = 1103,
    kNotesNext = 1104,
    kNewShopRecord = 1105,
    kNowField = 1106,
};

// The sample's definition file, made by the designer's writer.
QByteArray SampleDefinitionFile();

// A second sample of four forms: Orders (form 1000) and Details (1100) keep records in the
// same database (DATA/SHOP), Places (1200) in its own (PLAC/SHOP), Menu (1300) keeps none.
// Every form has the same controls at the same offsets from its form ID: the fields below,
// then one push button of each record action and a "Goto Form" button, with and without a
// new record, to every form (itself included).
namespace sharing {
constexpr std::int32_t kForms[] = {1000, 1100, 1200, 1300};
enum Offset : std::int32_t {
    kLabel = 1,   // "<b>Label</b> & more"
    kText = 2,    // starts with "start" on Menu, empty elsewhere
    kNumber = 3,
    kTick = 4,    // check box
    kDate = 5,
    kTime = 6,
    kDelete = 7,  // the record actions, then Clear
    kNext,
    kPrevious,
    kNew,
    kFirst,
    kLast,
    kDuplicate,
    kClear,
    kGoto = 20,        // + target form slot (0 to 3)
    kGotoWithNew = 30, // + target form slot
};
inline bool KeepsRecords(std::int32_t form) { return form != 1300; }
// Each form's fields have IDs of their own ("OTXT", "DTXT", ...), but for the number on Details,
// which is the number of Orders ("ONUM").
QByteArray FieldCode(std::int32_t form, std::int32_t offset);
QByteArray DefinitionFile();
} // namespace sharing

// One object of a project: its kind as the designer adds it, then what the properties dialog
// would set. Positions are view pixels, as the definition's controls.
struct ProjectObject {
    kib::ObjectKind kind;
    std::uint16_t fieldType;
    std::int16_t action;
    std::int32_t left, top, width, height;
    const char* id;
    const char* text;
};
// Inserts a form with these objects, in slot order, as the designer stores it; gives its slot.
int AddProjectForm(kib::CKibDoc& document, const char* name, std::initializer_list<ProjectObject> objects);
// Changes the objects of a form and stores the form again, as closing its window does: after an
// object is deleted, the objects after it move up a slot.
void EditProjectForm(kib::CKibDoc& document, int form, const std::function<void(kib::ObjectTable&)>& edit);

// The same sample as a designer project, from which Pocket PC generation makes the same
// forms and controls, but for the button that goes to a form with a new record, which the
// designer never makes: pictures, which have no control, stand in the slots between.
void BuildSampleProject(kib::CKibDoc& document);

tesr::ResourceDefinition ParseDefinition(const QByteArray& file, const QString& definitionFileName = "Shop.pdr");

// Every record of the database in `store`, in order: each record's entries by control ID
// (none for a record that holds no entries).
std::vector<tesr::FieldValues> StoredRecords(ce::ObjectStore& store, const QString& database);
// The entry stored under `controlId` (an empty one, reported as a failure, when there is none).
tesr::FieldValue Field(const tesr::FieldValues& values, std::int32_t controlId);
// SQLite's own check of a store's file: "ok" when every page and index is consistent. The file
// is opened for writing, so that a journal left by a killed writer is rolled back first.
QString StoreIntegrity(const QString& file);

// A form's controls without widgets: pickers in their no-date state read as all zero.
class FakeControls : public tesr::FormControls {
public:
    std::map<std::int32_t, QString> texts;
    std::map<std::int32_t, bool> checks;
    std::map<std::int32_t, tesr::SystemTime> times;

    QString text(std::int32_t id) const override { return texts.contains(id) ? texts.at(id) : QString(); }
    void setText(std::int32_t id, const QString& text) override { texts[id] = text; }
    bool isChecked(std::int32_t id) const override { return checks.contains(id) && checks.at(id); }
    void setChecked(std::int32_t id, bool checked) override { checks[id] = checked; }
    tesr::SystemTime dateTime(std::int32_t id) const override { return times.contains(id) ? times.at(id) : tesr::SystemTime{}; }
    void setDateTime(std::int32_t id, const tesr::SystemTime& value) override { times[id] = value; }
    void clearDateTime(std::int32_t id) override { times[id] = {}; }
};

} // namespace testsupport
