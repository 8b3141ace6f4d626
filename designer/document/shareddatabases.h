#pragma once

#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

#include "databaseidentity.h"

namespace kib {

// Record-keeping forms ("Primary Database Form") that keep their records in one database of
// the generated application. Sharing is allowed, but easy to make by accident: every form on
// default values shares one database.
struct SharedDatabase {
    DatabaseIdentity database;
    std::vector<int> forms; // slots, ascending; two or more
};

// In the order of each database's first form.
std::vector<SharedDatabase> SharedDatabases(const ProjectData& project, TargetPlatform platform);

// What the user is told: which forms share which database on each of `platforms`, and how
// to give a form its own. With `form`, only the databases that form shares. Empty when no
// database is shared. Pocket PC databases are named as the runtime names them, after the
// program file `program` (by default the one generation proposes, the application's name).
QString SharedDatabaseNotice(const ProjectData& project, std::initializer_list<TargetPlatform> platforms,
                             std::optional<int> form = std::nullopt, const QString& program = {});

// Record-keeping forms whose Palm database has the application's own name, as clearing "Use
// Default Values" suggests: a Palm handheld keeps one database of a name, so the application
// and those records cannot both be kept there. With `form`, only that form. Empty when none.
QString DatabaseNameClashNotice(const ProjectData& project, std::optional<int> form = std::nullopt);

} // namespace kib
