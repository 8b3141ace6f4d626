/*
 * Converts between QDateTime and the picker's SystemTime fields. An invalid date-time becomes the
 * all-zero no-date value.
 */
#include "systemtime.h"

namespace tesr {

SystemTime SystemTime::FromDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    const QDate date = value.date();
    const QTime time = value.time();
    const auto u16 = [](int n) { return static_cast<std::uint16_t>(n); };
    // Qt numbers weekdays from Monday 1 to Sunday 7, so % 7 turns only Sunday into 0.
    return {u16(date.year()), u16(date.month()), u16(date.dayOfWeek() % 7), u16(date.day()),
            u16(time.hour()),  u16(time.minute()), u16(time.second()),         u16(time.msec())};
}

QDateTime SystemTime::toDateTime() const
{
    // dayOfWeek is not read back.
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, milliseconds));
}

} // namespace tesr
