#include "mainframe.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMimeData>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "childframe.h"
#include "designer/addablekinds.h"
#include "designer/propertyeditor/propertiesdock.h"
#include "designer/view/designersettings.h"
#include "designer/view/kibview.h"
#include "commandactions.h"
#include "commandtable.h"
#include "designer/commandids.h"
#include "framework/settings.h"
#include "helpwindow.h"
#include "objectbuttondrag.h"
#include "pictures.h"
#include "projectwindows.h"
#include "recentfilelist.h"
#include "statuspanes.h"
#include "tipmenuitem.h"

namespace kib {

namespace {

// The keyboard's lock keys tell nobody when they change; their indicators look this often.
constexpr int kIndicatorIntervalMs = 250;
constexpr const char* kStateTextProperty = "kibStateText";
const QString kWindowMenuTitle = QStringLiteral("&Window");
const QString kGeometryKey = QStringLiteral("MainWindow/Geometry");
const QString kStateKey = QStringLiteral("MainWindow/State");
// Bumped when the toolbars change, so that an old layout is not forced on new bars.
constexpr int kToolbarStateVersion = 1;

MenuBarId MenuBarFor(const CChildFrame* child)
{
    if (!child)
        return MenuBarId::NoProject;
    return child->FrameKind() == CChildFrame::Kind::Properties ? MenuBarId::Properties : MenuBarId::Designer;
}

// The section of the help page about the active window.
QString HelpSectionFor(const CChildFrame* child)
{
    if (!child)
        return {};
    switch (child->FrameKind()) {
    case CChildFrame::Kind::Properties: return QStringLiteral("appprops");
    case CChildFrame::Kind::Form: return QStringLiteral("designer");
    case CChildFrame::Kind::IconEditor: return QStringLiteral("icon");
    }
    return {};
}

// The project files among dropped URLs.
QStringList ProjectFiles(const QMimeData* data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".pfa"), Qt::CaseInsensitive))
            files << url.toLocalFile();
    return files;
}

} // namespace

CMainFrame::CMainFrame() : actions_(new CommandActions(this)), mdiArea_(new QMdiArea), indicatorTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(ApplicationIcon());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The window's frame starts at the top left, so that its title bar stays on the screen.
        const QRect area = screen->availableGeometry();
        move(area.topLeft());
        resize(screen->geometry().width(), screen->geometry().height() - 60);
    }
    setCentralWidget(mdiArea_);
    // Hidden until asked for; the window layout remembers it from then on.
    propertiesDock_ = new PropertiesDock(this);
    addDockWidget(Qt::RightDockWidgetArea, propertiesDock_);
    propertiesDock_->hide();
    setAcceptDrops(true);
    // Closing a window returns to the one used before it, not to whichever was opened first:
    // what the user types next stays in the project they were working on.
    mdiArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // Keys of every command work in every window, whether or not a menu shows the command.
    addActions(QList<QAction*>(actions_->All().begin(), actions_->All().end()));
    connect(actions_, &CommandActions::commandTriggered, this, &CMainFrame::RouteCommand);
    CreateWindowKeys();
    RegisterCommands();

    propertiesDock_->SetUndoKeys({actions_->Action(cmd::EditUndo)->shortcuts(), actions_->Action(cmd::EditRedo)->shortcuts()});
    CreateToolbars();
    status_ = new StatusPanes(*statusBar());
    CreateMenus();
    CreateDesignerPopupMenu();

    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] {
        SwitchMenuBar(MenuBarFor(ActiveChild()));
        // The object text belonged to the window that was active.
        SetStatusMessage(QString::fromLatin1(kReadyMessage));
        UpdateFrameTitle();
        UpdateCommandStates();
        propertiesDock_->ShowView(ActiveFormView());
    });
    connect(propertiesDock_, &QDockWidget::visibilityChanged, this, &CMainFrame::UpdateCommandStates);
    // The checked display settings are every form window's.
    connect(&DesignerSettings::Instance(), &DesignerSettings::changed, this, &CMainFrame::UpdateCommandStates);
    connect(indicatorTimer_, &QTimer::timeout, this, [this] { status_->UpdateIndicators(); });
    indicatorTimer_->start(kIndicatorIntervalMs);
    UpdateFrameTitle();
    UpdateCommandStates();
}

CMainFrame::~CMainFrame()
{
    // The docked window hides as the children go, after this part of the frame has gone.
    disconnect(propertiesDock_, nullptr, this, nullptr);
}

