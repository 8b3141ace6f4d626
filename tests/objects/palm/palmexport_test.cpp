/*
 * Checks the bytes each designer object kind writes on Palm export: one or more form objects, each
 * tagged with a Palm kind number and holding a big-endian record, plus any resources such as Actn,
 * pRnT, PopD, Tabl and DInk. Each test adds objects to an ObjectTable, sets their fields, and
 * exports one object into a fresh RecordedExport. It then compares the result with records built
 * by PalmBytes or read at fixed offsets. Where the table's second constructor argument is given,
 * the expected IDs fit 1000 + 100 × that argument + slot + 1. A popup's list takes its trigger's
 * ID plus 75.
 */
#include <gtest/gtest.h>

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
#include "support/palmtestsupport.h"

using namespace kib;

namespace {

// Palm (10, 20), 70 by 15.
const Bounds kBounds{30, 40, 100, 55};

// Returns the added object by reference so that a test can set its fields before exporting it.
template <class Kind>
Kind& Add(ObjectTable& table, const Bounds& bounds = kBounds, const std::string& text = {})
{
    return AddObject<Kind>(table, bounds, text);
}

// Exports into a new RecordedExport each time, so exporting the same object twice in a test starts
// from empty lists.
RecordedExport Export(const FormObject& object)
{
    RecordedExport exported;
    object.ExportPalm(exported);
    return exported;
}

// The form object a kind exports when it exports exactly one and no resource.
std::vector<std::uint8_t> OnlyFormObject(const FormObject& object, int palmKind)
{
    const RecordedExport exported = Export(object);
    EXPECT_EQ(exported.formObjects.size(), 1u);
    EXPECT_TRUE(exported.resources.empty());
    // Returns empty when nothing was exported, so callers fail on comparison rather than index an
    // empty list.
    if (exported.formObjects.empty())
        return {};
    EXPECT_EQ(exported.formObjects[0].palmKind, palmKind);
    return exported.formObjects[0].bytes;
}

// The one resource an object exported, after checking its type and ID.
std::vector<std::uint8_t> OnlyResource(const RecordedExport& exported, const std::string& type, int id)
{
    EXPECT_EQ(exported.resources.size(), 1u);
    if (exported.resources.empty())
        return {};
    EXPECT_EQ(exported.resources[0].type, type);
    EXPECT_EQ(exported.resources[0].id, id);
    return exported.resources[0].bytes;
}

// A gadget of 20 bytes at Palm (10, 20), 70 by 15.
std::vector<std::uint8_t> Gadget(unsigned id, unsigned attributes)
{
    // Gadget records differ only in ID and attributes: the corner and size of kBounds follow, then
    // 8 zero bytes.
    return PalmBytes().u16(id).u16(attributes).u16(10).u16(20).u16(70).u16(15).zeros(8).bytes;
}

} // namespace

TEST(FieldExport, AFieldIsAFortyByteFieldObjectWithItsAttributesAndFont)
{
    // Form 1 with the field in slot 0, so the record starts with ID 1101.
    ObjectTable table(nullptr, 1);
    FieldObject& field = Add<FieldObject>(table);
    field.fieldAttributes = 0; // read only
    field.fontId = 2;
    // The record is the ID, corner and size, the attribute word (0xC048 for fieldAttributes 0), 16
    // zeros, the word 2040, 8 zeros, then the font and a zero byte: 40 bytes in all.
    const auto expected = PalmBytes()
                              .u16(1101).u16(10).u16(20).u16(70).u16(15)
                              .u16(0xC048).zeros(16).u16(2040).zeros(8).u8(2).u8(0).bytes;
    EXPECT_EQ(OnlyFormObject(field, 0), expected);
}

