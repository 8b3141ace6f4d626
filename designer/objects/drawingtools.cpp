#include "drawingtools.h"

#include <QPainter>

#include "bounds.h"
#include "framework/windows1252.h"

namespace kib {

namespace {

QColor InkColor(Ink ink) { return ink == Ink::Black ? QColor(Qt::black) : ScreenGreen; }

// The rectangle whose one-pixel outline covers exactly the pixels of `rect`.
QRect OutlineOf(const QRect& rect) { return rect.adjusted(0, 0, -1, -1); }

// Pen and brush for one shape, undone when the shape is drawn.
class ShapeTools {
public:
    ShapeTools(QPainter& painter, Ink ink, const QColor& fill) : painter_(painter)
    {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setPen(QPen(InkColor(ink), 0));
        painter_.setBrush(fill);
    }
    ~ShapeTools() { painter_.restore(); }
    ShapeTools(const ShapeTools&) = delete;
    ShapeTools& operator=(const ShapeTools&) = delete;

private:
    QPainter& painter_;
};

} // namespace

QFont LabelFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    return font;
}

void PaintBox(QPainter& painter, const QRect& rect, Ink ink)
{
    if (rect.isEmpty())
        return;
    ShapeTools tools(painter, ink, ScreenGreen);
    painter.drawRect(OutlineOf(rect));
}

void PaintRoundBox(QPainter& painter, const QRect& rect, int cornerDiameter, Ink ink)
{
    if (rect.isEmpty())
        return;
    ShapeTools tools(painter, ink, ScreenGreen);
    painter.drawRoundedRect(OutlineOf(rect), cornerDiameter / 2.0, cornerDiameter / 2.0);
}

void PaintEllipse(QPainter& painter, const QRect& rect, Ink ink)
{
    if (rect.isEmpty())
        return;
    ShapeTools tools(painter, ink, ScreenGreen);
    painter.drawEllipse(OutlineOf(rect));
}

void PaintLine(QPainter& painter, QPoint from, QPoint to, Ink ink)
{
    ShapeTools tools(painter, ink, ScreenGreen);
    painter.drawLine(from, to);
}

void PaintText(QPainter& painter, const QRect& area, const QRect& clip, std::string_view text, int alignment,
               Ink ink)
{
    if (text.empty() || clip.isEmpty())
        return;
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.setFont(LabelFont());
    painter.setPen(InkColor(ink));
    painter.drawText(area, alignment, framework::FromWindows1252(text));
    painter.restore();
}

void PaintResizeHandle(QPainter& painter, const Bounds& bounds, bool shown)
{
    const QRect handle(bounds.right - 5, bounds.bottom - 5, 5, 5);
    painter.fillRect(handle, shown ? QColor(Qt::black) : ScreenGreen);
}

} // namespace kib
