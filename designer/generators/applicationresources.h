#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "designer/document/projectdata.h"

namespace kib {

// The resources that describe the generated Palm application itself.

// "tAIN": the application name and its NUL.
std::vector<std::uint8_t> AppNameResource(const std::string& appName);
// "tAIB": the 32 by 32 icon as a Palm bitmap, black as a set bit.
std::vector<std::uint8_t> AppIconResource(const IconBytes& icon);
// "tver": the version text.
std::vector<std::uint8_t> VersionResource();
// "tint": the number 4, which the application's code reads.
std::vector<std::uint8_t> TintResource();

// "Talt": the About alert, titled with the application name. Its size is always odd: the
// about text gains a space when it and the name together have an even length.
std::vector<std::uint8_t> AboutAlertResource(const std::string& appName, const std::string& aboutText);

} // namespace kib
