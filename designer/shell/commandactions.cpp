/*
 * Makes one QAction for every command table entry, adds the keys of both accelerator tables, joins
 * the icon tools in one exclusive group, and makes separate actions for the designer's popup menu.
 * Each action carries its command number as data and emits commandTriggered with it. byId_ maps
 * numbers only to the main actions, so popup actions are reached only through PopupActions.
 */
#include "commandactions.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QIcon>

#include "commandtable.h"
#include "designer/commandids.h"
#include "menutables.h"

namespace kib {

namespace {

// The tool tip: the menu text without its mnemonic and keys.
QString ToolTipOf(QString text)
{
    // "&Open...\tCtrl+O" becomes "Open": the key text after the tab, the mnemonic and a trailing
    // ellipsis go.
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}

constexpr IconTool kIconTools[] = {IconTool::Pencil, IconTool::Rectangle, IconTool::Circle, IconTool::Line,
                                   IconTool::CenteredRectangle};
// The order in which the icon editor has always asked for the checked tool.
constexpr IconTool kIconToolQueryOrder[] = {IconTool::Pencil, IconTool::Circle, IconTool::Rectangle,
                                            IconTool::CenteredRectangle, IconTool::Line};

} // namespace

CommandActions::CommandActions(QObject* parent) : QObject(parent), iconTools_(new QActionGroup(this))
{
    for (const CommandInfo& info : CommandTable()) {
        QAction* action = MakeAction(info.id, QString::fromLatin1(info.text));
        action->setStatusTip(QString::fromLatin1(info.prompt));
        action->setCheckable(info.checkable);
        const QString picture = QStringLiteral(":/toolbar/%1.xpm").arg(info.id);
        // The toolbar picture is found by command number; a command without a resource file has no
        // icon.
        if (QFile::exists(picture))
            action->setIcon(QIcon(picture));
        byId_[info.id] = action;
        actions_.push_back(action);
    }
    for (const auto table : {MainAccelerators(), DesignerAccelerators()})
        for (const Accelerator& accelerator : table) {
            QAction* action = Action(accelerator.id);
            // Keys are appended, so a command listed more than once gets them all, and main keys
            // come first.
            action->setShortcuts(action->shortcuts() << QKeySequence(QString::fromLatin1(accelerator.keys)));
        }
    for (IconTool tool : kIconTools) {
        QAction* action = Action(static_cast<int>(tool));
        action->setCheckable(true);
        iconTools_->addAction(action);
    }
    iconTools_->setExclusive(true);
    // The pencil is checked at the start.
    CheckIconTool(IconTool::Pencil);
    for (const PopupItem& item : DesignerPopupTable()) {
        if (item.id == kSeparator)
            continue;
        QAction* action = MakeAction(item.id, QString::fromLatin1(item.text));
        // A popup action reuses the prompt of the main action with its number.
        action->setStatusTip(Action(item.id)->statusTip());
        popupActions_.push_back(action);
    }
}

QAction* CommandActions::MakeAction(int id, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setData(id);
    action->setToolTip(ToolTipOf(text));
    connect(action, &QAction::triggered, this, [this, id] { emit commandTriggered(id); });
    return action;
}

QAction* CommandActions::Action(int id) const
{
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

int CommandActions::CommandOf(const QAction* action) { return action ? action->data().toInt() : 0; }

IconTool CommandActions::CheckedIconTool() const
{
    // The tools are tried in kIconToolQueryOrder; None when no tool is checked.
    for (IconTool tool : kIconToolQueryOrder)
        if (Action(static_cast<int>(tool))->isChecked())
            return tool;
    return IconTool::None;
}

void CommandActions::CheckIconTool(IconTool tool)
{
    // A tool without an action is ignored.
    if (QAction* action = Action(static_cast<int>(tool)))
        action->setChecked(true);
}

} // namespace kib
