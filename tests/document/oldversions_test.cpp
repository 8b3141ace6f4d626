/*
 * Tests how data from older format versions is read. LoadConversionFlags::ForVersion picks the
 * conversion switches for a version, and ObjectTable::LoadFormImage applies them to one form
 * image. CKibDoc::Load does the same for every form of a whole project file. Each case builds the
 * old object record byte by byte with HandBytes, wraps it with Record and Image, and checks the
 * fields in their current form.
 */
#include <gtest/gtest.h>

#include <functional>

#include "designer/document/kibdoc.h"
#include "designer/objects/checkboxobject.h"
#include "designer/objects/fieldobject.h"
#include "designer/objects/labelobject.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/pushbuttonobject.h"
#include "designer/objects/radiobuttonobject.h"
#include "designer/objects/tableobject.h"
#include "framework/messagerecorder.h"
#include "support/handbytes.h"

using namespace kib;

namespace {

// One set of bounds serves every record, so each case can check that the common part is read
// unchanged.
const Bounds kBounds{20, 30, 90, 45};

// The block opens with its size, 24, and, unlike the older layout, gives the text length before
// the text.
std::vector<std::uint8_t> ButtonPart(std::int16_t action, const std::string& text)
{
    return HandBytes().i32(24).u16(0).u16(static_cast<std::uint16_t>(action)).i32(0).i32(0)
        .i32(static_cast<std::int32_t>(text.size())).i32(0).cstr(text).u16be(0).bytes;
}

// The 16-byte block of files before version 8 has no text length; the text follows the words
// directly.
std::vector<std::uint8_t> Before8ButtonPart(std::int16_t action, const std::string& text)
{
    return HandBytes().i32(16).u16(0).u16(static_cast<std::uint16_t>(action)).i32(1).i32(0).cstr(text).bytes;
}

// A version 3 field block: 112 bytes, without the editable bit; a stray word after it.
std::vector<std::uint8_t> Version3FieldPart()
{
    HandBytes b;
    // Only kSingleLine is written as the attributes; the v3 case still expects kEditable after
    // loading.
    b.i32(112).u16(FieldObject::kSingleLine).u16(3).u8(0).u8(1).cstr("X*2").zeroTo(112).i32(7);
    return b.bytes;
}

// A version 3 table: the database fields stood at 56 and 61, where "Draw Frame" is now.
std::vector<std::uint8_t> Version3TablePart()
{
    HandBytes b;
    // The two 1s sit where editForm and recordSet are expected. SRCF and SECF follow, then padding
    // to the 72-byte size, and "old" becomes the object's text.
    b.i32(72).cstr("DATA").cstr("CRTR").zeros(2).text("COL1").zeros(16).u16(40).zeros(8).zeros(2).i32(1).i32(1);
    b.cstr("SRCF").cstr("SECF").zeroTo(72).cstr("old");
    return b.bytes;
}

// One old record: the version that picks its conversion flags, the record kind, the kind-specific
// bytes and a check of the object read.
struct Case {
    const char* what;
    int version;
    std::int32_t recordKind;
    std::vector<std::uint8_t> part;
    std::function<void(const FormObject&)> check;
};

template <class Kind>
const Kind& As(const FormObject& object)
{
    // A reference dynamic_cast throws std::bad_cast when the object is of another kind, so a wrong
    // kind fails the case.
    return dynamic_cast<const Kind&>(object);
}

} // namespace

TEST(OldVersions, ConversionFlagsFollowTheFileVersion)
{
    struct Row {
        int version;
        LoadConversionFlags flags;
    } rows[] = {{0, {false, true, false, false}},  {3, {true, true, false, false}},   {4, {false, true, false, false}},
                {7, {false, true, false, false}},  {8, {false, false, true, false}},  {11, {false, false, true, false}},
                {12, {false, false, false, true}}, {13, {false, false, false, false}}, {14, {false, false, false, false}}};
    // In these rows the first switch is on only at 3, the second through 7, the third from 8 to 11
    // and the fourth only at 12. Version 0 matches 4 to 7, and 13 and later need none.
    for (const Row& row : rows)
        EXPECT_EQ(LoadConversionFlags::ForVersion(row.version), row.flags) << row.version;
}

