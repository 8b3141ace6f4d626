#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QLineEdit;

namespace kib {

// Enter in an item's text field clicks the button that adds the item, instead of reaching
// the dialog's default button, which would close the dialog with the item left out.
class EnterKeyClicks : public QObject {
    Q_OBJECT

public:
    // Watches `field`, which owns the watcher.
    EnterKeyClicks(QLineEdit& field, QAbstractButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QAbstractButton> button_;
};

// Gives the field an EnterKeyClicks for the button.
void ClickOnEnter(QLineEdit& field, QAbstractButton& button);

} // namespace kib
