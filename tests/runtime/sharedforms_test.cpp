// Forms that share a database, a form with a database of its own and a form without records,
// in one application: what each form stores, shows and leaves alone as the user goes between
// them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "designer/generators/resourcedefinitionwriter.h"
#include "framework/messagerecorder.h"
#include "runtime/gui/datetimepicker.h"
#include "runtime/gui/formwindow.h"
#include "runtime/gui/runtimesession.h"
#include "support/runtimetestsupport.h"

using namespace testsupport::sharing;

namespace {

constexpr std::int32_t kOrders = 1000, kDetails = 1100, kPlaces = 1200, kMenu = 1300;

int slotOf(std::int32_t form) { return (form - 1000) / 100; }

class SharedFormsTest : public testing::Test {
protected:
    QTemporaryDir root;
    ce::ObjectStore store{ce::ObjectStore::FileIn(root.path())};
    tesr::ResourceDefinition definition = testsupport::ParseDefinition(DefinitionFile());
    std::unique_ptr<tesr::RuntimeSession> session;
    framework::ScopedMessageRecorder messages;

    void SetUp() override
    {
        session = std::make_unique<tesr::RuntimeSession>(definition, store);
        ASSERT_TRUE(session->Start());
    }

    tesr::FormWindow& window() { return *session->currentWindow(); }
    std::int32_t form() const { return session->formManager().currentFormId(); }
    void click(std::int32_t offset) { qobject_cast<QPushButton*>(window().control(form() + offset))->click(); }
    void gotoForm(std::int32_t target) { click(kGoto + slotOf(target)); }
    void type(std::int32_t offset, const QString& text) { window().setText(form() + offset, text); }
    QString text(std::int32_t offset) { return window().text(form() + offset); }

    // The stored records of a database: each record's entries by control ID.
    std::vector<tesr::FieldValues> records(const char* name)
    {
        return testsupport::StoredRecords(store, QString::fromLatin1(name));
    }
    QString storedText(const char* database, std::size_t index, std::int32_t controlId)
    {
        const auto all = records(database);
        if (index >= all.size())
            return "<no record>";
        return all[index].contains(controlId) ? testsupport::Field(all[index], controlId).text : "<no entry>";
    }
};

const tesr::SystemTime kNewYear = tesr::SystemTime::FromDateTime(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));

} // namespace

