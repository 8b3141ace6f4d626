/*
 * Runs the print dialog or the print preview for a window and hands the printer to the caller's
 * painting function. Both entry points first go through CanAskForPrinter, which tells the user and
 * gives up when there is no display.
 */
#include "printdialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "designer/appcaption.h"
#include "framework/messageservice.h"

namespace kib {

namespace {

bool CanAskForPrinter()
{
    if (framework::HasDisplay())
        return true;
    framework::ShowMessage(QStringLiteral("Printing needs a display."), QString::fromLatin1(kAppCaption),
                           framework::MessageIcon::Error);
    return false;
}

} // namespace

void PrintWithDialog(QWidget& parent, const PaintPages& paint)
{
    if (!CanAskForPrinter())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &parent);
    if (dialog.exec() == QDialog::Accepted)
        paint(printer);
}

void PrintPreview(QWidget& parent, const PaintPages& paint)
{
    if (!CanAskForPrinter())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, &parent);
    // Capturing `paint` by reference holds because exec blocks until the preview closes, so every
    // paintRequested arrives while `paint` is alive.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &parent,
                     [&paint](QPrinter* target) { paint(*target); });
    preview.exec();
}

} // namespace kib
