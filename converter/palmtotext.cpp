#include "palmtotext.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <set>

#include "fieldtype.h"
#include "fieldvalue.h"
#include "inkfiles.h"
#include "itemwriter.h"
#include "outputfile.h"
#include "palmdb/databasereader.h"
#include "palmdb/fourcharcode.h"
#include "pathnames.h"
#include "recordlayout.h"

namespace converter {

namespace {

constexpr std::size_t kAttributesLowByte = 33;
constexpr int kStatusEvery = 20;
constexpr qint64 kLargestDatabase = qint64(1) << 30;

using Count = palmdb::Result<int>;

Count refuse(const QString& sentence) { return Count::failure(sentence.toStdString()); }

// Every file is read as a record database, whatever its attributes say: the resource bit
// would change the size of the list's entries.
palmdb::Result<palmdb::PalmDatabase> readDatabase(const QString& pdbFileName)
{
    using R = palmdb::Result<palmdb::PalmDatabase>;
    const QString name = QFileInfo(pdbFileName).fileName();
    QFile file(pdbFileName);
    if (!file.open(QIODevice::ReadOnly))
        return R::failure(QStringLiteral("Cannot read %1: %2.").arg(name, file.errorString()).toStdString());
    // 32-bit offsets reach 4 GB, but no handheld ever kept a database near this size.
    if (file.size() > kLargestDatabase)
        return R::failure(QStringLiteral("%1 is too large to be a Palm database.").arg(name).toStdString());
    // Read straight into the buffer the database reader keeps.
    std::vector<std::uint8_t> bytes(std::size_t(file.size()));
    if (file.read(reinterpret_cast<char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
        return R::failure(QStringLiteral("Cannot read %1: %2.").arg(name, file.errorString()).toStdString());
    if (bytes.size() > kAttributesLowByte)
        bytes[kAttributesLowByte] &= std::uint8_t(~palmdb::kAttrResourceDatabase);
    auto db = palmdb::ReadPalmDatabase(std::move(bytes));
    if (!db)
        return R::failure(QStringLiteral("%1 is damaged: ").arg(name).toStdString() + db.error());
    return db;
}

class LineWriter {
public:
    LineWriter(const TransferDefinition& definition, const QString& textFileName, TextEncoding encoding)
        : textFileName_(textFileName), encoding_(encoding)
    {
        for (const QByteArray& name : definition.FieldNames)
            nameCodes_.push_back(palmdb::FourCharCode(std::string_view(name.constData(), std::size_t(name.size()))));
    }

    std::string& text() { return text_; }

    // One line: every definition field's matches in turn, or a blank.
    [[nodiscard]] bool writeRecord(const std::vector<RecordField>& fields, int recNum, QString& error)
    {
        ItemWriter out(text_);
        for (const std::uint32_t name : nameCodes_) {
            bool matched = false;
            for (const RecordField& field : fields) {
                if (field.nameCode != name)
                    continue;
                matched = true;
                if (!valueOf(field, recNum, error))
                    return false;
                out.text(QByteArrayView(value_.data(), qsizetype(value_.size())));
            }
            if (!matched)
                out.text(" ");
        }
        out.endLine();
        return true;
    }

private:
    bool valueOf(const RecordField& field, int recNum, QString& error)
    {
        value_.clear();
        if (FieldTypeOf(field.type) != FieldType::DigInk) {
            palmText_.clear();
            AppendFieldText(field.type, field.data, palmText_);
            AppendAsText(QByteArrayView(palmText_.data(), qsizetype(palmText_.size())), encoding_, value_);
            return true;
        }
        const auto path = DinkToBMP(field.data, recNum, textFileName_);
        if (!path) {
            error = QString::fromStdString(path.error());
            return false;
        }
        value_ = QFile::encodeName(path.value()).toStdString();
        return true;
    }

    std::vector<std::uint32_t> nameCodes_; // the definition's field names, compared as numbers
    const QString& textFileName_;
    const TextEncoding encoding_;
    std::string text_;
    std::string palmText_; // a value as the record holds it
    std::string value_;    // the same as the text file holds it
};

// Reads record `number` (from 1) of the database into `fields`.
std::optional<QString> readRecord(const palmdb::PalmDatabase& db, int number, std::vector<RecordField>& fields,
                                  const QString& pdbFileName)
{
    std::string damage;
    // The container was read soundly: a record that does not parse comes from some other
    // program's database, which is no damage.
    if (ReadRecord(db.bytes, db.entries[std::size_t(number - 1)].localChunkID, fields, damage))
        return std::nullopt;
    return QStringLiteral("%1 is a Palm database, but not one kept by an application made with Tesselvane: record %2 "
                          "is not in the record layout of such applications. ")
               .arg(WholePath(pdbFileName))
               .arg(number) +
           QString::fromStdString(damage);
}

// Every field that any record holds, in the order they first appear: records of a form that
// shares its database with others, or stored before a field was added, hold only some of them.
std::optional<QString> takeFieldList(const palmdb::PalmDatabase& db, const QString& pdbFileName,
                                     TransferDefinition& definition)
{
    std::vector<RecordField> fields;
    std::set<std::uint32_t> known;
    for (int j = 1; j <= int(db.header.numRecords); ++j) {
        if (auto damage = readRecord(db, j, fields, pdbFileName))
            return damage;
        for (const RecordField& field : fields) {
            if (!known.insert(field.nameCode).second)
                continue;
            if (definition.FieldCount() == kMaxFieldCount)
                return QStringLiteral("The records hold more than %1 different fields; a transfer definition holds at "
                                      "most %1.")
                    .arg(kMaxFieldCount);
            definition.FieldNames.push_back(field.name.toByteArray());
            definition.FieldTypes.push_back(field.type);
        }
    }
    return std::nullopt;
}
} // namespace

palmdb::Result<int> ConvertPalmToText(const QString& pdbFileName, const QString& textFileName,
                                      TransferDefinition& definition, const ConversionProgress& progress,
                                      TextEncoding encoding)
{
    progress(QStringLiteral("Getting Header Info"), 0, 0);
    const auto db = readDatabase(pdbFileName);
    if (!db)
        return Count::failure(db.error());
    const int count = db->header.numRecords;
    if (!definition.Loaded) {
        definition.DatabaseName = QByteArray::fromStdString(db->header.name);
        definition.TypeCode = QByteArray::fromStdString(palmdb::FourCharText(db->header.type));
        definition.CreatorCode = QByteArray::fromStdString(palmdb::FourCharText(db->header.creator));
        definition.clearFields();
        if (auto problem = takeFieldList(db.value(), pdbFileName, definition))
            return refuse(*problem);
    }

    progress(QStringLiteral("Reading PDB Records"), 0, count);
    LineWriter lines(definition, textFileName, encoding);
    lines.text().reserve(db->bytes.size() * 2);
    std::vector<RecordField> fields;
    for (int j = 1; j <= count; ++j) {
        if (auto damage = readRecord(db.value(), j, fields, pdbFileName))
            return refuse(*damage);
        if (j % kStatusEvery == 0)
            progress(QStringLiteral("Importing Record %1").arg(j), j, count);
        QString error;
        if (!lines.writeRecord(fields, j, error))
            return refuse(error + QLatin1Char('.'));
    }

    QString error;
    const std::string& text = lines.text();
    if (!WriteOutputFile(textFileName, QByteArray::fromRawData(text.data(), qsizetype(text.size())), error))
        return refuse(error + QLatin1Char('.'));
    progress(QStringLiteral("TXT File Created"), count, count);
    return count;
}

} // namespace converter
