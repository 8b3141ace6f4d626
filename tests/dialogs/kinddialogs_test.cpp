/*
 * Tests the properties dialogs for labels, checkboxes, radio buttons, bitmaps and digital ink
 * areas through KindDialog, which opens a dialog on an object, lets a test change fake controls,
 * and applies them with Ok. Each test opens the dialog, reads which shared template controls are
 * enabled or checked, changes some of them, then calls Ok and checks either the object's fields or
 * the validation messages. The checkable kinds run as one typed suite, so each of its expectations
 * must hold for both checkbox and radio button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/objects/bitmapobject.h"
#include "designer/objects/checkboxobject.h"
#include "designer/objects/digitalinkobject.h"
#include "designer/objects/labelobject.h"
#include "designer/objects/radiobuttonobject.h"
#include "dialogtestsupport.h"

using namespace kib;

namespace {

// Control ids of the shared template: the object ID edit, the box stored as kDefaultOn, the sort
// box and the label font list.
constexpr int kId = 1004;
constexpr int kOn = 1077;
constexpr int kLabelFont = 1084;
constexpr int kSort = 1089;

using Strings = std::vector<std::string>;

} // namespace

TEST(LabelDialog, EnablesOnlyTheFontAndKeepsIt)
{
    KindDialog<LabelObject> label;
    label.object->objectId = "LBL!";
    label.object->fontId = 2;
    FakeDialogControls& controls = label.Open();
    EXPECT_EQ(controls.Items(kLabelFont), (Strings{"Standard", "Bold", "Large", "Large Bold"}));
    EXPECT_FALSE(controls.Enabled(kOn));
    EXPECT_FALSE(controls.Enabled(kSort));
    EXPECT_TRUE(controls.Enabled(kLabelFont));
    // A stored fontId of 2 selects list entry 2, yet choosing entry 3 stores 7, so the list
    // position is mapped to a font id rather than copied.
    EXPECT_EQ(controls.Selection(kLabelFont), 2);
    label.Choose(kLabelFont, 3);
    ASSERT_TRUE(label.Ok());
    EXPECT_EQ(label.object->fontId, 7);
}

TEST(LabelDialog, TheIdMustHaveFourCharacters)
{
    KindDialog<LabelObject> label;
    // Two characters fail the length rule, so Ok returns false and reports exactly one message
    // naming the kind.
    label.Open().SetText(kId, "LB");
    EXPECT_FALSE(label.Ok());
    EXPECT_EQ(label.Messages(), QStringList{QStringLiteral("The Label ID must contain 4 characters.")});
}

// Inherits both the gtest fixture and KindDialog, so each typed test reaches object, Open and Ok
// through this.
template <class Kind>
class CheckableDialog : public ::testing::Test, public KindDialog<Kind> {};
using CheckableKinds = ::testing::Types<CheckBoxObject, RadioButtonObject>;
TYPED_TEST_SUITE(CheckableDialog, CheckableKinds);

TYPED_TEST(CheckableDialog, EnablesValueAndSortButNotTheFont)
{
    this->object->flags = CheckableObject::kSortField;
    FakeDialogControls& controls = this->Open();
    EXPECT_TRUE(controls.Enabled(kOn));
    EXPECT_TRUE(controls.Enabled(kSort));
    EXPECT_FALSE(controls.Enabled(kLabelFont));
    EXPECT_FALSE(controls.IsChecked(kOn));
    EXPECT_TRUE(controls.IsChecked(kSort));
}

TYPED_TEST(CheckableDialog, OkSetsTheTwoFlagsAndKeepsTheOtherBits)
{
    this->object->objectId = "PAID";
    // The 0x10 bit is not one of the two flags the dialog edits; Ok must leave it set while
    // clearing kSortField and setting kDefaultOn from the boxes.
    this->object->flags = 0x10 | CheckableObject::kSortField;
    FakeDialogControls& controls = this->Open();
    controls.SetChecked(kOn, true);
    controls.SetChecked(kSort, false);
    ASSERT_TRUE(this->Ok());
    EXPECT_EQ(this->object->flags, 0x10 | CheckableObject::kDefaultOn);
}

TYPED_TEST(CheckableDialog, TheIdMustHaveFourCharacters)
{
    this->Open().SetText(kId, "PAI");
    EXPECT_FALSE(this->Ok());
    // The message names the kind, so the expected text is picked by the type parameter.
    const char* expected = std::is_same_v<TypeParam, CheckBoxObject> ? "The Checkbox ID must contain 4 characters."
                                                                     : "The Radio Button ID must contain 4 characters.";
    EXPECT_EQ(this->Messages(), QStringList{QString::fromLatin1(expected)});
}

TEST(PlainKindDialogs, BitmapsAndInkAreasNeedFourCharacterIds)
{
    KindDialog<BitmapObject> bitmap;
    // An empty ID fails just like a short one; a second Ok on the same open dialog passes once the
    // edit holds four characters.
    bitmap.Open().SetText(kId, "");
    EXPECT_FALSE(bitmap.Ok());
    EXPECT_EQ(bitmap.Messages(), QStringList{QStringLiteral("The Bitmap ID must contain 4 characters.")});
    bitmap.controls->SetText(kId, "LOGO");
    EXPECT_TRUE(bitmap.Ok());

    KindDialog<DigitalInkObject> ink;
    ink.Open().SetText(kId, "SIG");
    EXPECT_FALSE(ink.Ok());
    EXPECT_EQ(ink.Messages(), QStringList{QStringLiteral("The Digital Ink ID must contain 4 characters.")});
    ink.controls->SetText(kId, "SIGN");
    EXPECT_TRUE(ink.Ok());
    EXPECT_EQ(ink.object->objectId, "SIGN");
}

TEST(PlainKindDialogs, TheirTemplateControlsStayAsTheyAre)
{
    // Unlike labels and checkables, the ink dialog leaves the default-on, sort and font controls
    // enabled just as the template has them.
    KindDialog<DigitalInkObject> ink;
    FakeDialogControls& controls = ink.Open();
    EXPECT_TRUE(controls.Enabled(kOn));
    EXPECT_TRUE(controls.Enabled(kSort));
    EXPECT_TRUE(controls.Enabled(kLabelFont));
}
