#pragma once

#include <QSize>
#include <QString>

#include "runtime/definition/controlkind.h"

class QFont;
class QWidget;

namespace tesr {

// Controls drawn the handheld's way, so that they are readable at the small sizes the designer
// gives them: a one-pixel black frame without padding around fields, pickers and buttons, and
// a font and tick squares no taller than the control leaves room for.
QString CompactControlStyleSheet();

// The width of the arrow that opens a date picker's calendar, and of the line left of it.
inline constexpr int kCalendarArrowPixels = 7;
inline constexpr int kCalendarArrowBorder = 1;

// Below this the glyphs no longer read, whatever the room.
inline constexpr int kSmallestFontPixels = 6;

// The largest font of at most `base`'s size whose lines fit into `room`'s height and in which
// `text` fits into its width; never below `smallest`.
QFont FontFitting(const QFont& base, QSize room, const QString& text = {}, int smallest = kSmallestFontPixels);

// The frame of a field, a picker or a button: one pixel on either side.
inline constexpr int kFramePixels = 2;

// Gives the check box or radio button the tick square that fits a control `height` high, and
// returns its side.
int FitTick(QWidget& button, int height);

// Gives a control made at its definition's size the font and tick square that fit it.
void FitControl(QWidget& widget, ControlKind kind);

} // namespace tesr
