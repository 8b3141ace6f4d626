#include "helpbrowser.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace framework {

HelpBrowser::HelpBrowser(const QString& path, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl::fromLocalFile(path));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(760, 680);
}

void HelpBrowser::ShowPage(const QString& path)
{
    browser_->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}

} // namespace framework