void CMainFrame::CreateWindowKeys()
{
    // Keys without a menu item: close the active window, help on it.
    closeWindow_ = new QAction(QStringLiteral("Close Window"), this);
    closeWindow_->setObjectName(QStringLiteral("closeWindow"));
    closeWindow_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+W")), QKeySequence(QStringLiteral("Ctrl+F4"))});
    connect(closeWindow_, &QAction::triggered, mdiArea_, &QMdiArea::closeActiveSubWindow);
    addAction(closeWindow_);
    auto* contextHelp = new QAction(QStringLiteral("Help"), this);
    contextHelp->setObjectName(QStringLiteral("contextHelp"));
    contextHelp->setShortcut(QKeySequence::HelpContents);
    connect(contextHelp, &QAction::triggered, this, [this] { ShowHelp(this, HelpSectionFor(ActiveChild())); });
    addAction(contextHelp);
}

QToolBar* CMainFrame::Toolbar(ToolbarId id) const
{
    const auto found = toolbars_.find(id);
    return found == toolbars_.end() ? nullptr : found->second;
}

QMenu* CMainFrame::CreatePopup(const MenuPopup& popup)
{
    auto* menu = new QMenu(QString::fromLatin1(popup.title), this);
    for (int id : popup.items) {
        if (id == kSeparator) {
            menu->addSeparator();
        } else if (id == cmd::FileMruFirst) {
            for (int entry = 0; entry < RecentFileList::kSize; ++entry)
                menu->addAction(actions_->Action(cmd::FileMruFirst + entry));
        } else {
            menu->addAction(actions_->Action(id));
        }
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { OnMenuAboutToShow(*menu); });
    return menu;
}

void CMainFrame::CreateMenus()
{
    for (MenuBarId id : {MenuBarId::NoProject, MenuBarId::Designer, MenuBarId::Properties}) {
        QList<QAction*>& bar = menuBars_[id];
        for (const MenuPopup& popup : MenuBarTable(id))
            bar.append(CreatePopup(popup)->menuAction());
    }
    menuBar()->addActions(menuBars_[currentMenu_]);
    UpdateRecentFileItems();
}

void CMainFrame::CreateDesignerPopupMenu()
{
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QStringLiteral("designerPopupMenu"));
    auto action = actions_->PopupActions().begin();
    for (const PopupItem& item : DesignerPopupTable())
        if (item.id == kSeparator)
            popupMenu_->addSeparator();
        else
            popupMenu_->addAction(*action++);
    connect(popupMenu_, &QMenu::aboutToShow, this, [this] {
        AddTipOfTheDayItem(*popupMenu_, actions_->Action(cmd::TipOfTheDay));
        UpdateCommandStates();
    });
}

void CMainFrame::CreateToolbars()
{
    auto* objectDrag = new ObjectButtonDrag(this);
    for (const ToolbarTable& table : ToolbarTables()) {
        auto* toolbar = new QToolBar(QString::fromLatin1(table.title), this);
        toolbar->setObjectName(QStringLiteral("toolbar%1").arg(static_cast<int>(table.id)));
        toolbar->setIconSize(QSize(16, 15));
        toolbar->setAllowedAreas(Qt::AllToolBarAreas);
        for (int id : table.buttons)
            if (id == kSeparator)
                toolbar->addSeparator();
            else
                toolbar->addAction(actions_->Action(id));
        if (table.id == ToolbarId::Objects)
            for (const AddableKind& kind : AddableKinds())
                objectDrag->Watch(*toolbar, actions_->Action(kind.command));
        // Hidden from the toolbars' own menu too: View > Toolbar follows.
        connect(toolbar, &QToolBar::visibilityChanged, this, &CMainFrame::UpdateCommandStates);
        toolbars_[table.id] = toolbar;
    }
    // The standard bar with the align bar beside it; below them the objects bar and the
    // icon tools.
    addToolBar(Qt::TopToolBarArea, toolbars_[ToolbarId::Standard]);
    addToolBar(Qt::TopToolBarArea, toolbars_[ToolbarId::Align]);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, toolbars_[ToolbarId::Objects]);
    addToolBar(Qt::TopToolBarArea, toolbars_[ToolbarId::IconTools]);
}

void CMainFrame::SwitchMenuBar(MenuBarId id)
{
    if (id == currentMenu_)
        return;
    // Keep what the bar holds now, a Help popup added to it included.
    menuBars_[currentMenu_] = menuBar()->actions();
    menuBar()->clear();
    menuBar()->addActions(menuBars_[id]);
    currentMenu_ = id;
}

