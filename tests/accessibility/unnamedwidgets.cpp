/*
 * Walks a widget tree and reports each shown widget whose accessible role is one a user finds by
 * name but whose name is blank. UnnamedWidgets starts Collect at the root. Collect tests each
 * widget's role against kNamedRoles, records a report line from Describe, then recurses into
 * direct children.
 */
#include "unnamedwidgets.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

// The roles whose widgets a user finds by name; text and pictures speak for themselves, and
// panes and groupings of widgets are not announced on their own.
constexpr std::array kNamedRoles = {
    QAccessible::Window,       QAccessible::Dialog,    QAccessible::PushButton,  QAccessible::CheckBox,
    QAccessible::RadioButton,  QAccessible::ComboBox,  QAccessible::List,        QAccessible::Table,
    QAccessible::Tree,         QAccessible::EditableText, QAccessible::SpinBox,  QAccessible::ProgressBar,
    QAccessible::ButtonMenu,   QAccessible::ButtonDropDown, QAccessible::PageTabList, QAccessible::Slider,
};

// Builds the report line from the widget's class and object name and the role's number. It adds
// the chain of parent classes from the top down, each with #objectName when it has one.
QString Describe(const QWidget& widget, QAccessible::Role role)
{
    QStringList path;
    for (const QWidget* w = widget.parentWidget(); w; w = w->parentWidget())
        path.prepend(QString::fromLatin1(w->metaObject()->className()) +
                     (w->objectName().isEmpty() ? QString() : QLatin1Char('#') + w->objectName()));
    return QStringLiteral("%1#%2 (role %3) in %4")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName())
        .arg(int(role))
        .arg(path.join(QLatin1Char('/')));
}

void Collect(QWidget& widget, QStringList& unnamed)
{
    // Returning here also leaves the whole subtree unchecked: children of a hidden widget are
    // never visited.
    if (!widget.isVisible())
        return;
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget)) {
        const QAccessible::Role role = face->role();
        // A name made only of spaces counts as none.
        if (std::find(kNamedRoles.begin(), kNamedRoles.end(), role) != kNamedRoles.end() &&
            face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << Describe(widget, role);
    }
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        Collect(*child, unnamed);
}

} // namespace

QStringList UnnamedWidgets(QWidget& root)
{
    QStringList unnamed;
    Collect(root, unnamed);
    return unnamed;
}
