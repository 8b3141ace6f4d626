#include "drawingtools.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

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
    // Metric-compatible with Arial and installed with the designer, so that fontconfig never
    // picks a look-alike of other widths.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(9);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void PaintRoundedRect(QPainter& painter, const QRect& rect, int radius, const QColor& outline, const QColor& fill)
{
    if (rect.isEmpty())
        return;
    radius = std::clamp(radius, 0, std::min(rect.width(), rect.height()) / 2);
    // How far each row of a corner stays in from the side, the same for all four corners.
    std::vector<int> cornerInset(static_cast<std::size_t>(radius));
    for (int row = 0; row < radius; ++row) {
        const double dy = radius - row - 0.5;
        const double across = std::sqrt(radius * radius - dy * dy);
        cornerInset[static_cast<std::size_t>(row)] = radius - static_cast<int>(std::lround(across));
    }
    const int w = rect.width();
    const int h = rect.height();
    auto inset = [&](int y) {
        const int fromEdge = std::min(y, h - 1 - y);
        return fromEdge < radius ? cornerInset[static_cast<std::size_t>(fromEdge)] : 0;
    };
    auto inside = [&](int x, int y) { return y >= 0 && y < h && x >= inset(y) && x < w - inset(y); };
    for (int y = 0; y < h; ++y) {
        const int from = inset(y);
        const int to = w - inset(y);
        painter.fillRect(rect.left() + from, rect.top() + y, to - from, 1, fill);
        // The outline: every pixel of the shape next to one outside it.
        for (int x = from; x < to; ++x)
            if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1))
                painter.fillRect(rect.left() + x, rect.top() + y, 1, 1, outline);
    }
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
    PaintRoundedRect(painter, rect, cornerDiameter / 2, InkColor(ink), ScreenGreen);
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
    const QFont font = LabelFont();
    painter.setFont(font);
    painter.setPen(InkColor(ink));
    const QString line = framework::FromWindows1252(text);
    if (alignment & Qt::AlignVCenter) {
        // Centred by the letters' ink, capitals to descenders, not by the font's line box with
        // its leading: a 12-pixel popup then shows "Popup" whole.
        const QFontMetrics metrics(font);
        const QRect ink = metrics.tightBoundingRect(QStringLiteral("Hg")); // top above, bottom below the baseline
        const int baseline = area.top() + std::max(0, (area.height() - ink.height()) / 2) - ink.top();
        int x = area.left();
        if (alignment & Qt::AlignHCenter)
            x += (area.width() - metrics.horizontalAdvance(line)) / 2;
        painter.drawText(QPoint(x, baseline), line);
    } else {
        painter.drawText(area, alignment, line);
    }
    painter.restore();
}

} // namespace kib
