#include "qtfiledialogservice.h"

#include <QApplication>
#include <QFileDialog>

#include "qtmessageservice.h"

namespace framework {

std::optional<QString> QtFileDialogService::ask(const FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.caption, request.initialPath, request.filter);
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (request.mode == FileDialogRequest::Mode::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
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
