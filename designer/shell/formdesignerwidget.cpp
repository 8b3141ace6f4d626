#include "formdesignerwidget.h"

#include "formpreview.h"

namespace kib {

std::unique_ptr<QWidget> CreateFormDesignerWidget(CKibDoc& document, int formIndex)
{
    return std::make_unique<FormPreview>(document, formIndex);
}

void ConnectFormDesignerWidget(QWidget& widget, std::function<void(const QString&)> onStatusMessage,
                               std::function<void(const QPoint&)> onPopupMenu)
{
    auto* view = qobject_cast<FormPreview*>(&widget);
    if (!view)
        return;
    QObject::connect(view, &FormPreview::statusMessage, view, std::move(onStatusMessage));
    QObject::connect(view, &FormPreview::popupMenuRequested, view, std::move(onPopupMenu));
}

} // namespace kib
