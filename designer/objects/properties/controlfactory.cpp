/*
 * Creates each dialog widget as a child of the dialog and, through File, records the numbered ones
 * in the caller's map, where the dialog logic looks them up by ControlId. Captions and titles come
 * from single-byte template texts through QString::fromLatin1.
 */
#include "controlfactory.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "framework/windows1252validator.h"
#include "manualcheckbox.h"

namespace kib {

ControlFactory::ControlFactory(QWidget* dialog, std::map<ControlId, QWidget*>& controls)
    : dialog_(dialog), controls_(controls)
{
}

template <class Widget>
Widget* ControlFactory::File(ControlId number, Widget* widget)
{
    // A default ControlId, whose number is 0, is never filed, so unnumbered captions and groups
    // stay out of the map. A repeated number replaces the widget filed earlier.
    if (!number.IsNone())
        controls_[number] = widget;
    return widget;
}

QLineEdit* ControlFactory::Edit(ControlId number, int maxLength, int width)
{
    auto* edit = new QLineEdit(dialog_);
    edit->setMaxLength(maxLength);
    framework::AcceptOnlyWindows1252(*edit);
    if (width > 0) {
        // Room for the characters, the frame and the text margins.
        constexpr int kPadding = 14;
        // A width of 4 makes the edit as wide as "MMMM" in its font, plus 14 pixels.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(width, QLatin1Char('M'))) + kPadding);
    }
    return File(number, edit);
}

QCheckBox* ControlFactory::Check(ControlId number, const char* text)
{
    return File(number, new QCheckBox(QString::fromLatin1(text), dialog_));
}

QCheckBox* ControlFactory::ManualCheck(ControlId number, const char* text)
{
    return File(number, new ManualCheckBox(QString::fromLatin1(text), dialog_));
}

QRadioButton* ControlFactory::Radio(ControlId number, const char* text)
{
    return File(number, new QRadioButton(QString::fromLatin1(text), dialog_));
}

QComboBox* ControlFactory::DropList(ControlId number)
{
    auto* list = new QComboBox(dialog_);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return File(number, list);
}

QListWidget* ControlFactory::ListBox(ControlId number) { return File(number, new QListWidget(dialog_)); }

QPushButton* ControlFactory::Button(ControlId number, const char* text)
{
    auto* button = new QPushButton(QString::fromLatin1(text), dialog_);
    // With auto-default off, the button does not become the dialog's default when it takes focus,
    // so Enter does not press it.
    button->setAutoDefault(false);
    return File(number, button);
}

QLabel* ControlFactory::Label(const char* text, QWidget* buddy, ControlId number)
{
    auto* label = new QLabel(QString::fromLatin1(text), dialog_);
    // A null buddy leaves the label without one.
    label->setBuddy(buddy);
    return File(number, label);
}

QGroupBox* ControlFactory::Group(const char* title, QLayout* contents, ControlId number)
{
    auto* group = new QGroupBox(QString::fromLatin1(title), dialog_);
    // The group box takes over the layout, and the widgets in it become its children.
    group->setLayout(contents);
    return File(number, group);
}

} // namespace kib
