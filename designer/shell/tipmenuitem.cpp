/*
 * Makes sure a menu's "&Help" popup starts with the Tip of the Day action. The Help popup is found
 * by matching its text among the menu's actions, or a new one is created. The designer's own popup
 * menu and a Help popup that already has the item are left as they are.
 */
#include "tipmenuitem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kib {

namespace {

QMenu* FindHelpPopup(const QWidget& menu)
{
    // Only actions that carry a submenu and whose text is exactly kHelpMenuText match; the first
    // match is used.
    for (QAction* item : menu.actions())
        if (item->menu() && item->text() == QLatin1String(kHelpMenuText))
            return item->menu();
    return nullptr;
}

void AppendHelpPopup(QWidget& menu, QAction* tipItem)
{
    // Parented to the menu, which therefore owns the new popup.
    auto* help = new QMenu(QString::fromLatin1(kHelpMenuText), &menu);
    help->addAction(tipItem);
    if (auto* bar = qobject_cast<QMenuBar*>(&menu))
        bar->addMenu(help);
    else if (auto* popup = qobject_cast<QMenu*>(&menu))
        popup->addMenu(help);
    menu.update();
}

} // namespace

void AddTipOfTheDayItem(QWidget& menu, QAction* tipItem)
{
    const QList<QAction*> items = menu.actions();
    if (!items.isEmpty() && items.constFirst()->text() == QLatin1String(kPopupFirstItemText))
        return;
    QMenu* help = FindHelpPopup(menu);
    if (!help) {
        AppendHelpPopup(menu, tipItem);
        return;
    }
    const QList<QAction*> helpItems = help->actions();
    // This check keeps repeated showings of the menu from adding the item again.
    if (!helpItems.isEmpty() && helpItems.constFirst()->text() == QLatin1String(kTipMenuText))
        return;
    // With an empty Help popup, first is null, so both calls append and the separator ends up
    // after the item. Otherwise the item and the separator go in front of the old first entry.
    QAction* first = helpItems.isEmpty() ? nullptr : helpItems.constFirst();
    help->insertAction(first, tipItem);
    help->insertSeparator(first);
}

} // namespace kib
