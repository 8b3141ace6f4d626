/*
 * Makes the widget for one control definition and places it at the definition's pixel rectangle
 * inside the parent, which owns it through Qt parenting. None, or any kind value the enum does not
 * name, gives null and no geometry.
 */
#include "controlfactory.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "datetimepicker.h"
#include "runtime/core/formdatabase.h"

namespace tesr {

namespace {

QWidget* makeWidget(const ControlDefinition& control, QWidget* parent)
{
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(control.text, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextField:
    case ControlKind::NumericField: {
        auto* edit = new QLineEdit(parent);
        // Caps typing at the record's stored limit. A definition text longer than the limit is cut
        // to it by the line edit.
        edit->setMaxLength(FormDatabase::kMaxFieldText);
        edit->setText(control.text);
        return edit;
    }
    case ControlKind::PushButton: return new QPushButton(control.text, parent);
    case ControlKind::RadioButton: return new QRadioButton(control.text, parent);
    case ControlKind::CheckBox: return new QCheckBox(control.text, parent);
    case ControlKind::DateField:
    case ControlKind::TimeField:
    case ControlKind::DateNowField:
    case ControlKind::TimeNowField: {
        auto* picker = new DateTimePicker(ShowsTime(control.kind), parent);
        // The other date and time kinds keep the picker's initial value.
        if (StartsAtNow(control.kind))
            picker->setValue(SystemTime::Now());
        return picker;
    }
    case ControlKind::None: break;
    }
    // Also reached by kind numbers from the file that no case lists.
    return nullptr;
}

} // namespace

QWidget* CreateFormControl(const ControlDefinition& control, QWidget* parent)
{
    QWidget* widget = makeWidget(control, parent);
    if (widget)
        widget->setGeometry(control.left, control.top, control.width, control.height);
    return widget;
}

} // namespace tesr