TEST(FieldExport, TheUsableVisibleUnderlinedAndAutoShiftBitsAreAddedToTheFieldsOwn)
{
    // With no own bits the word is 0xC048, the added bits alone; kEditable then shows as 0x2000
    // (0xE048), and kNowAlways as a further 0x0400 (0xE448).
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {
        {FieldObject::kEditable, 0xE048},
        {0, 0xC048},
        {FieldObject::kEditable | FieldObject::kSingleLine | FieldObject::kRightJustify | FieldObject::kHasScrollBar,
         0xF06C},
        {FieldObject::kEditable | FieldObject::kNowAlways, 0xE448},
    };
    // One field is reused across cases; each export reads its current fieldAttributes.
    ObjectTable table;
    FieldObject& field = Add<FieldObject>(table);
    for (const auto& [own, exported] : cases) {
        field.fieldAttributes = own;
        const auto bytes = OnlyFormObject(field, 0);
        ASSERT_EQ(bytes.size(), 40u);
        // The attribute word follows the ID and the four bounds words, at bytes 10 and 11.
        EXPECT_EQ(bytes[10] << 8 | bytes[11], exported) << std::hex << own;
    }
}

TEST(LabelExport, ALabelIsSixteenBytesAndItsTextRoundedUpToEven)
{
    // The size is 16 plus the text length rounded up to even: 8 letters give 24, 9 give 26, and
    // none give 16.
    const std::pair<std::string, std::size_t> cases[] = {{"Unlabled", 24}, {"Unlabeled", 26}, {"", 16}};
    ObjectTable table;
    LabelObject& label = Add<LabelObject>(table);
    for (const auto& [text, size] : cases) {
        label.text = text;
        const auto bytes = OnlyFormObject(label, 8);
        EXPECT_EQ(bytes.size(), size) << text;
        // The text starts at byte 14, so its terminating zero sits at 14 + length.
        EXPECT_EQ(bytes[14 + text.size()], 0) << text;
    }
}

TEST(LabelExport, ALabelExportsItsCornerFontAndTextButNotItsSize)
{
    ObjectTable table(nullptr, 0);
    // This first label takes slot 0, so the label checked below has ID 1002.
    Add<LabelObject>(table);
    LabelObject& label = Add<LabelObject>(table, {10, 10, 80, 25}, "Unlabled");
    label.fontId = 7;
    // 0xFFF6 is -10 because the corner 10, 10 lies 20 above and left of Palm's origin; no width or
    // height appears in the record.
    const auto expected =
        PalmBytes().u16(1002).u16(0xFFF6).u16(0xFFF6).u16(0x8000).u8(7).zeros(5).cstr("Unlabled").zeroTo(24).bytes;
    EXPECT_EQ(OnlyFormObject(label, 8), expected);
}

TEST(ButtonExport, APushButtonIsAFramedControlWithItsCaption)
{
    ObjectTable table(nullptr, 0);
    PushButtonObject& button = Add<PushButtonObject>(table, kBounds, "Button");
    // A control record is the ID, corner and size, 4 zero bytes, the attribute word, four zero
    // bytes and the zero-terminated caption, padded here to 28.
    auto control = [](std::uint16_t attributes) {
        return PalmBytes()
            .u16(1001).u16(10).u16(20).u16(70).u16(15).zeros(4)
            .u16(attributes).u8(0).u8(0).u8(0).u8(0).cstr("Button").zeroTo(28).bytes;
    };
    RecordedExport exported = Export(button);
    ASSERT_EQ(exported.formObjects.size(), 1u);
    EXPECT_EQ(exported.formObjects[0].palmKind, 1);
    EXPECT_EQ(exported.formObjects[0].bytes, control(0xE900));

    // Setting noFrame clears only 0x0100 of the attribute word (0xE900 to 0xE800).
    button.noFrame = 1;
    exported = Export(button);
    ASSERT_EQ(exported.formObjects.size(), 1u);
    EXPECT_EQ(exported.formObjects[0].bytes, control(0xE800));
}

TEST(ButtonExport, TheActionBecomesOperationAndArgumentInActn)
{
    // The expected arguments fit action codes from 29 naming forms, with argument 1000 + 100 ×
    // (action − 29): 31 gives 1200 and 92 gives 7300. There createNew turns operation 3 into 7,
    // while for action 1 it changes nothing.
    struct Case {
        std::int16_t action;
        bool createNew;
        std::uint16_t operation;
        std::uint16_t argument;
    } cases[] = {
        {0, false, 0, 0},    {1, false, 4, 0},     {1, true, 4, 0},    {3, false, 11, 0},   {13, false, 15, 0},
        {14, false, 15, 1},  {20, false, 23, 4},   {23, false, 28, 32}, {27, false, 34, 3}, {28, false, 0, 0},
        {29, false, 3, 1000}, {29, true, 7, 1000}, {31, false, 3, 1200}, {92, true, 7, 7300},
    };
    // Form 3, so the Actn resource carries ID 1301.
    ObjectTable table(nullptr, 3);
    PushButtonObject& button = Add<PushButtonObject>(table, kBounds, "Go");
    // Each case exports into a new RecordedExport, so the previous case's Actn is not counted.
    for (const Case& c : cases) {
        button.actionCode = c.action;
        button.createNew = c.createNew;
        EXPECT_EQ(OnlyResource(Export(button), "Actn", 1301), PalmBytes().u16(c.operation).u16(c.argument).bytes)
            << c.action;
    }
}

