#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace kib {

class CKibDoc;
class CMainFrame;
class ProjectWindows;
class RecentFileList;

// The open projects: File New and File Open make them, closing their Application
// Properties window or File Close ends them, exit closes them all after asking.
class DocumentManager : public QObject {
    Q_OBJECT

public:
    DocumentManager(CMainFrame& mainFrame, RecentFileList& recentFiles, QObject* parent = nullptr);

    const std::vector<ProjectWindows*>& Projects() const { return projects_; }

    // A new project in its Application Properties window.
    ProjectWindows* NewDocument();
    // Asks for a project file and opens it.
    ProjectWindows* OpenDocument();
    // Opens the file, or brings its project forward when it is open already; null when it
    // could not be opened (the user has been told why).
    ProjectWindows* OpenDocumentFile(const QString& path);

    // Asks about every modified project; false when the user cancelled.
    bool SaveAllModified();
    void CloseAllDocuments();

private:
    ProjectWindows* Adopt(std::unique_ptr<CKibDoc> document);
    ProjectWindows* FindOpen(const QString& path) const;
    // Projects of the same name show their file names in their titles.
    void LabelSameNames();
    // Another designer holds the file: true when the user opens it read-only all the same.
    static bool AskOpenReadOnly(const QString& path, const QString& holder);

    CMainFrame& mainFrame_;
    RecentFileList& recentFiles_;
    std::vector<ProjectWindows*> projects_;
};

} // namespace kib
