#include "databaseidentity.h"

namespace kib {

namespace {

constexpr std::size_t kCodeLength = 4;
constexpr std::size_t kPalmNameLength = 31;    // the name field holds 32 bytes with its NUL
constexpr std::size_t kDefaultNameStem = 26;   // leaves room for " Data"

// The form's own value, or the default when the form uses defaults or leaves it empty.
std::string Chosen(const FormSlot& slot, const std::string& own, const std::string& fallback)
{
    return slot.useDefaultValues || own.empty() ? fallback : own;
}

} // namespace

DatabaseIdentity DatabaseOf(const ProjectData& project, const FormSlot& slot, TargetPlatform platform)
{
    if (platform == TargetPlatform::PocketPc)
        return {{}, slot.databaseType.substr(0, kCodeLength), slot.databaseCreator.substr(0, kCodeLength)};
    const std::string defaultName = project.appName.substr(0, kDefaultNameStem) + " Data";
    return {Chosen(slot, slot.databaseName, defaultName).substr(0, kPalmNameLength),
            Chosen(slot, slot.databaseType, "DATA").substr(0, kCodeLength),
            Chosen(slot, slot.databaseCreator, project.creatorId).substr(0, kCodeLength)};
}

} // namespace kib
