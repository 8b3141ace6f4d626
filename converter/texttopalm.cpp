/*
 * Builds a Palm record database from a text file, one record per run of items. ConvertTextToPalm
 * reads the whole file into memory, then asks a RecordReader for one record at a time. The reader
 * pulls items through an ItemReader, turns each into Palm bytes when needed, and packs them with a
 * RecordBuilder. checkLimits refuses a record that would be too long or would start past the
 * offsets' limit. Reading ends at the text's end or at the first stop, and the records finished
 * before that are written with a header taken from the definition.
 */
#include "texttopalm.h"

#include "fieldtype.h"
#include "fieldvalue.h"
#include "framework/safefile.h"
#include "itemreader.h"
#include "outputfile.h"
#include "palmdb/databasewriter.h"
#include "palmdb/fourcharcode.h"
#include "recordlayout.h"

namespace converter {

namespace {

// A progress report goes out after every 20th record read, so long files do not call `progress`
// for each record.
constexpr int kStatusEvery = 20;
// The bytes one record takes in the database's record list; checkLimits counts one per record, the
// new one included, before the data starts.
constexpr std::size_t kRecordEntrySize = 8;
// The creation and modification date of every database written: two conversions of the
// same text give the same bytes.
constexpr std::uint32_t kFixedDate = 0x5B2B6552;

// Type and creator come from the definition's four-character codes; the backup attribute and
// modification number 1 are the same for every database written.
palmdb::PalmDatabaseHeader headerFor(const TransferDefinition& definition)
{
    palmdb::PalmDatabaseHeader header;
    header.name = definition.DatabaseName.toStdString();
    header.attributes = palmdb::kAttrBackup;
    header.creationDate = header.modificationDate = kFixedDate;
    header.modificationNumber = 1;
    header.type = palmdb::FourCharCode(definition.TypeCode.toStdString());
    header.creator = palmdb::FourCharCode(definition.CreatorCode.toStdString());
    return header;
}

// Reads the text one record at a time: FieldCount items, or one line when there are no fields.
class RecordReader {
public:
    // The ItemReader views `text` without copying it, so the bytes must live as long as the
    // reader, as `text` does in ConvertTextToPalm.
    RecordReader(QByteArrayView text, const TransferDefinition& definition, TextEncoding encoding)
        : in_(text), definition_(definition), builder_(definition), encoding_(encoding)
    {
    }

    // Nothing but blank lines is left (with no fields, nothing at all).
    bool atEnd() const
    {
        // With fields, trailing blank lines make no record; with none, each line, blank or not, is
        // a record until the position reaches the end.
        return definition_.FieldCount() == 0 ? in_.position() >= in_.size() : in_.onlyBlankLinesLeft();
    }
    qsizetype position() const { return in_.position(); }
    qsizetype size() const { return in_.size(); }

    std::optional<ReadingStop> read(int number, std::vector<std::uint8_t>& record)
    {
        // Kept so that a refusal after reading (see recordStop) can name the line where this
        // record began.
        recordStart_ = in_.position();
        builder_.begin();
        for (int f = 0; f < definition_.FieldCount(); ++f) {
            // Each field is one text item; any status other than Ok stops the record at field f,
            // reported from 1.
            if (const auto status = in_.readText(value_); status != ItemReader::Status::Ok)
                return fieldStop(number, f, QString::fromLatin1(DescribeItemStatus(status)));
            const std::int16_t type = definition_.FieldTypes[std::size_t(f)];
            // An ink value is a file name, which stays as the system spells it.
            if (encoding_ != TextEncoding::SingleByte && FieldTypeOf(type) != FieldType::DigInk) {
                auto palm = PalmBytesOf(value_, encoding_);
                if (!palm)
                    return fieldStop(number, f, QString::fromStdString(palm.error()));
                // palmValue_ owns the converted bytes and value_ then views them, so they stay
                // alive until AppendFieldData has used them.
                palmValue_ = std::move(palm.value());
                value_ = palmValue_;
            }
            // On success, the returned length is stored for field f through setLength; an error
            // stops the record at that field.
            const auto length = AppendFieldData(type, value_, builder_.data());
            if (!length)
                return fieldStop(number, f, QString::fromStdString(length.error()));
            builder_.setLength(f, length.value());
        }
        // Nothing has been read when there are no fields, so the line is skipped; otherwise the
        // position would never move and the loop in ConvertTextToPalm would not end.
        if (definition_.FieldCount() == 0)
            (void)in_.skipLine();
        record = builder_.take();
        return std::nullopt;
    }

