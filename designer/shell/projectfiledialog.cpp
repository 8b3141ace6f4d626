#include "projectfiledialog.h"

namespace kib {

std::optional<QString> AskProjectFileName(framework::FileDialogRequest::Mode mode, const QString& initialPath)
{
    framework::FileDialogRequest request;
    request.mode = mode;
    request.caption = mode == framework::FileDialogRequest::Mode::Open ? QStringLiteral("Open") : QStringLiteral("Save As");
    request.initialPath = initialPath;
    request.filter = QString::fromLatin1(kProjectFileFilter);
    request.defaultSuffix = QStringLiteral("pfa");
    return framework::AskFileName(request);
}

QString ProposedFileName(const QString& title)
{
    QString name = title.trimmed();
    name.remove(QLatin1Char('/'));
    name.remove(QChar(0));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("UntitledApp");
    return name + QStringLiteral(".pfa");
}

} // namespace kib
