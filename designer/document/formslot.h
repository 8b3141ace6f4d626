#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "designer/objects/formimage.h"

namespace kib {

// One entry of the project's form table. The form's Palm form ID is 1000 + 100 × its index.
struct FormSlot {
    bool inUse = false;
    // A missing string counts as empty text.
    std::string name;
    std::string databaseName;
    std::string databaseType;
    std::string databaseCreator;
    std::int32_t modal = 0;
    std::int32_t mainForm = 0;
    std::int32_t primaryDatabaseForm = 0;
    std::int32_t useDefaultValues = 1;
    // The form's objects as the file stores them.
    std::optional<FormImage> image;

    bool operator==(const FormSlot&) const = default;
};

} // namespace kib
