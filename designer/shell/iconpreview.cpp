/*
 * Paints columns 5 to 27 and rows 0 to 21 of the referenced icon bytes point by point, inside a
 * 3-pixel margin, at a fixed size.
 */
#include "iconpreview.h"

#include <QPainter>

namespace kib {

namespace {

constexpr int kMargin = 3;
constexpr int kFirstColumn = 5;
constexpr int kLastColumn = 27;
constexpr int kLastRow = 21;

} // namespace

// Only a reference is kept, so each repaint shows the current bytes, and those bytes must outlive
// the widget.
IconPreview::IconPreview(const IconBytes& icon, QWidget* parent) : QWidget(parent), icon_(icon)
{
    setObjectName(QStringLiteral("iconPreview"));
    setFixedSize(sizeHint());
}

// 3 + 27 + 1 + 3 = 34 wide and 3 + 21 + 1 + 3 = 28 high.
QSize IconPreview::sizeHint() const { return {kMargin + kLastColumn + 1 + kMargin, kMargin + kLastRow + 1 + kMargin}; }

void IconPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    for (int x = kFirstColumn; x <= kLastColumn; ++x)
        for (int y = 0; y <= kLastRow; ++y) {
            const bool set = icon_[static_cast<std::size_t>(x * 32 + y)] != 0;
            painter.setPen(set ? Qt::black : face);
            painter.drawPoint(kMargin + x, kMargin + y);
        }
}

} // namespace kib
