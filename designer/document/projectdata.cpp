/*
 * Sets up a project's defaults: slot 0 is marked as the main form, and a new project loads its
 * icon from the program folder.
 */
#include "projectdata.h"

#include <QFile>

#include <algorithm>

#include "framework/programfolder.h"

namespace kib {

ProjectData::ProjectData() { forms[0].mainForm = 1; }

ProjectData ProjectData::NewProject()
{
    ProjectData data;
    QFile file(framework::ProgramFolder() + QStringLiteral("defico.dat"));
    if (file.open(QIODevice::ReadOnly)) {
        // A short file fills only the leading bytes, and the rest stay white.
        const QByteArray bytes = file.read(static_cast<qint64>(data.icon.size()));
        std::copy(bytes.begin(), bytes.end(), data.icon.begin());
    }
    return data;
}

} // namespace kib
