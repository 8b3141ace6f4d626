#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace kib {

// Paints the pages of a window's printout on the printer it is given.
using PaintPages = std::function<void(QPrinter&)>;

// Print and Print Preview of a window: the printer dialog (or the preview) first, then the
// pages. Without a display the user is told that printing needs one.
void PrintWithDialog(QWidget& parent, const PaintPages& paint);
void PrintPreview(QWidget& parent, const PaintPages& paint);

} // namespace kib
