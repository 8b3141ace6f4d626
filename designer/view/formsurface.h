#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;
class QPalette;

namespace kib {

class ObjectTable;
struct DisplaySettings;

// The design surface: a fixed area at the top-left of a form's view, in view pixels. The
// Palm screen lies from (20, 20) to (180, 180), its title bar being the top 16 rows.
inline constexpr int kSurfaceWidth = 240;
inline constexpr int kSurfaceHeight = 270;

// Colours the surface takes from the desktop: the window colour around the Palm screen and
// the button face beyond the surface.
struct SurfaceColors {
    QColor window;
    QColor buttonFace;

    static SurfaceColors FromPalette(const QPalette& palette);
};

// The background of a view of size `area`: the window colour, the Palm screen with its form
// title bar and grid as the settings ask, and the button face right of and below the surface.
void DrawBackground(QPainter& painter, const QSize& area, const DisplaySettings& settings,
                    const SurfaceColors& colors);
// Every object, in slot order, without selection marks: the view draws
// the resize handles over the form at the size of the screen.
void DrawObjects(QPainter& painter, const ObjectTable& objects);
// The whole form as it is printed and as its view enlarges it, at one pixel per Palm pixel.
QImage RenderForm(const ObjectTable& objects, const QSize& area, const DisplaySettings& settings,
                  const SurfaceColors& colors);

} // namespace kib
