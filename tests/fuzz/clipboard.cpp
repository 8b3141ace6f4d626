// Objects pasted from the clipboard: a form image from another program, loaded selected into
// a form that already holds objects, nudged clear of them.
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
    const kib::FormImage image(std::vector<std::uint8_t>(data, data + size));
    kib::ObjectTable table;
    for (kib::ObjectKind kind : {kib::ObjectKind::Label, kib::ObjectKind::TextField, kib::ObjectKind::PushButton})
        (void)table.AddNewObject(kind);
    if (table.LoadFormImage(&image, kib::Placement::NudgedClear))
        ExerciseObjects(table);
    return 0;
}
