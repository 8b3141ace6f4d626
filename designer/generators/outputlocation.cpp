#include "outputlocation.h"

#include <QDir>
#include <QFileInfo>

#include "designer/document/kibdoc.h"

namespace kib {

QString BesideProject(const CKibDoc& document, const QString& name)
{
    if (document.PathName().isEmpty())
        return name;
    return QFileInfo(document.PathName()).dir().filePath(name);
}

} // namespace kib
