#pragma once

namespace kib {

// The caption of the designer's message boxes.
inline constexpr char kAppCaption[] = "Tesselvane";

} // namespace kib