void CMainFrame::OnMenuAboutToShow(QMenu& menu)
{
    AddTipOfTheDayItem(*menuBar(), actions_->Action(cmd::TipOfTheDay));
    UpdateRecentFileItems();
    if (menu.title() == kWindowMenuTitle)
        UpdateWindowList(menu);
    UpdateCommandStates();
}

void CMainFrame::UpdateRecentFileItems()
{
    const QStringList files = recentFiles_ ? recentFiles_->Files() : QStringList();
    for (int entry = 0; entry < RecentFileList::kSize; ++entry) {
        QAction* action = actions_->Action(cmd::FileMruFirst + entry);
        if (entry < files.size())
            action->setText(recentFiles_->MenuText(entry));
        else
            action->setText(QString::fromLatin1(FindCommand(cmd::FileMruFirst)->text));
        // An empty list shows the first item as a disabled placeholder.
        action->setVisible(entry < files.size() || entry == 0);
    }
}

void CMainFrame::UpdateWindowList(QMenu& menu)
{
    for (QAction* item : windowListItems_) {
        menu.removeAction(item);
        item->deleteLater();
    }
    windowListItems_.clear();
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        if (window->isHidden())
            continue;
        if (number == 0)
            windowListItems_.push_back(menu.addSeparator());
        QAction* item = menu.addAction(QStringLiteral("&%1 %2").arg(++number).arg(window->windowTitle()));
        item->setCheckable(true);
        item->setChecked(window == mdiArea_->currentSubWindow());
        connect(item, &QAction::triggered, this, [this, window] { mdiArea_->setActiveSubWindow(window); });
        windowListItems_.push_back(item);
    }
}

CChildFrame* CMainFrame::ActiveChild() const
{
    auto* child = qobject_cast<CChildFrame*>(mdiArea_->currentSubWindow());
    return child && !child->isHidden() ? child : nullptr;
}

CKibView* CMainFrame::ActiveFormView() const
{
    CChildFrame* child = ActiveChild();
    // Looked for below the frame, wherever the form window places its view.
    return child && child->FrameKind() == CChildFrame::Kind::Form ? child->findChild<CKibView*>() : nullptr;
}

QPoint CMainFrame::CascadePosition(QSize size) const
{
    // Each new window sits one title bar below and right of the newest window, so that none
    // hides another completely; at the edge of the area the row starts again at the corner.
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->isHidden() || (*it)->isMinimized() || (*it)->isMaximized())
            continue;
        const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, *it);
        const QPoint next = (*it)->pos() + QPoint(step, step);
        const QSize area = mdiArea_->viewport()->size();
        if (next.x() + size.width() > area.width() || next.y() + size.height() > area.height())
            return {0, 0};
        return next;
    }
    return {0, 0};
}

void CMainFrame::AddChildFrame(CChildFrame* frame, QSize size)
{
    const QPoint position = CascadePosition(size);
    mdiArea_->addSubWindow(frame);
    // The window's own menu closes with the same keys; two owners of a key make Qt give it
    // to neither.
    if (QMenu* menu = frame->systemMenu())
        for (QAction* action : menu->actions())
            for (const QKeySequence& keys : closeWindow_->shortcuts())
                if (action->shortcuts().contains(keys))
                    action->setShortcuts({});
    frame->move(position);
    frame->resize(CChildFrame::kInitialSize);
    frame->resize(size);
    frame->show();
    mdiArea_->setActiveSubWindow(frame);
}

std::vector<framework::CommandTarget*> CMainFrame::CommandChain() const
{
    std::vector<framework::CommandTarget*> chain;
    if (CChildFrame* child = ActiveChild()) {
        if (framework::CommandTarget* view = child->ViewCommands())
            chain.push_back(view);
        chain.push_back(&child->Project());
        if (framework::CommandTarget* frame = child->FrameCommands())
            chain.push_back(frame);
    }
    chain.push_back(const_cast<CMainFrame*>(this));
    if (application_)
        chain.push_back(application_);
    return chain;
}

framework::CommandState CMainFrame::CommandState(int id) const
{
    for (framework::CommandTarget* target : CommandChain()) {
        framework::CommandState state;
        if (target->OnUpdateCommand(id, state))
            return state;
    }
    // Nothing handles it: the item is disabled.
    return framework::CommandState{false, false, {}};
}

bool CMainFrame::RouteCommand(int id)
{
    for (framework::CommandTarget* target : CommandChain()) {
        framework::CommandState state;
        if (!target->OnUpdateCommand(id, state))
            continue;
        const bool done = state.enabled && target->OnCommand(id);
        UpdateCommandStates();
        return done;
    }
    return false;
}

