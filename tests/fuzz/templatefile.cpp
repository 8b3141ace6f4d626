// Palm program template files (.pfd) of the program folder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "designer/generators/templateresource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto resource = kib::ReadTemplateResource(std::span(data, size));
    if (resource && resource->data.size() > size)
        __builtin_trap(); // a resource can only hold bytes of the file
    return 0;
}
