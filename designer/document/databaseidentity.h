#pragma once

#include <compare>
#include <string>

#include "projectdata.h"

namespace kib {

enum class TargetPlatform { Palm, PocketPc };

// Which database a generated application keeps a form's records in: what names it on the
// target. The runtime's tesr::FormDatabase is the open database itself.
struct DatabaseIdentity {
    std::string name; // empty on the Pocket PC, which knows its databases by type and creator
    std::string type;
    std::string creator;

    auto operator<=>(const DatabaseIdentity&) const = default;
};

// On the Palm: the form's own name (at most 31 characters), type and creator (4 each), or
// the application's defaults ("<application name> Data", "DATA", its creator ID) where the
// form uses default values or leaves one empty. On the Pocket PC: the form's own type and
// creator, whatever "Use Default Values" says, so that all forms on default values, whose
// own strings are empty, keep one database.
DatabaseIdentity DatabaseOf(const ProjectData& project, const FormSlot& slot, TargetPlatform platform);

} // namespace kib
