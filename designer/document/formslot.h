#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "designer/objects/formimage.h"

namespace kib {

class ObjectTable;

// One entry of the project's form table. The form's Palm form ID is 1000 + 100 × its index.
struct FormSlot {
    bool inUse = false;
    // A missing string counts as empty text.
    std::string name;
    std::string databaseName;
    std::string databaseType;
    std::string databaseCreator;
    // The object table of the form's open designer view; while set, its objects are the
    // truth for the form and `image` may be out of date.
    ObjectTable* liveObjects = nullptr;
    std::int32_t modal = 0;
    std::int32_t mainForm = 0;
    std::int32_t primaryDatabaseForm = 0;
    std::int32_t useDefaultValues = 1;
    // Filled by Palm generation from the form's objects; never stored.
    std::int32_t sortKey = 0;
    std::optional<FormImage> image;

    bool operator==(const FormSlot&) const = default;
};

} // namespace kib
