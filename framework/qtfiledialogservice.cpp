#include "qtfiledialogservice.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "qtmessageservice.h"

namespace framework {

namespace {

// A file dialog that, asked for a folder, also takes the name of one not made yet: what the
// folder is for makes it, with any folders above it. Qt's own refuses it as "not found".
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        const bool newFolder = fileMode() == QFileDialog::Directory && !chosen.isEmpty() && !QFileInfo::exists(chosen.first());
        if (newFolder)
            QDialog::accept();
        else
            QFileDialog::accept();
    }
};

} // namespace

std::optional<QString> QtFileDialogService::ask(const FileDialogRequest& request)
{
    FileDialog dialog(QApplication::activeWindow(), request.caption, request.initialPath, request.filter);
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (request.mode == FileDialogRequest::Mode::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // Only our own dialog takes a new folder's name.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    }
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void InstallInteractiveServices(bool unattended)
{
    if (unattended || !HasDisplay())
        return;
    InstallMessageService(std::make_unique<QtMessageService>());
    InstallFileDialogService(std::make_unique<QtFileDialogService>());
}

} // namespace framework
