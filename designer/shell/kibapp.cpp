/*
 * Starts the designer and owns its main window, project manager, recent files, printer and
 * single-instance listener. The constructor fixes the program folder and registers commands, but
 * those commands use objects that only InitInstance creates, so none may run before it has
 * returned true. InitInstance works in order: command line, single-instance hand-over, main
 * window, project manager, their wiring, saved layout, splash, the named project, then the tip of
 * the day.
 */
#include "kibapp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTimer>

#include "aboutdialog.h"
#include "designer/appcaption.h"
#include "designer/commandline.h"
#include "designer/commandids.h"
#include "documentmanager.h"
#include "framework/messageservice.h"
#include "framework/programfolder.h"
#include "framework/qtfiledialogservice.h"
#include "helpwindow.h"
#include "mainframe.h"
#include "pictures.h"
#include "singleinstance.h"
#include "splashwindow.h"
#include "tipdialog.h"

namespace kib {

namespace {

// The wait between checks while a modal dialog holds handed-over files back.
constexpr int kRetryOpenMs = 300;

// Without a screen for people (tests, headless runs) nobody can answer a window.
bool Unattended()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

} // namespace

// The registered commands reach documents_ and mainFrame_, which stay null until InitInstance
// makes them.
CKibApp::CKibApp()
{
    // The program folder is fixed once, from the program file.
    framework::ProgramFolder();
    RegisterCommands();
}

CKibApp::~CKibApp()
{
    // Projects first: their windows live in the main window.
    documents_.reset();
    mainFrame_.reset();
}

bool CKibApp::InitInstance(const QStringList& arguments)
{
    // mid(1) drops the first argument, the program's own name.
    const CommandLine options = ParseCommandLine(arguments.mid(1));
    // Installed before the first message below, so that an unattended run gets no window to
    // answer.
    framework::InstallInteractiveServices(Unattended());
    // An invalid command line shows the parser's error; any other mode that is not Windows shows
    // the usage hint.
    if (options.mode != CommandLine::Mode::Windows) {
        framework::ShowMessage(options.mode == CommandLine::Mode::Invalid ? options.error
                                                                          : QStringLiteral("Use kib --help without windows."),
                               QString::fromLatin1(kAppCaption), framework::MessageIcon::Error);
        return false;
    }
    // Must come before anything reads the program folder, such as the tips file.
    if (!options.programFolder.isEmpty())
        framework::SetProgramFolder(options.programFolder);
    const QStringList files = options.projectFile.isEmpty() ? QStringList() : QStringList{options.projectFile};
    if (!options.newInstance) {
        // True means a running designer took the files, so this start ends and HandedOver()
        // reports it.
        if (SingleInstance::HandOver(files)) {
            handedOver_ = true;
            return false;
        }
        instance_ = std::make_unique<SingleInstance>();
        // Without the socket this designer still works; it only cannot take files handed over.
        if (!instance_->Listen())
            instance_.reset();
    }

    // Every window of the designer shows its icon, message boxes and file dialogs included.
    QApplication::setWindowIcon(ApplicationIcon());
    InstallHelpHandler();
    mainFrame_ = std::make_unique<CMainFrame>();
    // The project manager takes the main window, so the main window must exist first; the
    // destructor removes them in the reverse order.
    documents_ = std::make_unique<DocumentManager>(*mainFrame_, recentFiles_);
    mainFrame_->SetApplicationCommands(this);
    mainFrame_->SetRecentFiles(&recentFiles_);
    // Each file opens on its own, and one that fails to open does not stop the rest.
    mainFrame_->SetFileOpener([this](const QStringList& files) {
        for (const QString& file : files)
            documents_->OpenDocumentFile(file);
    });
    // Comes after the main window's constructor has made the toolbars, so the saved state can
    // place them.
    mainFrame_->RestoreLayout();
    if (instance_)
        connect(instance_.get(), &SingleInstance::filesReceived, this, &CKibApp::OpenHandedOver);
    // Closing stops if any modified project is not saved, for instance when the user cancels;
    // otherwise every project closes before the main window saves its layout.
    mainFrame_->SetCloseQuery([this] {
        if (!documents_->SaveAllModified())
            return false;
        documents_->CloseAllDocuments();
        return true;
    });
    if (options.splash)
        SplashWindow::ShowSplash(mainFrame_.get());

    // The designer starts without a project unless the command line names one.
    if (!options.projectFile.isEmpty() && !documents_->OpenDocumentFile(options.projectFile))
        return false;
    mainFrame_->show();
    if (TipOfTheDay::ShowAtStartup())
        ShowTipOfTheDay();
    return true;
}

void CKibApp::OpenHandedOver(const QStringList& files)
{
    if (QApplication::activeModalWidget()) {
        // The files are copied into the retry, so they survive until a check finds no modal
        // dialog.
        QTimer::singleShot(kRetryOpenMs, this, [this, files] { OpenHandedOver(files); });
        return;
    }
    // Restored, raised and activated so that the opened projects are seen.
    if (mainFrame_->isMinimized())
        mainFrame_->showNormal();
    mainFrame_->raise();
    mainFrame_->activateWindow();
    for (const QString& file : files)
        documents_->OpenDocumentFile(file);
}

void CKibApp::ShowTipOfTheDay()
{
    TipDialog dialog(framework::ProgramFolder() + QStringLiteral("tips.txt"), mainFrame_.get());
    dialog.exec();
}

void CKibApp::OpenRecentFile(int entry)
{
    // value() gives an empty path for an entry beyond the list, and that does nothing.
    const QString path = recentFiles_.Files().value(entry);
    // A file that can no longer be opened leaves the list.
    if (!path.isEmpty() && !documents_->OpenDocumentFile(path))
        recentFiles_.Remove(path);
}

void CKibApp::PrintSetup()
{
    // Made on the first Print Setup and kept, so later setups start from the choices made before.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>();
    QPageSetupDialog dialog(printer_.get(), mainFrame_.get());
    dialog.exec();
}

void CKibApp::RegisterCommands()
{
    Register(cmd::FileNew, {.run = [this] { documents_->NewDocument(); }});
    Register(cmd::FileOpen, {.run = [this] { documents_->OpenDocument(); }});
    Register(cmd::FilePrintSetup, {.run = [this] { PrintSetup(); }});
    Register(cmd::AppExit, {.run = [this] { mainFrame_->close(); }});
    Register(cmd::AppAbout, {.run = [this] {
                 AboutDialog about(mainFrame_.get());
                 about.exec();
             }});
    Register(cmd::UsingTesselvane, {.run = [this] { ShowHelp(mainFrame_.get()); }});
    Register(cmd::TipOfTheDay, {.run = [this] { ShowTipOfTheDay(); }});
    // One command per recent-file slot, enabled only while the list is that long: with two files,
    // entries 0 and 1 are enabled and the rest are not.
    for (int entry = 0; entry < RecentFileList::kSize; ++entry)
        Register(cmd::FileMruFirst + entry, {.run = [this, entry] { OpenRecentFile(entry); },
                                             .enabled = [this, entry] { return entry < recentFiles_.Files().size(); }});
}

} // namespace kib
