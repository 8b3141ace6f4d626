/*
 * Turns a press-and-move on a watched toolbar button into a drag that carries the button's command
 * number as MIME data. A press and release without enough movement passes through as the ordinary
 * click. One pressed flag and one press position serve every watched button. They are set on press
 * and cleared on release or when a drag starts.
 */
#include "objectbuttondrag.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include "commandactions.h"
#include "designer/view/objectdrag.h"

namespace kib {

void ObjectButtonDrag::Watch(QToolBar& toolbar, QAction* action)
{
    // An action with no button widget on this toolbar is skipped, and only the button widget is
    // filtered.
    if (QWidget* button = toolbar.widgetForAction(action))
        button->installEventFilter(this);
}

bool ObjectButtonDrag::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = mouse->button() == Qt::LeftButton;
        pressedAt_ = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Measures the Manhattan distance from the press point. With a start distance of 10, a
        // move of 6 right and 5 down (11) starts the drag, while 4 and 5 (9) does not.
        const int distance = (mouse->position().toPoint() - pressedAt_).manhattanLength();
        if (!pressed_ || distance < QApplication::startDragDistance())
            return false;
        pressed_ = false;
        // The button stays up: a drag is no click.
        button->setDown(false);
        auto* data = new QMimeData;
        // The command number is written as decimal text under kAddObjectMimeType, for the drop
        // side to read back.
        const int command = CommandActions::CommandOf(button->defaultAction());
        data->setData(QString::fromLatin1(kAddObjectMimeType), QByteArray::number(command));
        auto* drag = new QDrag(button);
        drag->setMimeData(data);
        drag->setPixmap(button->icon().pixmap(16, 15));
        // Runs until the drop or cancel. Returning true keeps the button from handling this move
        // as well.
        drag->exec(Qt::CopyAction);
        return true;
    }
    case QEvent::MouseButtonRelease: pressed_ = false; return false;
    default: return false;
    }
}

} // namespace kib
