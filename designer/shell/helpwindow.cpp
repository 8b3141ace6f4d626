#include "helpwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "designer/appcaption.h"
#include "framework/messageservice.h"
#include "framework/programfolder.h"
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

} // namespace

HelpWindow::HelpWindow(const QString& path, QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser)
{
    setObjectName(QStringLiteral("helpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Using Tesselvane"));
    setWindowIcon(ApplicationIcon());
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl::fromLocalFile(path));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(760, 680);
}

void ShowHelp(QWidget* owner)
{
    const QString path = framework::ProgramFolder() + QString::fromLatin1(kHelpFileName);
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        framework::ShowMessage(QStringLiteral("Failed to launch help."), QString::fromLatin1(kAppCaption),
                               framework::MessageIcon::Warning);
        return;
    }
    QPointer<HelpWindow>& window = Instance();
    if (!window)
        window = new HelpWindow(path, MainWindowOf(owner));
    else
        window->Browser().setSource(QUrl::fromLocalFile(path));
    window->show();
    window->raise();
    window->activateWindow();
}

HelpWindow* OpenHelpWindow() { return Instance(); }

} // namespace kib
