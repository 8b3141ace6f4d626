#pragma once

class QImage;
class QPrinter;

namespace kib {

// Prints a window's picture (a form, the icon editor's grid) on one page, enlarged by a whole
// number so that every pixel stays a sharp square, as large as the printable area allows.
void PrintFormPicture(QPrinter& printer, const QImage& picture);

} // namespace kib
