#pragma once

#include <QPoint>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

#include <memory>
#include <optional>

class QMdiSubWindow;
class QWheelEvent;

namespace kib {

class CKibView;

// The scrolling area of a form's window around its view. The enlarged form scrolls when it is
// larger than the window: the wheel scrolls (with Shift sideways), Ctrl with the wheel zooms
// around the pointer, the middle button or Space with the left one pans, and a drag that
// reaches an edge scrolls on by itself. As the factor grows, the window grows with the form
// as far as the main window's work area allows, and never past it.
class FormCanvas : public QScrollArea {
    Q_OBJECT

public:
    explicit FormCanvas(std::unique_ptr<CKibView> view, QWidget* parent = nullptr);

    CKibView& View() const { return *view_; }
    // Opens at the largest factor that fits `area` (at least 2 on screens wider than 1600
    // pixels) and sizes the window to the form.
    void FitInto(QSize area);
    // Zooms to `factor`, keeping the Palm pixel under `point` (of the visible part) in place.
    void ZoomAround(int factor, QPoint point);

    // A pointer this close to an edge while dragging scrolls the form.
    static constexpr int kAutoScrollMargin = 24;
    static constexpr int kAutoScrollInterval = 25; // milliseconds

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class FrameFit { Exact, GrowOnly };

    // The view fills the visible part and is at least the enlarged form.
    void LayOutView();
    void OnZoomChanged(int factor);
    // The window fits the form; it never reaches past the work area's right or bottom edge.
    void FitFrame(FrameFit fit);
    void WatchFrame();
    // Whether the canvas took an event of the view's.
    bool ViewEvent(QEvent* event);
    bool WheelTurned(QWheelEvent* event);
    bool PanEvent(QEvent* event);
    void TrackDrag(QEvent* event);
    void TrackDrop(QEvent* event);
    // Scrolls on by itself while `dragging` and the pointer is near or past an edge.
    void ScrollAtEdge(bool dragging);
    void AutoScroll();
    void FollowPointer();
    QPoint ScrollOffset() const;
    void ScrollTo(QPoint offset);

    CKibView* view_;
    int shownZoom_;
    bool layingOut_ = false;
    // The point of the visible part that the next factor keeps in place; the middle without one.
    std::optional<QPoint> zoomAnchor_;
    int wheelZoomTurn_ = 0;
    QPointer<QMdiSubWindow> frame_;
    bool spaceHeld_ = false;
    std::optional<QPoint> panFrom_; // global pointer position where panning started
    QPoint panStartOffset_;
    bool leftDragging_ = false;
    QPoint dragPointer_; // global
    Qt::KeyboardModifiers dragModifiers_;
    bool droppingIn_ = false; // a new object from the toolbar is dragged over the form
    QTimer autoScroll_;
};

} // namespace kib
