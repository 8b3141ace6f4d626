#pragma once

#include <QDateTime>

#include <cstdint>

namespace tesr {

// A date and time as the handheld's date and time pickers give it. All zero (year 0)
// stands for a picker in its no-date state.
struct SystemTime {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t dayOfWeek = 0; // Sunday is 0
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t milliseconds = 0;

    bool operator==(const SystemTime&) const = default;
    bool isSet() const { return year != 0; }

    static SystemTime FromDateTime(const QDateTime& value);
    static SystemTime Now() { return FromDateTime(QDateTime::currentDateTime()); }
    QDateTime toDateTime() const;
};

} // namespace tesr
