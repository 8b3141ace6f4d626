#pragma once

class QImage;
class QPrinter;

namespace kib {

// Prints the picture of a form on one page, enlarged by a whole number so that every view
// pixel stays a sharp square, as large as the printable area allows.
void PrintFormPicture(QPrinter& printer, const QImage& form);

} // namespace kib
