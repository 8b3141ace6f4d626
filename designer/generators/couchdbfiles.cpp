/*
 * Builds the server side of team sync from a generated .prc. SyncApplication reads the Palm
 * database, parses each "FmDt" entry with ReadDescription and folds its fields with Merge into one
 * JSON object per database name. BuildDesignDocument puts that object into the design document
 * twice, as a field and as compact JSON inside the validate template. BuildServerReadme fills the
 * README template's placeholders.
 */
#include "couchdbfiles.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <vector>

#include "framework/windows1252.h"
#include "palmdb/bytereader.h"
#include "palmdb/databasereader.h"
#include "palmdb/fourcharcode.h"

namespace kib {

namespace {

// A form's database description ("FmDt"): type, creator, name, flags and sort key in its
// first 48 bytes, then one 108-byte row per data object: data code, object ID, kind, equation.
constexpr std::size_t kDescriptionHeader = 48;
// Row i starts at 48 + 108 × i, so the third row (i = 2) starts at byte 264.
constexpr std::size_t kDescriptionRow = 108;

// A four-character code as people read it: without its zero padding.
QString CodeText(std::string_view code)
{
    QString text = framework::FromWindows1252(code);
    // Trailing zero padding is dropped: "ab" followed by two NULs reads "ab".
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

struct Description {
    QString name, type, creator;
    std::vector<std::pair<QString, QString>> fields; // ID, field type
};

std::optional<Description> ReadDescription(std::span<const std::uint8_t> bytes)
{
    palmdb::ByteReader r(bytes, palmdb::ByteOrder::BigEndian);
    std::span<const std::uint8_t> type, creator, code;
    std::string name;
    std::uint16_t count = 0, kind = 0;
    // Type at 0, creator at 4, the 32-byte name at 8 and the row count at 46; any read past the
    // end gives nothing.
    if (!r.readBytes(4, type) || !r.readBytes(4, creator) || !r.readFixedString(32, name) || !r.seek(46) ||
        !r.readU16(count))
        return std::nullopt;
    const auto text = [](std::span<const std::uint8_t> b) {
        return std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
    };
    Description d{framework::FromWindows1252(name), CodeText(text(type)), CodeText(text(creator)), {}};
    for (std::size_t i = 0; i < count; ++i) {
        // Each row is found by seeking; the two bytes skipped are the object ID and the equation
        // is not read. A count larger than the rows present ends in nothing.
        if (!r.seek(kDescriptionHeader + kDescriptionRow * i) || !r.readBytes(4, code) || !r.skip(2) || !r.readU16(kind))
            return std::nullopt;
        d.fields.emplace_back(CodeText(text(code)), FieldTypeNameOfKind(kind));
    }
    return d;
}

// Adds a description's fields to its database's entry; forms sharing a database add theirs.
void Merge(QJsonObject& databases, const Description& d)
{
    // value() gives an empty object for a new name, so the first form creates the entry; a later
    // form of the same database overwrites type and creator.
    QJsonObject database = databases.value(d.name).toObject();
    database.insert(QStringLiteral("type"), d.type);
    database.insert(QStringLiteral("creator"), d.creator);
    QJsonObject fields = database.value(QStringLiteral("fields")).toObject();
    for (const auto& [id, type] : d.fields) {
        // Field types are kept per field ID without repeats: forms writing one ID as "Date" and as
        // "Time" leave ["Date", "Time"].
        QJsonArray types = fields.value(id).toArray();
        if (!types.contains(type))
            types.append(type);
        fields.insert(id, types);
    }
    database.insert(QStringLiteral("fields"), fields);
    databases.insert(d.name, database);
}

} // namespace

QString FieldTypeNameOfKind(std::uint16_t kind)
{
    // Several kinds share a name; any kind not listed is stored as "AlphaNum".
    switch (kind) {
    case 5: case 6: return QStringLiteral("Boolean");
    case 10: case 0x4000: case 15: return QStringLiteral("Date");
    case 11: case 0x8000: case 16: return QStringLiteral("Time");
    case 19: case 0x8001: case 0x8002: case 0x8003: return QStringLiteral("Alarm");
    case 13: return QStringLiteral("DigInk");
    default: return QStringLiteral("AlphaNum");
    }
}

std::optional<QJsonObject> SyncApplication(const QString& appName, std::span<const std::uint8_t> prc,
                                           QString* error)
{
    // The reader takes its own vector, so the bytes are copied.
    auto file = palmdb::ReadPalmDatabase(std::vector<std::uint8_t>(prc.begin(), prc.end()));
    if (!file) {
        *error = QString::fromStdString(file.error());
        return std::nullopt;
    }
    QJsonObject databases;
    for (std::size_t i = 0; i < file->entries.size(); ++i) {
        // Only form descriptions matter; every other entry is passed over.
        if (file->entries[i].type != palmdb::FourCharCode("FmDt"))
            continue;
        const auto description = ReadDescription(file->entryData(i));
        if (!description) {
            *error = QStringLiteral("The database description FmDt %1 is cut short.").arg(file->entries[i].id);
            return std::nullopt;
        }
        // The runtime keeps records only for forms that have data objects.
        if (!description->fields.empty())
            Merge(databases, *description);
    }
    return QJsonObject{{QStringLiteral("name"), appName},
                       {QStringLiteral("creator"), CodeText(palmdb::FourCharText(file->header.creator))},
                       {QStringLiteral("databases"), databases}};
}

QByteArray BuildDesignDocument(const QJsonObject& application, const QByteArray& validateTemplate)
{
    QByteArray validate = validateTemplate.trimmed();
    // Every occurrence of the placeholder is replaced by the application as compact JSON, after
    // the template's outer whitespace is trimmed.
    validate.replace("@APPLICATION@", QJsonDocument(application).toJson(QJsonDocument::Compact));
    const QJsonObject design{
        {QStringLiteral("_id"), QStringLiteral("_design/tesselvane")},
        {QStringLiteral("language"), QStringLiteral("javascript")},
        {QStringLiteral("application"), application},
        {QStringLiteral("validate_doc_update"), QString::fromUtf8(validate)},
    };
    return QJsonDocument(design).toJson(QJsonDocument::Indented);
}

QByteArray BuildServerReadme(const QByteArray& readmeTemplate, const QString& appName,
                             const teamsync::SyncAddress& address)
{
    QByteArray readme = readmeTemplate;
    readme.replace("@APPLICATION@", appName.toUtf8());
    // The database address goes in fully percent-encoded.
    readme.replace("@DATABASE_URL@", address.database.toString(QUrl::FullyEncoded).toUtf8());
    readme.replace("@DATABASE@", address.databaseName.toUtf8());
    readme.replace("@SERVER@", address.origin.toUtf8());
    return readme;
}

} // namespace kib