    // The record that has just been read is refused as a whole.
    ReadingStop recordStop(int number, const QString& reason) const
    {
        // Field 0 and an empty name mark a refusal of the record as a whole.
        return {number, 0, {}, in_.lineAt(recordStart_), reason};
    }
    // The record that would come next is refused before it is read.
    ReadingStop nextRecordStop(int number, const QString& reason)
    {
        // No item of this record has been read, so its start is the current position.
        recordStart_ = in_.position();
        return recordStop(number, reason);
    }

private:
    // The line given is where the last item read began, which is the item that failed.
    ReadingStop fieldStop(int number, int field, const QString& reason) const
    {
        return {number, field + 1, ShownName(definition_.FieldNames[std::size_t(field)]),
                in_.lineAt(in_.lastItemStart()), reason};
    }

    ItemReader in_;
    const TransferDefinition& definition_;
    RecordBuilder builder_;
    const TextEncoding encoding_;
    QByteArrayView value_;
    QByteArray palmValue_;
    qsizetype recordStart_ = 0;
};

// The record at `number` must fit in a record and start below the offsets' limit, which it
// does when it is the last record; every record before it then starts lower still.
std::optional<ReadingStop> checkLimits(const RecordReader& reader, int number, std::size_t recordSize,
                                       std::size_t dataBefore)
{
    // For example, a record of 32768 bytes is refused, since 32767 is the most one holds.
    if (recordSize > kMaxRecordSize)
        return reader.recordStop(number, QStringLiteral("The record would be %1 bytes long; a record holds at most %2.")
                                             .arg(recordSize)
                                             .arg(kMaxRecordSize));
    // The new record's data would start after the header, one list entry for each of the `number`
    // records, and the data of the records before it; with record 3 and 100 bytes before, that is
    // the header size plus 24 plus 100.
    if (palmdb::kHeaderSize + kRecordEntrySize * std::size_t(number) + dataBefore >= kOffsetLimit)
        return reader.recordStop(number, QStringLiteral("The database would grow past %1 bytes, where the "
                                                        "offsets of its records end.")
                                             .arg(kOffsetLimit));
    return std::nullopt;
}

} // namespace

TextToPalmOutcome ConvertTextToPalm(const QString& textFileName, const QString& pdbFileName,
                                    const TransferDefinition& definition, const ConversionProgress& progress,
                                    TextEncoding encoding)
{
    TextToPalmOutcome outcome;
    progress(QStringLiteral("Determining # of Records"), 0, 0);
    QByteArray text;
    // On failure the reason is left in outcome.error; a period ends the sentence.
    if (!framework::ReadWholeFile(textFileName, text, &outcome.error)) {
        outcome.error += QLatin1Char('.');
        return outcome;
    }

    RecordReader reader(text, definition, encoding);
    std::vector<std::vector<std::uint8_t>> records;
    std::size_t dataSize = 0;
    while (!reader.atEnd()) {
        // Records are counted from 1, so the first is number 1.
        const int number = int(records.size()) + 1;
        std::vector<std::uint8_t> record;
        // Past kMaxRecords the next record is refused before it is read, at the line where it
        // would begin.
        if (number > kMaxRecords)
            outcome.stop = reader.nextRecordStop(
                number, QStringLiteral("The text holds more than %1 records, the most a database can hold.").arg(kMaxRecords));
        else if (!(outcome.stop = reader.read(number, record)))
            outcome.stop = checkLimits(reader, number, record.size(), dataSize);
        // A refused record is never added, so only the records completed before it are written.
        if (outcome.stop)
            break;
        dataSize += record.size();
        records.push_back(std::move(record));
        if (number % kStatusEvery == 0)
            progress(QStringLiteral("Reading Text row %1").arg(number), reader.position(), reader.size());
    }

    progress(QStringLiteral("Creating PDB file"), text.size(), text.size());
    // If the database cannot be built, `error` is set and `records` stays 0, while any stop found
    // while reading is kept.
    const auto file = palmdb::WriteRecordDatabase(headerFor(definition), records);
    if (!file) {
        outcome.error = QString::fromStdString(file.error());
        return outcome;
    }
    progress(QStringLiteral("Writing Data Records"), text.size(), text.size());
    // fromRawData wraps the built bytes without copying them, so `file` must outlive `bytes`; both
    // are locals of this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file->data()), qsizetype(file->size()));
    if (!WriteOutputFile(pdbFileName, bytes, outcome.error)) {
        outcome.error += QLatin1Char('.');
        return outcome;
    }
    // `records` is set only once the file has been written.
    outcome.records = int(records.size());
    // A stop set while reading makes the final report say the export is incomplete, even though a
    // file was written.
    progress(outcome.stop ? QStringLiteral("File Export Incomplete!") : QStringLiteral("File Export Complete!"),
             text.size(), text.size());
    return outcome;
}

} // namespace converter
