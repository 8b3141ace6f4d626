// The conversion utility's value codecs against the table of cases that the browser
// runtime's tests read too (tests/data/values/palmvalues.json), so that the two encode
// dates, times, alarms, texts and records alike.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "converter/fieldvalue.h"
#include "converter/recordlayout.h"
#include "converter/textencoding.h"

using namespace converter;

namespace {

// The path is fixed at build time through TEST_DATA_DIR. A file that cannot be opened or parsed
// gives an empty object, and every Cases check then fails.
QJsonObject Table()
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/values/palmvalues.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonArray Cases(const char* list)
{
    // Parsed once, on the first call, and shared by every later list.
    static const QJsonObject table = Table();
    const QJsonArray cases = table.value(QLatin1String(list)).toArray();
    // A missing or empty list fails here instead of letting a loop over it pass without checking
    // anything.
    EXPECT_FALSE(cases.isEmpty()) << list;
    return cases;
}

// Hex in the table may be spaced for reading.
QByteArray Bytes(const QJsonValue& hex)
{
    // Spaces are removed before decoding, so "8D F8" and "8df8" give the same two bytes.
    return QByteArray::fromHex(hex.toString().remove(QLatin1Char(' ')).toLatin1());
}
QByteArray Text(const QJsonObject& c, const char* key) { return c.value(QLatin1String(key)).toString().toUtf8(); }

// A value's stored data as the text-to-Palm conversion writes it, or the sentence refusing it.
palmdb::Result<QByteArray> Stored(std::int16_t type, const QByteArray& text)
{
    palmdb::ByteWriter out(palmdb::ByteOrder::BigEndian);
    // AppendFieldData appends the stored bytes and returns the value's length. Only that many
    // bytes are kept, so padding to an even size, such as the fourth byte of "ab", is left out of
    // the comparison.
    const auto length = AppendFieldData(type, text, out);
    if (!length)
        return palmdb::Result<QByteArray>::failure(length.error());
    const auto bytes = out.take();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), length.value());
}

std::string Shown(std::int16_t type, const QByteArray& data)
{
    std::string text;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    // Appends the shown form of the bytes for the given type code to text.
    AppendFieldText(type, std::span(bytes, std::size_t(data.size())), text);
    return text;
}

// A named list in the table, the type code its values use, and whether each value must also store
// back to the same bytes.
struct Kind {
    const char* list;
    std::int16_t type;
    bool bothWays; // false: values that only come from elsewhere (alarms with seconds)
};

} // namespace

TEST(SharedValues, DatesTimesAndAlarmsTravelBothWays)
{
    // Codes 2, 3 and 6 are date, time and alarm. alarmsWithSeconds are only read, because their
    // seconds are rounded away in the shown minutes.
    for (const Kind& kind : {Kind{"dates", 2, true}, Kind{"times", 3, true}, Kind{"alarms", 6, true},
                             Kind{"alarmsWithSeconds", 6, false}}) {
        for (const QJsonValue& v : Cases(kind.list)) {
            const QJsonObject c = v.toObject();
            const QByteArray text = Text(c, "text");
            const QByteArray bytes = Bytes(c.value(QLatin1String("bytes")));
            // Reading is checked for every case; storing only for lists marked bothWays.
            EXPECT_EQ(Shown(kind.type, bytes), text.toStdString()) << kind.list << " " << text.toStdString();
            if (!kind.bothWays)
                continue;
            const auto stored = Stored(kind.type, text);
            ASSERT_TRUE(stored.ok()) << text.toStdString() << ": " << stored.error();
            EXPECT_EQ(stored.value().toHex(), bytes.toHex()) << text.toStdString();
        }
    }
}

TEST(SharedValues, DatesAndAlarmsOutsideTheRangeAreRefused)
{
    // Each text must be refused when stored as a date (2) or as an alarm (6).
    for (const auto& [list, type] : {std::pair{"datesOutOfRange", 2}, std::pair{"alarmsOutOfRange", 6}}) {
        for (const QJsonValue& v : Cases(list)) {
            const QByteArray text = Text(v.toObject(), "text");
            const auto stored = Stored(std::int16_t(type), text);
            EXPECT_FALSE(stored.ok()) << text.toStdString() << " stored as " << stored.value().toHex().toStdString();
        }
    }
}

TEST(SharedValues, TextsInTheHandheldsCharacterSet)
{
    for (const QJsonValue& v : Cases("texts")) {
        const QJsonObject c = v.toObject();
        const QByteArray palm = Bytes(c.value(QLatin1String("bytes")));
        // Each text goes from UTF-8 to the handheld's bytes and back, and both directions must
        // agree with the table.
        const auto bytes = PalmBytesOf(Text(c, "text"), TextEncoding::Utf8);
        ASSERT_TRUE(bytes.ok()) << bytes.error();
        EXPECT_EQ(bytes.value().toHex(), palm.toHex());
        std::string back;
        AppendAsText(palm, TextEncoding::Utf8, back);
        EXPECT_EQ(back, Text(c, "text").toStdString());
    }
    for (const QJsonValue& v : Cases("textsOutsideTheSet")) {
        const QJsonObject c = v.toObject();
        const auto bytes = PalmBytesOf(Text(c, "text"), TextEncoding::Utf8);
        ASSERT_FALSE(bytes.ok()) << Text(c, "text").toStdString();
        // The refusal quotes the offending character, as given in the case's character entry.
        EXPECT_NE(bytes.error().find("\"" + Text(c, "character").toStdString() + "\""), std::string::npos)
            << bytes.error();
    }
}

TEST(SharedValues, RecordsAreLaidOutAlike)
{
    for (const QJsonValue& v : Cases("records")) {
        const QJsonArray fields = v.toObject().value(QLatin1String("fields")).toArray();
        TransferDefinition definition;
        for (const QJsonValue& f : fields) {
            definition.FieldNames.push_back(Text(f.toObject(), "name"));
            definition.FieldTypes.push_back(std::int16_t(f.toObject().value(QLatin1String("type")).toInt()));
        }
        // begin starts a record; each field's data is appended to builder.data() in definition
        // order and its length set by index; take returns the bytes, which must equal the table's.
        RecordBuilder builder(definition);
        builder.begin();
        for (int i = 0; i < fields.size(); ++i) {
            const QByteArray text = Text(fields[i].toObject(), "text");
            const auto length = AppendFieldData(definition.FieldTypes[i], text, builder.data());
            ASSERT_TRUE(length.ok()) << length.error();
            builder.setLength(i, length.value());
        }
        const auto record = builder.take();
        const QByteArray built(reinterpret_cast<const char*>(record.data()), qsizetype(record.size()));
        EXPECT_EQ(built.toHex(), Bytes(v.toObject().value(QLatin1String("bytes"))).toHex());
    }
}
