#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace kib {

class CKibDoc;

// The one place that makes the content of a form's window: a scrolling area around a view
// that is also a framework::CommandTarget and shows the form's objects as the document holds them.
std::unique_ptr<QWidget> CreateFormDesignerWidget(CKibDoc& document, int formIndex);

// Enlarges the form as far as `area` allows and sizes its window to it.
void FitFormDesignerWidget(QWidget& widget, QSize area);

// Passes the content's status bar text, its requests for the popup menu and the changes of
// which of its commands can be used on.
void ConnectFormDesignerWidget(QWidget& widget, std::function<void(const QString&)> onStatusMessage,
                               std::function<void(const QPoint&)> onPopupMenu,
                               std::function<void()> onCommandStatesChanged);

} // namespace kib
