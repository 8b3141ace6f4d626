#include "returnclicks.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

namespace kib {

namespace {

// Lives as a child of the edit it watches.
class ReturnClicks : public QObject {
public:
    ReturnClicks(QLineEdit& edit, QAbstractButton& button) : QObject(&edit), button_(button)
    {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The dialog looks at the key before the edit does (default button), so both the
        // override query and the press itself are taken here.
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (!key)
            return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() != Qt::Key_Return && press->key() != Qt::Key_Enter)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::KeyPress && button_.isEnabled())
            button_.click();
        event->accept();
        return true;
    }

private:
    QAbstractButton& button_;
};

} // namespace

void ClickOnReturn(QLineEdit& edit, QAbstractButton& button) { new ReturnClicks(edit, button); }

} // namespace kib
