#include "formcanvas.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "kibview.h"

namespace kib {

namespace {

// One notch of a common mouse wheel.
constexpr int kWheelNotch = 120;
constexpr int kMaxAutoScrollStep = 48;

// How far a drag scrolls at one tick along one direction: the deeper the pointer is in the
// margin at an edge, or the further past it, the faster.
int EdgeStep(int pointer, int length)
{
    const int margin = FormCanvas::kAutoScrollMargin;
    if (pointer < margin)
        return -std::min((margin - pointer) / 2 + 1, kMaxAutoScrollStep);
    if (pointer >= length - margin)
        return std::min((pointer - (length - margin)) / 2 + 1, kMaxAutoScrollStep);
    return 0;
}

bool IsSpace(const QEvent* event)
{
    return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Space;
}

} // namespace

FormCanvas::FormCanvas(std::unique_ptr<CKibView> view, QWidget* parent)
    : QScrollArea(parent), view_(view.get()), shownZoom_(view->Zoom())
{
    setFrameShape(QFrame::NoFrame); // the window's frame is border enough
    setWidget(view.release());
    setFocusProxy(view_);
    view_->installEventFilter(this);
    connect(view_, &CKibView::zoomChanged, this, &FormCanvas::OnZoomChanged);
    connect(view_, &CKibView::revealRequested, this, [this](const QRect& part) {
        const QPoint middle = part.center();
        ensureVisible(middle.x(), middle.y(), part.width() / 2 + kAutoScrollMargin,
                      part.height() / 2 + kAutoScrollMargin);
    });
    autoScroll_.setInterval(kAutoScrollInterval);
    connect(&autoScroll_, &QTimer::timeout, this, &FormCanvas::AutoScroll);
    LayOutView();
}

QPoint FormCanvas::ScrollOffset() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

void FormCanvas::ScrollTo(QPoint offset)
{
    horizontalScrollBar()->setValue(offset.x());
    verticalScrollBar()->setValue(offset.y());
}

void FormCanvas::LayOutView()
{
    // Showing or hiding a scroll bar resizes the visible part, which lays out again.
    if (layingOut_)
        return;
    const QScopedValueRollback busy(layingOut_, true);
    const QSize form = view_->sizeHint();
    const QSize room = contentsRect().size();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    // A scroll bar for one direction takes room from the other.
    bool across = false;
    bool down = false;
    for (int pass = 0; pass < 2; ++pass) {
        across = form.width() > room.width() - (down ? barWidth : 0);
        down = form.height() > room.height() - (across ? barHeight : 0);
    }
    // Decided here and now, so that the visible part is known at once when the factor changes.
    const auto policy = [](bool shown) { return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    if (horizontalScrollBarPolicy() != policy(across))
        setHorizontalScrollBarPolicy(policy(across));
    if (verticalScrollBarPolicy() != policy(down))
        setVerticalScrollBarPolicy(policy(down));
    // Beyond the form the view fills the window with its own background.
    view_->resize(form.expandedTo(room - QSize(down ? barWidth : 0, across ? barHeight : 0)));
}

void FormCanvas::resizeEvent(QResizeEvent* event)
{
    LayOutView();
    QScrollArea::resizeEvent(event);
}

void FormCanvas::ZoomAround(int factor, QPoint point)
{
    zoomAnchor_ = point;
    view_->SetZoom(factor);
    zoomAnchor_.reset();
}

void FormCanvas::OnZoomChanged(int factor)
{
    const QPoint anchor = zoomAnchor_.value_or(viewport()->rect().center());
    // The place under the anchor in Palm pixels, with the fraction of the pixel, so that the
    // same Palm pixel stays under it at the new factor.
    const QPointF palm = QPointF(ScrollOffset() + anchor) / shownZoom_;
    shownZoom_ = factor;
    FitFrame(FrameFit::GrowOnly);
    LayOutView();
    ScrollTo(QPoint(static_cast<int>(std::floor(palm.x() * factor)), static_cast<int>(std::floor(palm.y() * factor))) -
             anchor);
}

void FormCanvas::FitInto(QSize area)
{
    int factor = CKibView::FittingZoom(area);
    // Today's wide screens make a stamp of the form at factor 1.
    if (const QScreen* display = screen(); display && display->geometry().width() > 1600)
        factor = std::max(factor, 2);
    view_->SetZoom(factor);
    FitFrame(FrameFit::Exact); // also when the factor stays
}

void FormCanvas::FitFrame(FrameFit fit)
{
    if (!frame_ || (frame_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        return;
    // The window's right and bottom edges, and with them its close button, stay in the work area.
    QSize room(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const QWidget* area = frame_->parentWidget())
        room = QSize(area->width() - frame_->x(), area->height() - frame_->y());
    QSize wanted = frame_->size() - size() + view_->sizeHint();
    // Where the form does not fit one way, that way's scroll bar needs room across.
    if (wanted.height() > room.height())
        wanted.rwidth() += verticalScrollBar()->sizeHint().width();
    if (wanted.width() > room.width())
        wanted.rheight() += horizontalScrollBar()->sizeHint().height();
    if (fit == FrameFit::GrowOnly)
        wanted = wanted.expandedTo(frame_->size());
    frame_->resize(wanted.boundedTo(room).expandedTo(frame_->minimumSizeHint()));
    LayOutView();
}

bool FormCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        WatchFrame();
    return QScrollArea::event(event);
}

void FormCanvas::WatchFrame()
{
    if (frame_)
        disconnect(frame_, nullptr, this, nullptr);
    frame_ = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame_)
        return;
    // A window maximized or minimized while the factor changed comes back fitting the new one.
    connect(frame_, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        const Qt::WindowStates away = Qt::WindowMaximized | Qt::WindowMinimized;
        if ((before & away) && !(now & away))
            FitFrame(FrameFit::GrowOnly);
    });
}

bool FormCanvas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_ && ViewEvent(event))
        return true;
    return QScrollArea::eventFilter(watched, event); // which follows the view's size
}

