#pragma once

#include <QString>

#include <optional>

#include "framework/filedialogservice.h"

namespace kib {

inline constexpr char kProjectFileFilter[] = "Tesselvane App (*.pfa);;All Files (*)";

// The folder of the project file last opened or saved as (kept in the settings), or the
// working folder.
QString LastProjectFolder();

// Asks for a project file to open or to save as, proposing `initialPath`, or the last
// folder when it is empty; the chosen file's folder becomes the last folder.
std::optional<QString> AskProjectFileName(framework::FileDialogRequest::Mode mode, const QString& initialPath = {});

// A file name for a project that has none yet: its title with ".pfa", without the
// characters a file name cannot hold.
QString ProposedFileName(const QString& title);

} // namespace kib
