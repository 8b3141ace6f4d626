/*
 * Runs a standalone help window: a QTextBrowser showing a local page, with a find bar below it
 * that stays hidden until asked for. The constructor wires the find bar and three window-wide
 * shortcuts to OpenSearch and FindNext, and ShowPage reloads and raises the same window for later
 * requests. FindNext always works from the browser's text cursor, so typing, Enter and the
 * shortcuts all continue from the current selection. keyPressEvent checks whether the find bar is
 * visible to decide what Escape closes.
 */
#include "helpbrowser.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace framework {

HelpBrowser::HelpBrowser(const QString& path, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser), searchBar_(new QWidget), search_(new QLineEdit),
      searchResult_(new QLabel)
{
    // With this attribute, the close() that Escape reaches destroys the window rather than only
    // hiding it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl::fromLocalFile(path));

    search_->setObjectName(QStringLiteral("helpSearch"));
    search_->setPlaceholderText(QStringLiteral("Find in this page"));
    search_->setClearButtonEnabled(true);
    searchResult_->setObjectName(QStringLiteral("helpSearchResult"));
    auto* bar = new QHBoxLayout(searchBar_);
    bar->setContentsMargins(6, 3, 6, 3);
    bar->addWidget(new QLabel(QStringLiteral("Find:")));
    bar->addWidget(search_, 1);
    bar->addWidget(searchResult_);
    searchBar_->hide();
    connect(search_, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    // Typing searches from where the page is, so that the match grows with the text.
    connect(search_, &QLineEdit::textEdited, this, [this] {
        QTextCursor cursor = browser_->textCursor();
        // Collapsing the selection to its start makes find look again from where the last match
        // began: with "a" matched at position 10, typing "ab" extends that same match instead of
        // skipping past it.
        cursor.setPosition(cursor.selectionStart());
        browser_->setTextCursor(cursor);
        FindNext();
    });

    auto* find = new QAction(QStringLiteral("Find"), this);
    find->setShortcuts(QKeySequence::Find);
    // This shortcut context fires the action while focus is anywhere inside this window, the page
    // or the search field, but not from other windows.
    find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QAction::triggered, this, &HelpBrowser::OpenSearch);
    addAction(find);
    auto* again = new QAction(QStringLiteral("Find Next"), this);
    again->setShortcuts(QKeySequence::FindNext);
    again->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(again, &QAction::triggered, this, [this] { FindNext(); });
    addAction(again);
    auto* back = new QAction(QStringLiteral("Find Previous"), this);
    back->setShortcuts(QKeySequence::FindPrevious);
    back->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(back, &QAction::triggered, this, [this] { FindNext(true); });
    addAction(back);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(browser_);
    layout->addWidget(searchBar_);
    // A comfortable reading size, but never taller or wider than the screen it opens on.
    QSize size(760, 680);
    // screen() can be null before the window is placed; the unbounded size is kept then.
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableGeometry().size() * 9 / 10);
    resize(size);
}

void HelpBrowser::ShowPage(const QString& path, const QString& section)
{
    QUrl url = QUrl::fromLocalFile(path);
    if (!section.isEmpty())
        url.setFragment(section);
    browser_->setSource(url);
    // With no anchor to scroll to, the view is set to the top explicitly, so a page shown again
    // does not keep an earlier scroll position.
    if (section.isEmpty())
        browser_->verticalScrollBar()->setValue(0);
    // Together these bring an existing window, hidden or covered, to the front and give it focus.
    show();
    raise();
    activateWindow();
}

void HelpBrowser::OpenSearch()
{
    searchBar_->show();
    search_->setFocus(Qt::ShortcutFocusReason);
    // Selecting the old text lets new typing replace it.
    search_->selectAll();
}

bool HelpBrowser::FindNext(bool backwards)
{
    const QString text = search_->text();
    // An empty field clears the status and reports no match without moving the cursor.
    if (text.isEmpty()) {
        searchResult_->clear();
        return false;
    }
    // Default-constructed flags search forwards.
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = browser_->find(text, flags);
    if (!found) {
        // Round the end of the page once.
        QTextCursor cursor = browser_->textCursor();
        // Jumping to the end for a backward search, or to the start otherwise, lets the second
        // find cover the whole page; if that also fails, the text is not on the page.
        cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        browser_->setTextCursor(cursor);
        found = browser_->find(text, flags);
    }
    // An empty text hides the "Not found" message after a match.
    searchResult_->setText(found ? QString() : QStringLiteral("Not found"));
    return found;
}

void HelpBrowser::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Escape leaves the search first, the window next.
    if (searchBar_->isVisible()) {
        searchBar_->hide();
        // Focus goes back to the page because the hidden field held it.
        browser_->setFocus();
    } else {
        close();
    }
}

} // namespace framework
