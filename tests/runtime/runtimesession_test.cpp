/*
 * Tests for the runtime session. A fixture builds an object store in a temporary directory and a
 * resource definition, either the sample one or a single form written on the spot. It starts a
 * RuntimeSession and drives its current form window with simulated clicks and keys. Helpers find
 * widgets by control id and read records back from the "ShopDATA_SHOP" database, so each test can
 * compare what is shown with what is stored. `definition` must be set before `start()`, and
 * `restart()` closes the window before it destroys and rebuilds the session on the same store.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "designer/generators/resourcedefinitionwriter.h"
#include "framework/messagerecorder.h"
#include "runtime/core/recordblob.h"
#include "runtime/gui/aboutdialog.h"
#include "runtime/gui/datetimepicker.h"
#include "runtime/gui/formwindow.h"
#include "runtime/gui/numberfield.h"
#include "runtime/gui/runtimesession.h"
#include "runtime/gui/runtimestartup.h"
#include "support/runtimetestsupport.h"

using namespace testsupport;
using tesr::FormWindow;

namespace {

class RuntimeSessionTest : public testing::Test {
protected:
    // Declared before `store`, so the directory exists by the time `store` is built from its path.
    QTemporaryDir root;
    ce::ObjectStore store{ce::ObjectStore::FileIn(root.path())};
    // The sample definition by default; tests that need another one replace it before calling
    // `start()` or `startSingleForm()`.
    tesr::ResourceDefinition definition = ParseDefinition(SampleDefinitionFile());
    // Null until `start()`, and rebuilt by each restart.
    std::unique_ptr<tesr::RuntimeSession> session;
    // Collects the message boxes raised during a test, so error reports can be checked by their
    // text, caption and buttons.
    framework::ScopedMessageRecorder messages;

    // Builds the session from whatever `definition` holds at that moment, against the same store
    // each time.
    void start()
    {
        session = std::make_unique<tesr::RuntimeSession>(definition, store);
        ASSERT_TRUE(session->Start());
    }

    // One control row for `startSingleForm`: `kind` and `action` are packed together by
    // `KindAndAction`, `extra` goes in the row's extra word, and `text` is its initial text.
    struct ControlLine {
        std::uint16_t kind, action;
        std::uint32_t extra;
        const char* text;
    };
    // Starts on a single form, without records or with them in ONE_/DATA, its controls numbered
    // from 1001 down the screen.
    void startSingleForm(std::initializer_list<ControlLine> controls, bool keepsRecords = false)
    {
        // With records, the form uses the "DATA"/"ONE_" pair and flag 1; without them it takes
        // "0000" in both places and 0.
        kib::ResourceDefinitionWriter writer;
        ASSERT_TRUE(writer.AddFormDefinition(1000, keepsRecords ? "DATA" : "0000", keepsRecords ? "ONE_" : "0000",
                                             keepsRecords ? 1 : 0, 0, "Single"));
        // Each control is placed at x 20 with a 40 by 14 size, and y is 20 times its offset from
        // 1000: 1001 at 20, 1002 at 40, and so on.
        std::int32_t id = 1001;
        for (const ControlLine& c : controls) {
            ASSERT_TRUE(writer.AddControlDefinition(1000, id, kib::KindAndAction(c.kind, c.action), 40, 14, 20,
                                                    20 * (id - 1000), c.extra, c.text));
            ++id;
        }
        // The parsed definition replaces the sample one before the session starts.
        definition = ParseDefinition(writer.Serialise());
        start();
    }

    // The current window changes whenever the user goes to another form, so tests hold a pointer
    // only when they mean to compare windows.
    FormWindow& window() { return *session->currentWindow(); }
    // Closes the application as the user does, and starts it again.
    void restart()
    {
        // Closing goes through the same path as the user closing the window, which saves what is
        // shown. The store survives the reset, so the new session reads it back.
        window().close();
        session.reset();
        start();
    }
    template <class W>
    W* control(std::int32_t id)
    {
        // Returns null when the id has no widget or a widget of another type, which lets tests
        // assert on presence and type in one step.
        return qobject_cast<W*>(window().control(id));
    }
    void click(std::int32_t id) { QTest::mouseClick(control<QAbstractButton>(id), Qt::LeftButton); }
    void type(std::int32_t id, const QString& text)
    {
        // Clears the field and types key by key, so the text passes through the field's validator
        // as it would for a user, unlike `setText`.
        QLineEdit* edit = control<QLineEdit>(id);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    QString name() { return control<QLineEdit>(kName)->text(); }
    std::uint32_t recordCount()
    {
        // Yields 0 when the database does not exist yet, for example before any record was saved.
        auto db = store.OpenDatabase("ShopDATA_SHOP");
        return db ? store.GetDatabaseInfo(db.value()->id()).value().recordCount : 0;
    }
    QString storedName(std::int64_t index)
    {
        auto db = store.OpenDatabase("ShopDATA_SHOP");
        if (!db || !db.value()->Seek(ce::SeekType::FromBeginning, index))
            return "<none>";
        // Reads property 0x41 of the current record and parses it as a record blob whose values
        // are keyed by control id.
        const auto values = tesr::ParseRecordBlob(db.value()->ReadRecordProperty(0x41).value().value).values;
        // A record stored without a name value gives an empty string.
        return values.contains(kName) ? Field(values, kName).text : QString();
    }
};

} // namespace

TEST_F(RuntimeSessionTest, FirstFormShowsItsControlsAtTheirPixelsAboveTheMenuBar)
{
    start();
    FormWindow& shop = window();
    EXPECT_TRUE(shop.isVisible());
    EXPECT_EQ(shop.windowTitle(), "Shop");
    EXPECT_EQ(shop.size(), QSize(240, 320));
    // The window is 320 high and the menu bar is 26, so the bar sits at y 294 and the form area
    // fills the 294 pixels above it.
    EXPECT_EQ(shop.menuBar()->geometry(), QRect(0, 320 - 26, 240, 26));
    EXPECT_EQ(shop.formArea()->geometry(), QRect(0, 0, 240, 320 - 26));
    ASSERT_EQ(shop.menuBar()->actions().size(), 2);
    EXPECT_EQ(shop.menuBar()->actions()[0]->text(), "Records");
    EXPECT_EQ(shop.menuBar()->actions()[0]->menu()->actions()[0]->text(), "Export Shop...");
    EXPECT_EQ(shop.menuBar()->actions()[1]->text(), "Help");
    EXPECT_EQ(shop.menuBar()->actions()[1]->menu()->actions()[0]->text(), "About");

    auto* label = control<QLabel>(kNameLabel);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->parentWidget(), shop.formArea());
    EXPECT_EQ(label->geometry(), QRect(22, 22, 36, 12));
    EXPECT_EQ(label->text(), "Name:");
    EXPECT_EQ(control<QLineEdit>(kName)->geometry(), QRect(60, 21, 96, 14));
    EXPECT_TRUE(control<QLineEdit>(kQuantity));
    EXPECT_EQ(control<QCheckBox>(kPaid)->text(), "Paid");
    EXPECT_TRUE(control<QRadioButton>(kCash));
    EXPECT_EQ(control<QPushButton>(kGoToNotes)->text(), "Notes");
    // A plain date field starts without a date; a "now" field at the time its form opened.
    EXPECT_FALSE(control<tesr::DateTimePicker>(kDate)->value().isSet());
    // Line edits are capped at 255 characters.
    EXPECT_EQ(control<QLineEdit>(kName)->maxLength(), 255);
}

TEST_F(RuntimeSessionTest, KindsWithoutAWidgetAreLeftOut)
{
    // Kinds 7 and 0x8001 produce no widget, while kind 3 becomes a line edit holding its text.
    startSingleForm({{7, 0, 0, "popup"}, {0x8001, 0, 0, "x"}, {3, 0, 0, "kept"}});
    EXPECT_EQ(window().control(1001), nullptr);
    EXPECT_EQ(window().control(1002), nullptr);
    EXPECT_EQ(control<QLineEdit>(1003)->text(), "kept");
    EXPECT_FALSE(QFile::exists(store.filePath())); // a form without records touches no store
}

TEST_F(RuntimeSessionTest, TypedRecordsAreStoredAndBrowsed)
{
    start();
    // An index of -1 is a new record that has not been stored yet.
    EXPECT_EQ(session->formManager().database().currentIndex(), -1); // created on this first start
    type(kName, "Ann");
    type(kQuantity, "3");
    click(kPaid);
    click(kCard);
    // New stores Ann as record 0 and shows empty fields, with the check box and radio buttons
    // cleared as well.
    click(kNew);
    EXPECT_EQ(name(), "");
    EXPECT_FALSE(control<QCheckBox>(kPaid)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(kCard)->isChecked());
    type(kName, "Bob");
    // First stores Bob as record 1 before it shows record 0.
    click(kFirst);
    ASSERT_EQ(recordCount(), 2u);
    EXPECT_EQ(storedName(0), "Ann");
    EXPECT_EQ(storedName(1), "Bob");
    EXPECT_EQ(name(), "Ann");
    EXPECT_EQ(control<QLineEdit>(kQuantity)->text(), "3");
    EXPECT_TRUE(control<QCheckBox>(kPaid)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(kCard)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(kCash)->isChecked());
    click(kNext);
    EXPECT_EQ(name(), "Bob");
    EXPECT_FALSE(control<QCheckBox>(kPaid)->isChecked());

    // Next on the last record stores what is shown and shows the same record again.
    type(kName, "Bobby");
    click(kNext);
    EXPECT_EQ(name(), "Bobby");
    EXPECT_EQ(recordCount(), 2u);
    EXPECT_EQ(storedName(1), "Bobby");
    // Previous from record 1 shows record 0, and Last shows the final record.
    click(kPrevious);
    EXPECT_EQ(name(), "Ann");
    click(kLast);
    EXPECT_EQ(name(), "Bobby");
}

TEST_F(RuntimeSessionTest, DuplicateThenNextStoresTheContentsTwice)
{
    start();
    type(kName, "Ann");
    click(kFirst);
    // Duplicate keeps the shown contents on a new record; the following Next stores them as a
    // second record.
    click(kDuplicate);
    EXPECT_EQ(name(), "Ann");
    click(kNext);
    ASSERT_EQ(recordCount(), 2u);
    EXPECT_EQ(storedName(0), "Ann");
    EXPECT_EQ(storedName(1), "Ann");
}

TEST_F(RuntimeSessionTest, DeleteAndClear)
{
    start();
    click(kDelete); // a new record: nothing to delete
    EXPECT_EQ(recordCount(), 0u);
    type(kName, "a");
    click(kNew);
    type(kName, "b");
    click(kNew);
    type(kName, "c");
    click(kFirst);
    EXPECT_EQ(recordCount(), 3u);
    // Deleting record 0 ("a") shows "b", which becomes record 0.
    click(kDelete);
    EXPECT_EQ(name(), "b");
    EXPECT_EQ(recordCount(), 2u);
    // Clear empties the fields only: the count stays 2 and "b" is still stored first.
    click(kClear);
    EXPECT_EQ(name(), "");
    EXPECT_EQ(recordCount(), 2u);
    EXPECT_EQ(storedName(0), "b");
}

TEST_F(RuntimeSessionTest, GoingToAFormAndBackSwapsTheWindowsAndKeepsOneSetOfControls)
{
    start();
    FormWindow* shop = &window();
    type(kName, "Ann");
    click(kGoToNotes);
    FormWindow* notes = &window();
    ASSERT_NE(notes, shop);
    EXPECT_EQ(session->formManager().currentFormId(), kNotesForm);
    EXPECT_TRUE(notes->isVisible());
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(storedName(0), "Ann"); // saved on the way out
    EXPECT_EQ(control<QLineEdit>(kNote)->text(), "initial");

    // Next on a form without records has no record to go to: nothing changes.
    type(kNote, "typed");
    click(kNotesNext);
    EXPECT_EQ(control<QLineEdit>(kNote)->text(), "typed");
    EXPECT_EQ(recordCount(), 1u);

    // Counts the line edits before going back, to show that returning does not build the controls
    // a second time.
    const auto editsBefore = shop->findChildren<QLineEdit*>().size();
    click(kBack);
    EXPECT_EQ(&window(), shop);
    EXPECT_TRUE(shop->isVisible());
    EXPECT_FALSE(notes->isVisible());
    EXPECT_EQ(name(), "Ann");
    EXPECT_EQ(shop->findChildren<QLineEdit*>().size(), editsBefore);

    // Entering the form again restarts its field that shows the time the form opened.
    click(kGoToNotes);
    // Sets the time field to a long past value, so the reset on re-entry can be told apart from a
    // value kept from before.
    const tesr::SystemTime longAgo{2001, 1, 1, 1, 1, 1, 1, 1};
    notes->setDateTime(kNowField, longAgo);
    click(kBack);
    click(kGoToNotes);
    EXPECT_EQ(notes->dateTime(kNowField).year, QDate::currentDate().year());
    // Going back through this button starts a new shop record (index -1); Cy is then stored after
    // Ann as record 1.
    click(kNewShopRecord);
    EXPECT_EQ(&window(), shop);
    EXPECT_EQ(session->formManager().database().currentIndex(), -1);
    type(kName, "Cy");
    click(kFirst);
    EXPECT_EQ(recordCount(), 2u);
    EXPECT_EQ(storedName(1), "Cy");
}

TEST_F(RuntimeSessionTest, EachFormTakesThePlaceOfTheOneItReplaces)
{
    start();
    FormWindow* shop = &window();
    shop->move(300, 200);
    click(kGoToNotes);
    FormWindow* notes = &window();
    // The new window opens where the old one stood, and the same holds on the way back.
    EXPECT_EQ(notes->pos(), QPoint(300, 200));
    notes->move(40, 30);
    click(kBack);
    EXPECT_EQ(shop->pos(), QPoint(40, 30));
}

TEST_F(RuntimeSessionTest, GoingToAFormTheDefinitionLacksKeepsTheFormOnShow)
{
    // The "Away" button targets form 4200, which the definition lacks; the "Clear" button (action
    // 2) empties field 1003.
    startSingleForm({{4, 3, 4200, "Away"}, {4, 2, 0, "Clear"}, {3, 0, 0, "text"}});
    click(1001);
    EXPECT_EQ(session->formManager().currentFormId(), 1000);
    EXPECT_TRUE(window().isVisible());
    click(1002);
    EXPECT_EQ(control<QLineEdit>(1003)->text(), "");
}

TEST_F(RuntimeSessionTest, OnlyPushButtonsAct)
{
    start();
    type(kName, "Ann");
    // Command ids that are not push buttons, including `kOkCommand`, are refused with false.
    EXPECT_FALSE(session->HandleCommand(window(), kPaid));
    EXPECT_FALSE(session->HandleCommand(window(), kName));
    EXPECT_FALSE(session->HandleCommand(window(), FormWindow::kOkCommand));
    // Only the low 16 bits are read, so `kClear` with 1 in the high word still clears the form.
    EXPECT_TRUE(session->HandleCommand(window(), (1u << 16) | kClear)); // the notification code is not looked at
    EXPECT_EQ(name(), "");
    EXPECT_EQ(recordCount(), 0u);
}

TEST_F(RuntimeSessionTest, AcceleratorsComeBeforeTheFocusedField)
{
    start();
    QApplication::setActiveWindow(&window());
    // Key events only reach shortcuts once the window is active, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QLineEdit* edit = control<QLineEdit>(kName);
    edit->setFocus();
    QTest::keyClicks(edit, "Ann");
    // Ctrl+Q is not typed into the field and stores no record.
    QTest::keyClick(edit, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "Ann");
    EXPECT_EQ(recordCount(), 0u);

    // Ctrl+A opens the About dialog instead of selecting the field's text.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    auto* about = window().findChild<tesr::AboutDialog*>();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About Tesselvane");
    EXPECT_FALSE(edit->hasSelectedText());
    about->accept();
}

TEST_F(RuntimeSessionTest, DefinitionWithoutAFirstFormIsReported)
{
    kib::ResourceDefinitionWriter writer;
    // The only form is 1100, so the file has no first form.
    ASSERT_TRUE(writer.AddFormDefinition(1100, "0000", "0000", 0, 0, "Second only"));
    ASSERT_TRUE(writer.WriteDefinitionFile(root.filePath("Shop.pdr")));
    // Points the runtime at the temporary root for this call only; unsetting it afterwards keeps
    // other tests from seeing it.
    qputenv("TESR_DEVICE_ROOT", root.path().toLocal8Bit());
    // `RunRuntime` returns 0 even on this failure, and reports it through a single message.
    EXPECT_EQ(tesr::RunRuntime("Shop.pdr"), 0);
    qunsetenv("TESR_DEVICE_ROOT");
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith("The definition file Shop.pdr holds no first form (form 1000)"));
}

TEST_F(RuntimeSessionTest, MissingDefinitionGivesTheAssertionReport)
{
    qputenv("TESR_DEVICE_ROOT", root.path().toLocal8Bit());
    EXPECT_EQ(tesr::RunRuntime("Missing.pdr"), 0);
    qunsetenv("TESR_DEVICE_ROOT");
    ASSERT_EQ(messages->messages().size(), 1u);
    const auto& report = messages->messages()[0];
    // A missing file gives an assertion-style report with an empty caption and Retry/Cancel
    // buttons.
    EXPECT_TRUE(report.text.startsWith("projects/Tesr/Tesr:115 assertion failure:\nresourceDefn.LoadResourceDefinition()\n\n"));
    // Which file was looked for, and where.
    for (const QString& part : {QString("Missing.pdr"), QDir::toNativeSeparators(root.path()), QString("TESR_DEVICE_ROOT")})
        EXPECT_TRUE(report.text.contains(part)) << report.text.toStdString();
    EXPECT_EQ(report.caption, "");
    EXPECT_EQ(report.buttons, framework::MessageButtons::RetryCancel);
}

TEST_F(RuntimeSessionTest, ClosingTheWindowKeepsWhatWasTyped)
{
    // The first application of the help: one field, no buttons.
    startSingleForm({{3, 0, kib::DataFieldExtraWord("NAME"), ""}}, true);
    type(1001, "Ann");
    // Each restart closes the form, which saves the shown record; reopening shows it again.
    restart();
    EXPECT_EQ(control<QLineEdit>(1001)->text(), "Ann");
    type(1001, "Anne");
    restart();
    EXPECT_EQ(control<QLineEdit>(1001)->text(), "Anne");
    auto db = store.OpenDatabase("ShopDATA_ONE_");
    ASSERT_TRUE(db);
    // A single record after two restarts shows that the edit updated the stored record instead of
    // adding one.
    EXPECT_EQ(store.GetDatabaseInfo(db.value()->id()).value().recordCount, 1u);

    // On a record that keeps records too, closing is leaving the form.
    definition = ParseDefinition(SampleDefinitionFile());
    start();
    type(kName, "Bob");
    restart();
    EXPECT_EQ(name(), "Bob");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(RuntimeSessionTest, ANewRecordNobodyTouchedIsNotStored)
{
    start();
    // Ten News on an untouched record store nothing, and neither does leaving the form and coming
    // back.
    for (int i = 0; i < 10; ++i)
        click(kNew);
    click(kGoToNotes);
    click(kNewShopRecord);
    click(kFirst);
    restart();
    EXPECT_EQ(recordCount(), 0u);

    type(kName, "Ann");
    // Only the first New stores Ann; the nine after it find an untouched new record, so the count
    // stays 1.
    for (int i = 0; i < 10; ++i)
        click(kNew);
    EXPECT_EQ(recordCount(), 1u);
    // Duplicate copies what is stored, even when nothing more is typed.
    click(kFirst);
    click(kDuplicate);
    click(kNew);
    EXPECT_EQ(recordCount(), 2u);
    EXPECT_EQ(storedName(1), "Ann");
}

TEST_F(RuntimeSessionTest, ADateOrTimeClearedOnANowFieldStaysCleared)
{
    // 1001 is a name field, 1002 a date picker (kind 0x4000), 1003 a time picker (kind 0x8000),
    // 1004 New and 1005 First.
    startSingleForm({{3, 0, kib::DataFieldExtraWord("NAME"), ""},
                     {0x4000, 0, kib::DataFieldExtraWord("WHEN"), ""},
                     {0x8000, 0, kib::DataFieldExtraWord("TIME"), ""},
                     {4, 7, 0, "New"},
                     {4, 8, 0, "First"}},
                    true);
    auto* date = control<tesr::DateTimePicker>(1002);
    auto* time = control<tesr::DateTimePicker>(1003);
    // A new record starts at now.
    EXPECT_EQ(date->value().year, QDate::currentDate().year());
    type(1001, "no date, no time");
    // Clicking the pickers' check boxes clears the date and the time.
    date->checkBox()->click();
    time->checkBox()->click();
    // New stores the record with both values cleared and starts the next record at now.
    click(1004);
    EXPECT_TRUE(date->value().isSet()) << "a new record starts at now again";
    // First shows the stored record, where the cleared values stay cleared and are not refilled
    // with now.
    click(1005);
    EXPECT_FALSE(date->value().isSet());
    EXPECT_FALSE(time->value().isSet());
    // Saved again, and after a restart, it is still no date.
    click(1005);
    restart();
    EXPECT_EQ(control<QLineEdit>(1001)->text(), "no date, no time");
    EXPECT_FALSE(control<tesr::DateTimePicker>(1002)->value().isSet());
    EXPECT_FALSE(control<tesr::DateTimePicker>(1003)->value().isSet());
}

TEST_F(RuntimeSessionTest, NumericFieldsTakeOnlyNumbers)
{
    start();
    QLineEdit* quantity = control<QLineEdit>(kQuantity);
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"twelve", ""}, {"-12.5", "-12.5"}, {"+7", "+7"}, {"1.2.3", "1.23"}, {"3-", "3"}, {"1e5", "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QSignalSpy refused(quantity, &QLineEdit::inputRejected);
        type(kQuantity, c.typed);
        EXPECT_EQ(quantity->text(), c.shown);
        // A signal is raised exactly when some key was refused, that is, when the shown text
        // differs from what was typed.
        EXPECT_EQ(refused.isEmpty(), QString(c.typed) == c.shown);
    }
    // The field says why.
    type(kQuantity, "x");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), tesr::kNumberFieldHint);
    // What a record holds is shown as it was stored, without a complaint.
    QSignalSpy refused(quantity, &QLineEdit::inputRejected);
    // `setText` bypasses the validator, so stored text is shown unchanged and raises no refusal.
    window().setText(kQuantity, "twelve");
    EXPECT_EQ(quantity->text(), "twelve");
    EXPECT_TRUE(refused.isEmpty());
}

TEST_F(RuntimeSessionTest, DatesShowFourDigitYearsAndAreTypedAsOnPaper)
{
    start();
    auto* picker = control<tesr::DateTimePicker>(kDate);
    QDateTimeEdit* editor = picker->editor();
    QLineEdit* line = editor->findChild<QLineEdit*>();
    ASSERT_FALSE(picker->value().isSet());
    // One click into a field without a date gives it one to change.
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(2, line->height() / 2));
    ASSERT_TRUE(picker->value().isSet());
    EXPECT_TRUE(line->text().endsWith(QString::number(QDate::currentDate().year()))) << line->text().toStdString();
    // Two-digit years fall in a 100-year window that starts 79 years before the current year.
    const int first = QDate::currentDate().year() - 79;
    EXPECT_TRUE(editor->toolTip().contains(QStringLiteral("%1 to %2").arg(first).arg(first + 99)));
    // This picks the one year in the window that ends in 85. For example, if `first` ends in 51,
    // (85 - 51 + 100) % 100 is 34, so the year is first + 34.
    const int year85 = first + (85 - first % 100 + 100) % 100;
    struct Case {
        const char* typed;
        QDate date;
    } cases[] = {
        {"7/4/85", QDate(year85, 7, 4)},     {"07/04/85", QDate(year85, 7, 4)}, {"12/31/1885", QDate(1885, 12, 31)},
        {"1/2/07", QDate(2007, 1, 2)},       {"2/3/7", QDate(2007, 2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        editor->setFocus();
        editor->setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClicks(editor, c.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(picker->value().toDateTime().date(), c.date);
        EXPECT_EQ(line->text(), c.date.toString("M/d/yyyy"));
    }
    // Typing into a field without a date works the same; so does a time.
    picker->clear();
    editor->setFocus();
    editor->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(editor, "5/6/99");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(picker->value().toDateTime().date(), QDate(first + (99 - first % 100 + 100) % 100, 5, 6));
    auto* time = control<tesr::DateTimePicker>(kTime);
    time->editor()->setFocus();
    // Time fields take typed hours and minutes the same way, starting from the hour section.
    time->editor()->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(time->editor(), "10:30");
    QTest::keyClick(time->editor(), Qt::Key_Return);
    EXPECT_EQ(time->value().toDateTime().time().toString("H:mm"), "10:30");
}
