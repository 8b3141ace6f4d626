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
    // Several forms of a damaged table may share one record: look at every text of each.
    for (const auto& [formId, form] : definition->forms())
        for (const auto& [controlId, control] : form.controls)
            if (control.text.size() > qsizetype(size) || definition->Control(formId, controlId).controlId != controlId)
                __builtin_trap(); // a text comes from the file's bytes; lookups find what the map holds
    return 0;
}
