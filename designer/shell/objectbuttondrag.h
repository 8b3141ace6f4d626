#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class QToolBar;

namespace kib {

// Lets the buttons of the kinds' add commands be dragged onto a form: the form adds the
// object where the button is released. A click still adds the object as the command does.
class ObjectButtonDrag : public QObject {
    Q_OBJECT

public:
    explicit ObjectButtonDrag(QObject* parent = nullptr) : QObject(parent) {}

    // Makes the toolbar's button of `action` draggable; the action carries the add command.
    void Watch(QToolBar& toolbar, QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint pressedAt_;
    bool pressed_ = false;
};

} // namespace kib
