#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

#include "framework/commandregistry.h"
#include "recentfilelist.h"

class QPrinter;

namespace kib {

class CMainFrame;
class DocumentManager;
class SingleInstance;

// The designer application: starts the designer (program folder, command line, settings,
// main window, splash, the project named on the command line, the tip of the day) and
// carries the commands that need no project: new, open, recent files, print setup, exit,
// About, help and the tip of the day.
class CKibApp : public QObject, public framework::CommandRegistry {
    Q_OBJECT

public:
    CKibApp();
    ~CKibApp() override;

    // The start-up; false when the program must end (a command line it cannot carry out,
    // or its project handed to the designer that already runs: HandedOver()).
    bool InitInstance(const QStringList& arguments);
    bool HandedOver() const { return handedOver_; }

    CMainFrame& MainFrame() { return *mainFrame_; }
    DocumentManager& Documents() { return *documents_; }
    RecentFileList& RecentFiles() { return recentFiles_; }

    void ShowTipOfTheDay();

private:
    void RegisterCommands();
    void OpenRecentFile(int entry);
    void PrintSetup();
    // Files another designer handed over: opened once no dialog is waiting for an answer.
    void OpenHandedOver(const QStringList& files);

    RecentFileList recentFiles_;
    std::unique_ptr<CMainFrame> mainFrame_;
    std::unique_ptr<DocumentManager> documents_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<SingleInstance> instance_;
    bool handedOver_ = false;
};

} // namespace kib
