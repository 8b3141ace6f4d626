/*
 * Turns a JSON document describing one record into a Record, and a Record into its big-endian
 * bytes. RecordOfDocument checks the database name and then each field in turn, stopping at the
 * first failure with a message naming that field; FieldOf picks the field's type and encodes its
 * value with the converter for that type, or takes raw base64 bytes. Text is stored in
 * Windows-1252 with a closing zero; dates, times and alarms become four-byte words of days since
 * 1904, minutes, and seconds since 1904. The size check uses the same layout RecordBytes writes: a
 * field count, an eight-byte header per field, then each field's data padded to even length.
 */
#include "recorddocument.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "framework/windows1252.h"
#include "palmdb/bytewriter.h"

namespace teamsync {

namespace {

using Data = std::vector<std::uint8_t>;
using palmdb::Result;

// Type codes as the record stores them; a numeric code with no name here, such as 4, is encoded as
// text by ValueData.
enum Type : std::int16_t { AlphaNum = 0, Boolean = 1, Date = 2, Time = 3, DigInk = 5, Alarm = 6 };

// Names accepted in a field's type member, matched exactly, so "alphanum" is refused.
const std::map<QString, std::int16_t> kTypeCodes{
    {QStringLiteral("AlphaNum"), AlphaNum}, {QStringLiteral("Boolean"), Boolean}, {QStringLiteral("Date"), Date},
    {QStringLiteral("Time"), Time},         {QStringLiteral("DigInk"), DigInk},   {QStringLiteral("Alarm"), Alarm},
};

Result<Data> Fail(const QString& why) { return Result<Data>::failure(why.toStdString()); }

// Most significant byte first: Word(1000) gives 00 00 03 E8.
Data Word(std::uint32_t value)
{
    return {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

// A number as JavaScript writes it (the shortest digits that read back as the number), when it
// writes it without an exponent: from 1e-6 up to 1e21.
std::optional<QString> PlainNumber(double value)
{
    // Minus zero compares equal too, so both become "0"; to_chars below would write them in
    // scientific form.
    if (value == 0)
        return QStringLiteral("0");
    if (!std::isfinite(value) || std::fabs(value) >= 1e21 || std::fabs(value) < 1e-6)
        return std::nullopt;
    char text[32];
    // Scientific form without a precision gives the shortest digits that read back as the same
    // double, so 1234.5 becomes "1.2345e+03".
    const auto [end, failed] = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
    if (failed != std::errc())
        return std::nullopt;
    // "d.ddde+XX": the digits, and where the decimal point goes among them.
    const std::string_view written(text, end - text);
    const std::size_t e = written.find('e');
    std::string digits(written.substr(0, e));
    std::erase(digits, '.');
    // point counts the digits before the decimal point: "1.2345e+03" gives 4, so "1234.5";
    // "1.5e-05" gives -4.
    const int point = std::stoi(std::string(written.substr(e + 1))) + 1;
    const int count = static_cast<int>(digits.size());
    // Three cases: 1e+20 pads "1" with twenty zeros; point inside the digits splits them; point
    // zero or below gives "0." then -point zeros, so 1.5e-05 becomes "0.000015".
    std::string plain = point >= count ? digits + std::string(point - count, '0')
                        : point > 0    ? digits.substr(0, point) + '.' + digits.substr(point)
                                       : "0." + std::string(-point, '0') + digits;
    return QString::fromStdString((value < 0 ? "-" : "") + plain);
}

Result<Data> TextData(const QJsonValue& value, const QString& what)
{
    // Numbers are taken for text fields as well; booleans, null, arrays and objects fail.
    const std::optional<QString> text = value.isDouble() ? PlainNumber(value.toDouble())
                                        : value.isString() ? std::optional(value.toString())
                                                           : std::nullopt;
    if (!text)
        return Fail(QStringLiteral("%1 is neither a text nor a plainly written number").arg(what));
    // Checked code point by code point so the message names the first character that does not fit,
    // and a character outside the basic plane is named whole, not as half a surrogate pair.
    for (const char32_t c : text->toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!framework::FitsWindows1252(character))
            return Fail(QStringLiteral("%1 holds \"%2\", a character the handheld cannot show").arg(what, character));
    }
    const std::string bytes = framework::ToWindows1252(*text);
    // The stored text ends at its first zero byte, the one pushed below, so an inner zero could
    // not be told from the end.
    if (bytes.find('\0') != std::string::npos)
        return Fail(QStringLiteral("%1 holds a zero character").arg(what));
    Data data(bytes.begin(), bytes.end());
    data.push_back(0);
    return data;
}

// Days since 1 January 1904 of a "YYYY-MM-DD" text, or nothing.
std::optional<std::uint32_t> DayOf(const QString& text)
{
    using namespace std::chrono;
    // Exactly four year digits and two each for month and day; any other spelling fails here.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const year_month_day date{year(m.captured(1).toInt()), month(m.captured(2).toUInt()), day(m.captured(3).toUInt())};
    // ok() refuses dates such as 2023-02-30; years before 1904 would give a negative count.
    if (!date.ok() || date.year() < year(1904))
        return std::nullopt;
    // 1904-01-02 gives 1; 1905-01-01 gives 366, as 1904 is a leap year.
    return static_cast<std::uint32_t>((sys_days(date) - sys_days(year(1904) / January / 1)).count());
}

std::optional<std::uint32_t> MinutesOf(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{2}):(\\d{2})$"));
    const auto m = form.match(text);
    // Only 00:00 to 23:59 pass; "07:30" gives 7 * 60 + 30 = 450.
    if (!m.hasMatch() || m.captured(1).toInt() > 23 || m.captured(2).toInt() > 59)
        return std::nullopt;
    return m.captured(1).toUInt() * 60 + m.captured(2).toUInt();
}

Result<Data> DateData(const QJsonValue& value, const QString& what)
{
    const auto day = DayOf(value.toString());
    // A non-string reads as empty text here, which DayOf refuses as well; both end in the same
    // message.
    if (!value.isString() || !day)
        return Fail(QStringLiteral("%1 is no date from 1904-01-01 on (YYYY-MM-DD)").arg(what));
    return Word(*day);
}

Result<Data> TimeData(const QJsonValue& value, const QString& what)
{
    const auto minutes = MinutesOf(value.toString());
    if (!value.isString() || !minutes)
        return Fail(QStringLiteral("%1 is no time of day (HH:MM)").arg(what));
    return Word(*minutes);
}

Result<Data> AlarmData(const QJsonValue& value, const QString& what)
{
    // A null alarm is stored as a field with no data bytes.
    if (value.isNull())
        return Data{};
    // The first ten characters go through DayOf and the rest through MinutesOf, so the date keeps
    // its own checks; seconds are optional.
    static const QRegularExpression form(QStringLiteral("^(.{10})T(\\d{2}:\\d{2})(?::(\\d{2}))?$"));
    const auto m = form.match(value.toString());
    const auto day = DayOf(m.captured(1));
    const auto minutes = MinutesOf(m.captured(2));
    // Without seconds the capture is empty and toInt gives 0.
    const int seconds = m.captured(3).toInt();
    if (!value.isString() || !m.hasMatch() || !day || !minutes || seconds > 59)
        return Fail(QStringLiteral("%1 is no alarm (YYYY-MM-DDTHH:MM, or null)").arg(what));
    // 1904-01-02T00:01 gives 1 * 86400 + 1 * 60 + 0 = 86460; the sum is taken in 64 bits so that
    // the check below can see an overflow.
    const std::uint64_t total = std::uint64_t(*day) * 86400 + *minutes * 60 + seconds;
    // A 32-bit count of seconds reaches only about 136 years past 1904.
    if (total > std::numeric_limits<std::uint32_t>::max())
        return Fail(QStringLiteral("%1 lies after the last alarm a record can hold").arg(what));
    return Word(static_cast<std::uint32_t>(total));
}

Result<Data> BooleanData(const QJsonValue& value, const QString& what)
{
    if (!value.isBool())
        return Fail(QStringLiteral("%1 is neither true nor false").arg(what));
    // True is the four letters "Bool" and a zero, five bytes; false is four zero bytes.
    return value.toBool() ? Data{'B', 'o', 'o', 'l', 0} : Data{0, 0, 0, 0};
}

// Only the one spelling that encoding gives is taken, as the web runtime takes it.
Result<Data> Base64Data(const QJsonValue& value, const QString& what)
{
    const QByteArray text = value.toString().toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    // Re-encoding must give the text back, so "QR==", which decodes to the same byte as "QQ==", is
    // refused.
    if (!value.isString() || !decoded || decoded.decoded.toBase64() != text)
        return Fail(QStringLiteral("%1 is not base64").arg(what));
    return Data(decoded.decoded.begin(), decoded.decoded.end());
}

Result<Data> ValueData(std::int16_t type, const QJsonValue& value, const QString& what)
{
    switch (type) {
    case Boolean: return BooleanData(value, what);
    case Date: return DateData(value, what);
    case Time: return TimeData(value, what);
    case DigInk: return Base64Data(value, what);
    case Alarm: return AlarmData(value, what);
    default: return TextData(value, what);
    }
}

std::optional<std::int16_t> TypeCode(const QJsonValue& type)
{
    if (type.isString()) {
        const auto known = kTypeCodes.find(type.toString());
        return known != kTypeCodes.end() ? std::optional(known->second) : std::nullopt;
    }
    // A non-number reads as 0.5 and fails the whole-number test; 7 passes, 2.5 and 40000 fail.
    const double code = type.toDouble(0.5);
    if (!type.isDouble() || code != std::floor(code) || code < -32768 || code > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(code);
}

Result<RecordField> FieldOf(const QJsonValue& value, int index)
{
    using R = Result<RecordField>;
    if (!value.isObject())
        return R::failure(QStringLiteral("field %1 is not an object").arg(index + 1).toStdString());
    const QJsonObject field = value.toObject();
    const QString id = field.value(QLatin1String("id")).toString();
    // The ID may be shorter than four characters; each of its characters must be a single
    // Windows-1252 byte, as the copy below relies on.
    if (!field.value(QLatin1String("id")).isString() || id.size() > 4 || !framework::FitsWindows1252(id))
        return R::failure(QStringLiteral("field %1 has no ID of at most four characters").arg(index + 1).toStdString());
    const QString what = QStringLiteral("the field %1").arg(id);
    const auto type = TypeCode(field.value(QLatin1String("type")));
    if (!type)
        return R::failure(QStringLiteral("%1 has no field type (AlphaNum, Boolean, Date, Time, DigInk, Alarm or a "
                                         "type number)")
                              .arg(what)
                              .toStdString());
    const bool hasValue = field.contains(QLatin1String("value"));
    // Both members present, or neither, is refused: exactly one must be given.
    if (hasValue == field.contains(QLatin1String("bytes")))
        return R::failure(QStringLiteral("%1 needs either a value or bytes").arg(what).toStdString());
    auto data = hasValue ? ValueData(*type, field.value(QLatin1String("value")), what)
                         : Base64Data(field.value(QLatin1String("bytes")), QStringLiteral("the bytes of %1").arg(what));
    if (!data)
        return R::failure(data.error());
    // Each field is limited on its own here; the whole record is checked once all fields are read.
    if (data->size() > kMaxFieldBytes)
        return R::failure(QStringLiteral("%1 holds %2 bytes, more than the %3 a field can hold")
                              .arg(what)
                              .arg(data->size())
                              .arg(kMaxFieldBytes)
                              .toStdString());
    RecordField out;
    const std::string name = framework::ToWindows1252(id);
    std::copy(name.begin(), name.end(), out.name.begin());
    out.type = *type;
    out.data = std::move(data.value());
    return out;
}

std::size_t SizeOf(const Record& record)
{
    // Two bytes of field count; each field adds four bytes of name, two of type and two of length,
    // then its data and one pad byte when odd. One text field "Hi" (3 bytes) gives 2 + 8 + 3 + 1 =
    // 14.
    std::size_t size = 2;
    for (const RecordField& f : record.fields)
        size += 8 + f.data.size() + f.data.size() % 2;
    return size;
}

} // namespace

Result<Record> RecordOfDocument(const QJsonValue& document)
{
    using R = Result<Record>;
    if (!document.isObject())
        return R::failure("the document is not an object");
    const QJsonObject object = document.toObject();
    const QJsonValue database = object.value(QLatin1String("database"));
    const QString name = database.toString();
    // One to 31 characters, none of them zero, each fitting Windows-1252.
    if (!database.isString() || name.isEmpty() || name.size() > 31 || name.contains(QChar(0)) || !framework::FitsWindows1252(name))
        return R::failure("the document names no database of at most 31 characters");
    if (!object.value(QLatin1String("fields")).isArray())
        return R::failure("the document has no list of fields");
    Record record;
    record.database = framework::ToWindows1252(name);
    const QJsonArray fields = object.value(QLatin1String("fields")).toArray();
    // The first bad field ends the read; messages count fields from 1.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        auto field = FieldOf(fields[i], static_cast<int>(i));
        if (!field)
            return R::failure(field.error());
        record.fields.push_back(std::move(field.value()));
    }
    if (const std::size_t size = SizeOf(record); size > kMaxRecordBytes)
        return R::failure(QStringLiteral("the record takes %1 bytes, more than the %2 a record can hold")
                              .arg(size)
                              .arg(kMaxRecordBytes)
                              .toStdString());
    return record;
}

std::vector<std::uint8_t> RecordBytes(const Record& record)
{
    palmdb::ByteWriter out(palmdb::ByteOrder::BigEndian);
    out.reserve(SizeOf(record));
    // All headers come first, then all data in the same order; a header's length is the unpadded
    // data size.
    out.writeU16(static_cast<std::uint16_t>(record.fields.size()));
    for (const RecordField& f : record.fields) {
        out.writeBytes(f.name);
        out.writeI16(f.type);
        out.writeU16(static_cast<std::uint16_t>(f.data.size()));
    }
    for (const RecordField& f : record.fields) {
        out.writeBytes(f.data);
        // The header section is 2 + 8 per field, an even size, so padding odd data with one zero
        // starts every field's data at an even offset.
        out.writeZeros(f.data.size() % 2);
    }
    return out.take();
}

} // namespace teamsync