TEST_F(SharedFormsTest, EnteringAFormAgainShowsItsControlsAsMadeNotAsLastLeft)
{
    // Record 0 has no date; record 1 has one, and is on show when the user leaves.
    type(kText, "no date");
    click(kNew);
    type(kText, "dated");
    window().setDateTime(kOrders + kDate, kNewYear);
    window().setChecked(kOrders + kTick, true);
    click(kLast);
    ASSERT_EQ(text(kText), "dated");

    // The form going to itself starts afresh, on its first record.
    gotoForm(kOrders);
    EXPECT_EQ(text(kText), "no date");
    EXPECT_FALSE(window().dateTime(kOrders + kDate).isSet()) << "the last record's date is still shown";
    EXPECT_FALSE(window().isChecked(kOrders + kTick));

    struct Case {
        const char* name;
        std::int32_t button;  // pressed on Details, back to Orders
        QString expectedText; // on Orders afterwards
        std::int32_t expectedIndex;
    };
    const Case cases[] = {
        {"Goto Form shows the first record", kGoto + slotOf(kOrders), "no date", 0},
        {"Goto Form with a new record", kGotoWithNew + slotOf(kOrders), "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(kLast);
        gotoForm(kDetails);
        ASSERT_EQ(form(), kDetails);
        click(c.button);
        ASSERT_EQ(form(), kOrders);
        EXPECT_EQ(text(kText), c.expectedText);
        EXPECT_EQ(session->formManager().database().currentIndex(), c.expectedIndex);
        EXPECT_FALSE(window().dateTime(kOrders + kDate).isSet()) << "the last record's date is still shown";
        EXPECT_FALSE(window().isChecked(kOrders + kTick));
    }

    // Nothing of record 1 reached record 0 on the saves on the way.
    const auto stored = records("ShopDATA_SHOP");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_FALSE(testsupport::Field(stored[0], kOrders + kDate).dateTime.isSet());
    EXPECT_EQ(testsupport::Field(stored[0], kOrders + kTick).number, 0u);
    EXPECT_EQ(testsupport::Field(stored[1], kOrders + kDate).dateTime, kNewYear);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SharedFormsTest, FormsSharingADatabaseKeepEachOthersFieldsInTheRecord)
{
    type(kText, "Ann");
    type(kNumber, "3");
    click(kFirst); // stored as record 0
    gotoForm(kDetails);
    // Details shows record 0: its own text is empty, its number is the one Orders stored.
    EXPECT_EQ(text(kText), "");
    EXPECT_EQ(text(kNumber), "3");
    type(kText, "fragile");
    gotoForm(kOrders); // Details saves record 0 on leaving
    EXPECT_EQ(text(kText), "Ann");
    EXPECT_EQ(text(kNumber), "3");
    EXPECT_EQ(storedText("ShopDATA_SHOP", 0, kOrders + kText), "Ann");
    EXPECT_EQ(storedText("ShopDATA_SHOP", 0, kOrders + kNumber), "3");
    EXPECT_EQ(storedText("ShopDATA_SHOP", 0, kDetails + kText), "fragile");
    ASSERT_EQ(records("ShopDATA_SHOP")[0].size(), 5u + 1u) << "the number is one field, not two";

    // Orders saving the record again keeps Details' entry, and emptying the number drops it on
    // both forms.
    type(kNumber, "");
    click(kNext);
    gotoForm(kDetails);
    EXPECT_EQ(text(kText), "fragile");
    EXPECT_EQ(text(kNumber), "");
    EXPECT_EQ(storedText("ShopDATA_SHOP", 0, kOrders + kText), "Ann");
    EXPECT_EQ(storedText("ShopDATA_SHOP", 0, kOrders + kNumber), "<no entry>");
    // Changed on Details, the number is Orders' again.
    type(kNumber, "7");
    gotoForm(kOrders);
    EXPECT_EQ(text(kNumber), "7");

    // A form with its own database does not touch the shared one.
    gotoForm(kPlaces);
    type(kText, "Harbour");
    gotoForm(kOrders);
    ASSERT_EQ(records("ShopDATA_SHOP").size(), 1u);
    EXPECT_EQ(storedText("ShopPLAC_SHOP", 0, kPlaces + kText), "Harbour");
    EXPECT_EQ(storedText("ShopDATA_SHOP", 0, kDetails + kText), "fragile");
}

TEST_F(SharedFormsTest, DuplicateCopiesTheWholeRecordThenWhatTheFormShows)
{
    type(kText, "Ann");
    click(kFirst);
    gotoForm(kDetails);
    type(kText, "fragile");
    gotoForm(kOrders);
    // The copy has Details' field too, and the text Orders shows when it is stored.
    click(kDuplicate);
    type(kText, "Ann's copy");
    click(kFirst);
    const auto stored = records("ShopDATA_SHOP");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(storedText("ShopDATA_SHOP", 1, kOrders + kText), "Ann's copy");
    EXPECT_EQ(storedText("ShopDATA_SHOP", 1, kDetails + kText), "fragile");
    EXPECT_EQ(storedText("ShopDATA_SHOP", 0, kOrders + kText), "Ann");
}

TEST_F(SharedFormsTest, RecordActionsOnAFormWithoutRecordsDoNothing)
{
    type(kText, "one");
    click(kNew);
    type(kText, "two");
    click(kFirst); // Orders on record 0 of two
    gotoForm(kMenu);
    type(kText, "typed on the menu");
    window().setChecked(kMenu + kTick, true);
    const auto before = records("ShopDATA_SHOP");
    ASSERT_EQ(before.size(), 2u);
    for (const std::int32_t button : {kDelete, kNext, kPrevious, kNew, kFirst, kLast, kDuplicate}) {
        SCOPED_TRACE(button);
        click(button);
        EXPECT_EQ(records("ShopDATA_SHOP"), before);
        EXPECT_EQ(text(kText), "typed on the menu");
        EXPECT_TRUE(window().isChecked(kMenu + kTick));
    }
    // Clear is no record action: it clears the menu's fields.
    click(kClear);
    EXPECT_EQ(text(kText), "");
    EXPECT_EQ(records("ShopDATA_SHOP"), before);

    // Back on Orders the records are all there, and the menu shows its starting text again.
    gotoForm(kOrders);
    EXPECT_EQ(text(kText), "one");
    gotoForm(kMenu);
    EXPECT_EQ(text(kText), "start");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SharedFormsTest, TextsOfTheDefinitionShowAsTyped)
{
    auto* label = qobject_cast<QLabel*>(window().control(kOrders + kLabel));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), "<b>Label</b> & more");

    // A caption's "&" is shown, and marks no key that would press the button.
    kib::ResourceDefinitionWriter writer;
    ASSERT_TRUE(writer.AddFormDefinition(1000, "0000", "0000", 0, 0, "Odd [*] name"));
    ASSERT_TRUE(writer.AddControlDefinition(1000, 1001, kib::KindAndAction(4, 2), 60, 14, 20, 20, 0, "&Clear"));
    ASSERT_TRUE(writer.AddControlDefinition(1000, 1002, kib::KindAndAction(6, 0), 60, 14, 20, 40, 0, "&Tick"));
    ASSERT_TRUE(writer.AddControlDefinition(1000, 1003, kib::KindAndAction(3, 0), 60, 14, 20, 60, 0, "text"));
    const tesr::ResourceDefinition odd = testsupport::ParseDefinition(writer.Serialise());
    tesr::RuntimeSession oddSession(odd, store);
    ASSERT_TRUE(oddSession.Start());
    tesr::FormWindow& oddWindow = *oddSession.currentWindow();
    ASSERT_TRUE(oddWindow.windowHandle());
    EXPECT_EQ(oddWindow.windowHandle()->title(), "Odd [*] name");
    for (const std::int32_t id : {1001, 1002}) {
        auto* button = qobject_cast<QAbstractButton*>(oddWindow.control(id));
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->shortcut().isEmpty()) << button->text().toStdString();
    }
    QApplication::setActiveWindow(&oddWindow);
    QTest::keyClick(&oddWindow, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(oddWindow.text(1003), "text");
}
