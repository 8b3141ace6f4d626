#pragma once

#include <QString>

#include <optional>

#include "framework/filedialogservice.h"

namespace kib {

inline constexpr char kProjectFileFilter[] = "Tesselvane App (*.pfa);;All Files (*)";

// Asks for a project file to open or to save as, proposing `initialPath`.
std::optional<QString> AskProjectFileName(framework::FileDialogRequest::Mode mode, const QString& initialPath = {});

// A file name for a project that has none yet: its title with ".pfa", without the
// characters a file name cannot hold.
QString ProposedFileName(const QString& title);

} // namespace kib