void CMainFrame::PostCommand(int id)
{
    QMetaObject::invokeMethod(this, [this, id] { RouteCommand(id); }, Qt::QueuedConnection);
}

void CMainFrame::UpdateCommandStates()
{
    auto update = [this](QAction* action) {
        const int id = CommandActions::CommandOf(action);
        const framework::CommandState state = CommandState(id);
        action->setEnabled(state.enabled);
        const CommandInfo* info = FindCommand(id);
        if (info && info->checkable)
            action->setChecked(state.checked);
        // A text of the moment ("Undo Move") gives way to the item's own once it is gone.
        if (!state.text.isEmpty())
            action->setText(state.text);
        else if (info && action->property(kStateTextProperty).toBool())
            action->setText(QString::fromLatin1(info->text));
        action->setProperty(kStateTextProperty, !state.text.isEmpty());
    };
    for (QAction* action : actions_->All())
        update(action);
    for (QAction* action : actions_->PopupActions())
        update(action);
}

void CMainFrame::SetStatusMessage(const QString& text) { status_->SetMessage(text); }

void CMainFrame::ShowDesignerPopupMenu(const QPoint& globalPos) { popupMenu_->popup(globalPos); }

void CMainFrame::UpdateFrameTitle()
{
    const CChildFrame* child = ActiveChild();
    // "[*]" is the desktop's marker of unsaved changes; a literal one in a name is doubled.
    QString title = QStringLiteral("Tesselvane");
    if (child) {
        title += QStringLiteral(" - ") + child->Project().DisplayTitle().replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
        if (child->Project().IsReadOnly())
            title += QStringLiteral(" (read-only)");
        title += QStringLiteral("[*]");
    }
    setWindowTitle(title);
    setWindowModified(child && child->Project().Document().IsModified());
}

void CMainFrame::RestoreLayout()
{
    const auto settings = framework::OpenSettings();
    restoreGeometry(settings->value(kGeometryKey).toByteArray());
    restoreState(settings->value(kStateKey).toByteArray(), kToolbarStateVersion);
}

void CMainFrame::SaveLayout() const
{
    const auto settings = framework::OpenSettings();
    settings->setValue(kGeometryKey, saveGeometry());
    settings->setValue(kStateKey, saveState(kToolbarStateVersion));
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (openFiles_ && !ProjectFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QStringList files = ProjectFiles(event->mimeData());
    if (!openFiles_ || files.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that the source is not kept waiting by a message.
    QMetaObject::invokeMethod(this, [this, files] { openFiles_(files); }, Qt::QueuedConnection);
}

void CMainFrame::ArrangeIcons()
{
    int x = 0;
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (!window->isMinimized() || window->isHidden())
            continue;
        window->move(x, mdiArea_->viewport()->height() - window->height());
        x += window->width();
    }
}

void CMainFrame::RegisterCommands()
{
    const auto toolbarsShown = [this] { return !Toolbar(ToolbarId::Standard)->isHidden(); };
    const auto showToolbars = [this, toolbarsShown] {
        const bool show = !toolbarsShown();
        for (const auto& [toolbarId, toolbar] : toolbars_)
            toolbar->setVisible(show);
    };
    Register(cmd::ViewToolbar, {.run = showToolbars, .checked = toolbarsShown});
    Register(cmd::ViewStatusBar, {.run = [this] { statusBar()->setVisible(statusBar()->isHidden()); },
                                  .checked = [this] { return !statusBar()->isHidden(); }});
    Register(cmd::ViewProperties, {.run = [this] { propertiesDock_->setVisible(propertiesDock_->isHidden()); },
                                   .checked = [this] { return !propertiesDock_->isHidden(); }});
    const auto windows = [this] { return !mdiArea_->subWindowList().isEmpty(); };
    Register(cmd::WindowCascade, {.run = [this] { mdiArea_->cascadeSubWindows(); }, .enabled = windows});
    Register(cmd::WindowTile, {.run = [this] { mdiArea_->tileSubWindows(); }, .enabled = windows});
    Register(cmd::WindowArrange, {.run = [this] { ArrangeIcons(); }, .enabled = windows});
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (closeQuery_ && !closeQuery_()) {
        event->ignore();
        return;
    }
    SaveLayout();
    // Windows of our own outside this one (help) end with it.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow() && child->isVisible())
            child->close();
    event->accept();
}

} // namespace kib
