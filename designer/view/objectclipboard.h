#pragma once

#include <QImage>

#include <optional>

#include "designer/objects/formimage.h"

namespace kib {

// Copied form objects on the desktop's clipboard: a form image, byte for byte, under a type
// of our own, so that objects move between forms and between designers running side by side.
class ObjectClipboard {
public:
    static constexpr char kMimeType[] = "application/x-palmappobjs";

    // Replaces what the clipboard holds.
    static void PutObjects(const FormImage& image);
    // The picture on the clipboard, if it holds one.
    static std::optional<QImage> Picture();
    // The copied objects on the clipboard, if it holds some.
    static std::optional<FormImage> Objects();
};

} // namespace kib
