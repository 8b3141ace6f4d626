/*
 * A date or time editor that lets the user type fields as on paper. keyPressEvent keeps two pieces
 * of state: yearDigits_, the digits typed into the year since reaching it, and advanced_, whether
 * the last digit moved on to the next section. validate uses yearDigits_ to hold a one- or
 * two-digit year as Intermediate, rather than let the base editor pad it. fixup, which Qt calls on
 * an unfinished input, matches the text against the display format and completes a short year with
 * FullYear. Focus loss and mouse presses clear both states.
 */
#include "dateeditor.h"

#include <QKeyEvent>
#include <QRegularExpression>

#include "runtime/core/twodigityear.h"

namespace tesr {

namespace {

bool isDigit(const QString& text) { return text.size() == 1 && text[0].isDigit(); }

// Any single printable character that is neither a letter, a digit nor a space, such as "/", "-"
// or ".".
bool isSeparator(const QString& text)
{
    return text.size() == 1 && text[0].isPrint() && !text[0].isLetterOrNumber() && !text[0].isSpace();
}

} // namespace

DateEditor::DateEditor(bool showsTime, QWidget* parent) : QDateTimeEdit(parent), showsTime_(showsTime)
{
    // A year left half typed is completed (by fixup), not thrown away.
    if (!showsTime)
        setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

void DateEditor::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // A separator right after a digit that filled its section and moved on is swallowed, so "12/"
    // moves only once. The exchange clears the flag, so a second separator goes through.
    if (isSeparator(typed) && std::exchange(advanced_, false))
        return;
    const Section before = currentSection();
    // Recorded before the base editor handles the key, because it may move to the next section.
    if (isDigit(typed) && before == YearSection)
        yearDigits_ += typed;
    QDateTimeEdit::keyPressEvent(event);
    advanced_ = isDigit(typed) && currentSection() != before;
    // Any other key, or leaving the year, starts the year count over.
    if (!isDigit(typed) || currentSection() != YearSection)
        yearDigits_.clear();
}

void DateEditor::focusOutEvent(QFocusEvent* event)
{
    QDateTimeEdit::focusOutEvent(event);
    yearDigits_.clear();
    advanced_ = false;
}

void DateEditor::mousePressEvent(QMouseEvent* event)
{
    // Cleared before the base class handles the press, since a click may move to another section.
    yearDigits_.clear();
    advanced_ = false;
    QDateTimeEdit::mousePressEvent(event);
}

QValidator::State DateEditor::validate(QString& input, int& position) const
{
    // A year typed with one or two digits is not done yet, whatever the editor's own check says:
    // it would make "0" of "07" into "0000" and then refuse the "7".
    if (!showsTime_ && !yearDigits_.isEmpty() && yearDigits_.size() <= 2) {
        // Applies only while the text's year still reads exactly as typed.
        if (const auto fields = typedFields(input); fields && fields->year == yearDigits_)
            return QValidator::Intermediate;
    }
    return QDateTimeEdit::validate(input, position);
}

std::optional<DateEditor::TypedFields> DateEditor::typedFields(const QString& input) const
{
    // The display format as a pattern: a number for each field, the separators as they are.
    static const QRegularExpression field(QStringLiteral("[A-Za-z]+"));
    // Only these names are matched exactly. Names like "MMM" or "ddd" make the format unreadable
    // here. For example, "M/d/yy" becomes ^\s*(\d{1,2})/(\d{1,2})/(\d{1,4})\s*$ with order "Mdy".
    static const QStringList numbers{"yyyy", "yy", "MM", "M", "dd", "d"};
    const QString format = displayFormat();
    QString pattern = QStringLiteral("^\\s*");
    QString order;
    qsizetype at = 0;
    for (auto match = field.globalMatch(format); match.hasNext();) {
        const auto next = match.next();
        const QString name = next.captured();
        if (!numbers.contains(name))
            return std::nullopt; // a field that is not a number: month names, weekdays
        pattern += QRegularExpression::escape(format.mid(at, next.capturedStart() - at));
        // A year accepts up to four digits, whether the format says yy or yyyy.
        pattern += name[0] == QLatin1Char('y') ? QStringLiteral("(\\d{1,4})") : QStringLiteral("(\\d{1,2})");
        order += name[0];
        at = next.capturedEnd();
    }
    pattern += QRegularExpression::escape(format.mid(at)) + QStringLiteral("\\s*$");
    const auto parts = QRegularExpression(pattern).match(input);
    // Only a format with exactly three fields (day, month and year) is read.
    if (!parts.hasMatch() || order.size() != 3)
        return std::nullopt;
    TypedFields fields;
    for (int i = 0; i < 3; ++i) {
        const QString part = parts.captured(i + 1);
        if (order[i] == QLatin1Char('d'))
            fields.day = part.toInt();
        else if (order[i] == QLatin1Char('M'))
            fields.month = part.toInt();
        else
            fields.year = part;
    }
    return fields;
}

std::optional<QDate> DateEditor::typedDate(const QString& input) const
{
    const auto fields = typedFields(input);
    if (!fields)
        return std::nullopt;
    // The digits the user typed win over the text, which the base editor may already have padded.
    const QString year = yearDigits_.isEmpty() ? fields->year : yearDigits_;
    const int number = year.toInt();
    // In 2025, one or two digits such as "85" become 1985. Three or four digits are taken as they
    // stand. An impossible date such as 30 February gives nothing.
    const QDate date(year.size() <= 2 ? FullYear(number, QDate::currentDate().year()) : number, fields->month, fields->day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

void DateEditor::fixup(QString& input) const
{
    if (!showsTime_) {
        const std::optional<QDate> date = typedDate(input);
        // If the date cannot be read, the input reverts to the text of the current value. Time
        // editors skip this step.
        input = date ? locale().toString(*date, displayFormat()) : textFromDateTime(dateTime());
    }
    QDateTimeEdit::fixup(input);
}

} // namespace tesr
