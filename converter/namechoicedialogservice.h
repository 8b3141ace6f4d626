#pragma once

#include "framework/filedialogservice.h"

namespace converter {

// The converter's file questions: the desktop's open dialog, but one that also takes the
// name of a file that does not exist yet, since the same button names the database or text
// file that a conversion is about to write.
class NameChoiceDialogService : public framework::FileDialogService {
public:
    std::optional<QString> ask(const framework::FileDialogRequest& request) override;
};

} // namespace converter
