/*
 * Turns either a stored record's kind word or a designer add command into a concrete form object.
 * CreateObjectForRecord is the one switch from kind values to classes. CreateNewObject finds the
 * kind's row in kNewObjects and builds the object through that same switch. It then sets the
 * object's rectangle, text and ID from the row.
 */
#include "objectfactory.h"

#include "bitmapobject.h"
#include "checkboxobject.h"
#include "digitalinkobject.h"
#include "fieldobject.h"
#include "graffitiindicatorobject.h"
#include "labelobject.h"
#include "popuplistobject.h"
#include "pushbuttonobject.h"
#include "radiobuttonobject.h"
#include "tableobject.h"

namespace kib {

namespace {

struct NewObjectDefaults {
    ObjectKind kind;
    Bounds bounds;
    const char* text;
    const char* objectId;
};

// The starting rectangle for every new object except the graffiti indicator, whose row carries its
// own smaller one.
constexpr Bounds kNewBounds{10, 10, 80, 25};

// One row per kind the add commands can make; a kind with no row here makes CreateNewObject return
// null. Only the label row gives an object ID; every other row leaves it empty.
constexpr NewObjectDefaults kNewObjects[] = {
    {ObjectKind::Label, kNewBounds, "Unlabled", "LBL!"},
    {ObjectKind::TextField, kNewBounds, "", ""},
    {ObjectKind::PushButton, kNewBounds, "Button", ""},
    {ObjectKind::RadioButton, kNewBounds, "Button", ""},
    {ObjectKind::CheckBox, kNewBounds, "Button", ""},
    {ObjectKind::PopupList, kNewBounds, "", ""},
    {ObjectKind::Table, kNewBounds, "", ""},
    {ObjectKind::DigitalInk, kNewBounds, "", ""},
    {ObjectKind::GraffitiIndicator, {10, 10, 18, 19}, "", ""},
    {ObjectKind::Bitmap, kNewBounds, "", ""},
};

} // namespace

std::unique_ptr<FormObject> CreateObjectForRecord(std::int32_t recordKind)
{
    // Kinds 10 to 19 and any other value without a case fall to the default and yield null, which
    // LoadFormImage treats as a record to skip.
    switch (recordKind) {
    case 1:
    case 2: return std::make_unique<LabelObject>();
    // Field records carry kind 3; the date and time kind values are read as fields too.
    case 3:
    case 0x4000:
    case 0x8000:
    case 0x8001:
    case 0x8002:
    case 0x8003: return std::make_unique<FieldObject>();
    case 4: return std::make_unique<PushButtonObject>();
    case 5: return std::make_unique<RadioButtonObject>();
    case 6: return std::make_unique<CheckBoxObject>();
    case 7: return std::make_unique<PopupListObject>();
    case 8: return std::make_unique<BitmapObject>();
    case 9: return std::make_unique<TableObject>();
    case 13: return std::make_unique<DigitalInkObject>();
    case 20: return std::make_unique<GraffitiIndicatorObject>();
    default: return nullptr;
    }
}

std::unique_ptr<FormObject> CreateNewObject(ObjectKind kind)
{
    for (const NewObjectDefaults& defaults : kNewObjects) {
        if (defaults.kind != kind)
            continue;
        // Each kind in kNewObjects has a case in CreateObjectForRecord, so the object is never
        // null here and Init can be called straight away.
        auto object = CreateObjectForRecord(static_cast<std::int32_t>(kind));
        object->Init(defaults.bounds, defaults.text, 0, nullptr);
        // Set after Init, so the row's ID is what the object ends up with.
        object->objectId = defaults.objectId;
        return object;
    }
    return nullptr;
}

} // namespace kib
