#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace framework {

// A window of its own that shows an HTML help page from the program folder, so that help
// works without a desktop browser. Links to other sites open in the desktop's browser.
// Ctrl+F searches the page (Enter or F3 for the next match, Shift+F3 for the one before);
// Escape closes the search, and then the window.
class HelpBrowser : public QWidget {
    Q_OBJECT

public:
    HelpBrowser(const QString& path, const QString& title, QWidget* parent = nullptr);
    QTextBrowser& Browser() { return *browser_; }
    QLineEdit& SearchField() { return *search_; }

    // Shows the page at `section` (an anchor of the page; its top when empty) and brings
    // the window to the front.
    void ShowPage(const QString& path, const QString& section = {});

    // Finds the search text after (or before) the current place, from the other end when
    // nothing follows; false when the page does not hold it.
    bool FindNext(bool backwards = false);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenSearch();

    QTextBrowser* browser_;
    QWidget* searchBar_;
    QLineEdit* search_;
    QLabel* searchResult_;
};

} // namespace framework
