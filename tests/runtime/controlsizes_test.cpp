// Controls at the small sizes the designer gives them still show all they hold: the text's
// lines fit the control's height, a date field shows the whole date, tick squares are whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QCalendarWidget>
#include <QTemporaryDir>
#include <QTest>

#include "designer/generators/resourcedefinitionwriter.h"
#include "framework/messagerecorder.h"
#include "runtime/gui/datetimepicker.h"
#include "runtime/gui/formwindow.h"
#include "runtime/gui/runtimesession.h"
#include "support/runtimetestsupport.h"

namespace {

struct Small {
    const char* name;
    std::uint16_t kind;
    int width, height;
    const char* text;
};

// Sizes as the designer's default objects and the example's fields have them.
const Small kControls[] = {
    {"time field 12 high", 11, 50, 12, ""},
    {"date field 60 wide", 10, 60, 12, ""},
    {"date field 46 wide", 10, 46, 14, ""},
    {"time now field", 0x8000, 60, 14, ""},
    {"text field 12 high", 3, 60, 12, "Gyp"},
    {"numeric field", 12, 30, 11, "123"},
    {"check box 12 high", 6, 60, 12, "Paid"},
    {"radio button 11 high", 5, 60, 11, "Cash"},
    {"push button 12 high", 4, 36, 12, "New"},
    {"label 11 high", 2, 40, 11, "Name:"},
};

// The rectangle a check box or radio button draws its tick square in.
QRect indicatorOf(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const bool radio = button.inherits("QRadioButton");
    return button.style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                          &option, &button);
}

} // namespace

TEST(ControlSizes, ControlsAtTheirDefinitionSizesShowWhatTheyHold)
{
    framework::ScopedMessageRecorder messages;
    kib::ResourceDefinitionWriter writer;
    ASSERT_TRUE(writer.AddFormDefinition(1000, "0000", "0000", 0, 0, "Small"));
    std::int32_t id = 1001;
    for (const Small& c : kControls) {
        ASSERT_TRUE(writer.AddControlDefinition(1000, id, kib::KindAndAction(c.kind, 0), c.width, c.height, 20,
                                                20 * (id - 1000), 0, c.text));
        ++id;
    }
    const tesr::ResourceDefinition definition = testsupport::ParseDefinition(writer.Serialise());
    QTemporaryDir root;
    ce::ObjectStore store(ce::ObjectStore::FileIn(root.path()));
    tesr::RuntimeSession session(definition, store);
    ASSERT_TRUE(session.Start());
    tesr::FormWindow& window = *session.currentWindow();

    id = 1001;
    for (const Small& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget* control = window.control(id++);
        ASSERT_TRUE(control);
        auto* picker = qobject_cast<tesr::DateTimePicker*>(control);
        // A picker too narrow for its date at a readable size is widened; nothing else changes.
        EXPECT_EQ(control->height(), c.height);
        if (picker)
            EXPECT_GE(control->width(), c.width);
        else
            EXPECT_EQ(control->width(), c.width);
        const QWidget* text = picker ? picker->editor() : control;
        const bool framed = c.kind != 2 && c.kind != 5 && c.kind != 6;
        EXPECT_LE(QFontMetrics(text->font()).height(), c.height - (framed ? 2 : 0)) << "the font is too tall";
        if (picker) {
            picker->setValue(tesr::SystemTime::FromDateTime(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 59))));
            QLineEdit* line = picker->editor()->findChild<QLineEdit*>();
            ASSERT_TRUE(line);
            const int shown = line->contentsRect().width() - 4; // the line edit's own margins
            EXPECT_GE(shown, QFontMetrics(line->font()).horizontalAdvance(line->text()))
                << "\"" << line->text().toStdString() << "\" is cut";
            EXPECT_GE(QFontInfo(line->font()).pixelSize(), 8) << "too small to read";
            if (c.kind == 10) {
                EXPECT_TRUE(line->text().endsWith("2026")) << line->text().toStdString();
            }
            const QRect tick = indicatorOf(*picker->checkBox());
            EXPECT_TRUE(picker->checkBox()->rect().contains(tick)) << "the no-date tick is cut";
            EXPECT_LE(picker->checkBox()->geometry().bottom(), c.height - 1);
            // A date picker's calendar still opens from its arrow at the right.
            QDateTimeEdit* editor = picker->editor();
            if (editor->calendarPopup()) {
                editor->setEnabled(true);
                QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() - 3, editor->height() / 2));
                EXPECT_TRUE(editor->calendarWidget() && editor->calendarWidget()->isVisible()) << "no calendar";
                if (editor->calendarWidget())
                    editor->calendarWidget()->window()->close();
            }
        }
        if (auto* box = qobject_cast<QAbstractButton*>(control); box && c.kind != 4) {
            EXPECT_TRUE(box->rect().contains(indicatorOf(*box))) << "the tick square is cut";
        }
    }
}
