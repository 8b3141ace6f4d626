#include "formsurface.h"

#include <QPainter>
#include <QPalette>

#include "designersettings.h"
#include "designer/objects/drawingtools.h"
#include "designer/objects/objecttable.h"

namespace kib {

namespace {

const QRect kPalmScreen(20, 36, 160, 144);        // below the title bar
const QRect kTitleBar(20, 20, 160, 16);
const QRect kTitleBarLowerEdge(20, 30, 160, 6);   // squares off the rounded lower corners
constexpr int kTitleCornerRadius = 5;             // a corner ellipse of 10 by 10

// The form's title bar: black, its upper corners rounded.
void DrawTitleBar(QPainter& painter)
{
    PaintRoundedRect(painter, kTitleBar, kTitleCornerRadius, Qt::black, Qt::black);
    painter.fillRect(kTitleBarLowerEdge, Qt::black);
}

// One black pixel every 5 pixels across the screen, as 1 by 1 squares so that an enlarged
// rendering keeps them in proportion.
void DrawGrid(QPainter& painter)
{
    for (int y = 30; y <= 175; y += 5)
        for (int x = 20; x <= 175; x += 5)
            painter.fillRect(x, y, 1, 1, Qt::black);
}

} // namespace

SurfaceColors SurfaceColors::FromPalette(const QPalette& palette)
{
    return {palette.color(QPalette::Base), palette.color(QPalette::Button)};
}

void DrawBackground(QPainter& painter, const QSize& area, const DisplaySettings& settings,
                    const SurfaceColors& colors)
{
    painter.fillRect(0, 0, kSurfaceWidth, kSurfaceHeight, colors.window);
    if (settings.showPalmScreen) {
        painter.fillRect(kPalmScreen, ScreenGreen);
        DrawTitleBar(painter);
        if (settings.showGrid)
            DrawGrid(painter);
    }
    if (area.width() > kSurfaceWidth)
        painter.fillRect(kSurfaceWidth, 0, area.width() - kSurfaceWidth, area.height(), colors.buttonFace);
    if (area.height() > kSurfaceHeight)
        painter.fillRect(0, kSurfaceHeight, kSurfaceWidth, area.height() - kSurfaceHeight, colors.buttonFace);
}

void DrawObjects(QPainter& painter, const ObjectTable& objects)
{
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (const FormObject* object = objects.At(slot))
            object->Draw(painter);
}

QImage RenderForm(const ObjectTable& objects, const QSize& area, const DisplaySettings& settings,
                  const SurfaceColors& colors)
{
    QImage image(area.expandedTo(QSize(kSurfaceWidth, kSurfaceHeight)), QImage::Format_RGB32);
    QPainter painter(&image);
    DrawBackground(painter, image.size(), settings, colors);
    DrawObjects(painter, objects);
    return image;
}

} // namespace kib