TEST(ButtonExport, APrintButtonAddsItsPrintDefinitionInLineAndPositionOrder)
{
    ObjectTable table;
    PushButtonObject& button = Add<PushButtonObject>(table, kBounds, "Print");
    // The items are added out of order, and two of them share the values 1, 2.
    AddPrintItem(button.printItems, {"AAAA", 1, 2, "First"});
    AddPrintItem(button.printItems, {"BBBB", 1, 2, ""});
    AddPrintItem(button.printItems, {"CCCC", 0, 5, "L"});

    button.actionCode = static_cast<std::int16_t>(ButtonAction::GoToNextRecord);
    // Any action other than Print exports only the Actn.
    EXPECT_EQ(Export(button).resources.size(), 1u); // only the "Print" action exports it

    button.actionCode = static_cast<std::int16_t>(ButtonAction::Print);
    RecordedExport exported = Export(button);
    ASSERT_EQ(exported.resources.size(), 2u);
    // Print's Actn is operation 13 with argument 0.
    EXPECT_EQ(exported.resources[0].bytes, PalmBytes().u16(13).u16(0).bytes);
    EXPECT_EQ(exported.resources[1].type, "pRnT");
    EXPECT_EQ(exported.resources[1].id, 1001);
    // The record is a count word, then for each item its 4-byte text, two bytes and a
    // zero-terminated label. CCCC with 0, 5 comes first, and the two 1, 2 items stay in the order
    // they were added; an empty label is a single zero byte.
    const auto expected = PalmBytes()
                              .u16(3)
                              .text("CCCC").u8(0).u8(5).cstr("L")
                              .text("AAAA").u8(1).u8(2).cstr("First")
                              .text("BBBB").u8(1).u8(2).u8(0).bytes;
    EXPECT_EQ(exported.resources[1].bytes, expected);

    // With no items the pRnT is still exported, holding a count of 0.
    button.printItems.clear();
    exported = Export(button);
    ASSERT_EQ(exported.resources.size(), 2u);
    EXPECT_EQ(exported.resources[1].bytes, PalmBytes().u16(0).bytes);
}

TEST(ButtonExport, CheckBoxesAndRadioButtonsAreControlsOfTheirStyle)
{
    // Caption records fit 22 bytes plus the caption length rounded up to even: "Yes" gives 26 and
    // "Button" 28. Cases with kDefaultOn differ from the others by 0x1001 in the attribute word.
    struct Case {
        bool radio;
        std::int32_t flags;
        std::uint16_t attributes;
        std::uint8_t style;
        std::uint8_t group;
    } cases[] = {
        {false, 0, 0xC800, 2, 0},
        {false, CheckableObject::kDefaultOn | CheckableObject::kSortField, 0xD801, 2, 0},
        {true, CheckableObject::kSortField, 0xEB00, 1, 1},
        {true, CheckableObject::kDefaultOn, 0xFB01, 1, 1},
    };
    // A fresh table is built per case because the object's kind differs between cases.
    for (const Case& c : cases) {
        ObjectTable table(nullptr, 0);
        // Both kinds are handled through their CheckableObject base, whose flags field drives the
        // attributes.
        CheckableObject& object = c.radio ? static_cast<CheckableObject&>(Add<RadioButtonObject>(table, kBounds, "Yes"))
                                          : Add<CheckBoxObject>(table, kBounds, "Yes");
        object.flags = c.flags;
        const auto expected = PalmBytes()
                                  .u16(1001).u16(10).u16(20).u16(70).u16(15).zeros(4)
                                  .u16(c.attributes).u8(c.style).u8(0).u8(c.group).u8(0).cstr("Yes").zeroTo(26).bytes;
        EXPECT_EQ(OnlyFormObject(object, 1), expected) << c.radio << " " << c.flags;
    }
}

