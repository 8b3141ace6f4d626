#pragma once

#include <QList>
#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

#include "framework/commandregistry.h"
#include "menutables.h"

class QAction;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;

namespace kib {

class CChildFrame;
class CommandActions;
class CKibView;
class PropertiesDock;
class RecentFileList;
class StatusPanes;

// The designer's main window: the project windows inside a multiple-document area, the
// menu bar that suits the active window, four toolbars and the status bar. Commands from
// menus, toolbars and keys go to the active window's view, then its project, then its
// frame, then this window, then the application.
class CMainFrame : public QMainWindow, public framework::CommandRegistry {
    Q_OBJECT

public:
    CMainFrame();
    ~CMainFrame() override;

    // The last stop of every command.
    void SetApplicationCommands(framework::CommandTarget* application) { application_ = application; }
    // Asked before the window closes (exit, close box): false keeps it open.
    void SetCloseQuery(std::function<bool()> query) { closeQuery_ = std::move(query); }
    // The list the File menus show.
    void SetRecentFiles(const RecentFileList* files) { recentFiles_ = files; }
    // Opens project files dropped on the window.
    void SetFileOpener(std::function<void(const QStringList&)> open) { openFiles_ = std::move(open); }

    // The window's size, position and toolbar layout from the settings, and back.
    void RestoreLayout();
    void SaveLayout() const;

    CommandActions& Actions() { return *actions_; }
    QMdiArea& MdiArea() { return *mdiArea_; }
    StatusPanes& Status() { return *status_; }
    QToolBar* Toolbar(ToolbarId id) const;
    QMenu* DesignerPopupMenu() const { return popupMenu_; }
    PropertiesDock& Properties() const { return *propertiesDock_; }
    MenuBarId CurrentMenuBar() const { return currentMenu_; }

    // The active project window, or null.
    CChildFrame* ActiveChild() const;
    // The view of the active form window, or null.
    CKibView* ActiveFormView() const;
    void AddChildFrame(CChildFrame* frame, QSize size);

    // Carries out the command through the chain; false when nothing handles it.
    bool RouteCommand(int id);
    framework::CommandState CommandState(int id) const;
    // Carries out the command once the current event has been handled.
    void PostCommand(int id);
    // Brings every action's enabled and checked state up to date. Called whenever the state
    // may have changed: a window activated, a command carried out, a menu opened, the history
    // moved, a form zoomed, a setting switched.
    void UpdateCommandStates();

    void SetStatusMessage(const QString& text);
    void ShowDesignerPopupMenu(const QPoint& globalPos);
    // "Tesselvane - <project title>" for the active project.
    void UpdateFrameTitle();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateMenus();
    QMenu* CreatePopup(const MenuPopup& popup);
    void CreateToolbars();
    void CreateDesignerPopupMenu();
    void CreateWindowKeys();
    void RegisterCommands();
    // The menu bar follows the kind of the active window.
    void SwitchMenuBar(MenuBarId id);
    void OnMenuAboutToShow(QMenu& menu);
    void UpdateRecentFileItems();
    void UpdateWindowList(QMenu& menu);
    void ArrangeIcons();
    // Where a new project window of `size` goes.
    QPoint CascadePosition(QSize size) const;
    std::vector<framework::CommandTarget*> CommandChain() const;

    CommandActions* actions_;
    QAction* closeWindow_ = nullptr;
    QMdiArea* mdiArea_;
    PropertiesDock* propertiesDock_;
    StatusPanes* status_;
    QMenu* popupMenu_ = nullptr;
    QTimer* indicatorTimer_;
    std::map<MenuBarId, QList<QAction*>> menuBars_;
    MenuBarId currentMenu_ = MenuBarId::NoProject;
    std::map<ToolbarId, QToolBar*> toolbars_;
    std::vector<QAction*> windowListItems_;
    framework::CommandTarget* application_ = nullptr;
    const RecentFileList* recentFiles_ = nullptr;
    std::function<bool()> closeQuery_;
    std::function<void(const QStringList&)> openFiles_;
};

} // namespace kib
