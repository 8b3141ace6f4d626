#include "piloticoneditorview.h"

#include <QMouseEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <memory>

#include "designer/commandids.h"
#include "designer/document/kibdoc.h"
#include "designer/view/formprinter.h"
#include "designer/view/printdialogs.h"
#include "iconstrokecommand.h"

namespace kib {

namespace {

constexpr std::array kTools{IconTool::Pencil, IconTool::Rectangle, IconTool::Circle, IconTool::Line,
                            IconTool::CenteredRectangle};

// Cells a Palm device does not show of the icon: grey in the grid.
bool outsidePicture(int column, int row) { return column < 5 || column > 26 || row >= kIconEditableRows; }

const QColor kOutsideGrey(215, 215, 215);

} // namespace

PilotIconEditorView::PilotIconEditorView(CKibDoc& document, IconToolButtons tools, QWidget* parent)
    : QWidget(parent), document_(&document), tools_(std::move(tools))
{
    setObjectName(QStringLiteral("iconEditorView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    tools_.check(IconTool::Pencil);
    connect(document_, &CKibDoc::updated, this, [this](int hint) {
        if (hint != CKibDoc::kIconChanged)
            return;
        // The editor announces its own strokes only once they end, so a change during one
        // came from the project's history: the stroke's starting picture is gone, and so is
        // the stroke.
        activeTool_ = IconTool::None;
        update();
    });
    for (const IconTool tool : kTools)
        Register(static_cast<int>(tool), {.run = [this, tool] { tools_.check(tool); },
                                          .checked = [this, tool] { return tools_.checked() == tool; }});
    Register(cmd::FilePrint,
             {.run = [this] { PrintWithDialog(*this, [this](QPrinter& printer) { Print(printer); }); }});
    Register(cmd::FilePrintPreview,
             {.run = [this] { PrintPreview(*this, [this](QPrinter& printer) { Print(printer); }); }});
}

QSize PilotIconEditorView::sizeHint() const { return {404, 321}; }

IconBytes& PilotIconEditorView::icon() { return document_->Data().icon; }

void PilotIconEditorView::Print(QPrinter& printer) const
{
    QImage picture(sizeHint(), QImage::Format_RGB32);
    QPainter painter(&picture);
    paintPicture(painter);
    painter.end();
    PrintFormPicture(printer, picture);
}

void PilotIconEditorView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPicture(painter);
}

void PilotIconEditorView::paintPicture(QPainter& painter) const
{
    painter.fillRect(QRect(0, 0, painter.device()->width(), painter.device()->height()), Qt::white);
    painter.setPen(Qt::black);
    for (int k = 0; k <= kIconSize; ++k) {
        painter.drawLine(10 * k, 0, 10 * k, 320);
        painter.drawLine(0, 10 * k, 320, 10 * k);
    }
    const IconBytes& pixels = document_->Data().icon;
    for (int column = 0; column < kIconSize; ++column)
        for (int row = 0; row < kIconSize; ++row) {
            const bool set = IconPixel(pixels, column, row) != 0;
            const QColor cell = set ? Qt::black : outsidePicture(column, row) ? kOutsideGrey : Qt::white;
            painter.fillRect(10 * column + 2, 10 * row + 2, 7, 7, cell);
            const QColor preview = set ? Qt::black : Qt::white;
            painter.fillRect(340 + column, 10 + row, 1, 1, preview);
            painter.fillRect(340 + 2 * column, 50 + 2 * row, 2, 2, preview);
        }
}

void PilotIconEditorView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    // Qt keeps the mouse with this view until every button is up: a press outside the
    // picture starts nothing, and the moves until the release change nothing.
    const QPoint at = event->position().toPoint();
    const IconCell cell = CellAt(at.x(), at.y());
    if (!CanStartStroke(cell)) {
        activeTool_ = IconTool::None;
        return;
    }
    strokeStart_ = cell;
    drawBase_ = icon();
    activeTool_ = tools_.checked();
    continueStroke(*event);
}

void PilotIconEditorView::mouseMoveEvent(QMouseEvent* event)
{
    if (activeTool_ != IconTool::None)
        continueStroke(*event);
}

void PilotIconEditorView::continueStroke(const QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    // The left button paints black; the right one white unless the left is down too.
    const bool black = (event.buttons() & Qt::LeftButton) || !(event.buttons() & Qt::RightButton);
    if (ApplyStrokeMove(activeTool_, strokeStart_, CellAt(at.x(), at.y()), black ? kIconBlack : kIconWhite, drawBase_,
                        icon()))
        update();
}

void PilotIconEditorView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    if (activeTool_ == IconTool::None)
        return;
    activeTool_ = IconTool::None;
    if (!document_)
        return;
    // Each stroke that changed the icon is a step of the project's history, which marks the
    // project modified; the other windows redraw the icon.
    if (icon() != drawBase_)
        document_->UndoStack().push(std::make_unique<IconStrokeCommand>(*document_, drawBase_, icon()).release());
    document_->UpdateAllViews(CKibDoc::kIconChanged);
}

} // namespace kib
