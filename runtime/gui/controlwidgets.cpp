#include "controlwidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controlfit.h"
#include "datetimepicker.h"
#include "numberfield.h"
#include "runtime/core/formdatabase.h"

namespace tesr {

namespace {

// A caption shows every character it has: "&" marks no mnemonic.
QString plainCaption(const QString& text)
{
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QWidget* makeWidget(const ControlDefinition& control, QWidget* parent)
{
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        // Text of the definition is never markup: "<b>" shows as typed.
        label->setTextFormat(Qt::PlainText);
        label->setText(control.text);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextField:
    case ControlKind::NumericField: {
        auto* edit = new QLineEdit(parent);
        edit->setMaxLength(FormDatabase::kMaxFieldText);
        edit->setText(control.text);
        if (control.kind == ControlKind::NumericField)
            AcceptOnlyNumbers(*edit);
        return edit;
    }
    case ControlKind::PushButton: return new QPushButton(plainCaption(control.text), parent);
    case ControlKind::RadioButton: return new QRadioButton(plainCaption(control.text), parent);
    case ControlKind::CheckBox: return new QCheckBox(plainCaption(control.text), parent);
    case ControlKind::DateField:
    case ControlKind::TimeField:
    case ControlKind::DateNowField:
    case ControlKind::TimeNowField: {
        auto* picker = new DateTimePicker(ShowsTime(control.kind), parent);
        if (StartsAtNow(control.kind))
            picker->setValue(SystemTime::Now());
        return picker;
    }
    case ControlKind::None: break;
    }
    return nullptr;
}

// Screen readers and test tools announce a control by its text, and by its ID where it shows
// none of its own (fields, whose text is the record's value); the parts of a date or time
// control take the control's name.
void nameForAccessibility(QWidget& widget, const ControlDefinition& control)
{
    const bool showsOwnText = !IsTextKind(control.kind) && !control.text.isEmpty();
    const QString name = showsOwnText ? control.text : QStringLiteral("Control %1").arg(control.controlId);
    widget.setAccessibleName(name);
    widget.setAccessibleDescription(QStringLiteral("Control %1").arg(control.controlId));
    for (QWidget* part : widget.findChildren<QWidget*>())
        part->setAccessibleName(name);
}

} // namespace

QWidget* CreateFormControl(const ControlDefinition& control, QWidget* parent)
{
    QWidget* widget = makeWidget(control, parent);
    if (widget) {
        widget->setGeometry(control.left, control.top, control.width, control.height);
        FitControl(*widget, control.kind);
        nameForAccessibility(*widget, control);
    }
    return widget;
}

} // namespace tesr