bool FormCanvas::ViewEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel: return WheelTurned(static_cast<QWheelEvent*>(event));
    case QEvent::FocusOut:
        spaceHeld_ = false;
        view_->unsetCursor();
        return false;
    default: break;
    }
    if (PanEvent(event))
        return true;
    TrackDrag(event);
    TrackDrop(event);
    return false;
}

bool FormCanvas::WheelTurned(QWheelEvent* event)
{
    const int turn = event->angleDelta().y();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        // Fine-grained wheels turn in parts of a notch: a factor per whole notch.
        wheelZoomTurn_ += turn;
        const int steps = wheelZoomTurn_ / kWheelNotch;
        wheelZoomTurn_ %= kWheelNotch;
        if (steps != 0)
            ZoomAround(view_->Zoom() + steps, view_->mapTo(viewport(), event->position().toPoint()));
        return true;
    }
    if (event->modifiers().testFlag(Qt::ShiftModifier) && event->angleDelta().x() == 0 && turn != 0) {
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() - turn * QApplication::wheelScrollLines() * bar->singleStep() / kWheelNotch);
    } else {
        wheelEvent(event); // up and down, as any scrolling area does
    }
    if (leftDragging_)
        FollowPointer();
    return true;
}

bool FormCanvas::PanEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!IsSpace(event))
            return false;
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            spaceHeld_ = event->type() == QEvent::KeyPress;
            if (spaceHeld_)
                view_->setCursor(Qt::OpenHandCursor);
            else if (!panFrom_)
                view_->unsetCursor();
        }
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton && !(mouse->button() == Qt::LeftButton && spaceHeld_))
            return false;
        panFrom_ = mouse->globalPosition().toPoint();
        panStartOffset_ = ScrollOffset();
        view_->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove:
        if (!panFrom_)
            return false;
        ScrollTo(panStartOffset_ - (static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - *panFrom_));
        return true;
    case QEvent::MouseButtonRelease:
        if (!panFrom_)
            return false;
        panFrom_.reset();
        if (spaceHeld_)
            view_->setCursor(Qt::OpenHandCursor);
        else
            view_->unsetCursor();
        return true;
    default: return false;
    }
}

void FormCanvas::TrackDrag(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        leftDragging_ = leftDragging_ || mouse->button() == Qt::LeftButton;
        dragPointer_ = mouse->globalPosition().toPoint();
        dragModifiers_ = mouse->modifiers();
        return;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton) {
            leftDragging_ = false;
            autoScroll_.stop();
        }
        return;
    case QEvent::MouseMove: break;
    default: return;
    }
    leftDragging_ = leftDragging_ && mouse->buttons().testFlag(Qt::LeftButton);
    dragPointer_ = mouse->globalPosition().toPoint();
    dragModifiers_ = mouse->modifiers();
    ScrollAtEdge(leftDragging_);
}

// A new object dragged from the toolbar scrolls the form as a mouse drag does.
void FormCanvas::TrackDrop(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragMove:
        droppingIn_ = true;
        dragPointer_ = view_->mapToGlobal(static_cast<QDragMoveEvent*>(event)->position().toPoint());
        ScrollAtEdge(true);
        return;
    case QEvent::DragLeave:
    case QEvent::Drop:
        droppingIn_ = false;
        autoScroll_.stop();
        return;
    default: return;
    }
}

void FormCanvas::ScrollAtEdge(bool dragging)
{
    const QPoint at = viewport()->mapFromGlobal(dragPointer_);
    const bool atEdge = EdgeStep(at.x(), viewport()->width()) || EdgeStep(at.y(), viewport()->height());
    if (dragging && atEdge) {
        if (!autoScroll_.isActive())
            autoScroll_.start();
    } else {
        autoScroll_.stop();
    }
}

void FormCanvas::AutoScroll()
{
    const QPoint at = viewport()->mapFromGlobal(dragPointer_);
    const QPoint before = ScrollOffset();
    ScrollTo(before + QPoint(EdgeStep(at.x(), viewport()->width()), EdgeStep(at.y(), viewport()->height())));
    if (ScrollOffset() == before) {
        autoScroll_.stop(); // at the end of the form
        return;
    }
    if (!droppingIn_) // a drop lands where the pointer is when it is let go
        FollowPointer();
}

// The form moved under a pointer that stood still: the drag follows as if it had moved.
void FormCanvas::FollowPointer()
{
    QMouseEvent move(QEvent::MouseMove, view_->mapFromGlobal(dragPointer_), dragPointer_, Qt::NoButton,
                     Qt::LeftButton, dragModifiers_);
    QCoreApplication::sendEvent(view_, &move);
}

} // namespace kib
