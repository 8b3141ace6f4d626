#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace kib {

class CKibDoc;

// The one place that makes the content of a form's window: a widget that is also a
// framework::CommandTarget, links itself to the form's slot while it lives and stores the
// form when it ends.
std::unique_ptr<QWidget> CreateFormDesignerWidget(CKibDoc& document, int formIndex);

// Enlarges the form as far as `area` allows and sizes its window to it.
void FitFormDesignerWidget(QWidget& widget, QSize area);

// Passes the content's status bar text and its requests for the popup menu on.
void ConnectFormDesignerWidget(QWidget& widget, std::function<void(const QString&)> onStatusMessage,
                               std::function<void(const QPoint&)> onPopupMenu);

} // namespace kib
