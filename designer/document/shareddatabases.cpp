/*
 * Finds record-keeping forms that end up in the same database and phrases that for the user.
 * SharedDatabases walks the form slots in ascending order, groups the primary database forms by
 * the identity DatabaseOf gives them on one platform, and keeps only groups of two or more.
 * SharedDatabaseNotice runs it once per requested platform and turns each group into a line with
 * DatabaseText and FormNames. DatabaseNameClashNotice is a separate check, on Palm only, of
 * database names equal to the application name. Both notices return an empty string when there is
 * nothing to tell.
 */
#include "shareddatabases.h"

#include <algorithm>
#include <map>

#include <QFileInfo>

#include "designer/generators/runtimetemplate.h"
#include "framework/windows1252.h"
#include "runtime/definition/databasename.h"

namespace kib {

namespace {

// Converts the Windows-1252 bytes before quoting, so names, types, creators and form names all
// read as the user typed them.
QString Quoted(const std::string& text) { return QLatin1Char('"') + framework::FromWindows1252(text) + QLatin1Char('"'); }

QString DatabaseText(const DatabaseIdentity& database, TargetPlatform platform, const QString& program)
{
    // On the Pocket PC the name comes from the runtime's naming of the program's definition file
    // together with type and creator, so the same identity reads differently for another program
    // name.
    if (platform == TargetPlatform::PocketPc) {
        const QString name = tesr::DatabaseName(DefinitionFileName(program), QByteArray::fromStdString(database.type),
                                                QByteArray::fromStdString(database.creator));
        return QStringLiteral("On the Pocket PC, the database \"%1\" of the program \"%2\"").arg(name, program);
    }
    return QStringLiteral("On the Palm, the database %1 (type %2, creator %3)")
        .arg(Quoted(database.name), Quoted(database.type), Quoted(database.creator));
}

// "A", "A and B", "A, B and C"
QString FormNames(const ProjectData& project, const std::vector<int>& forms)
{
    QString names;
    // The separator goes before each name after the first: " and " before the last, ", "
    // otherwise. Three forms give "A", then ", " then "B", then " and " then "C".
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (i > 0)
            names += i + 1 == forms.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        names += Quoted(project.forms[static_cast<std::size_t>(forms[i])].name);
    }
    return names;
}

} // namespace

std::vector<SharedDatabase> SharedDatabases(const ProjectData& project, TargetPlatform platform)
{
    std::vector<SharedDatabase> databases;
    // Maps each identity to the position of its group in `databases`, so groups keep the order of
    // their first form.
    std::map<DatabaseIdentity, std::size_t> known;
    for (int index = 0; index < ProjectData::kFormCount; ++index) {
        const FormSlot& slot = project.forms[static_cast<std::size_t>(index)];
        if (!slot.inUse || !slot.primaryDatabaseForm)
            continue;
        const DatabaseIdentity database = DatabaseOf(project, slot, platform);
        // try_emplace stores the index only when the identity is new; databases.size() is the
        // index the group is about to get.
        const auto [entry, added] = known.try_emplace(database, databases.size());
        if (added)
            databases.push_back({database, {}});
        databases[entry->second].forms.push_back(index);
    }
    // Single-form groups are dropped only after grouping. Example: slots 0 and 2 on one identity
    // and slot 1 on another leave one group with forms {0, 2}. The map's indexes go stale here but
    // it is not used again.
    std::erase_if(databases, [](const SharedDatabase& shared) { return shared.forms.size() < 2; });
    return databases;
}

QString SharedDatabaseNotice(const ProjectData& project, std::initializer_list<TargetPlatform> platforms,
                             std::optional<int> form, const QString& program)
{
    // Without a program path the application name stands in for the program; with one, only its
    // file name is shown, never its folders.
    const QString programName = program.isEmpty() ? framework::FromWindows1252(project.appName) : QFileInfo(program).fileName();
    QString lines;
    for (TargetPlatform platform : platforms) {
        // Each platform is checked on its own, so forms sharing on both platforms get one line per
        // platform.
        for (const SharedDatabase& shared : SharedDatabases(project, platform)) {
            // With `form`, a group is told only if that slot is among its forms.
            if (form && std::find(shared.forms.begin(), shared.forms.end(), *form) == shared.forms.end())
                continue;
            lines += QStringLiteral("\n%1, keeps the records of the forms %2.")
                         .arg(DatabaseText(shared.database, platform, programName), FormNames(project, shared.forms));
        }
    }
    if (lines.isEmpty())
        return {};
    return QStringLiteral("Some forms keep their records in the same database and so share their records:\n") + lines +
           QStringLiteral("\n\nSharing is allowed. To give a form a database of its own, clear \"Use Default Values\" "
                          "in its Form Properties and enter a database name, type and creator ID that no other form "
                          "uses.");
}

QString DatabaseNameClashNotice(const ProjectData& project, std::optional<int> form)
{
    std::vector<int> clashing;
    for (int index = 0; index < ProjectData::kFormCount; ++index) {
        const FormSlot& slot = project.forms[static_cast<std::size_t>(index)];
        // With `form`, only that slot can clash; the database name is compared as stored bytes
        // with the application name.
        if (slot.inUse && slot.primaryDatabaseForm && (!form || *form == index) &&
            DatabaseOf(project, slot, TargetPlatform::Palm).name == project.appName)
            clashing.push_back(index);
    }
    if (clashing.empty())
        return {};
    // Count decides the wording: one slot gives "The form ... keeps its", more give "The forms ...
    // keep their".
    return QStringLiteral("%1 %2 %3 records in the Palm database %4, the name of the application itself. A Palm "
                          "handheld keeps one database of each name, so there the application and these records "
                          "cannot both be kept. Give the database another name in the Form Properties.")
        .arg(clashing.size() == 1 ? QStringLiteral("The form") : QStringLiteral("The forms"), FormNames(project, clashing),
             clashing.size() == 1 ? QStringLiteral("keeps its") : QStringLiteral("keep their"), Quoted(project.appName));
}

} // namespace kib
