/*
 * Draws the document's icon as a 32 by 32 grid of 10-pixel cells, with actual-size and double-size
 * previews to its right, and repaints only when the document reports an icon change. The icon tool
 * commands are claimed and kept enabled here, but running one changes nothing.
 */
#include "icongridview.h"

#include <QPainter>

#include "designer/commandids.h"
#include "designer/kibdoc.h"

namespace kib {

namespace {

bool IsIconTool(int id)
{
    // The five icon tool commands; any other id goes on down the command chain.
    return id == cmd::IconPencil || id == cmd::IconRectangle || id == cmd::IconCircle || id == cmd::IconLine ||
           id == cmd::IconCenteredRectangle;
}

// Cells outside the 32 by 22 picture a Palm device shows.
bool OutsidePicture(int column, int row) { return column < 5 || column > 26 || row > 21; }

} // namespace

IconGridView::IconGridView(CKibDoc& document) : document_(document)
{
    setObjectName(QStringLiteral("iconEditorView"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    connect(&document_, &CKibDoc::updated, this, [this](int hint) {
        if (hint == CKibDoc::kIconChanged)
            update();
    });
}

// Returning true ends the routing here, so a tool command reaches no later target.
bool IconGridView::OnCommand(int id) { return IsIconTool(id); }

bool IconGridView::OnUpdateCommand(int id, framework::CommandState& state) const
{
    if (!IsIconTool(id))
        return false;
    state.enabled = true;
    return true;
}

void IconGridView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    // Thirty-three lines each way bound 32 cells of 10 pixels, from 0 to 320.
    for (int k = 0; k <= 32; ++k) {
        painter.drawLine(10 * k, 0, 10 * k, 320);
        painter.drawLine(0, 10 * k, 320, 10 * k);
    }
    const IconBytes& icon = document_.Data().icon;
    const QColor grey(215, 215, 215);
    for (int column = 0; column < 32; ++column)
        for (int row = 0; row < 32; ++row) {
            // Bytes run column by column: column 5, row 0 is byte 5 * 32 + 0 = 160. Any nonzero
            // byte is a set pixel.
            const bool set = icon[static_cast<std::size_t>(column * 32 + row)] != 0;
            const QColor colour = set ? Qt::black : OutsidePicture(column, row) ? grey : Qt::white;
            painter.fillRect(10 * column + 2, 10 * row + 2, 7, 7, colour);
            painter.fillRect(340 + column, 10 + row, 1, 1, set ? Qt::black : Qt::white);
            painter.fillRect(340 + 2 * column, 50 + 2 * row, 2, 2, set ? Qt::black : Qt::white);
        }
}

} // namespace kib
