#pragma once

#include <QString>

#include <optional>

namespace ce {

struct FoundFile {
    QString path;
    qint64 size = 0;
};

// The file called `name` (letter case ignored, as on the handheld) in `folder` itself.
std::optional<FoundFile> FindFileIn(const QString& folder, const QString& name);

// The first file called `name` (letter case ignored) below `folder`, searched depth first with
// each folder's subfolders before its own files, in name order. A symbolic link into a folder
// already entered is not followed again.
std::optional<FoundFile> FindDefinitionFile(const QString& folder, const QString& name);

} // namespace ce
