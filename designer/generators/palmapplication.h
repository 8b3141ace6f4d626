#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "palmdb/resourcelist.h"

namespace kib {

class CKibDoc;
struct ProjectData;

// Whether the user hears of missing standard program templates: a Palm handheld needs them,
// a browser does not.
enum class TemplatePresence { Expected, Optional };

// Generate Palm Application: the project as one Palm resource database (.prc) holding the
// program templates of the program folder and the resources that describe the project.

// The menu command: asks for the file (beside the project's file), then generates. The file
// written; none when cancelled or failed.
std::optional<QString> GeneratePalmApplication(const CKibDoc& document);

// Generates the project as its saved file holds it into `path`, replacing it only once the
// whole file is written. Failures are told to the user; true when the file was written.
// Neither the project file nor the project in memory is written.
bool GeneratePalmApplicationTo(const CKibDoc& document, const QString& path);

// The resources of the application of `project` (as CKibDoc::SavedProject gives it), in file
// order (the last added first). `standardTemplates` says whether a missing standard program
// template is told to the user.
palmdb::ResourceList BuildPalmResources(const ProjectData& project,
                                        TemplatePresence standardTemplates = TemplatePresence::Expected);

// The whole .prc file; failures are told to the user and give nothing.
std::optional<std::vector<std::uint8_t>> BuildPalmApplication(
    const ProjectData& project, TemplatePresence standardTemplates = TemplatePresence::Expected);

} // namespace kib
