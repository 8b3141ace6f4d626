#pragma once

#include <QObject>

#include <map>
#include <vector>

#include "designer/accessories/iconstroke.h"

class QAction;
class QActionGroup;

namespace kib {

// One QAction per command number, carrying the number, its menu text, prompt, keys and
// toolbar picture. Every action reports through commandTriggered(); the main window routes
// the number to the window that handles it.
class CommandActions : public QObject {
    Q_OBJECT

public:
    explicit CommandActions(QObject* parent = nullptr);

    // The action of `id`; null for a number without one.
    QAction* Action(int id) const;
    const std::vector<QAction*>& All() const { return actions_; }
    // The command number an action carries, or 0.
    static int CommandOf(const QAction* action);

    // The designer view's popup menu has texts of its own, so it has actions of its own.
    const std::vector<QAction*>& PopupActions() const { return popupActions_; }

    // The icon editor's five tools are one exclusive group: exactly one is checked, the
    // pencil at first.
    IconTool CheckedIconTool() const;
    void CheckIconTool(IconTool tool);

signals:
    void commandTriggered(int id);

private:
    QAction* MakeAction(int id, const QString& text);

    std::map<int, QAction*> byId_;
    std::vector<QAction*> actions_;
    std::vector<QAction*> popupActions_;
    QActionGroup* iconTools_;
};

} // namespace kib
