// Project files as File Open reads them, then saved and generated as the designer would.
#include <cstddef>
#include <cstdint>
#include <span>

#include "designer/generators/palmapplication.h"
#include "designer/document/kibdoc.h"
#include "support/fuzzapp.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kib::CKibDoc document;
    if (document.Load(std::span(data, size))) {
        (void)document.Store();
        (void)kib::BuildPalmResources(document.SavedProject());
    }
    return 0;
}
