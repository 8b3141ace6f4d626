/*
 * Turns Return and Enter in a line edit into a click of a chosen button, through an event filter
 * that the field owns and that therefore lives as long as the field. Once the button is destroyed,
 * the QPointer becomes null and keys pass through unchanged.
 */
#include "enterkeyclicks.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

namespace kib {

EnterKeyClicks::EnterKeyClicks(QLineEdit& field, QAbstractButton& button) : QObject(&field), button_(&button)
{
    field.installEventFilter(this);
}

bool EnterKeyClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !button_)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    if (button_->isEnabled())
        button_->click();
    // Both keys are consumed even when the button is disabled, so they never reach the dialog's
    // default button.
    return true;
}

void ClickOnEnter(QLineEdit& field, QAbstractButton& button) { new EnterKeyClicks(field, button); }

} // namespace kib
