/*
 * Opens a file dialog over the active window that accepts a name whether or not the file exists,
 * and returns the first chosen path, or nothing.
 */
#include "namechoicedialogservice.h"

#include <QApplication>
#include <QFileDialog>

namespace converter {

std::optional<QString> NameChoiceDialogService::ask(const framework::FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.caption, request.initialPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // An accepted dialog with no selection counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace converter
