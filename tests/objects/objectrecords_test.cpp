/*
 * Checks how ObjectTable saves its form objects to a FormImage, one record per object, and loads
 * them back. It also checks how new objects are placed and described. The image seen here is a
 * 4-byte lead followed by records, each padded to an even size. Expected records come from the
 * HandBytes, Record and Image helpers. Record is given a code per kind (2 for labels), the record
 * length, bounds, id, stored slot and the kind's own bytes. Loading fills free slots out of 64 and
 * nudges pasted objects off occupied corners. A loaded image must save back to the same bytes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "designer/objects/bitmapobject.h"
#include "designer/objects/checkboxobject.h"
#include "designer/objects/digitalinkobject.h"
#include "designer/objects/fieldobject.h"
#include "designer/objects/graffitiindicatorobject.h"
#include "designer/objects/labelobject.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/popuplistobject.h"
#include "designer/objects/pushbuttonobject.h"
#include "designer/objects/radiobuttonobject.h"
#include "designer/objects/tableobject.h"
#include "support/handbytes.h"

using namespace kib;

namespace {

template <class Kind>
Kind& Add(ObjectTable& table, std::unique_ptr<Kind> object)
{
    // The reference is taken before the pointer moves into the table, which then owns the object.
    Kind& kind = *object;
    // Checking Insert here means each Add call also asserts that the table accepted the object.
    EXPECT_TRUE(table.Insert(std::move(object)));
    return kind;
}

template <class Kind>
std::unique_ptr<Kind> Make(Bounds bounds, std::string text, std::string id)
{
    auto object = std::make_unique<Kind>();
    object->Init(bounds, std::move(text), 0, nullptr);
    object->objectId = std::move(id);
    return object;
}

std::int32_t RecordLength(const FormImage& image)
{
    const auto b = image.Bytes();
    // Bytes 4 to 7, read little-endian, are the first record's length, just after the image's
    // 4-byte lead.
    return b[4] | b[5] << 8 | b[6] << 16 | b[7] << 24;
}

} // namespace

TEST(ObjectRecords, ALabelWithTwoCharactersMakesA64ByteRecord)
{
    ObjectTable table;
    Add(table, Make<LabelObject>({30, 40, 100, 55}, "Hi", "LBL1")).fontId = 1;
    const auto image = table.SaveFormImage();
    ASSERT_TRUE(image);
    const auto part = HandBytes().i32(8).i32(1).cstr("Hi").bytes;
    // Labels here take 50 + text length + 12 bytes: "Hi" gives 64, and the 4-byte lead brings the
    // image to 68.
    EXPECT_EQ(image->Bytes().size(), 68u);
    EXPECT_EQ(*image, Image({Record(2, 64, {30, 40, 100, 55}, "LBL1", 0, part)}));
}

TEST(ObjectRecords, AnOddLengthRecordIsPaddedWithAZeroByte)
{
    ObjectTable table;
    Add(table, Make<LabelObject>({20, 20, 60, 30}, "Odd", "ODD1"));
    Add(table, Make<LabelObject>({20, 40, 60, 50}, "", "NEXT"));
    const auto image = table.SaveFormImage();
    ASSERT_TRUE(image);
    const auto first = Record(2, 65, {20, 20, 60, 30}, "ODD1", 0, HandBytes().i32(8).i32(0).cstr("Odd").bytes);
    // The second object is stored with slot 1.
    const auto second = Record(2, 62, {20, 40, 60, 50}, "NEXT", 1, HandBytes().i32(8).i32(0).cstr("").bytes);
    // "Odd" gives an odd 65-byte record, which is padded to 66 with a zero byte; the empty label
    // gives 62.
    ASSERT_EQ(first.size(), 66u);
    EXPECT_EQ(*image, Image({first, second}));
}

TEST(ObjectRecords, AnEmptyFormHasNoImage)
{
    ObjectTable table;
    EXPECT_FALSE(table.SaveFormImage());
    Add(table, Make<LabelObject>({}, "x", ""));
    // An empty selection yields no image even though the table holds an object.
    EXPECT_FALSE(table.SaveFormImage(SlotSet())); // none chosen
}

TEST(ObjectRecords, APushButtonRecordCarriesItsPrintItemsAfterABigEndianCount)
{
    ObjectTable table;
    auto& button = Add(table, Make<PushButtonObject>({10, 10, 80, 25}, "Go", ""));
    button.actionCode = 11;
    button.noFrame = 1;
    AddPrintItem(button.printItems, {"NAME", 2, 1, "Name:"});
    AddPrintItem(button.printItems, {"DATE", 1, 3, ""});
    // The print items follow the button's text, after a count written high byte first, and DATE
    // (second value 1) comes before NAME (2) rather than in the order the items were added.
    const auto part = HandBytes()
                          .i32(24).u16(0).u16(11).i32(1).i32(0).i32(2).i32(2).cstr("Go")
                          .u16be(2)
                          .text("DATE").u8(1).u8(3).cstr("")
                          .text("NAME").u8(2).u8(1).cstr("Name:")
                          .bytes;
    const int reserved = 2 + 28 + (2 + 7 + 12); // n + 28 + (2 + sum of (7 + label length))
    // That is 50 + 2 + 28 + 21 = 101 bytes.
    EXPECT_EQ(table.SaveFormImage(), Image({Record(4, 50 + reserved, {10, 10, 80, 25}, "", 0, part)}));
}

// Every kind with values other than its defaults: the record has the length its layout
// reserves, and it reads back into the same object, which writes the same bytes again.
TEST(ObjectRecords, EveryKindSurvivesARoundTrip)
{
    // Each case makes one object, gives its expected record length and checks its kind-specific
    // fields after loading.
    struct Case {
        const char* kind;
        std::function<std::unique_ptr<FormObject>()> make;
        std::int32_t length;
        std::function<void(const FormObject&)> check;
    };
    const Bounds b{25, 30, 95, 60};
    const Case cases[] = {
        {"label", [&] { auto o = Make<LabelObject>(b, "Name", "LBL!"); o->fontId = 7; return o; }, 50 + 4 + 12,
         [](const FormObject& o) { EXPECT_EQ(dynamic_cast<const LabelObject&>(o).fontId, 7); }},
        {"field",
         [&] {
             auto o = Make<FieldObject>(b, "", "AMNT");
             o->fieldAttributes = FieldObject::kSingleLine | FieldObject::kRightJustify;
             // 0x8002 maps to TimeNowAlarmField, as the check below and KindsAndDataFieldCodes
             // show.
             o->fieldType = 0x8002;
             o->sortField = 1;
             o->hasEquation = 1;
             SetFixedText(o->equation, "A+B");
             o->equation[50] = 0x77; // bytes after the text travel unchanged
             o->fontId = 2;
             return o;
         },
         50 + 116,
         [](const FormObject& o) {
             const auto& f = dynamic_cast<const FieldObject&>(o);
             EXPECT_EQ(f.fieldAttributes, FieldObject::kSingleLine | FieldObject::kRightJustify);
             EXPECT_EQ(f.GetKind(), ObjectKind::TimeNowAlarmField);
             EXPECT_EQ(f.GetEquation(), "A+B");
             EXPECT_EQ(f.equation[50], 0x77);
             EXPECT_EQ(f.fontId, 2);
         }},
        {"push button",
         [&] {
             auto o = Make<PushButtonObject>(b, "Print", "");
             o->actionCode = 30;
             o->createNew = 1;
             // Two items with the same name and values are both kept, and they load back with the
             // empty label first, then B and A as added.
             AddPrintItem(o->printItems, {"ITEM", 1, 2, "B"});
             AddPrintItem(o->printItems, {"ITEM", 1, 2, "A"});
             AddPrintItem(o->printItems, {"LINE", 0, 9, ""});
             return o;
         },
         50 + 5 + 28 + 2 + 8 + 8 + 7,
         [](const FormObject& o) {
             const auto& p = dynamic_cast<const PushButtonObject&>(o);
             EXPECT_EQ(p.actionCode, 30);
             EXPECT_EQ(p.createNew, 1);
             std::vector<std::string> labels;
             for (const auto& [key, item] : p.printItems)
                 labels.push_back(item.label);
             EXPECT_EQ(labels, (std::vector<std::string>{"", "B", "A"}));
         }},
        {"radio button", [&] { auto o = Make<RadioButtonObject>(b, "Yes", "RADI"); o->flags = 3; return o; },
         50 + 3 + 12, [](const FormObject& o) { EXPECT_EQ(dynamic_cast<const RadioButtonObject&>(o).flags, 3); }},
        {"check box", [&] { auto o = Make<CheckBoxObject>(b, "Done", "DONE"); o->flags = 1; return o; },
         50 + 4 + 12, [](const FormObject& o) { EXPECT_EQ(dynamic_cast<const CheckBoxObject&>(o).flags, 1); }},
        {"popup list",
         [&] {
             // The text is 15 bytes long, which gives 50 + 15 + 28.
             auto o = Make<PopupListObject>(b, "Red\nGreen\nBlue\n", "COLR");
             o->flags = PopupListObject::kDatabaseLink | PopupListObject::kLinkOtherFields;
             SetFixedText(o->databaseType, "DATA");
             SetFixedText(o->databaseCreator, "CRTR");
             SetFixedText(o->databaseFieldId, "FLD");
             return o;
         },
         50 + 15 + 28,
         [](const FormObject& o) {
             const auto& p = dynamic_cast<const PopupListObject&>(o);
             EXPECT_EQ(p.flags, 3);
             EXPECT_EQ(FixedText(p.databaseCreator), "CRTR");
             EXPECT_EQ(FixedText(p.databaseFieldId), "FLD");
         }},
        {"table",
         [&] {
             auto o = Make<TableObject>(b, "", "TBL1");
             SetFixedText(o->sourceType, "DATA");
             SetFixedText(o->sourceCreator, "SRCE");
             SetFixedText(o->columnFieldIds[0], "COL1", 4);
             SetFixedText(o->columnFieldIds[4], "COL5", 4);
             // A negative width passes unchanged through save and load.
             o->columnWidths = {30, 0, 40, 0, -2};
             o->editForm = 2;
             o->recordSet = 1;
             o->drawFrame = 1;
             SetFixedText(o->sourceField, "ID");
             SetFixedText(o->secondaryField, "KEY2");
             return o;
         },
         50 + 76,
         [](const FormObject& o) {
             const auto& t = dynamic_cast<const TableObject&>(o);
             EXPECT_EQ(FixedText(t.columnFieldIds[4]), "COL5");
             EXPECT_EQ(t.columnWidths[4], -2);
             EXPECT_EQ(t.editForm, 2);
             EXPECT_EQ(t.drawFrame, 1);
             EXPECT_EQ(FixedText(t.secondaryField), "KEY2");
         }},
        {"bitmap",
         [&] {
             auto o = Make<BitmapObject>(b, "", "PICT");
             // Three 24-bit pixels need 9 bytes, padded to a 10-byte row, and two rows make the 20
             // bytes in the length; the bounds shrink to 3 by 2.
             o->SetPicture({3, 2, 10, 1, 24, std::vector<std::uint8_t>(20, 0x5A)});
             return o;
         },
         50 + 20 + 31,
         [](const FormObject& o) {
             const auto& p = dynamic_cast<const BitmapObject&>(o);
             ASSERT_TRUE(p.picture);
             EXPECT_EQ(p.picture->rows, std::vector<std::uint8_t>(20, 0x5A));
             EXPECT_EQ(p.bounds, (Bounds{25, 30, 28, 32}));
         }},
        {"bitmap without picture", [&] { return Make<BitmapObject>(b, "", "PICT"); }, 81,
         [](const FormObject& o) { EXPECT_FALSE(dynamic_cast<const BitmapObject&>(o).picture); }},
        {"digital ink", [&] { return Make<DigitalInkObject>(b, "", "SIGN"); }, 54, [](const FormObject&) {}},
        {"graffiti indicator", [&] { return Make<GraffitiIndicatorObject>(b, "", ""); }, 54, [](const FormObject&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ObjectTable table;
        // A fresh table for each case puts the object in slot 0.
        table.Insert(c.make());
        const auto image = table.SaveFormImage();
        ASSERT_TRUE(image);
        EXPECT_EQ(RecordLength(*image), c.length);
        // An image is the 4-byte lead plus the record padded to even: a length of 65 gives 70.
        EXPECT_EQ(image->Size(), static_cast<std::size_t>(c.length + c.length % 2 + 4));

        ObjectTable loaded;
        ASSERT_TRUE(loaded.LoadFormImage(&*image));
        const FormObject* object = loaded.At(0);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetKind(), table.At(0)->GetKind());
        EXPECT_EQ(object->bounds, table.At(0)->bounds);
        EXPECT_EQ(object->text, table.At(0)->text);
        EXPECT_EQ(object->objectId, table.At(0)->objectId);
        c.check(*object);
        // Saving the reloaded table must give identical bytes, so no field can be lost or changed
        // along the way.
        EXPECT_EQ(loaded.SaveFormImage(), image);
    }
}

TEST(ObjectRecords, AGraffitiIndicatorLosesItsIdInTheRecord)
{
    ObjectTable table;
    Add(table, Make<GraffitiIndicatorObject>({10, 10, 18, 19}, "", "GRAF"));
    const auto image = table.SaveFormImage();
    // The graffiti indicator's record carries an empty id and only a 4-byte part, so its "GRAF" id
    // is gone after loading.
    EXPECT_EQ(image, Image({Record(20, 54, {10, 10, 18, 19}, "", 0, HandBytes().i32(4).bytes)}));
    ObjectTable loaded;
    ASSERT_TRUE(loaded.LoadFormImage(&*image));
    EXPECT_EQ(loaded.At(0)->objectId, "");
}

TEST(ObjectRecords, LoadingTakesFreeSlotsAndIgnoresTheStoredSlot)
{
    ObjectTable table;
    for (int i = 0; i < 3; ++i)
        table.Insert(Make<LabelObject>({20 + 10 * i, 20, 40, 30}, "", ""));
    // The record claims slot 7, but loading takes the first free slot, 3.
    const FormImage image = Image({Record(2, 62, {50, 60, 70, 80}, "LBLA", 7, HandBytes().i32(8).i32(0).cstr("").bytes)});
    const auto filled = table.LoadFormImage(&image);
    ASSERT_TRUE(filled);
    EXPECT_EQ(*filled, SlotSet().set(3));
    ASSERT_TRUE(table.At(3));
    EXPECT_EQ(table.At(3)->slotIndex, 3);
    // Loaded objects are linked to the table that holds them and know their own slot.
    EXPECT_EQ(table.At(3)->owner, &table);
    EXPECT_EQ(table.At(3)->bounds, (Bounds{50, 60, 70, 80}));
}

TEST(ObjectRecords, PastingNudgesUntilTheCornerIsFreeAndNamesTheNewSlots)
{
    ObjectTable table;
    table.Insert(Make<LabelObject>({30, 30, 50, 40}, "", ""));
    table.Insert(Make<LabelObject>({35, 35, 50, 40}, "", ""));
    table.Insert(Make<LabelObject>({45, 45, 50, 50}, "", ""));
    const FormImage image = Image({Record(2, 62, {30, 30, 60, 50}, "", 0, HandBytes().i32(8).i32(0).cstr("").bytes)});
    // Corners at (30,30) and (35,35) are taken, so the pasted object moves 5 pixels at a time to
    // (40,40) and keeps its 30 by 20 size.
    const auto pasted = table.LoadFormImage(&image, Placement::NudgedClear);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(*pasted, SlotSet().set(3));
    ASSERT_TRUE(table.At(3));
    EXPECT_EQ(table.At(3)->bounds, (Bounds{40, 40, 70, 60}));
}

TEST(ObjectRecords, RecordsBeyondSixtyFourObjectsAreSkipped)
{
    ObjectTable table;
    // Sixty-three objects leave one of the 64 slots free.
    for (int i = 0; i < 63; ++i)
        table.Insert(Make<LabelObject>({}, "", ""));
    const auto label = Record(2, 62, {1, 2, 3, 4}, "", 0, HandBytes().i32(8).i32(0).cstr("").bytes);
    const FormImage image = Image({label, label, label});
    // The load succeeds although only the first of the three records fits; the others are skipped.
    ASSERT_TRUE(table.LoadFormImage(&image));
    EXPECT_EQ(table.At(63)->bounds, (Bounds{1, 2, 3, 4}));
    EXPECT_EQ(table.FirstFreeSlot(), std::nullopt);
}

TEST(ObjectRecords, NewObjectsStartWithTheirKindsDefaults)
{
    struct Case {
        ObjectKind kind;
        Bounds bounds;
        const char* text;
        const char* id;
    } cases[] = {
        {ObjectKind::Label, {10, 10, 80, 25}, "Unlabled", "LBL!"},
        {ObjectKind::TextField, {10, 10, 80, 25}, "", ""},
        {ObjectKind::PushButton, {10, 10, 80, 25}, "Button", ""},
        {ObjectKind::RadioButton, {10, 10, 80, 25}, "Button", ""},
        {ObjectKind::CheckBox, {10, 10, 80, 25}, "Button", ""},
        {ObjectKind::PopupList, {10, 10, 80, 25}, "", ""},
        {ObjectKind::Table, {10, 10, 80, 25}, "", ""},
        {ObjectKind::DigitalInk, {10, 10, 80, 25}, "", ""},
        {ObjectKind::GraffitiIndicator, {10, 10, 18, 19}, "", ""},
        {ObjectKind::Bitmap, {10, 10, 80, 25}, "", ""},
    };
    // Each kind starts at (10,10) in an empty table's slot 0; only the graffiti indicator is 8 by
    // 9 rather than 70 by 15.
    for (const Case& c : cases) {
        ObjectTable table;
        const auto slot = table.AddNewObject(c.kind);
        ASSERT_EQ(slot, 0);
        const FormObject& object = *table.At(0);
        EXPECT_EQ(object.GetKind(), c.kind);
        EXPECT_EQ(object.bounds, c.bounds);
        EXPECT_EQ(object.text, c.text);
        EXPECT_EQ(object.objectId, c.id);
    }
    const auto field = std::make_unique<FieldObject>();
    EXPECT_EQ(field->fieldAttributes, FieldObject::kEditable);
    // AddNewObject gives no slot for a date field, so that kind cannot be added directly.
    EXPECT_EQ(ObjectTable().AddNewObject(ObjectKind::DateField), std::nullopt);
}

TEST(ObjectRecords, AddingTwiceNudgesTheSecondObject)
{
    ObjectTable table;
    ASSERT_EQ(table.AddNewObject(ObjectKind::Label), 0);
    ASSERT_EQ(table.AddNewObject(ObjectKind::Label), 1);
    ASSERT_EQ(table.AddNewObject(ObjectKind::Label), 2);
    // Each new object moves 5 pixels right and down from the one before it.
    EXPECT_EQ(table.At(1)->bounds, (Bounds{15, 15, 85, 30}));
    EXPECT_EQ(table.At(2)->bounds, (Bounds{20, 20, 90, 35}));
}

TEST(ObjectRecords, KindsAndDataFieldCodes)
{
    // Field type codes 12 and 0x8004 have no kind of their own and read as a plain text field.
    const std::pair<std::uint16_t, ObjectKind> types[] = {
        {0, ObjectKind::TextField},         {1, ObjectKind::DateField},
        {2, ObjectKind::TimeField},         {3, ObjectKind::NumericField},
        {4, ObjectKind::CalculatedField},   {5, ObjectKind::CalculatedDateField},
        {6, ObjectKind::CalculatedTimeField}, {7, ObjectKind::TableSumField},
        {8, ObjectKind::TableAverageField}, {9, ObjectKind::AlarmField},
        {0x4000, ObjectKind::DateNowField}, {0x8000, ObjectKind::TimeNowField},
        {0x8001, ObjectKind::TimeAlarmField}, {0x8002, ObjectKind::TimeNowAlarmField},
        {0x8003, ObjectKind::CalculatedTimeAlarmField}, {12, ObjectKind::TextField},
        {0x8004, ObjectKind::TextField},
    };
    FieldObject field;
    for (const auto& [type, kind] : types) {
        field.fieldType = type;
        EXPECT_EQ(field.GetKind(), kind) << type;
    }

    CheckBoxObject check;
    check.objectId = "AB";
    EXPECT_EQ(check.GetDataFieldCode(), 0x41420000u); // A, B, 0, 0 in text order
    LabelObject label;
    label.objectId = "LBL!";
    // Codes put the first character in the high byte, unlike DataFieldExtraWord, and labels and
    // push buttons report 0 whatever their id.
    EXPECT_EQ(label.GetDataFieldCode(), 0u);
    PushButtonObject button;
    button.objectId = "BUTN";
    EXPECT_EQ(button.GetDataFieldCode(), 0u);
    DigitalInkObject ink;
    ink.objectId = "INKS";
    EXPECT_EQ(ink.GetDataFieldCode(), 0x494E4B53u);
}

TEST(ObjectRecords, TheHighestMarkedSlotIsTheSortField)
{
    ObjectTable table;
    auto& first = Add(table, Make<FieldObject>({}, "", "ONE1"));
    first.sortField = 1;
    Add(table, Make<RadioButtonObject>({}, "", "TWO2")); // not marked
    Add(table, Make<CheckBoxObject>({}, "", "THR3")).flags = CheckableObject::kSortField;
    Add(table, Make<LabelObject>({}, "", "FOR4"));
    // Each marked object overwrites code as slots are visited in order, so the last marked slot
    // wins: THR3 in slot 2 beats ONE1 in slot 0.
    std::uint32_t code = 0;
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (const FormObject* object = table.At(slot))
            object->ReportSortField(code);
    EXPECT_EQ(code, 0x54485233u); // "THR3"
}

TEST(ObjectRecords, TableColumnEquationsEndAtTheColumnByte)
{
    FieldObject field;
    field.fieldType = 7;
    SetFixedText(field.equation, "TBL1");
    field.equation[4] = 2;
    // For a table sum field, the byte after the table name is a column number, which GetEquation
    // keeps when it is non-zero.
    EXPECT_EQ(field.GetEquation(), std::string("TBL1\x02"));
    field.equation[4] = 0;
    EXPECT_EQ(field.GetEquation(), "TBL1");
}

TEST(ObjectRecords, HitTestsKeepToTheBounds)
{
    LabelObject label;
    label.Init({20, 30, 60, 50}, "", 0, nullptr);
    EXPECT_TRUE(label.HitTest(20, 30));
    EXPECT_TRUE(label.HitTest(59, 49));
    // Right and bottom are exclusive, so x = 60 misses, and a rectangle starting at 60 does not
    // intersect.
    EXPECT_FALSE(label.HitTest(60, 40));
    EXPECT_TRUE(label.IntersectsRect({59, 49, 70, 70}));
    EXPECT_FALSE(label.IntersectsRect({60, 10, 70, 70}));
}