TEST(PopupExport, AStaticListIsATriggerAListAndAPopupLinkingThem)
{
    // Form 2 with a label in slot 0, so the popup's trigger is 1202 and its list 1277.
    ObjectTable table(nullptr, 2);
    Add<LabelObject>(table);
    PopupListObject& popup = Add<PopupListObject>(table, {40, 60, 100, 75}, "Red\nGreen\nBlue\n");
    const RecordedExport exported = Export(popup);
    EXPECT_TRUE(exported.resources.empty());
    ASSERT_EQ(exported.formObjects.size(), 3u);

    EXPECT_EQ(exported.formObjects[0].palmKind, 1);
    // The trigger is a control of style 3, labelled with the first item.
    EXPECT_EQ(exported.formObjects[0].bytes, PalmBytes()
                                                 .u16(1202).u16(20).u16(40).u16(60).u16(15).zeros(4)
                                                 .u16(0xE900).u8(3).u8(0).u8(0).u8(0).cstr("Red").zeroTo(26).bytes);
    EXPECT_EQ(exported.formObjects[1].palmKind, 2);
    // The list shares the trigger's corner and width. Its height is 11 per item (33 for 3), its
    // item count sits at bytes 16 and 17, and the item strings follow the zero padding.
    const auto list = PalmBytes()
                          .u16(1277).u16(20).u16(40).u16(60).u16(33).zeros(6).u16(3).zeroTo(44)
                          .cstr("Red").cstr("Green").cstr("Blue").zeroTo(62).bytes;
    EXPECT_EQ(exported.formObjects[1].bytes, list);
    EXPECT_EQ(exported.formObjects[1].bytes.size(), 62u);
    EXPECT_EQ(exported.formObjects[2].palmKind, 10);
    // The popup record pairs the trigger ID with the list ID.
    EXPECT_EQ(exported.formObjects[2].bytes, PalmBytes().u16(1202).u16(1277).bytes);
}

TEST(PopupExport, AListThatWouldReachTheBottomOfTheScreenMovesUpToEndAt156)
{
    // Height is 11 per item, capped at 88: 12 items give 88. A moved list ends at 156, so 12 items
    // at 100 get top 68 and 3 items at 140 get 123. For 3 items, top 126 stays while 127 moves,
    // and tops that need no move, such as -10, keep their value.
    struct Case {
        int items;
        int palmTop;
        int listTop;
        int listHeight;
    } cases[] = {
        {12, 100, 68, 88}, {3, 140, 123, 33}, {3, 126, 126, 33}, {3, 127, 123, 33},
        {8, 72, 68, 88},   {0, 150, 150, 0},  {1, -10, -10, 11},
    };
    for (const Case& c : cases) {
        ObjectTable table;
        std::string text;
        for (int i = 0; i < c.items; ++i)
            text += "Item" + std::to_string(i) + "\n";
        // Bounds 20 below the Palm top give a trigger whose Palm top is palmTop.
        PopupListObject& popup = Add<PopupListObject>(table, {40, c.palmTop + 20, 100, c.palmTop + 35}, text);
        const RecordedExport exported = Export(popup);
        ASSERT_EQ(exported.formObjects.size(), 3u);
        const auto& bytes = exported.formObjects[1].bytes;
        // The list top is a signed word, so -10 must be read back through int16_t.
        EXPECT_EQ(static_cast<std::int16_t>(bytes[4] << 8 | bytes[5]), c.listTop) << c.items << " at " << c.palmTop;
        EXPECT_EQ(bytes[8] << 8 | bytes[9], c.listHeight) << c.items << " at " << c.palmTop;
        EXPECT_EQ(bytes[16] << 8 | bytes[17], c.items);
    }
}

