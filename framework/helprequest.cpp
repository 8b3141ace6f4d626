/*
 * Keeps one process-wide help handler in a function-local static and forwards help requests to it;
 * AddHelpKey gives a dialog a help-key action that routes through RequestHelp.
 */
#include "helprequest.h"

#include <QAction>
#include <QDialog>
#include <QKeySequence>

namespace framework {

namespace {

HelpHandler& Handler()
{
    static HelpHandler handler;
    return handler;
}

} // namespace

void SetHelpHandler(HelpHandler handler) { Handler() = std::move(handler); }

void RequestHelp(QWidget* from, const QString& section)
{
    if (Handler())
        Handler()(from, section);
}

void AddHelpKey(QDialog& dialog, const QString& section)
{
    auto* help = new QAction(QStringLiteral("Help"), &dialog);
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The section is captured by value, so the caller's string need not outlive the dialog.
    QObject::connect(help, &QAction::triggered, &dialog, [&dialog, section] { RequestHelp(&dialog, section); });
    dialog.addAction(help);
}

} // namespace framework
