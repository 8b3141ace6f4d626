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
    // The shared writer's sentence names the file alone.
    const QString alone = QStringLiteral("Cannot write %1").arg(QFileInfo(path).fileName());
    const QString whole = QStringLiteral("Cannot write %1").arg(WholePath(path));
    error = sentence.startsWith(alone) ? whole + sentence.mid(alone.size())
                                       : sentence + QStringLiteral(" (%1)").arg(WholePath(path));
    return false;
}

} // namespace converter
