/*
 * Builds a form window's content, a FormCanvas around a CKibView of the document's form, and lets
 * callers size and connect it as a plain QWidget. Fitting and connecting do nothing for a widget
 * that is not a FormCanvas.
 */
#include "formdesignerwidget.h"

#include "designer/view/formcanvas.h"
#include "designer/view/kibview.h"

namespace kib {

std::unique_ptr<QWidget> CreateFormDesignerWidget(CKibDoc& document, int formIndex)
{
    // The canvas takes ownership of the view.
    return std::make_unique<FormCanvas>(std::make_unique<CKibView>(document, formIndex));
}

void FitFormDesignerWidget(QWidget& widget, QSize area)
{
    // Any other widget is left as it is.
    if (auto* canvas = qobject_cast<FormCanvas*>(&widget))
        canvas->FitInto(area);
}

void ConnectFormDesignerWidget(QWidget& widget, std::function<void(const QString&)> onStatusMessage,
                               std::function<void(const QPoint&)> onPopupMenu,
                               std::function<void()> onCommandStatesChanged)
{
    auto* canvas = qobject_cast<FormCanvas*>(&widget);
    if (!canvas)
        return;
    CKibView* view = &canvas->View();
    // With the view as context, the connections end when the view is destroyed, so no callback
    // runs after it.
    QObject::connect(view, &CKibView::statusMessage, view, std::move(onStatusMessage));
    QObject::connect(view, &CKibView::popupMenuRequested, view, std::move(onPopupMenu));
    // Only zoom changes are reported as changes in the view's command states.
    QObject::connect(view, &CKibView::zoomChanged, view, [changed = std::move(onCommandStatesChanged)] { changed(); });
}

} // namespace kib