TEST(OldVersions, RecordsReadInTheLayoutOfTheirVersion)
{
    const Case cases[] = {
        {"v3 label: one word, then the text", 3, 2, HandBytes().i32(4).cstr("Old label").bytes,
         [](const FormObject& o) {
             EXPECT_EQ(o.text, "Old label");
             // A v3 label has just the 4-byte size before its text, so the font is 0; the v4 block
             // is 8 bytes and its second word, 2, is the font.
             EXPECT_EQ(As<LabelObject>(o).fontId, 0);
         }},
        {"v4 label reads as now", 4, 2, HandBytes().i32(8).i32(2).cstr("Big").bytes,
         [](const FormObject& o) { EXPECT_EQ(As<LabelObject>(o).fontId, 2); }},
        {"v3 check box", 3, 6, HandBytes().i32(4).cstr("Paid").bytes,
         [](const FormObject& o) {
             EXPECT_EQ(o.text, "Paid");
             EXPECT_EQ(As<CheckBoxObject>(o).flags, 0);
         }},
        {"v3 radio button", 3, 5, HandBytes().i32(4).cstr("Yes").bytes,
         [](const FormObject& o) {
             EXPECT_EQ(o.text, "Yes");
             EXPECT_EQ(As<RadioButtonObject>(o).flags, 0);
         }},
        {"v3 field: 112 bytes, font 0, editable", 3, 3, Version3FieldPart(),
         [](const FormObject& o) {
             const auto& f = As<FieldObject>(o);
             EXPECT_EQ(f.fieldAttributes, FieldObject::kSingleLine | FieldObject::kEditable);
             EXPECT_EQ(f.fieldType, 3);
             EXPECT_EQ(f.GetEquation(), "X*2");
             EXPECT_EQ(f.fontId, 0);
         }},
        {"v3 table: database fields move, no frame", 3, 9, Version3TablePart(),
         [](const FormObject& o) {
             const auto& t = As<TableObject>(o);
             EXPECT_EQ(FixedText(t.sourceCreator), "CRTR");
             EXPECT_EQ(FixedText(t.columnFieldIds[0]), "COL1");
             EXPECT_EQ(t.columnWidths[0], 40);
             EXPECT_EQ(t.editForm, 1);
             EXPECT_EQ(t.recordSet, 1);
             EXPECT_EQ(t.drawFrame, 0);
             EXPECT_EQ(FixedText(t.sourceField), "SRCF");
             EXPECT_EQ(FixedText(t.secondaryField), "SECF");
             EXPECT_EQ(o.text, "old");
         }},
        {"v5 button: 16-byte block, action 10 becomes 29", 5, 4, Before8ButtonPart(10, "Next"),
         [](const FormObject& o) {
             const auto& p = As<PushButtonObject>(o);
             // Across the button cases, 10 and 12 become 29 in v5 and v8 files, and 23 becomes 28
             // in v12. The v3 9, v11 11, v12 22 and v13 10 stay as they are.
             EXPECT_EQ(p.actionCode, 29);
             EXPECT_EQ(p.noFrame, 1);
             EXPECT_EQ(o.text, "Next");
             EXPECT_TRUE(p.printItems.empty());
         }},
        {"v3 button: action 9 stays", 3, 4, Before8ButtonPart(9, "Beam"),
         [](const FormObject& o) { EXPECT_EQ(As<PushButtonObject>(o).actionCode, 9); }},
        {"v8 button: 12 becomes 29", 8, 4, ButtonPart(12, "Go"),
         [](const FormObject& o) { EXPECT_EQ(As<PushButtonObject>(o).actionCode, 29); }},
        {"v11 button: 11 stays", 11, 4, ButtonPart(11, "Print"),
         [](const FormObject& o) { EXPECT_EQ(As<PushButtonObject>(o).actionCode, 11); }},
        {"v12 button: 23 becomes 28", 12, 4, ButtonPart(23, "Sep"),
         [](const FormObject& o) { EXPECT_EQ(As<PushButtonObject>(o).actionCode, 28); }},
        {"v12 button: 22 stays", 12, 4, ButtonPart(22, "Anim"),
         [](const FormObject& o) { EXPECT_EQ(As<PushButtonObject>(o).actionCode, 22); }},
        {"v13 button: 10 stays", 13, 4, ButtonPart(10, "Scan"),
         [](const FormObject& o) { EXPECT_EQ(As<PushButtonObject>(o).actionCode, 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The v3 label part is 4 + 10 bytes ("Old label" plus its terminator), so the length is 48
        // + 14 + 2 = 64.
        const auto length = static_cast<std::int32_t>(48 + c.part.size() + 2);
        const FormImage image = Image({Record(c.recordKind, length, kBounds, "OLD1", 0, c.part)});
        ObjectTable table;
        // With Placement::AsStored the bounds are expected back exactly as written.
        ASSERT_TRUE(table.LoadFormImage(&image, Placement::AsStored, LoadConversionFlags::ForVersion(c.version)));
        ASSERT_TRUE(table.At(0));
        EXPECT_EQ(table.At(0)->bounds, kBounds);
        EXPECT_EQ(table.At(0)->objectId, "OLD1");
        c.check(*table.At(0));
    }
}

// A project file of version 5 with one form holding a push button: loading converts the
// form's image to the current layout without any window.
TEST(OldVersions, LoadingAnOldFileRebuildsEachFormImage)
{
    // This is 48 + 21 + 2: the old part has 16 bytes of words, its size word included, and 5 bytes
    // for "Next" with its terminator.
    const auto button = Record(4, 48 + 16 + 5 + 2, kBounds, "", 0, Before8ButtonPart(10, "Next"));
    HandBytes file;
    file.i32(4).i32(5).line("Release 1.5");
    // In this version 5 file only one flag word follows the three lines; reservedFlag therefore
    // stays false, as the last check confirms.
    file.i32(2).line("Old").line("OLDA").line("About").i32(-1);
    // Tag 1 opens a form record: four lines, four 16-bit words, then the image size and bytes.
    file.i32(1).line("Form").line("db").line("DATA").line("CRTR").u16(1).u16(0).u16(1).u16(0);
    const FormImage stored = Image({button});
    file.i32(static_cast<std::int32_t>(stored.Size())).append(std::vector<std::uint8_t>(stored.Bytes().begin(), stored.Bytes().end()));
    file.i32(0);

    framework::ScopedMessageRecorder messages;
    CKibDoc doc;
    ASSERT_TRUE(doc.Load(file.bytes));
    EXPECT_TRUE(doc.ConvertedOnLoad());
    EXPECT_EQ(messages->texts(), QStringList{"Converting from older version."});
    EXPECT_EQ(messages->messages()[0].icon, framework::MessageIcon::Information);
    // The stored image has been rewritten, yet the document is not modified: conversion on load
    // does not count as an edit.
    EXPECT_FALSE(doc.IsModified());

    const auto current = HandBytes().i32(24).u16(0).u16(29).i32(1).i32(0).i32(4).i32(0).cstr("Next").u16be(0).bytes;
    EXPECT_EQ(doc.Form(0)->image, Image({Record(4, 50 + 4 + 28 + 2, kBounds, "", 0, current)}));
    EXPECT_EQ(doc.Data().reservedFlag, false);
}
