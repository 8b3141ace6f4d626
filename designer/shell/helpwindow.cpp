#include "helpwindow.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>

#include "designer/appcaption.h"
#include "framework/helprequest.h"
#include "framework/messageservice.h"
#include "framework/programfolder.h"
#include "framework/windowplacement.h"
#include "pictures.h"

namespace kib {

namespace {

QPointer<HelpWindow>& Instance()
{
    static QPointer<HelpWindow> window;
    return window;
}

// The help window belongs to the main window, so that it ends with it.
QWidget* MainWindowOf(QWidget* owner)
{
    for (QWidget* widget = owner; widget; widget = widget->parentWidget())
        if (auto* main = qobject_cast<QMainWindow*>(widget))
            return main;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(widget))
            return main;
    return nullptr;
}

// The modal dialog that `owner` belongs to, if any.
QDialog* ModalDialogOf(QWidget* owner)
{
    auto* dialog = owner ? qobject_cast<QDialog*>(owner->window()) : nullptr;
    return dialog && dialog->isModal() ? dialog : nullptr;
}

// A modal dialog blocks every window but its own children: the help window becomes one of
// them while the dialog is open, and goes back to the main window, still showing, after.
void Reparent(HelpWindow& window, QWidget* parent)
{
    if (window.parentWidget() == parent)
        return;
    const QRect geometry = window.geometry();
    window.setParent(parent, window.windowFlags());
    window.setGeometry(geometry);
}

void KeepAboveDialog(HelpWindow& window, QDialog* dialog, QWidget* mainWindow)
{
    if (!dialog) {
        Reparent(window, mainWindow);
        return;
    }
    Reparent(window, dialog);
    // A dialog opened from another one (Print Configuration from a button's properties)
    // hands the window on to the one below it.
    QPointer<QWidget> below(dialog->parentWidget());
    QPointer<HelpWindow> help(&window);
    QObject::connect(
        dialog, &QDialog::finished, &window,
        [help, below, mainWindow = QPointer<QWidget>(mainWindow)] {
            if (!help)
                return;
            const bool shown = help->isVisible();
            KeepAboveDialog(*help, ModalDialogOf(below), mainWindow);
            if (shown)
                help->show();
        },
        Qt::SingleShotConnection);
}

// Help asked for from a dialog opens beside it on the dialog's screen, so that both can be
// read; a help window the user has already put clear of the dialog stays where it is.
void PlaceBesideDialog(HelpWindow& window, const QDialog& dialog)
{
    const QRect anchor = dialog.frameGeometry();
    if (window.isVisible() && !window.frameGeometry().intersects(anchor))
        return;
    const QScreen* screen = dialog.screen();
    if (!screen)
        return;
    // Before it is first shown the window has no frame yet; the dialog's is a fair guess.
    const QSize frame = dialog.frameGeometry().size() - dialog.geometry().size();
    const QSize minimum = window.minimumSizeHint().expandedTo(QSize(360, 300)) + frame;
    const QRect placed =
        framework::PlaceBeside(anchor, window.size() + frame, screen->availableGeometry(), minimum);
    window.resize(placed.size() - frame);
    window.move(placed.topLeft());
}

} // namespace

HelpWindow::HelpWindow(const QString& path, QWidget* parent)
    : framework::HelpBrowser(path, QStringLiteral("Using Tesselvane"), parent)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowIcon(ApplicationIcon());
}

void ShowHelp(QWidget* owner, const QString& section)
{
    const QString path = framework::ProgramFolder() + QString::fromLatin1(kHelpFileName);
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        framework::ShowMessage(QStringLiteral("Failed to launch help."), QString::fromLatin1(kAppCaption),
                               framework::MessageIcon::Warning);
        return;
    }
    QWidget* mainWindow = MainWindowOf(owner);
    QPointer<HelpWindow>& window = Instance();
    if (!window)
        window = new HelpWindow(path, mainWindow);
    QDialog* dialog = ModalDialogOf(owner);
    KeepAboveDialog(*window, dialog, mainWindow);
    if (dialog)
        PlaceBesideDialog(*window, *dialog);
    window->ShowPage(path, section);
}

void InstallHelpHandler()
{
    framework::SetHelpHandler([](QWidget* from, const QString& section) { ShowHelp(from, section); });
}

HelpWindow* OpenHelpWindow() { return Instance(); }

} // namespace kib
