/*
 * Exercises the property dialogs of the label, checkbox, radio button, bitmap and digital ink
 * kinds through the same fake controls. The tests check which shared template controls each kind
 * enables and how OK writes the font or flags back. They also check that each kind refuses an ID
 * that is not four characters, with a message naming the kind. Each test builds its own
 * KindDialog, directly or through the typed CheckableDialog fixture, which runs every test once
 * for the checkbox and once for the radio button.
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

using Strings = std::vector<std::string>;

} // namespace

TEST(LabelDialog, EnablesOnlyTheFontAndKeepsIt)
{
    KindDialog<LabelObject> label;
    // The ID is valid, so Ok can pass. Font id 2 shows as entry 2, and choosing entry 3 stores
    // font id 7, the same mapping fields use.
    label.object->objectId = "LBL!";
    label.object->fontId = 2;
    FakeDialogControls& controls = label.Open();
    EXPECT_EQ(controls.Items(ControlTemplate::LabelFontList), (Strings{"Standard", "Bold", "Large", "Large Bold"}));
    EXPECT_FALSE(controls.Enabled(ControlTemplate::OnBox));
    EXPECT_FALSE(controls.Enabled(ControlTemplate::SortBox));
    EXPECT_TRUE(controls.Enabled(ControlTemplate::LabelFontList));
    EXPECT_EQ(controls.Selection(ControlTemplate::LabelFontList), 2);
    label.Choose(ControlTemplate::LabelFontList, 3);
    ASSERT_TRUE(label.Ok());
    EXPECT_EQ(label.object->fontId, 7);
}

TEST(LabelDialog, TheIdMustHaveFourCharacters)
{
    KindDialog<LabelObject> label;
    // A two-character ID makes OK fail with the label's own message.
    label.Open().SetText(SharedControl::Id, "LB");
    EXPECT_FALSE(label.Ok());
    EXPECT_EQ(label.Messages(), QStringList{QStringLiteral("The Label ID must contain 4 characters.")});
}

template <class Kind>
class CheckableDialog : public ::testing::Test, public KindDialog<Kind> {};
using CheckableKinds = ::testing::Types<CheckBoxObject, RadioButtonObject>;
TYPED_TEST_SUITE(CheckableDialog, CheckableKinds);

TYPED_TEST(CheckableDialog, EnablesValueAndSortButNotTheFont)
{
    // Only the sort flag is set, so the On box opens unchecked and the Sort box checked.
    this->object->flags = CheckableObject::kSortField;
    FakeDialogControls& controls = this->Open();
    EXPECT_TRUE(controls.Enabled(ControlTemplate::OnBox));
    EXPECT_TRUE(controls.Enabled(ControlTemplate::SortBox));
    EXPECT_FALSE(controls.Enabled(ControlTemplate::LabelFontList));
    EXPECT_FALSE(controls.IsChecked(ControlTemplate::OnBox));
    EXPECT_TRUE(controls.IsChecked(ControlTemplate::SortBox));
}

TYPED_TEST(CheckableDialog, OkSetsTheTwoFlagsAndKeepsTheOtherBits)
{
    this->object->objectId = "PAID";
    // Bit 0x10 is outside the two flags the dialog controls. OK must carry it through while
    // setting kDefaultOn and clearing kSortField.
    this->object->flags = 0x10 | CheckableObject::kSortField;
    FakeDialogControls& controls = this->Open();
    controls.SetChecked(ControlTemplate::OnBox, true);
    controls.SetChecked(ControlTemplate::SortBox, false);
    ASSERT_TRUE(this->Ok());
    EXPECT_EQ(this->object->flags, 0x10 | CheckableObject::kDefaultOn);
}

TYPED_TEST(CheckableDialog, TheIdMustHaveFourCharacters)
{
    this->Open().SetText(SharedControl::Id, "PAI");
    EXPECT_FALSE(this->Ok());
    // The expected message depends on which kind the typed test is running.
    const char* expected = std::is_same_v<TypeParam, CheckBoxObject> ? "The Checkbox ID must contain 4 characters."
                                                                     : "The Radio Button ID must contain 4 characters.";
    EXPECT_EQ(this->Messages(), QStringList{QString::fromLatin1(expected)});
}

TEST(PlainKindDialogs, BitmapsAndInkAreasNeedFourCharacterIds)
{
    KindDialog<BitmapObject> bitmap;
    // An empty ID fails like any other wrong length. A valid ID set on the same open controls lets
    // the second OK succeed without reopening.
    bitmap.Open().SetText(SharedControl::Id, "");
    EXPECT_FALSE(bitmap.Ok());
    EXPECT_EQ(bitmap.Messages(), QStringList{QStringLiteral("The Bitmap ID must contain 4 characters.")});
    bitmap.controls->SetText(SharedControl::Id, "LOGO");
    EXPECT_TRUE(bitmap.Ok());

    KindDialog<DigitalInkObject> ink;
    ink.Open().SetText(SharedControl::Id, "SIG");
    EXPECT_FALSE(ink.Ok());
    EXPECT_EQ(ink.Messages(), QStringList{QStringLiteral("The Digital Ink ID must contain 4 characters.")});
    ink.controls->SetText(SharedControl::Id, "SIGN");
    EXPECT_TRUE(ink.Ok());
    EXPECT_EQ(ink.object->objectId, "SIGN");
}

TEST(PlainKindDialogs, TheirTemplateControlsStayAsTheyAre)
{
    KindDialog<DigitalInkObject> ink;
    FakeDialogControls& controls = ink.Open();
    // For an ink area, the editor leaves On, Sort and the font list enabled as the template has
    // them.
    EXPECT_TRUE(controls.Enabled(ControlTemplate::OnBox));
    EXPECT_TRUE(controls.Enabled(ControlTemplate::SortBox));
    EXPECT_TRUE(controls.Enabled(ControlTemplate::LabelFontList));
}
