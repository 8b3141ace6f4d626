#pragma once

namespace kib {

// A kind's toolbar button dragged onto a form carries its add command's number as text
// under this type; the form adds the object where the button is released.
inline constexpr char kAddObjectMimeType[] = "application/x-tesselvane-add-object";

} // namespace kib
