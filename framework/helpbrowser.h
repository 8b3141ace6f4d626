#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace framework {

// A window of its own that shows an HTML help page from the program folder, so that help
// works without a desktop browser. Links to other sites open in the desktop's browser.
class HelpBrowser : public QWidget {
    Q_OBJECT

public:
    HelpBrowser(const QString& path, const QString& title, QWidget* parent = nullptr);
    QTextBrowser& Browser() { return *browser_; }

    // Shows the page from its top again and brings the window to the front.
    void ShowPage(const QString& path);

private:
    QTextBrowser* browser_;
};

} // namespace framework
