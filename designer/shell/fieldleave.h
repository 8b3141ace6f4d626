#pragma once

#include <QEvent>
#include <QFocusEvent>

namespace kib {

// Whether `event` takes the keyboard focus away from a field within its window. Focus that
// goes to another window (a message box, a menu) has not left the field: checking then
// would report the same field again and again.
inline bool LeavesField(const QEvent& event)
{
    if (event.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace kib
