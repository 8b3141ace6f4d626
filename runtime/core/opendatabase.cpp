/*
 * Tries the full database name first. Only when the store reports that name not found, and the
 * earlier naming differs, is the earlier name tried; if that also fails, the first error is
 * returned.
 */
#include "opendatabase.h"

#include "runtime/definition/databasename.h"

namespace tesr {

ce::CeResult<std::unique_ptr<ce::Database>> OpenNamedDatabase(ce::ObjectStore& store, const QString& definitionFileName,
                                                              const QByteArray& type, const QByteArray& creator)
{
    const QString name = DatabaseName(definitionFileName, type, creator);
    auto opened = store.OpenDatabase(name);
    const QString earlier = EarlierDatabaseName(definitionFileName, type, creator);
    if (!opened && opened.error() == ce::ErrorCode::FileNotFound && earlier != name) {
        if (auto found = store.OpenDatabase(earlier))
            return found;
    }
    return opened;
}

} // namespace tesr
