// Resource definition files (.pdr) as a generated Pocket PC application reads them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/definition/resourcedefinition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto definition = tesr::ResourceDefinition::Parse(std::span(data, size), QStringLiteral("Fuzz.pdr"));
    if (!definition)
        return 0;
    std::size_t characters = 0;
    for (const auto& [formId, form] : definition->forms())
        for (const auto& [controlId, control] : form.controls)
            characters += static_cast<std::size_t>(control.text.size()) + definition->Control(formId, controlId).text.size();
    if (characters > 2 * size)
        __builtin_trap(); // texts come from the file's bytes
    return 0;
}
