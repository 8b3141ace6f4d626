// Whole Palm databases turned into text: once with the field list of their first record,
// once with a definition that holds every field type. Ink values become BMP files beside
// the text.
#include <cstddef>
#include <cstdint>

#include "converter/palmtotext.h"
#include "support/converterfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString pdb = WriteScratchFile(QStringLiteral("in.pdb"), data, size);
    const QString txt = ScratchFile(QStringLiteral("out.txt"));
    converter::TransferDefinition fromRecords;
    (void)converter::ConvertPalmToText(pdb, txt, fromRecords, IgnoreProgress);
    converter::TransferDefinition everyType = EveryFieldType();
    (void)converter::ConvertPalmToText(pdb, txt, everyType, IgnoreProgress);
    return 0;
}
