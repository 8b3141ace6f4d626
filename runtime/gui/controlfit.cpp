/*
 * Fits controls to the small pixel sizes the definition gives them. The work is done three ways: a
 * compact style sheet for frames and the calendar arrow, a font shrunk one pixel at a time until
 * it fits, and a check or radio indicator sized from the control's height. FitControl hands
 * pickers to their own fitToSize. For other controls it fits the font to the height left inside
 * the frame, and for check kinds it then sizes the tick.
 */
#include "controlfit.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include "datetimepicker.h"

#include <algorithm>

namespace tesr {

namespace {

constexpr int kSmallestTick = 6;
constexpr int kLargestTick = 11;

int frameOf(ControlKind kind)
{
    // Labels, check boxes and radio buttons draw no frame, so their font may use the whole height.
    return kind == ControlKind::Label || IsCheckKind(kind) ? 0 : kFramePixels;
}

} // namespace

QString CompactControlStyleSheet()
{
    // %1 is the arrow's width (7), %2 is the arrow glyph, two pixels smaller (5), and %3 is the
    // line left of the arrow (1).
    return QStringLiteral(
               "QLineEdit, QDateTimeEdit { border: 1px solid black; padding: 0px; margin: 0px; background: white; }"
               "QDateTimeEdit[noDate=\"true\"] { color: gray; }"
               "QDateTimeEdit::drop-down { width: %1px; border: none; border-left: %3px solid black; background: #c0c0c0; }"
               "QDateTimeEdit::down-arrow { width: %2px; height: %2px; }"
               "QPushButton { border: 1px solid black; border-radius: 3px; padding: 0px; margin: 0px; background: white; }"
               "QPushButton:pressed { background: black; color: white; }"
               "QCheckBox, QRadioButton { spacing: 2px; padding: 0px; margin: 0px; }")
        .arg(kCalendarArrowPixels)
        .arg(kCalendarArrowPixels - 2)
        .arg(kCalendarArrowBorder);
}

QFont FontFitting(const QFont& base, QSize room, const QString& text, int smallest)
{
    QFont font = base;
    // A point-sized font reports no pixel size, so the loop starts from the size it actually
    // renders at. If nothing fits, the font ends at `smallest`. A base already below `smallest` is
    // returned unchanged.
    for (int pixels = base.pixelSize() > 0 ? base.pixelSize() : QFontInfo(base).pixelSize(); pixels >= smallest;
         --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        if (metrics.height() <= room.height() && metrics.horizontalAdvance(text) <= room.width())
            break;
    }
    return font;
}

int FitTick(QWidget& button, int height)
{
    // A 14-pixel control leaves 12, which is clamped to 11. A 10-pixel control gets 8.
    const int side = std::clamp(height - kFramePixels, kSmallestTick, kLargestTick);
    button.setStyleSheet(
        QStringLiteral("QCheckBox::indicator, QRadioButton::indicator { width: %1px; height: %1px; }").arg(side));
    return side;
}

void FitControl(QWidget& widget, ControlKind kind)
{
    if (auto* picker = qobject_cast<DateTimePicker*>(&widget))
        return picker->fitToSize();
    // The unbounded width leaves only the height to constrain the font. A 14-pixel field leaves a
    // room 12 pixels high.
    widget.setFont(FontFitting(widget.font(), QSize(QWIDGETSIZE_MAX, widget.height() - frameOf(kind))));
    if (IsCheckKind(kind))
        FitTick(widget, widget.height());
}

} // namespace tesr
