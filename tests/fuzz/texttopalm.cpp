// Text files turned into a Palm database, which must then read back whole. The input is a
// transfer definition file, a form feed and the text; without a form feed it is all text,
// read with a definition that holds every field type. Ink values name BMP files, relative
// to the top of the source tree, where the fuzzers run.
#include <cstddef>
#include <cstdint>

#include <QFile>

#include "converter/recordlayout.h"
#include "converter/texttopalm.h"
#include "palmdb/databasereader.h"
#include "support/converterfuzz.h"

namespace {

// Every record of the database written reads as a record of the definition's fields.
bool readsBack(const QString& pdb, int records, int fieldCount)
{
    QFile file(pdb);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const auto db = palmdb::ReadPalmDatabase(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (!db || db->entries.size() != std::size_t(records))
        return false;
    std::vector<converter::RecordField> fields;
    std::string damage;
    for (const palmdb::DatabaseEntry& entry : db->entries)
        if (!converter::ReadRecord(db->bytes, entry.localChunkID, fields, damage) || int(fields.size()) != fieldCount)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const qsizetype formFeed = input.indexOf('\f');
    converter::TransferDefinition definition = EveryFieldType();
    QByteArrayView text = input;
    if (formFeed >= 0) {
        const auto file = converter::ParseTransferDefinition(input.first(formFeed));
        if (!file)
            return 0;
        definition = file->definition;
        text = input.sliced(formFeed + 1);
    }
    const QString txt = WriteScratchFile(QStringLiteral("in.txt"), reinterpret_cast<const std::uint8_t*>(text.data()),
                                         std::size_t(text.size()));
    const QString pdb = ScratchFile(QStringLiteral("out.pdb"));
    QFile::remove(pdb);
    const converter::TextToPalmOutcome outcome = converter::ConvertTextToPalm(txt, pdb, definition, IgnoreProgress);
    if (outcome.error.isEmpty() && !readsBack(pdb, outcome.records, definition.FieldCount()))
        __builtin_trap();
    return 0;
}
