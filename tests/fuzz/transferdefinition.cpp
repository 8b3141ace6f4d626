// Transfer definition files (.xdf) as the conversion utility opens them. What it reads it
// writes back in a form that reads the same again.
#include <cstddef>
#include <cstdint>

#include "converter/transferdefinition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto read = converter::ParseTransferDefinition(QByteArrayView(data, qsizetype(size)));
    if (!read)
        return 0;
    const converter::TransferDefinition& d = read->definition;
    const auto again =
        converter::ParseTransferDefinition(converter::FormatTransferDefinition(read->textFileName, read->pdbFileName, d));
    // Names lose their trailing blanks on the way; paths and field types come back whole.
    if (!again || again->textFileName != read->textFileName || again->pdbFileName != read->pdbFileName
        || again->definition.FieldTypes != d.FieldTypes)
        __builtin_trap();
    return 0;
}
