/*
 * Builds the big-endian record and database bytes, the transfer definitions and the file helpers
 * that the conversion tests use. Record and Definition describe the same fields from the byte side
 * and the definition side. Database wraps the records under the name, type and creator that
 * Definition also sets.
 */
#include "support/conversionfixtures.h"

#include <QFile>

#include "palmdb/bytewriter.h"
#include "palmdb/databasewriter.h"
#include "palmdb/fourcharcode.h"

namespace fixtures {

Bytes Record(const std::vector<Field>& fields)
{
    palmdb::ByteWriter out(palmdb::ByteOrder::BigEndian);
    // Layout: a 16-bit field count, then one descriptor per field (4-character name, type, data
    // length), then the data blocks in the same order.
    out.writeU16(std::uint16_t(fields.size()));
    for (const Field& f : fields) {
        out.writeFixedString(f.name, 4);
        out.writeI16(f.type);
        out.writeU16(std::uint16_t(f.data.size()));
    }
    for (const Field& f : fields) {
        out.writeBytes(f.data);
        // Each odd-length block gets one zero byte so the next block starts at an even offset. For
        // example, 3 data bytes take 4, while the descriptor keeps the length 3.
        out.writeZeros(f.data.size() % 2);
    }
    return out.take();
}

Bytes Database(const std::vector<Bytes>& records)
{
    palmdb::PalmDatabaseHeader header;
    header.name = "Fixture";
    header.attributes = palmdb::kAttrBackup;
    header.type = palmdb::FourCharCode("DATA");
    header.creator = palmdb::FourCharCode("FxTr");
    return palmdb::WriteRecordDatabase(header, records).value();
}

converter::TransferDefinition Definition(const std::vector<std::pair<const char*, std::int16_t>>& fields)
{
    converter::TransferDefinition d;
    d.Loaded = true;
    d.DatabaseName = "Fixture";
    d.TypeCode = "DATA";
    d.CreatorCode = "FxTr";
    for (const auto& [name, type] : fields) {
        d.FieldNames.push_back(converter::FourCharacters(name));
        d.FieldTypes.push_back(type);
    }
    return d;
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as the text "<missing>", so a comparison fails with a
    // visible value rather than an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

void WriteFile(const QString& path, const Bytes& bytes)
{
    WriteFile(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

} // namespace fixtures