TEST(PopupExport, EmptyPiecesAreNotItemsButStayInTheListsStrings)
{
    ObjectTable table;
    // The leading and doubled newlines make empty pieces.
    PopupListObject& popup = Add<PopupListObject>(table, kBounds, "\nRed\n\nGreen\n");
    const RecordedExport exported = Export(popup);
    ASSERT_EQ(exported.formObjects.size(), 3u);
    // The trigger takes "Red", the first non-empty piece.
    EXPECT_EQ(exported.formObjects[0].bytes.size(), 26u); // labelled "Red"
    EXPECT_EQ(exported.formObjects[0].bytes[20], 'R');
    // The item count is 2 and the height 22 (2 × 11), while the strings keep one zero byte for
    // each empty piece.
    const auto list = PalmBytes()
                          .u16(1076).u16(10).u16(20).u16(70).u16(22).zeros(6).u16(2).zeroTo(40)
                          .u8(0).cstr("Red").u8(0).cstr("Green").zeroTo(54).bytes;
    EXPECT_EQ(exported.formObjects[1].bytes, list);
}

TEST(PopupExport, AStaticPopupWithoutItemsHasAnEmptyLabelAndAnEmptyList)
{
    ObjectTable table;
    PopupListObject& popup = Add<PopupListObject>(table);
    const RecordedExport exported = Export(popup);
    ASSERT_EQ(exported.formObjects.size(), 3u);
    // 22 bytes is a control with an empty caption.
    EXPECT_EQ(exported.formObjects[0].bytes.size(), 22u);
    EXPECT_EQ(exported.formObjects[1].bytes,
              PalmBytes().u16(1076).u16(10).u16(20).u16(70).u16(0).zeros(6).u16(0).zeroTo(34).bytes);
    EXPECT_EQ(exported.formObjects[2].bytes, PalmBytes().u16(1001).u16(1076).bytes);
}

TEST(PopupExport, ADatabaseLinkIsATriggerAndPopD)
{
    // Form 1, so PopD takes ID 1101.
    ObjectTable table(nullptr, 1);
    PopupListObject& popup = Add<PopupListObject>(table, kBounds, "Kept\n");
    SetFixedText(popup.databaseType, "TYPE");
    SetFixedText(popup.databaseCreator, "CRTR");
    SetFixedText(popup.databaseFieldId, "NM");
    // kLinkOtherFields changes only the single byte after the field ID and its two zeros.
    for (const auto& [flags, linkOthers] : {std::pair{PopupListObject::kDatabaseLink, 0},
                                            std::pair{PopupListObject::kDatabaseLink | PopupListObject::kLinkOtherFields, 1}}) {
        popup.flags = flags;
        const RecordedExport exported = Export(popup);
        // A database link exports only the trigger, with no list or popup record.
        ASSERT_EQ(exported.formObjects.size(), 1u);
        EXPECT_EQ(exported.formObjects[0].palmKind, 1);
        // Byte 20 is the first caption byte, so the trigger is still labelled with the first text
        // item.
        EXPECT_EQ(exported.formObjects[0].bytes[20], 'K');
        EXPECT_EQ(OnlyResource(exported, "PopD", 1101),
                  PalmBytes().text("TYPE").text("CRTR").text("NM").zeros(2).u8(linkOthers).zeros(3).bytes);
    }
}

TEST(TableExport, ATableIsAGadgetAndATablDefinition)
{
    ObjectTable table(nullptr, 0);
    // Form 0, slot 0, so the gadget and the Tabl both carry ID 1001.
    TableObject& object = Add<TableObject>(table);
    SetFixedText(object.sourceType, "TTTT");
    SetFixedText(object.sourceCreator, "CCCC");
    // Each empty column ID exports as 4 zero bytes.
    object.columnFieldIds = {{{'C', 'O', 'L', '1'}, {}, {'C', 'O', 'L', '3'}, {'C', 'O', 'L', '4'}, {}}};
    object.columnWidths = {30, 0, 40, 0, 0};
    object.editForm = 1;
    object.recordSet = 1;
    object.drawFrame = 1;
    SetFixedText(object.sourceField, "ID");
    const RecordedExport exported = Export(object);
    ASSERT_EQ(exported.formObjects.size(), 1u);
    EXPECT_EQ(exported.formObjects[0].palmKind, 12);
    EXPECT_EQ(exported.formObjects[0].bytes, Gadget(1001, 0xEB00));
    // The layout is type and creator, five 4-byte column IDs, five width words, the edit form ID
    // (1000 for editForm 1), 0xFFFF for recordSet 1, then the source and secondary fields. "ID"
    // gains one space and one zero, and the unset secondary field exports as a space and three
    // zeros.
    const auto tabl = PalmBytes()
                          .text("TTTT").text("CCCC")
                          .text("COL1").zeros(4).text("COL3").text("COL4").zeros(4)
                          .u16(30).u16(0).u16(40).u16(0).u16(0)
                          .u16(1000).u16(0xFFFF)
                          .text("ID ").u8(0).text(" ").zeros(3).bytes;
    EXPECT_EQ(OnlyResource(exported, "Tabl", 1001), tabl);
    EXPECT_EQ(tabl.size(), 50u);
}

