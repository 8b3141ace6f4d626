/*
 * Tests the part of the properties dialog that object kinds share: the id, text and four
 * coordinate edits, the Absolute/Relative switch and the checks run on Ok, plus the fake controls'
 * guard against undeclared controls. The fixture's label starts at Bounds {30, 40, 100, 55}, read
 * as left, top, right, bottom, and the dialog shows each value 20 lower, as top 20, left 10, right
 * 80, bottom 35. In Relative mode Right and Bottom show width and height instead. A refused value
 * raises one warning, moves focus to its edit and leaves the object unchanged; NotingLabel records
 * the order of the kind's dialog hooks.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/objects/checkboxobject.h"
#include "designer/objects/graffitiindicatorobject.h"
#include "designer/objects/labelobject.h"
#include "designer/objects/properties/dialogtemplate.h"
#include "designer/objects/pushbuttonobject.h"
#include "dialogtestsupport.h"

using namespace kib;

namespace {

// Returns the four coordinate edits in the order top, left, right, bottom, which differs from the
// order of the Bounds fields.
std::vector<std::string> Coordinates(const FakeDialogControls& controls)
{
    return {controls.Text(SharedControl::Top), controls.Text(SharedControl::Left), controls.Text(SharedControl::Right),
            controls.Text(SharedControl::Bottom)};
}

// A label that notes the order in which the dialog calls its operations, and the bounds
// the object has at each call.
class NotingLabel : public LabelObject {
public:
    // Records only EditChanged notifications, as "edit " plus the control number, then passes
    // every notification on so the label's own handling still runs.
    void OnDialogCommand(DialogControls& controls, DialogNotification notification, ControlId control) override
    {
        if (notification == DialogNotification::EditChanged)
            calls.push_back("edit " + std::to_string(control.Number()));
        LabelObject::OnDialogCommand(controls, notification, control);
    }
    void OnDialogInit(DialogControls& controls) override
    {
        // The shared controls are filled before the kind fills its own.
        calls.push_back("init with top " + controls.Text(SharedControl::Top));
        LabelObject::OnDialogInit(controls);
    }
    bool ValidateDialog(DialogControls& controls) override
    {
        // bounds.top is the stored value, 20 above what the Top edit shows.
        calls.push_back("validate at " + std::to_string(bounds.top));
        return LabelObject::ValidateDialog(controls);
    }
    void OnDialogOk(DialogControls& controls) override
    {
        calls.push_back("ok at " + std::to_string(bounds.top));
        LabelObject::OnDialogOk(controls);
    }

    // Filled by the hooks above in call order; tests clear it between phases.
    std::vector<std::string> calls;
};

class SharedProperties : public ::testing::Test, public KindDialog<LabelObject> {
protected:
    // Each test starts from this four-character id, and the refused-input tests check it survives
    // a failed Ok.
    SharedProperties() { object->objectId = "LBL!"; }
};

} // namespace

// A control its template does not declare is a mistake in the logic asking for it, and fails
// the test that exercises that logic.
TEST(FakeDialog, AskingForAControlTheTemplateLacksFails)
{
    // The fake is built from one template; asking it for a control of another template raises a
    // non-fatal gtest failure naming the template and control, while a control of the right
    // template works normally.
    FakeDialogControls controls(DialogTemplate::kControl);
    EXPECT_NONFATAL_FAILURE(controls.SetChecked(FieldTemplate::SortBox, true), "declares no control 1076");
    EXPECT_NONFATAL_FAILURE((void)controls.Text(TableTemplate::TypeEdit), "template 134 declares no control 1043");
    controls.SetChecked(ControlTemplate::SortBox, true);
    EXPECT_TRUE(controls.IsChecked(ControlTemplate::SortBox));
}

TEST_F(SharedProperties, OpensWithPalmCoordinatesInAbsoluteMode)
{
    object->text = "Hello";
    FakeDialogControls& controls = Open();
    // Each shown value is the stored one less 20: top 40 to 20, left 30 to 10, right 100 to 80,
    // bottom 55 to 35.
    EXPECT_EQ(Coordinates(controls), (std::vector<std::string>{"20", "10", "80", "35"}));
    EXPECT_EQ(controls.Text(SharedControl::Id), "LBL!");
    EXPECT_EQ(controls.Text(SharedControl::Text), "Hello");
    EXPECT_TRUE(controls.IsChecked(SharedControl::Absolute));
    EXPECT_FALSE(controls.IsChecked(SharedControl::Relative));
    EXPECT_EQ(controls.Text(SharedControl::RightCaption), "Right");
    EXPECT_EQ(controls.Text(SharedControl::BottomCaption), "Bottom");
}

TEST_F(SharedProperties, RelativeShowsWidthAndHeightAndOkKeepsTheBounds)
{
    FakeDialogControls& controls = Open();
    Check(SharedControl::Relative, true);
    // Width is 80 - 10 = 70 and height 35 - 20 = 15; top and left keep their shown values.
    EXPECT_EQ(Coordinates(controls), (std::vector<std::string>{"20", "10", "70", "15"}));
    EXPECT_EQ(controls.Text(SharedControl::RightCaption), "Width");
    EXPECT_EQ(controls.Text(SharedControl::BottomCaption), "Height");
    EXPECT_TRUE(controls.IsChecked(SharedControl::Relative));
    EXPECT_FALSE(controls.IsChecked(SharedControl::Absolute));

    // The mode in effect chosen again changes nothing.
    Check(SharedControl::Relative, true);
    EXPECT_EQ(Coordinates(controls), (std::vector<std::string>{"20", "10", "70", "15"}));

    // Relative mode changes only what is shown, so Ok with untouched edits gives back the same
    // bounds.
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->bounds, (Bounds{30, 40, 100, 55}));
}

TEST_F(SharedProperties, AbsoluteAgainAddsTheCornerBack)
{
    FakeDialogControls& controls = Open();
    Check(SharedControl::Relative, true);
    controls.SetText(SharedControl::Right, "30");
    // Switching back adds left and top to width and height: right 10 + 30 = 40, bottom 20 + 15 =
    // 35.
    Check(SharedControl::Absolute, true);
    EXPECT_EQ(Coordinates(controls), (std::vector<std::string>{"20", "10", "40", "35"}));
    EXPECT_EQ(controls.Text(SharedControl::RightCaption), "Right");
    EXPECT_EQ(controls.Text(SharedControl::BottomCaption), "Bottom");
}

TEST_F(SharedProperties, RelativeValuesAreTurnedBackOnOk)
{
    FakeDialogControls& controls = Open();
    Check(SharedControl::Relative, true);
    controls.SetText(SharedControl::Top, "0");
    controls.SetText(SharedControl::Left, "-5");
    controls.SetText(SharedControl::Right, "50");
    controls.SetText(SharedControl::Bottom, "12");
    // Left -5 + 20 = 15, top 0 + 20 = 20, right -5 + 50 + 20 = 65, bottom 0 + 12 + 20 = 32.
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->bounds, (Bounds{15, 20, 65, 32}));
}

TEST_F(SharedProperties, EmptyOrInvertedRectanglesAreMadeTwoPixelsLarge)
{
    struct Case {
        const char* top;
        const char* left;
        const char* right;
        const char* bottom;
        Bounds expected;
    };
    // A bottom not below the top, or a right not beyond the left, becomes top + 2 or left + 2; the
    // first case has bottom 40 above top 50, giving bottom 52 shown and 72 stored.
    for (const Case& c : {Case{"50", "10", "80", "40", {30, 70, 100, 72}}, Case{"20", "10", "10", "35", {30, 40, 32, 55}},
                          Case{"20", "30", "5", "20", {50, 40, 52, 42}}}) {
        FakeDialogControls& controls = Open();
        controls.SetText(SharedControl::Top, c.top);
        controls.SetText(SharedControl::Left, c.left);
        controls.SetText(SharedControl::Right, c.right);
        controls.SetText(SharedControl::Bottom, c.bottom);
        ASSERT_TRUE(Ok());
        EXPECT_EQ(object->bounds, c.expected) << c.top << ' ' << c.left << ' ' << c.right << ' ' << c.bottom;
        // Reset so each case starts from the same object.
        object->bounds = {30, 40, 100, 55};
    }
}

TEST_F(SharedProperties, CoordinatesFromMinus160To320AreTaken)
{
    FakeDialogControls& controls = Open();
    controls.SetText(SharedControl::Top, "-160");
    controls.SetText(SharedControl::Left, " +7 ");
    controls.SetText(SharedControl::Right, "320");
    // The range -160 to 320 includes both ends, and surrounding blanks and a plus sign are
    // accepted; stored left is 7 + 20 = 27, top -160 + 20 = -140.
    controls.SetText(SharedControl::Bottom, "\t0");
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->bounds, (Bounds{27, -140, 340, 20}));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(SharedProperties, RefusedCoordinatesKeepTheDialogOpenAndTheObjectUnchanged)
{
    struct Case {
        SharedControl control;
        const char* text;
        const char* message;
    };
    const char* notInteger = "Please enter an integer.";
    const char* outOfRange = "Please enter an integer between -160 and 320.";
    // Integers outside the range get the range message; empty text, a fraction, trailing letters,
    // a doubled sign and an eleven-digit number get the integer message.
    for (const Case& c :
         {Case{SharedControl::Top, "321", outOfRange}, Case{SharedControl::Left, "-161", outOfRange},
          Case{SharedControl::Right, "abc", notInteger}, Case{SharedControl::Bottom, "", notInteger},
          Case{SharedControl::Top, "1.5", notInteger}, Case{SharedControl::Left, "12abc", notInteger},
          Case{SharedControl::Right, "+-3", notInteger}, Case{SharedControl::Bottom, "99999999999", notInteger}}) {
        messages->clear();
        FakeDialogControls& controls = Open();
        // A valid new id is typed too, showing that a refused coordinate also keeps the id from
        // reaching the object.
        controls.SetText(SharedControl::Id, "ABCD");
        controls.SetText(c.control, c.text);
        EXPECT_FALSE(Ok()) << c.text;
        EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(c.message)}) << c.text;
        EXPECT_EQ(controls.focus, ControlId(c.control)) << c.text;
        EXPECT_EQ(object->bounds, (Bounds{30, 40, 100, 55}));
        EXPECT_EQ(object->objectId, "LBL!");
    }
    // The message is raised with a fixed caption and the warning icon.
    const framework::Message& shown = messages->messages().front();
    EXPECT_EQ(shown.caption, QStringLiteral("Tesselvane"));
    EXPECT_EQ(shown.icon, framework::MessageIcon::Warning);
}

TEST_F(SharedProperties, OnlyTheFirstRefusedCoordinateIsReported)
{
    FakeDialogControls& controls = Open();
    // Left is checked before Bottom, so only its message is raised and focus goes to Left, though
    // Bottom 400 is out of range too.
    controls.SetText(SharedControl::Left, "x");
    controls.SetText(SharedControl::Bottom, "400");
    EXPECT_FALSE(Ok());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Please enter an integer.")});
    EXPECT_EQ(controls.focus, ControlId(SharedControl::Left));
}

TEST_F(SharedProperties, ARefusedCoordinateKeepsTheModeWhenSwitching)
{
    FakeDialogControls& controls = Open();
    // Switching mode parses the coordinates first; a refused value raises the same message and
    // leaves the mode, captions and typed text as they were.
    controls.SetText(SharedControl::Right, "500");
    Check(SharedControl::Relative, true);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Please enter an integer between -160 and 320.")});
    EXPECT_TRUE(controls.IsChecked(SharedControl::Absolute));
    EXPECT_FALSE(controls.IsChecked(SharedControl::Relative));
    EXPECT_EQ(controls.Text(SharedControl::RightCaption), "Right");
    EXPECT_EQ(controls.Text(SharedControl::Right), "500");
    EXPECT_FALSE(editor->IsRelative());
}

TEST_F(SharedProperties, EveryOpeningStartsInAbsoluteMode)
{
    Open();
    Check(SharedControl::Relative, true);
    // The editor does not carry Relative mode into a new opening; Right shows the absolute 80
    // again.
    FakeDialogControls& again = Reopen();
    EXPECT_TRUE(again.IsChecked(SharedControl::Absolute));
    EXPECT_EQ(again.Text(SharedControl::Right), "80");
}

TEST_F(SharedProperties, IdAndTextReachTheObject)
{
    object->objectId = "LONGER";
    FakeDialogControls& controls = Open();
    EXPECT_EQ(controls.Text(SharedControl::Id), "LONG"); // the edit holds four characters
    controls.SetText(SharedControl::Id, "NAME");
    controls.SetText(SharedControl::Text, "Price:");
    ASSERT_TRUE(Ok());
    EXPECT_EQ(object->objectId, "NAME");
    EXPECT_EQ(object->text, "Price:");
}

TEST_F(SharedProperties, ARefusedKindCheckKeepsTheTypedBoundsAway)
{
    // The kind's id check runs before the shared values are written, so the typed top and text
    // never reach the checkbox although they are valid.
    KindDialog<CheckBoxObject> box;
    box.object->objectId = "ABCD";
    FakeDialogControls& controls = box.Open();
    controls.SetText(SharedControl::Id, "ABC");
    controls.SetText(SharedControl::Top, "0");
    controls.SetText(SharedControl::Text, "Other");
    EXPECT_FALSE(box.Ok());
    EXPECT_EQ(box.Messages(), QStringList{QStringLiteral("The Checkbox ID must contain 4 characters.")});
    EXPECT_EQ(box.object->bounds, (Bounds{30, 40, 100, 55}));
    EXPECT_EQ(box.object->objectId, "ABCD");
    EXPECT_TRUE(box.object->text.empty());
}

TEST_F(SharedProperties, PushButtonsAndGraffitiIndicatorsNeedNoId)
{
    // These kinds pass Ok with the id they were created with and raise no message.
    KindDialog<PushButtonObject> button;
    button.Open();
    EXPECT_TRUE(button.Ok());
    KindDialog<GraffitiIndicatorObject> indicator;
    indicator.Open();
    EXPECT_TRUE(indicator.Ok());
    EXPECT_TRUE(button.Messages().isEmpty());
    EXPECT_TRUE(indicator.Messages().isEmpty());
}

TEST_F(SharedProperties, TheKindEnablesBeforeItFillsAndChecksBeforeItReads)
{
    KindDialog<NotingLabel> noted;
    noted.object->objectId = "NOTE";
    FakeDialogControls& controls = noted.Open();
    // On open an EditChanged reaches the kind before OnDialogInit, and OnDialogInit already sees
    // the shared Top filled with 20.
    EXPECT_EQ(noted.object->calls, (std::vector<std::string>{"edit 1003", "init with top 20"}));
    noted.object->calls.clear();
    // Typed top 30 will be stored as 30 + 20 = 50.
    controls.SetText(SharedControl::Top, "30");
    ASSERT_TRUE(noted.Ok());
    // The kind checks while the object is unchanged, and reads its controls once it has its new bounds.
    EXPECT_EQ(noted.object->calls, (std::vector<std::string>{"validate at 40", "ok at 50"}));
}

TEST_F(SharedProperties, ThePrintDefinitionComesBackHoweverTheDialogEnds)
{
    Open();
    // The print item goes into the editor's copy of the print definition, which
    // ReturnPrintDefinition hands back to the object.
    AddPrintItem(editor->PrintItems(), {"ABCD", 1, 2, "Total"});
    EXPECT_TRUE(object->printItems.empty()); // the dialog works on its own copy
    editor->ReturnPrintDefinition();         // as Cancel does
    ASSERT_EQ(object->printItems.size(), 1u);
    EXPECT_EQ(object->printItems.begin()->second.label, "Total");
}
