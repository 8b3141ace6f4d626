/*
 * Tests the print configuration dialog on real Qt widgets. The fixture builds the dialog from an
 * empty PrintDefinition and types into its line edits with QTest key clicks. It presses buttons
 * through click() and reads rows back from the QTreeWidget. Message boxes are caught by a
 * ScopedMessageRecorder. Items are expected in line-then-position order, with ties kept in the
 * order added, both in the list and in Items(). The recorder is declared before the dialog, so it
 * exists before the dialog is built and is destroyed after it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "designer/objects/properties/printconfigurationdialog.h"
#include "designer/objects/properties/printconfigurationtemplate.h"
#include "framework/messagerecorder.h"

using namespace kib;

namespace {

using Print = PrintConfigurationTemplate;

class PrintConfigurationTest : public ::testing::Test {
protected:
    PrintConfigurationTest() : dialog(PrintDefinition{}) {}

    // QTest::keyClicks appends to whatever an edit holds, so this relies on a successful add
    // emptying the edits. Keystrokes also pass through each edit's maxLength.
    void Add(const char* fieldId, const char* line, const char* position, const char* label = "")
    {
        for (const auto& [control, text] : {std::pair{Print::FieldIdEdit, fieldId},
                                            {Print::LineEdit, line},
                                            {Print::PositionEdit, position},
                                            {Print::LabelEdit, label}})
            QTest::keyClicks(dialog.Control(control), QString::fromLatin1(text));
        Click(Print::AddButton);
    }
    void Click(Print control) { qobject_cast<QAbstractButton*>(dialog.Control(control))->click(); }
    QTreeWidget* List() { return qobject_cast<QTreeWidget*>(dialog.Control(Print::ItemList)); }
    // The rows as the list shows them: field, line, position and label.
    QStringList Rows()
    {
        QStringList rows;
        for (int row = 0; row < List()->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = List()->topLevelItem(row);
            rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(QLatin1Char(' '));
        }
        return rows;
    }
    QString EditText(Print control) { return qobject_cast<QLineEdit*>(dialog.Control(control))->text(); }

    framework::ScopedMessageRecorder messages;
    PrintConfigurationDialog dialog;
};

} // namespace

TEST_F(PrintConfigurationTest, TheListHasFourColumnsAndTheEditsTheirLimits)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print Configuration"));
    const QTreeWidgetItem* header = List()->headerItem();
    EXPECT_EQ((QStringList{header->text(0), header->text(1), header->text(2), header->text(3)}),
              (QStringList{"Field Name", "Line Number", "Position", "Label Text"}));
    EXPECT_EQ((std::array{List()->columnWidth(0), List()->columnWidth(1), List()->columnWidth(2)}),
              (std::array{80, 80, 80}));
    // Position takes one character, so positions range over single digits. The label accepts up to
    // 1000 characters.
    const std::pair<Print, int> limits[] = {
        {Print::FieldIdEdit, 4}, {Print::LineEdit, 2}, {Print::PositionEdit, 1}, {Print::LabelEdit, 1000}};
    for (const auto& [control, limit] : limits)
        EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.Control(control))->maxLength(), limit) << static_cast<int>(control);
}

TEST_F(PrintConfigurationTest, ItemsAreOrderedByLineAndPositionKeepingTheOrderOfAddition)
{
    Add("AAAA", "1", "2", "first");
    Add("BBBB", "1", "2", "second");
    Add("CCCC", "0", "5");
    Add("DDDD", "1", "1");
    EXPECT_EQ(Rows(), (QStringList{"CCCC 0 5 ", "DDDD 1 1 ", "AAAA 1 2 first", "BBBB 1 2 second"}));
    EXPECT_TRUE(EditText(Print::FieldIdEdit).isEmpty());
    EXPECT_TRUE(EditText(Print::LabelEdit).isEmpty());

    const PrintDefinition& items = dialog.Items();
    std::vector<std::string> order;
    // Items() is iterated as key and item pairs. Its order must match the list's order.
    for (const auto& [key, item] : items)
        order.push_back(item.fieldId);
    EXPECT_EQ(order, (std::vector<std::string>{"CCCC", "DDDD", "AAAA", "BBBB"}));
}

TEST_F(PrintConfigurationTest, TextThatIsNotANumberCountsAsZeroAndNumbersAreKeptAsTheirStoredByte)
{
    // Text that is not a number gives 0, and "7z" keeps its leading 7. "-1" comes back as 255: -1
    // stored in an unsigned 8-bit value wraps to 255.
    Add("ABCD", "x", "-");
    Add("EFGH", "7z", "3");
    Add("IJKL", "-1", "9");
    EXPECT_EQ(Rows(), (QStringList{"ABCD 0 0 ", "EFGH 7 3 ", "IJKL 255 9 "}));
}

TEST_F(PrintConfigurationTest, AFieldIdOfFewerThanFourCharactersIsRefused)
{
    // A three-character field ID is refused with one message, and no item is added.
    Add("ABC", "1", "1", "Name");
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("The Field ID must contain 4 characters.")});
    EXPECT_EQ(messages->messages()[0].caption, QStringLiteral("Tesselvane"));
    EXPECT_TRUE(dialog.Items().empty());
    EXPECT_EQ(EditText(Print::FieldIdEdit), QStringLiteral("ABC")); // kept for the user to complete
    EXPECT_EQ(EditText(Print::LabelEdit), QStringLiteral("Name"));
}

TEST_F(PrintConfigurationTest, RemoveTakesTheSelectedRowsItem)
{
    Add("AAAA", "1", "2");
    Add("BBBB", "1", "2");
    Add("CCCC", "0", "0");
    Click(Print::RemoveButton); // nothing selected
    EXPECT_EQ(dialog.Items().size(), 3u);
    // In sorted order the rows are CCCC, AAAA, BBBB, so row 2 is BBBB. Removing it leaves AAAA,
    // although both have the same line and position. This shows removal follows the selected row,
    // not the sort key.
    List()->setCurrentItem(List()->topLevelItem(2));
    Click(Print::RemoveButton);
    EXPECT_EQ(Rows(), (QStringList{"CCCC 0 0 ", "AAAA 1 2 "}));
    List()->setCurrentItem(List()->topLevelItem(0));
    Click(Print::RemoveButton);
    EXPECT_EQ(Rows(), QStringList{"AAAA 1 2 "});
}

TEST_F(PrintConfigurationTest, ItOpensWithTheDefinitionItIsGiven)
{
    PrintDefinition items;
    AddPrintItem(items, {"NAME", 2, 1, "Name:"});
    AddPrintItem(items, {"DATE", 1, 1, ""});
    PrintConfigurationDialog opened(items);
    auto* list = qobject_cast<QTreeWidget*>(opened.Control(Print::ItemList));
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("DATE"));
    EXPECT_EQ(list->topLevelItem(1)->text(3), QStringLiteral("Name:"));
}

TEST_F(PrintConfigurationTest, EnterInAnItemsFieldAddsTheItemAndKeepsTheDialogOpen)
{
    // The dialog must be shown and exposed so key events reach the edits and Enter is handled as
    // in normal use.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const struct {
        Print field;
        Qt::Key key;
        const char* row;
    } cases[] = {{Print::LabelEdit, Qt::Key_Return, "NAME 1 1 Name:"},
                 {Print::FieldIdEdit, Qt::Key_Enter, "CITY 2 1 City:"}};
    for (const auto& c : cases) {
        // The row text is split on spaces into the four field texts, so none of the case labels
        // may contain a space.
        const QStringList row = QString::fromLatin1(c.row).split(QLatin1Char(' '));
        for (const auto& [control, text] : {std::pair{Print::FieldIdEdit, row[0]},
                                            {Print::LineEdit, row[1]},
                                            {Print::PositionEdit, row[2]},
                                            {Print::LabelEdit, row[3]}})
            QTest::keyClicks(dialog.Control(control), text);
        // Return in the label edit and keypad Enter in the field ID edit should each add the item.
        // Neither should close the dialog.
        QTest::keyClick(dialog.Control(c.field), c.key);
        EXPECT_TRUE(dialog.isVisible()) << c.row;
        EXPECT_TRUE(Rows().contains(QString::fromLatin1(c.row))) << c.row;
        EXPECT_EQ(EditText(Print::FieldIdEdit), QString()) << c.row;
    }
    // A result of 0 shows that Enter never accepted the dialog.
    EXPECT_EQ(dialog.result(), 0);
    // An incomplete item is refused with the usual message, and the dialog still stays.
    QTest::keyClicks(dialog.Control(Print::FieldIdEdit), QStringLiteral("AB"));
    QTest::keyClick(dialog.Control(Print::FieldIdEdit), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(messages->texts(), QStringList{"The Field ID must contain 4 characters."});
}
