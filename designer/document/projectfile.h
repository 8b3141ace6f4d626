#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

#include "projectdata.h"

namespace kib {

// The project file (.pfa): tagged records, little-endian, texts as CR LF terminated lines.
// Version 13 is written; 3 to 12 are read with their old object records; 0 to 2 are refused.
inline constexpr std::int32_t kProjectFileVersion = 13;

enum class ProjectReadStatus {
    Loaded,
    // The file comes from a designer too old to read; RefusalMessage says which.
    RefusedVersion,
    // The file ends inside a record, or declares more bytes than it has.
    UnexpectedFormat,
};

struct ProjectReadResult {
    ProjectReadStatus status = ProjectReadStatus::UnexpectedFormat;
    // The version of the last header read; 0 when the file has none.
    std::int32_t version = 0;
    ProjectData data;
};

// Reads a project file over `start`, which holds the values a file leaves out (a new
// project's). Forms go into the lowest free slots in file order; form images are kept as
// stored, not yet converted.
ProjectReadResult ReadProjectFile(std::span<const std::uint8_t> bytes, ProjectData start);

// The file of the project as it stands; form images are written as they are in the slots.
std::vector<std::uint8_t> WriteProjectFile(const ProjectData& data);

// "This project was created with a different version of Tesselvane. ..." for versions below 3.
QString RefusalMessage(std::int32_t version);

} // namespace kib
