#pragma once

#include "filedialogservice.h"

namespace framework {

// Asks with the desktop's file dialogs.
class QtFileDialogService : public FileDialogService {
public:
    std::optional<QString> ask(const FileDialogRequest& request) override;
};

// Installs the message box and file dialog services when a person can answer them:
// there is a display and the program does not run unattended.
void InstallInteractiveServices(bool unattended);

} // namespace framework