TEST(TableExport, EditFormRecordSetAndFrameFollowTheDialogsChoices)
{
    // A nonzero editForm n exports as 1000 + 100 × (n − 1), so 3 gives 1200 and 64 gives 7300.
    // drawFrame 1 adds 0x0300 to the gadget attributes (0xE800 to 0xEB00). A field name shorter
    // than four letters gets one space and then zeros.
    struct Case {
        std::int32_t editForm;
        std::int32_t recordSet;
        std::int32_t drawFrame;
        std::string sourceField;
        std::uint16_t formId;
        std::uint16_t records;
        std::uint16_t attributes;
        std::string exportedField;
    } cases[] = {
        {0, 0, 0, "ABCD", 0, 0, 0xE800, "ABCD"},
        {3, 1, 1, "A", 1200, 0xFFFF, 0xEB00, std::string("A \0\0", 4)},
        {64, 0, 0, "", 7300, 0, 0xE800, std::string(" \0\0\0", 4)},
    };
    for (const Case& c : cases) {
        // A fresh table per case keeps every gadget at 1001 in form 0.
        ObjectTable table;
        TableObject& object = Add<TableObject>(table);
        object.editForm = c.editForm;
        object.recordSet = c.recordSet;
        object.drawFrame = c.drawFrame;
        SetFixedText(object.sourceField, c.sourceField);
        // Both field names are set alike, so both 4-byte slots are checked against the same bytes.
        SetFixedText(object.secondaryField, c.sourceField);
        const RecordedExport exported = Export(object);
        ASSERT_EQ(exported.resources.size(), 1u);
        const auto& tabl = exported.resources[0].bytes;
        EXPECT_EQ(tabl[38] << 8 | tabl[39], c.formId) << c.editForm;
        EXPECT_EQ(tabl[40] << 8 | tabl[41], c.records) << c.recordSet;
        EXPECT_EQ(std::string(tabl.begin() + 42, tabl.begin() + 46), c.exportedField);
        EXPECT_EQ(std::string(tabl.begin() + 46, tabl.begin() + 50), c.exportedField);
        const auto& gadget = exported.formObjects.at(0).bytes;
        EXPECT_EQ(gadget[2] << 8 | gadget[3], c.attributes);
    }
}

TEST(InkAndGraffitiExport, DigitalInkIsAGadgetMarkedByDInk)
{
    // Form 4, so the gadget and the DInk carry ID 1401.
    ObjectTable table(nullptr, 4);
    DigitalInkObject& ink = Add<DigitalInkObject>(table);
    ink.objectId = "SIGN";
    const RecordedExport exported = Export(ink);
    ASSERT_EQ(exported.formObjects.size(), 1u);
    EXPECT_EQ(exported.formObjects[0].palmKind, 12);
    EXPECT_EQ(exported.formObjects[0].bytes, Gadget(1401, 0xE800));
    // The DInk body is 4 zero bytes, and the objectId set above appears in neither record.
    EXPECT_EQ(OnlyResource(exported, "DInk", 1401), std::vector<std::uint8_t>(4, 0));
}

TEST(InkAndGraffitiExport, AGraffitiIndicatorIsItsPositionOnly)
{
    ObjectTable table;
    GraffitiIndicatorObject& indicator = Add<GraffitiIndicatorObject>(table, {160, 170, 168, 179});
    // Only the corner is written, shifted by 20 as for other objects (160, 170 become 140, 150);
    // the size is dropped.
    EXPECT_EQ(OnlyFormObject(indicator, 11), PalmBytes().u16(140).u16(150).bytes);
}
