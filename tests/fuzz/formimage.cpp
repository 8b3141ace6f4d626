// A form image alone, as opening a form window reads it; the first byte chooses the layout
// of an older project version, as loading such a file would.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "designer/objects/objecttable.h"
#include "support/fuzzapp.h"
#include "support/objectexercise.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    kib::LoadConversionFlags flags;
    flags.version3 = data[0] & 1;
    flags.before8 = data[0] & 2;
    flags.from8to11 = data[0] & 4;
    flags.version12 = data[0] & 8;
    const kib::FormImage image(std::vector<std::uint8_t>(data + 1, data + size));
    kib::ObjectTable table;
    if (table.LoadFormImage(&image, kib::Placement::AsStored, flags))
        ExerciseObjects(table);
    return 0;
}
