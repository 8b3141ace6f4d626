#include "fieldvalue.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>

#include "datetimecodecs.h"
#include "fieldtype.h"
#include "findbyte.h"
#include "inkfiles.h"
#include "leadingnumber.h"
#include "numbercodecs.h"

namespace converter {

namespace {

using Stored = palmdb::Result<std::uint16_t>;

constexpr std::uint16_t kLongestField = 65535;
constexpr double kSecondsPerDay = 86400;
constexpr std::uint32_t kMinutesPerDay = 1440;
constexpr double kLastDay = 71588; // 31 December 2099: later days read back as other dates
constexpr std::array<std::uint8_t, 6> kStoredTrue{'B', 'o', 'o', 'l', 0, 0};

// A value as a message quotes it: the first 40 characters, in double quotes.
QString quoted(QByteArrayView value)
{
    const QString text = QString::fromLatin1(value.first(std::min<qsizetype>(40, value.size())));
    return QLatin1Char('"') + text + (value.size() > 40 ? QStringLiteral("...\"") : QStringLiteral("\""));
}

Stored refuse(const QString& sentence) { return Stored::failure(sentence.toStdString()); }

// Whether `upper` (in capitals) stands in `text` in any case.
bool containsIgnoringCase(QByteArrayView text, QByteArrayView upper)
{
    for (qsizetype at = 0; at + upper.size() <= text.size(); ++at) {
        qsizetype i = 0;
        while (i < upper.size() && std::toupper(static_cast<unsigned char>(text[at + i])) == upper[i])
            ++i;
        if (i == upper.size())
            return true;
    }
    return false;
}

Stored appendBoolean(QByteArrayView value, palmdb::ByteWriter& out)
{
    if (containsIgnoringCase(value, "TRUE") || containsIgnoringCase(value, "YES") || LeadingNumber(value) > 0) {
        out.writeBytes(kStoredTrue);
        return std::uint16_t(5);
    }
    out.writeZeros(4);
    return std::uint16_t(4);
}

Stored appendDate(QByteArrayView value, palmdb::ByteWriter& out)
{
    const std::optional<double> day = Dat2Num(value);
    if (!day)
        return refuse(QStringLiteral("The month of the date %1 is above 12.").arg(quoted(value)));
    if (*day > kLastDay || !Hex4(*day, out))
        return refuse(QStringLiteral("The date %1 lies before 1904 or too far ahead to be stored.").arg(quoted(value)));
    return std::uint16_t(4);
}

Stored appendTime(QByteArrayView value, palmdb::ByteWriter& out)
{
    if (!Hex4(Tim2Num(value), out))
        return refuse(QStringLiteral("The time %1 cannot be stored.").arg(quoted(value)));
    return std::uint16_t(4);
}

// "month/day/year hh:mmAM": the date ends at the first blank after it, which must stand
// inside the value. Blanks before the date (" 01/02/1904 12:00AM") are no part of it.
Stored appendAlarm(QByteArrayView shown, palmdb::ByteWriter& out)
{
    qsizetype start = 0;
    while (start < shown.size() && shown[start] == ' ')
        ++start;
    const QByteArrayView value = shown.sliced(start);
    const qsizetype blank = FindByte(value, ' ');
    if (blank < 1 || blank >= value.size() - 1)
        return std::uint16_t(0);
    const std::optional<double> day = Dat2Num(value.first(blank));
    if (!day)
        return refuse(QStringLiteral("The month of the alarm %1 is above 12.").arg(quoted(value)));
    if (!Hex44(*day * kSecondsPerDay + Tim2Num(value.sliced(blank)) * 60, out))
        return refuse(QStringLiteral("The alarm %1 lies outside 1904 to 2040 and cannot be stored.").arg(quoted(value)));
    return std::uint16_t(4);
}

// The bytes and `zeros` terminating zero bytes, then a pad byte when that makes an odd length.
Stored appendBytes(QByteArrayView bytes, palmdb::ByteWriter& out, qsizetype zeros = 0)
{
    const qsizetype length = bytes.size() + zeros;
    if (length > kLongestField)
        return refuse(QStringLiteral("The value is %1 bytes long; a field holds at most %2.").arg(length).arg(kLongestField));
    out.writeBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())));
    out.writeZeros(std::size_t(zeros + length % 2));
    return std::uint16_t(length);
}

Stored appendInk(QByteArrayView value, palmdb::ByteWriter& out)
{
    // A blank is what a record without this field became as text: there is no file to read.
    if (value.trimmed().isEmpty())
        return refuse(QStringLiteral("The ink value is blank: it names no picture file."));
    const auto ink = BMPToDink(QFile::decodeName(value.toByteArray()));
    if (!ink)
        return Stored::failure(ink.error());
    return appendBytes(QByteArrayView(reinterpret_cast<const char*>(ink->data()), qsizetype(ink->size())), out);
}

// Carriage returns go (a Palm line break is a line feed alone), and with them the blanks
// they leave at the end; the text is stored with its terminating zero.
Stored appendText(QByteArrayView value, palmdb::ByteWriter& out)
{
    if (FindByte(value, '\r') < 0)
        return appendBytes(value, out, 1);
    QByteArray text = value.toByteArray();
    text.replace("\r", "");
    while (text.endsWith(' '))
        text.chop(1);
    return appendBytes(text, out, 1);
}

bool isStoredFalse(std::span<const std::uint8_t> data)
{
    return (data.size() == 4 || data.size() == 2) && std::all_of(data.begin(), data.end(), [](auto b) { return b == 0; });
}

} // namespace

palmdb::Result<std::uint16_t> AppendFieldData(std::int16_t type, QByteArrayView value, palmdb::ByteWriter& out)
{
    switch (FieldTypeOf(type)) {
    case FieldType::Boolean: return appendBoolean(value, out);
    case FieldType::Date: return appendDate(value, out);
    case FieldType::Time: return appendTime(value, out);
    case FieldType::Alarm: return appendAlarm(value, out);
    case FieldType::DigInk: return appendInk(value, out);
    case FieldType::AlphaNum: break;
    }
    return appendText(value, out);
}

void AppendFieldText(std::int16_t type, std::span<const std::uint8_t> data, std::string& text)
{
    switch (FieldTypeOf(type)) {
    case FieldType::Boolean:
        text += isStoredFalse(data) ? "FALSE" : "TRUE";
        return;
    case FieldType::Date:
        AppendNum2Dat(text, Asc4(data));
        return;
    case FieldType::Time:
        AppendNum2Tim(text, Asc4(data));
        return;
    case FieldType::Alarm: {
        // The nearest minute, a half to the even one: the last half minute of a day is the
        // next day's midnight, not this day's.
        const auto minutes = std::uint32_t(RoundToEven(Asc44(data) / 60.0));
        AppendNum2Dat(text, minutes / kMinutesPerDay);
        text += ' ';
        AppendNum2Tim(text, minutes % kMinutesPerDay);
        return;
    }
    case FieldType::AlphaNum:
    case FieldType::DigInk: break;
    }
    const auto zero = std::find(data.begin(), data.end(), std::uint8_t(0));
    text.append(reinterpret_cast<const char*>(data.data()), qsizetype(zero - data.begin()));
}

} // namespace converter
