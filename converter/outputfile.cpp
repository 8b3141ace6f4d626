#include "outputfile.h"

#include <QFileInfo>

#include "framework/safefile.h"
#include "pathnames.h"

namespace converter {

bool WriteOutputFile(const QString& path, const QByteArray& data, QString& error)
{
    QString sentence;
    if (framework::WriteFileSafely(path, data, &sentence))
        return true;
    // The shared writer's sentence ("Cannot write NAME: cause") names the file alone.
    const QString alone = QStringLiteral("Cannot write %1").arg(QFileInfo(path).fileName());
    error = QStringLiteral("Cannot write %1").arg(WholePath(path)) + sentence.mid(alone.size());
    return false;
}

} // namespace converter
