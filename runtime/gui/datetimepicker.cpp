#include "datetimepicker.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLocale>

namespace tesr {

namespace {

// The user's short date; where the language has no convention of its own (the C locale
// spells out month names, too wide for a field), the handheld's.
QString shortDateFormat()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QStringLiteral("M/d/yy") : locale.dateFormat(QLocale::ShortFormat);
}

} // namespace

DateTimePicker::DateTimePicker(bool showsTime, QWidget* parent)
    : QWidget(parent), valid_(new QCheckBox(this)), editor_(new QDateTimeEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(valid_);
    layout->addWidget(editor_, 1);
    valid_->setFocusPolicy(Qt::NoFocus);
    // The handheld's system times run from 1601 on.
    editor_->setMinimumDateTime(QDateTime(QDate(1601, 1, 1), QTime(0, 0)));
    editor_->setDisplayFormat(showsTime ? QLocale().timeFormat(QLocale::ShortFormat) : shortDateFormat());
    editor_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    editor_->setCalendarPopup(!showsTime);
    connect(valid_, &QCheckBox::toggled, editor_, &QWidget::setEnabled);
    clear();
}

SystemTime DateTimePicker::value() const
{
    return valid_->isChecked() ? SystemTime::FromDateTime(editor_->dateTime()) : SystemTime{};
}

void DateTimePicker::setValue(const SystemTime& value)
{
    editor_->setDateTime(value.toDateTime());
    valid_->setChecked(true);
}

void DateTimePicker::clear()
{
    editor_->setDateTime(QDateTime::currentDateTime());
    valid_->setChecked(false);
    editor_->setEnabled(false);
}

} // namespace tesr
