#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "formslot.h"

namespace kib {

// 32 columns by 32 rows, one byte per pixel, column-major (pixel x, y is byte x * 32 + y);
// 0 is white, anything else black.
using IconBytes = std::array<std::uint8_t, 1024>;

// The project's forms, by slot.
using FormTable = std::array<FormSlot, 64>;

// Everything a project file stores, with the values of a new project.
struct ProjectData {
    static constexpr int kFormCount = std::tuple_size_v<FormTable>;
    // The longest texts a project file gives these fields.
    static constexpr std::size_t kAppNameCapacity = 19;
    static constexpr std::size_t kCreatorIdCapacity = 4;
    static constexpr std::size_t kAboutTextCapacity = 122;

    ProjectData();

    IconBytes icon{};
    std::string appName = "Untitled";
    bool backupBit = true;
    bool reservedFlag = false; // kept in the file, no other effect
    std::string creatorId = "????";
    std::string aboutText = "This App created with Tesselvane";
    FormTable forms;

    // A new project with the default icon "defico.dat" from the program folder (up to 1024
    // bytes; the icon stays white when the file cannot be read).
    static ProjectData NewProject();
};

} // namespace kib
