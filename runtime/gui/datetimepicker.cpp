#include "datetimepicker.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>

#include "controlfit.h"
#include "dateeditor.h"
#include "runtime/core/twodigityear.h"

namespace tesr {

namespace {

constexpr int kLeftMargin = 1;
constexpr int kSpacing = 1;
// The margins of the editor's text inside its frame, on both sides together.
constexpr int kEditorTextMargins = 4;
// Smaller dates no longer read; a picker too narrow for this size is widened instead.
constexpr int kReadableFontPixels = 8;

// The user's short date or time; where the language has no convention of its own (the C locale
// spells out month names and gives seconds, too wide for a field), the handheld's. Years always
// have four digits: "85" could be either century.
QString shortFormat(bool showsTime)
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return showsTime ? QStringLiteral("H:mm") : QStringLiteral("M/d/yyyy");
    if (showsTime)
        return locale.timeFormat(QLocale::ShortFormat);
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

bool changesDate(const QEvent& event)
{
    if (event.type() == QEvent::MouseButtonPress)
        return true;
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const bool typed = !key.text().isEmpty() && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab &&
                       key.key() != Qt::Key_Escape;
    return typed || key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
}

} // namespace

DateTimePicker::DateTimePicker(bool showsTime, QWidget* parent)
    : QWidget(parent), valid_(new QCheckBox(this)), editor_(new DateEditor(showsTime, this))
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
    if (!showsTime) {
        const int first = FirstTwoDigitYear(QDate::currentDate().year());
        editor_->setToolTip(QStringLiteral("A year typed with two digits means one of %1 to %2.").arg(first).arg(first + 99));
    }
    connect(valid_, &QCheckBox::toggled, this, &DateTimePicker::showValid);
    editor_->installEventFilter(this);
    for (QWidget* part : editor_->findChildren<QWidget*>())
        part->installEventFilter(this);
    clear();
}

bool DateTimePicker::eventFilter(QObject* watched, QEvent* event)
{
    // The first click, or key that changes the date, gives the picker its value.
    if (!valid_->isChecked() && changesDate(*event))
        valid_->setChecked(true);
    return QWidget::eventFilter(watched, event);
}

void DateTimePicker::showValid(bool valid)
{
    // Greyed, not disabled: a disabled editor would take no click.
    editor_->setProperty("noDate", !valid);
    editor_->style()->unpolish(editor_);
    editor_->style()->polish(editor_);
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
    const int chrome = kLeftMargin + tick + kSpacing + kFramePixels + kEditorTextMargins +
                       (editor_->calendarPopup() ? kCalendarArrowPixels + kCalendarArrowBorder : 0);
    const QSize room(width() - chrome, height() - kFramePixels);
    const int tallest = FontFitting(font(), QSize(QWIDGETSIZE_MAX, room.height())).pixelSize();
    // Set on the editor itself: the style sheet has given it a font of its own already.
    const QFont fitted = FontFitting(font(), room, widest, std::min(tallest, kReadableFontPixels));
    editor_->setFont(fitted);
    if (const int needed = chrome + QFontMetrics(fitted).horizontalAdvance(widest); needed > width())
        resize(needed, height());
}

void DateTimePicker::clear()
{
    editor_->setDateTime(QDateTime::currentDateTime());
    valid_->setChecked(false);
    showValid(false);
}

} // namespace tesr
