// Records of the handheld's store as the runtime reads them back; what it reads it must be
// able to write again.
#include <cstddef>
#include <cstdint>

#include "runtime/core/recordblob.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parsed = tesr::ParseRecordBlob(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QByteArray rebuilt = tesr::BuildRecordBlob(parsed.values);
    if (tesr::ParseRecordBlob(rebuilt).values.size() != parsed.values.size())
        __builtin_trap();
    return 0;
}
