#include "datetimepicker.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLocale>

#include "controlfit.h"

namespace tesr {

namespace {

constexpr int kLeftMargin = 1;
constexpr int kSpacing = 1;
// The margins of the editor's text inside its frame, on both sides together.
constexpr int kEditorTextMargins = 4;

// The user's short date or time; where the language has no convention of its own (the C locale
// spells out month names and gives seconds, too wide for a field), the handheld's.
QString shortFormat(bool showsTime)
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return showsTime ? QStringLiteral("H:mm") : QStringLiteral("M/d/yy");
    return showsTime ? locale.timeFormat(QLocale::ShortFormat) : locale.dateFormat(QLocale::ShortFormat);
}

} // namespace

DateTimePicker::DateTimePicker(bool showsTime, QWidget* parent)
    : QWidget(parent), valid_(new QCheckBox(this)), editor_(new QDateTimeEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kLeftMargin, 0, 0, 0);
    layout->setSpacing(kSpacing);
    layout->addWidget(valid_);
    layout->addWidget(editor_, 1);
    valid_->setFocusPolicy(Qt::NoFocus);
    // The handheld's system times run from 1601 on.
    editor_->setMinimumDateTime(QDateTime(QDate(1601, 1, 1), QTime(0, 0)));
    editor_->setDisplayFormat(shortFormat(showsTime));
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

void DateTimePicker::fitToSize()
{
    const int tick = FitTick(*valid_, height());
    valid_->setFixedWidth(tick);
    // Two-digit days, months, hours and minutes: the widest the editor shows.
    const QString widest = QLocale().toString(QDateTime(QDate(2028, 12, 28), QTime(20, 58, 58)), editor_->displayFormat());
    const int room = width() - kLeftMargin - tick - kSpacing - kFramePixels - kEditorTextMargins -
                     (editor_->calendarPopup() ? kCalendarArrowPixels : 0);
    // Set on the editor itself: the style sheet has given it a font of its own already.
    editor_->setFont(FontFitting(font(), QSize(room, height() - kFramePixels), widest));
}

void DateTimePicker::clear()
{
    editor_->setDateTime(QDateTime::currentDateTime());
    valid_->setChecked(false);
    editor_->setEnabled(false);
}

} // namespace tesr
