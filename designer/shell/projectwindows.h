#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "childframe.h"
#include "designer/document/kibdoc.h"
#include "framework/commandregistry.h"
#include "projectlock.h"

namespace kib {

class CMainFrame;
struct GeneratedFiles;

// One open project: its document and the windows on it (the Application Properties window,
// at most one designer window per form, at most one icon editor). Carries the project's
// commands: save, close, application properties, insert form, generation.
class ProjectWindows : public QObject, public framework::CommandRegistry {
    Q_OBJECT

public:
    static constexpr QSize kFormWindowSize{255, 305};
    static constexpr QSize kIconEditorSize{410, 280};

    ProjectWindows(CMainFrame& mainFrame, std::unique_ptr<CKibDoc> document);
    ~ProjectWindows() override;

    CKibDoc& Document() { return *document_; }
    CMainFrame& MainFrame() { return mainFrame_; }

    // The project's title: the application name as its properties window shows it.
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);
    // Where another open project has the same name, what tells this one apart (its file's
    // name): every title of the project shows it after the name.
    void SetFileLabel(const QString& label);
    // The name as titles show it, with the file label where there is one.
    QString DisplayTitle() const;
    // Where the project was opened from or last saved; empty for a new project.
    QString PathName() const { return document_->PathName(); }

    // The lock that marks the project's file as open here (none where none could be made).
    // A project whose file another designer holds, or this user may not write, is read-only:
    // it is saved only under another name.
    void SetFileLock(std::unique_ptr<ProjectLock> lock, FileAccess access);
    bool IsReadOnly() const { return access_ != FileAccess::Writable; }
    // The file as it was loaded or last saved, to see whether someone changed it since.
    void RememberFileState();

    // The windows.
    void EditApplicationProperties();
    std::optional<int> InsertForm();
    void OpenFormWindow(int index);
    void OpenIconEditor();
    // Brings the window to the top and makes it the active one.
    void ActivateWindow(CChildFrame* frame);
    CChildFrame* PropertiesWindow() const { return propertiesWindow_; }
    CChildFrame* FormWindow(int index) const;
    CChildFrame* IconEditorWindow() const { return iconEditorWindow_; }
    std::vector<CChildFrame*> Windows() const;
    // A form's new name becomes its window's title.
    void SetFormWindowTitle(int index, const QString& name);
    // The Form Properties dialog for the form; true when it was confirmed.
    bool EditFormProperties(int index);

    // Saving and closing, with the usual questions.
    bool Save();
    bool SaveAs();
    // "Save changes to ...?" for a modified project; false when the user cancelled or the
    // save failed.
    bool SaveModified();
    // Closes every window without asking and lets the project go.
    void CloseProject();
    // Closing a window: the properties window takes the project with it, after asking.
    bool CanCloseFrame(CChildFrame& frame);
    // A form or icon editor window has closed: it no longer counts as open.
    void FrameClosed(CChildFrame& frame);

signals:
    // The project has closed its windows; its owner lets it go.
    void closed(ProjectWindows* project);
    // Saved under a new name.
    void savedAs(const QString& path);
    // The application name has changed.
    void titleChanged();

private:
    void RegisterCommands();
    CChildFrame* AddFrame(CChildFrame::Kind kind, std::unique_ptr<QWidget> view, int formIndex, QSize size);
    void UpdateFrameTitles();
    // Form windows take their forms' new names; those of forms taken away close.
    void FollowFormTable();
    void DropFormWindow(int index);
    bool SaveTo(const QString& path);
    // The lock for saving to `path`; false when another designer holds it (the user is told).
    bool LockForSaving(const QString& path, std::unique_ptr<ProjectLock>& lock);
    // False when the file changed since it was loaded or saved and the user keeps it.
    bool MayOverwrite(const QString& path);
    void ReportGenerated(const GeneratedFiles& generated);

    CMainFrame& mainFrame_;
    std::unique_ptr<CKibDoc> document_;
    QString title_;
    QString fileLabel_;
    QPointer<CChildFrame> propertiesWindow_;
    QPointer<CChildFrame> iconEditorWindow_;
    std::array<QPointer<CChildFrame>, ProjectData::kFormCount> formWindows_;
    // Every window in the order it was opened; the window numbers follow it.
    std::vector<QPointer<CChildFrame>> windows_;
    // Windows of forms that a step took away, waiting to be deleted; they must not outlive
    // the project, which their views report to.
    std::vector<QPointer<CChildFrame>> dropped_;
    bool closing_ = false;
    std::unique_ptr<ProjectLock> lock_;
    FileAccess access_ = FileAccess::Writable;
    QDateTime fileModified_;
    qint64 fileSize_ = -1;
};

} // namespace kib
