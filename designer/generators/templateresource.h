#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "palmdb/resourcelist.h"

namespace kib {

// A template file (.pfd) of the program folder holds one Palm resource of the generated
// application's program: type (4 characters), ID (16 bits) and data size (32 bits), both
// big-endian, then the data. Bytes after the data are ignored.
struct TemplateResource {
    std::uint32_t type = 0;
    std::uint16_t id = 0;
    std::vector<std::uint8_t> data;
};

// The resource of a template file's bytes; none when they are shorter than the header or
// than the data size the header states.
std::optional<TemplateResource> ReadTemplateResource(std::span<const std::uint8_t> file);

// Adds the resource of the template file `fileName` in the program folder to `list`.
// A missing or damaged file adds nothing; generation goes on without it. A damaged file is
// told at once; false for a file that is not there, which the caller reports, all of them
// in one message.
bool LoadTemplateResource(palmdb::ResourceList& list, const QString& fileName);

} // namespace kib
