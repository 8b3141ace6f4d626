/*
 * Turns the stored records of form databases into Palm record database files. ExportableDatabases
 * groups the forms by database name. ExportDatabase opens one database, walks its records by index
 * and parses each blob with ParseRecordBlob. palmField and palmRecord convert the entries into the
 * big-endian Palm field layout, and WriteRecordDatabase builds the file from them with a header.
 */
#include "palmexport.h"

#include <QDate>

#include <set>

#include "opendatabase.h"
#include "runtime/definition/databasename.h"
#include "formdatabase.h"
#include "framework/windows1252.h"
#include "palmdb/databasewriter.h"
#include "palmdb/fourcharcode.h"
#include "palmdb/palmtime.h"
#include "recordblob.h"
#include "runtime/definition/resourcedefinition.h"

namespace tesr {

namespace {

// The type codes of record fields.
enum PalmFieldType : std::int16_t { kAlphaNum = 0, kBoolean = 1, kDate = 2, kTime = 3 };

const QDate kPalmFirstDay(1904, 1, 1);

struct PalmField {
    std::uint32_t name = 0;
    std::int16_t type = kAlphaNum;
    std::vector<std::uint8_t> data;
};

// The field's four-character ID: the data code holds its characters first to last from its
// lowest byte up.
std::uint32_t nameOf(std::uint32_t dataCode)
{
    // Reverses the byte order: data code 0x04030201 gives name 0x01020304, so the first character
    // lands in the highest byte of a big-endian write.
    return (dataCode & 0xFF) << 24 | (dataCode & 0xFF00) << 8 | (dataCode >> 8 & 0xFF00) | dataCode >> 24;
}

std::optional<PalmField> palmField(const FieldValue& value)
{
    // Every field starts as text; the entry's kind then sets its type and data.
    PalmField field{nameOf(value.extra), kAlphaNum, {}};
    palmdb::ByteWriter data(palmdb::ByteOrder::BigEndian);
    if (IsTextKind(value.kind)) {
        // Text is converted to Windows-1252 and written as a C string.
        data.writeCString(framework::ToWindows1252(value.text));
    } else if (IsCheckKind(value.kind)) {
        field.type = kBoolean;
        // A set check writes the string Bool, and an unset one four zero bytes.
        if (value.number != 0)
            data.writeCString("Bool");
        else
            data.writeZeros(4);
    } else if (IsDateTimeKind(value.kind)) {
        const QDateTime when = value.dateTime.toDateTime();
        // Days are counted from 1 January 1904, and the mask below keeps the low 24 bits of that
        // count.
        const qint64 day = kPalmFirstDay.daysTo(when.date());
        // A Palm date runs from 1904 on.
        if (!value.dateTime.isSet() || !when.isValid() || day < 0)
            return std::nullopt;
        field.type = ShowsTime(value.kind) ? kTime : kDate;
        // A time is minutes after midnight: 14:30 gives 14·60+30 = 870.
        data.writeU32(field.type == kTime ? std::uint32_t(when.time().hour() * 60 + when.time().minute())
                                          : std::uint32_t(day) & 0xFFFFFF);
    } else {
        // Entries of any other kind are left out of the export.
        return std::nullopt;
    }
    field.data = data.take();
    return field;
}

// A count, one descriptor per field (name, type, length), then the data padded to even
// lengths. A field ID stored twice (by forms of an earlier design) is written once, the first.
std::vector<std::uint8_t> palmRecord(const FieldValues& entries)
{
    std::vector<PalmField> fields;
    std::set<std::uint32_t> names;
    // Entries that yield no field are dropped, and so are later entries whose name `names` already
    // holds.
    for (const auto& [controlId, value] : entries)
        if (auto field = palmField(value); field && names.insert(field->name).second)
            fields.push_back(std::move(*field));
    palmdb::ByteWriter out(palmdb::ByteOrder::BigEndian);
    // Counts and lengths are 16-bit, and each length is the one before padding.
    out.writeU16(std::uint16_t(fields.size()));
    for (const PalmField& field : fields) {
        out.writeU32(field.name);
        out.writeI16(field.type);
        out.writeU16(std::uint16_t(field.data.size()));
    }
    for (const PalmField& field : fields) {
        out.writeBytes(field.data);
        // An odd length gets one zero byte: 5 data bytes take 6.
        out.writeZeros(field.data.size() % 2);
    }
    return out.take();
}

std::uint32_t codeOf(const QByteArray& code) { return palmdb::FourCharCode(std::string_view(code.constData(), std::size_t(code.size()))); }

} // namespace

std::vector<ExportableDatabase> ExportableDatabases(const ResourceDefinition& definition)
{
    std::vector<ExportableDatabase> databases;
    for (const auto& [formId, form] : definition.forms()) {
        if (!form.keepsRecords)
            continue;
        const QString name = DatabaseName(definition.definitionFileName(), form.databaseType, form.databaseCreator);
        // Forms whose names lead to the same database share one entry, found by a linear search;
        // the type and creator are those of the first such form.
        auto known = std::find_if(databases.begin(), databases.end(), [&](const auto& d) { return d.name == name; });
        if (known == databases.end())
            known = databases.insert(databases.end(), {name, form.databaseType, form.databaseCreator, {}});
        known->forms << form.name;
    }
    return databases;
}

palmdb::Result<ExportedDatabase> ExportDatabase(ce::ObjectStore& store, const QString& definitionFileName,
                                                const ExportableDatabase& database)
{
    using Result = palmdb::Result<ExportedDatabase>;
    std::vector<std::vector<std::uint8_t>> records;
    auto opened = OpenNamedDatabase(store, definitionFileName, database.type, database.creator);
    // A missing database is not an error: the loop below never runs and the file holds no records.
    if (!opened && opened.error() != ce::ErrorCode::FileNotFound)
        return Result::failure(QStringLiteral("The records of %1 cannot be read (error %2).")
                                   .arg(database.name)
                                   .arg(static_cast<std::uint32_t>(opened.error()))
                                   .toStdString());
    // Records are taken by index from 0 until a seek fails.
    for (std::int64_t i = 0; opened && opened.value()->Seek(ce::SeekType::FromBeginning, i); ++i) {
        const auto read = opened.value()->ReadRecordProperty(FormDatabase::kRecordProperty);
        // A record whose property can't be read is exported with no fields, so the record count
        // still matches the database.
        records.push_back(palmRecord(read ? ParseRecordBlob(read.value().value).values : FieldValues{}));
    }
    palmdb::PalmDatabaseHeader header;
    // The name is converted to Latin-1 for the header.
    header.name = database.name.toLatin1().toStdString();
    header.attributes = palmdb::kAttrBackup;
    header.creationDate = header.modificationDate = palmdb::PalmTimeNow();
    header.type = codeOf(database.type);
    header.creator = codeOf(database.creator);
    auto file = palmdb::WriteRecordDatabase(header, records);
    if (!file)
        return Result::failure(file.error());
    return ExportedDatabase{std::move(file).value(), int(records.size())};
}

} // namespace tesr
