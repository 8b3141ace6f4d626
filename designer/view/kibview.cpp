/*
 * Draws and edits one form of the document at a whole zoom factor, turning widget pixels into view
 * pixels with ToView before any hit test. A left press picks a drag mode: a resize from a selected
 * handle, a move or resize of an object that was hit, or a selection band over empty space. Moves
 * and resizes work on a draft copy of the objects (dragged_), which paintEvent shows and which the
 * release writes back as one history step through Edit. Keyboard edits, property dialogs and
 * commands also go through Edit, which hands the document the view's selection and takes back the
 * one the step leaves, and RefreshForm follows every selection change by pruning empty slots,
 * announcing the change and repainting.
 */
#include "kibview.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "designer/addablekinds.h"
#include "designer/document/kibdoc.h"
#include "designer/objects/properties/objectpropertiesdialog.h"
#include "designersettings.h"
#include "formprinter.h"
#include "formsurface.h"
#include "framework/windows1252.h"
#include "objectarrangement.h"
#include "objectdrag.h"
#include "selectionband.h"

namespace kib {

namespace {

// The grid dots lie on every multiple of 5 in view pixels.
constexpr int kGridStep = 5;

// A graffiti indicator is never resized, by mouse or by keys, and its handles never start a
// resize.
bool IsGraffitiIndicator(const FormObject& object) { return object.GetKind() == ObjectKind::GraffitiIndicator; }

// Resizing never turns an object inside out: an edge dragged past its opposite one leaves
// the object 2 pixels across.
Bounds Resized(Bounds rect, int dx, int dy) { return ResizeHandles::Dragged(rect, ResizeHandle::BottomRight, dx, dy); }

} // namespace

CKibView::CKibView(CKibDoc& document, int formIndex, QWidget* parent)
    : QWidget(parent), document_(document), formIndex_(formIndex)
{
    RegisterCommands();
    // StrongFocus lets a click or Tab give the view the keyboard, which the arrow, Enter and Tab
    // handling needs.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // every repaint covers the whole view
    setAcceptDrops(true);
    // A change to any display setting, made in this view or another, repaints the view;
    // qOverload<> picks the update() that takes no arguments.
    connect(&DesignerSettings::Instance(), &DesignerSettings::changed, this, qOverload<>(&QWidget::update));
    // Every view of the document receives this signal, so OnObjectsChanged filters it by form
    // index.
    connect(&document, &CKibDoc::objectsChanged, this, &CKibView::OnObjectsChanged);
}

// A closing view leaves no object's text behind in the status bar.
CKibView::~CKibView() { ShowReadyStatus(); }

const DisplaySettings& CKibView::Settings() const { return DesignerSettings::Instance().Current(); }


bool CKibView::Edit(const QString& name, const CKibDoc::FormChange& change)
{
    // The step may change the selection (a paste selects what it pasted), so the document gets a
    // copy and the view takes back whatever the step leaves.
    SlotSet selection = selection_.Slots();
    const bool changed = document_.EditForm(formIndex_, name, selection, change);
    selection_.Set(selection);
    // Refreshes whether or not the form changed, so slots that the step emptied, as a delete does,
    // drop out of the selection.
    RefreshForm();
    return changed;
}

void CKibView::OnObjectsChanged(int index, const std::optional<SlotSet>& selection)
{
    // Views of the document's other forms receive the same signal and ignore it here.
    if (index != formIndex_)
        return;
    // A step taken in the middle of a drag (a key of the main window) leaves nothing to drag.
    if (dragged_) {
        dragged_.reset();
        dragMode_ = DragMode::None;
    }
    // Without a selection from the signal the view keeps its own, which RefreshForm then prunes to
    // the slots that still hold an object.
    if (selection)
        selection_.Set(*selection);
    RefreshForm();
    // Undo and redo say where the objects they brought back now are.
    if (selection)
        ShowSelectionStatus();
}

void CKibView::Select(const SlotSet& chosen)
{
    selection_.Set(chosen);
    RefreshForm();
}

void CKibView::RefreshForm()
{
    // Selected slots whose object is gone drop out first, so listeners and painting see only
    // existing objects.
    selection_.KeepExisting(Objects());
    // selectionChanged fires only on a real difference, not on every refresh.
    if (selection_.Slots() != announcedSelection_) {
        announcedSelection_ = selection_.Slots();
        emit selectionChanged();
    }
    update();
}

// At zoom 3 the view asks for 720 × 810 widget pixels; updateGeometry in SetZoom makes the layout
// ask again.
QSize CKibView::sizeHint() const { return QSize(kSurfaceWidth, kSurfaceHeight) * zoom_; }

int CKibView::FittingZoom(QSize area)
{
    // Integer division keeps the factor whole: an area of 800 × 600 gives min(3, 2) = 2, and an
    // area smaller than the surface gives 0, which the clamp raises to 1.
    const int factor = std::min(area.width() / kSurfaceWidth, area.height() / kSurfaceHeight);
    return std::clamp(factor, kMinZoom, kMaxZoom);
}

QPoint CKibView::ToView(QPoint widgetPoint) const
{
    // Each view pixel spans zoom_ widget pixels: at zoom 3 the widget point (7, 8) is view pixel
    // (2, 2).
    return {FloorDiv(widgetPoint.x(), zoom_), FloorDiv(widgetPoint.y(), zoom_)};
}

void CKibView::SetZoom(int factor)
{
    // Out-of-range factors from the wheel or from commands are clamped, and an unchanged factor
    // emits nothing.
    factor = std::clamp(factor, kMinZoom, kMaxZoom);
    if (factor == zoom_)
        return;
    zoom_ = factor;
    // updateGeometry makes the enclosing layout or scroll area read sizeHint again for the new
    // factor.
    updateGeometry();
    emit zoomChanged(zoom_);
    update();
}

QSize CKibView::WindowArea() const
{
    const QWidget* shown = parentWidget(); // a scrolling area's viewport
    if (const auto* scroller = qobject_cast<const QAbstractScrollArea*>(shown ? shown->parentWidget() : nullptr))
        return scroller->contentsRect().size(); // as if no scroll bar took room
    return size();
}

// ---- Status texts

void CKibView::ShowObjectStatus(const FormObject& object)
{
    // An object without a field ID shows four dashes in its place.
    QString id = object.objectId.empty() ? QStringLiteral("----") : framework::FromWindows1252(object.objectId);
    if (Settings().controlsLocked)
        id += QStringLiteral(" | CONTROLS LOCKED!");
    const Bounds& b = object.bounds;
    // Positions are relative to the Palm screen's corner at (20, 20): an object at left 35, top 22
    // reads x: 15 y: 2.
    emit statusMessage(QStringLiteral("x: %1 y: %2  |  w: %3  h: %4  | Field ID: %5  ")
                           .arg(b.left - 20)
                           .arg(b.top - 20)
                           .arg(b.Width())
                           .arg(b.Height())
                           .arg(id));
}

void CKibView::ShowSelectionStatus()
{
    // Of several objects the last speaks, as it does while they are dragged.
    const std::vector<int> selected = selection_.InOrder();
    if (selected.empty())
        ShowReadyStatus();
    else
        ShowObjectStatus(*Objects().At(selected.back()));
}

void CKibView::ShowReadyStatus()
{
    emit statusMessage(Settings().controlsLocked ? QStringLiteral("READY  | CONTROLS LOCKED!") : QStringLiteral("Ready"));
}

// ---- Painting

void CKibView::paintEvent(QPaintEvent*)
{
    // The whole form is drawn off-screen at one pixel per Palm pixel and copied in one piece,
    // so that dragging does not flicker; enlarging repeats pixels and never smooths them.
    const QSize area((width() + zoom_ - 1) / zoom_, (height() + zoom_ - 1) / zoom_);
    // While a drag runs this is the draft, so moved objects appear before the document holds them.
    const ObjectTable& shown = Shown();
    // The area was rounded up, so a view pixel that is only partly visible at the right or bottom
    // edge is still drawn: 725 widget pixels at zoom 3 give 242 view pixels.
    QImage frame = RenderForm(shown, area, Settings(), SurfaceColors::FromPalette(palette()));
    // The band appears only once the pointer has moved after the press, and it is painted into the
    // frame at Palm scale, so it is enlarged along with the form.
    if (dragMode_ == DragMode::Band && bandDrawn_) {
        QPainter painter(&frame);
        SelectionBand(anchor_, lastPoint_).Paint(painter);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), frame.size() * zoom_), frame);
    // Handles go onto the widget after the enlarged frame, so they lie over every object; they
    // come from the objects as shown, so they follow a drag.
    const ResizeHandles handles(zoom_);
    for (const FormObject* object : ObjectsIn(shown, selection_.Slots()))
        handles.Paint(painter, object->bounds, IsGraffitiIndicator(*object));
}

void CKibView::Print(QPrinter& printer) const
{
    // Printing has its own scale, and shows the form without selection marks.
    PrintFormPicture(printer, RenderForm(Objects(), QSize(kSurfaceWidth, kSurfaceHeight), Settings(),
                                         SurfaceColors::FromPalette(palette())));
}

// ---- Mouse and keyboard

int CKibView::TopmostAt(QPoint point) const
{
    // Slots are searched from the highest down, so the object drawn last wins; -1 when the point
    // hits nothing.
    for (int slot = ObjectTable::kSlotCount - 1; slot >= 0; --slot)
        if (const FormObject* object = Objects().At(slot); object && object->HitTest(point.x(), point.y()))
            return slot;
    return -1;
}

void CKibView::SelectAt(QPoint point, bool shift)
{
    const int top = TopmostAt(point);
    const FormObject* hit = Objects().At(top);
    // Shift toggles the clicked object in or out of the selection, and a Shift click on empty
    // space changes nothing.
    if (shift) {
        if (!hit)
            return;
        const bool wasSelected = selection_.Contains(top);
        selection_.Toggle(top);
        if (wasSelected)
            ShowObjectStatus(*hit);
        return;
    }
    // A click on a selected object keeps the whole selection, so that all of it can be dragged.
    const std::vector<FormObject*> selected = ObjectsIn(Objects(), selection_.Slots());
    const bool onSelected = std::any_of(selected.begin(), selected.end(),
                                        [point](const FormObject* object) { return object->HitTest(point.x(), point.y()); });
    // A click outside the selection drops it, whether or not an object was hit.
    if (!onSelected && !selected.empty()) {
        selection_.Clear();
        ShowReadyStatus();
    }
    // An object hit outside the selection joins it; a click on an object already selected leaves
    // it selected along with the rest.
    if (hit && !selection_.Contains(top)) {
        selection_.Add(top);
        ShowObjectStatus(*hit);
    }
}

CKibView::DragMode CKibView::DragModeAt(QPoint point, QPoint widgetPoint) const
{
    DragMode mode = DragMode::Band;
    // With the controls locked the mouse never moves or resizes anything: a press selects and any
    // drag then draws a band.
    if (Settings().controlsLocked)
        return mode;
    // The last object under the pointer decides, as the objects lie one over the other.
    const ResizeHandles handles(zoom_);
    // Ascending order lets each later hit overwrite an earlier one, so the object in the highest
    // slot under the point decides.
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot) {
        const FormObject* object = Objects().At(slot);
        if (!object || !object->HitTest(point.x(), point.y()))
            continue;
        // A graffiti indicator grabbed at a handle still moves rather than resizes.
        mode = handles.At(object->bounds, widgetPoint, true) && !IsGraffitiIndicator(*object) ? DragMode::Resizing
                                                                                              : DragMode::Moving;
    }
    return mode;
}

std::optional<ResizeHandle> CKibView::SelectedHandleAt(QPoint widgetPoint) const
{
    if (Settings().controlsLocked)
        return std::nullopt;
    // The handles are drawn over every object, so the topmost selected object's count first.
    const ResizeHandles handles(zoom_);
    for (int slot = ObjectTable::kSlotCount - 1; slot >= 0; --slot) {
        const FormObject* object = Objects().At(slot);
        // Unselected objects and graffiti indicators offer no handle.
        if (!object || !selection_.Contains(slot) || IsGraffitiIndicator(*object))
            continue;
        if (const auto handle = handles.At(object->bounds, widgetPoint, false))
            return handle;
    }
    return std::nullopt;
}

void CKibView::mousePressEvent(QMouseEvent* event)
{
    // The right button leaves the selection alone, so the menu acts on what is already selected.
    if (event->button() == Qt::RightButton) {
        emit popupMenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint widgetPoint = event->position().toPoint();
    const QPoint point = ToView(widgetPoint);
    // anchor_ is the point that drags and bands measure from; bandDrawn_ stays false until the
    // pointer moves.
    anchor_ = point;
    bandDrawn_ = false;
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    // Shift never grabs a handle, so a Shift click on a handle toggles the object beneath it
    // instead.
    if (const auto handle = shift ? std::nullopt : SelectedHandleAt(widgetPoint)) {
        // A handle of the selection resizes all of it, whatever lies under the handle.
        dragMode_ = DragMode::Resizing;
        dragHandle_ = *handle;
    } else {
        SelectAt(point, shift);
        // The refresh paints and announces the new selection before any movement.
        RefreshForm();
        dragMode_ = DragModeAt(point, widgetPoint);
        // A resize begun on an object rather than on a selected handle drags the bottom-right
        // corner.
        dragHandle_ = ResizeHandle::BottomRight;
    }
    // A band needs no draft; only moves and resizes copy the objects.
    if (dragMode_ == DragMode::Moving || dragMode_ == DragMode::Resizing)
        StartDrag();
    // The first move event compares against the press point.
    lastPoint_ = point;
}

void CKibView::StartDrag()
{
    // The draft is a separate table, so the document and its history are untouched until the
    // release.
    dragged_ = document_.Draft(formIndex_);
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot) {
        const FormObject* object = dragged_->At(slot);
        // Unselected slots get no origin, so DragSelected leaves them where they are.
        dragOrigins_[static_cast<std::size_t>(slot)] =
            object && selection_.Contains(slot) ? std::optional(object->bounds) : std::nullopt;
    }
}

void CKibView::DragSelected(QPoint point)
{
    // Offsets run from the press point, not from the last move, and are applied to the starting
    // rectangles, so no rounding builds up over many moves.
    int dx = point.x() - anchor_.x();
    int dy = point.y() - anchor_.y();
    const bool snap = Settings().snapToGrid;
    // The reference is the selected object in the lowest slot.
    const auto first =
        std::find_if(dragOrigins_.begin(), dragOrigins_.end(), [](const auto& origin) { return origin.has_value(); });
    if (snap && dragMode_ == DragMode::Moving && first != dragOrigins_.end()) {
        // The first selected object's corner goes onto the grid; the others keep their distance.
        const Bounds& reference = **first;
        // Only the offset is snapped: with the reference's left edge at 23 and the pointer 4
        // pixels to the right, dx becomes NearestStep(27, 5) − 23, and every selected object
        // shifts by that same amount.
        dx = ResizeHandles::NearestStep(reference.left + dx, kGridStep) - reference.left;
        dy = ResizeHandles::NearestStep(reference.top + dy, kGridStep) - reference.top;
    }
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot) {
        FormObject* object = dragged_ ? dragged_->At(slot) : nullptr;
        const auto& origin = dragOrigins_[static_cast<std::size_t>(slot)];
        if (!object || !origin)
            continue;
        if (dragMode_ == DragMode::Moving) {
            object->bounds = origin->Moved(dx, dy);
        } else if (!IsGraffitiIndicator(*object)) { // a graffiti indicator keeps the size of the Palm's own
            const Bounds resized = ResizeHandles::Dragged(*origin, dragHandle_, dx, dy);
            // In a resize each object's new rectangle is snapped on its own, using the handle
            // being dragged.
            object->bounds = snap ? ResizeHandles::Snapped(resized, dragHandle_, kGridStep) : resized;
        } else {
            continue;
        }
        // Each changed object reports in turn, so the status bar ends on the one in the highest
        // selected slot.
        ShowObjectStatus(*object);
    }
    // This only repaints; the document learns of the drag on release.
    update();
}

void CKibView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = ToView(event->position().toPoint());
    // At zoom 4 the pointer can move three widget pixels inside one view pixel, and such moves do
    // nothing.
    if (point == lastPoint_)
        return;
    switch (dragMode_) {
    case DragMode::Moving:
    case DragMode::Resizing: DragSelected(point); break;
    case DragMode::Band:
        // The band is drawn from anchor_ to lastPoint_, which is set below, before the queued
        // repaint runs.
        bandDrawn_ = true;
        update();
        break;
    case DragMode::None: break;
    }
    lastPoint_ = point;
}

void CKibView::FinishBand(QPoint point, bool shift)
{
    const Bounds band = SelectionBand(anchor_, point).Rect();
    bandDrawn_ = false;
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot) {
        const FormObject* object = Objects().At(slot);
        if (!object || !object->IntersectsRect(band))
            continue;
        // With Shift each object that the band meets is flipped; without it, they are added to
        // whatever selection the press left.
        if (shift)
            selection_.Toggle(slot);
        else
            selection_.Add(slot);
    }
    ShowReadyStatus();
    RefreshForm();
}

void CKibView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // A press and release without movement draws no band and selects nothing more.
    if (dragMode_ == DragMode::Band && bandDrawn_)
        FinishBand(ToView(event->position().toPoint()), event->modifiers().testFlag(Qt::ShiftModifier));
    // The whole drag is one step; a plain click merely selects and is none.
    if (dragged_) {
        // The draft leaves dragged_ before the step, so Shown() and OnObjectsChanged no longer see
        // a drag while it runs, and the local keeps the draft alive for the lambda.
        const std::unique_ptr<ObjectTable> dragged = std::move(dragged_);
        Edit(dragMode_ == DragMode::Moving ? QStringLiteral("Move") : QStringLiteral("Resize"),
             [&dragged](ObjectTable& objects, SlotSet&) {
                 // Only the bounds are copied back, and only for slots that hold an object in both
                 // tables.
                 for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
                     if (FormObject* object = objects.At(slot); object && dragged->At(slot))
                         object->bounds = dragged->At(slot)->bounds;
             });
    }
    // Every left release ends the drag mode, so later moves without a button do nothing.
    dragMode_ = DragMode::None;
}

void CKibView::EditPropertiesAt(QPoint point)
{
    // Each selected object under the point opens its dialog, one after another; unselected objects
    // under it do not.
    for (const int slot : selection_.InOrder())
        if (const FormObject* object = Objects().At(slot); object && object->HitTest(point.x(), point.y()))
            EditProperties(slot);
    RefreshForm();
}

void CKibView::EditProperties(int slot)
{
    // An empty slot opens no dialog.
    if (!Objects().At(slot))
        return;
    // OK that gave back what the dialog was shown makes no step and marks nothing.
    Edit(QStringLiteral("Properties"),
         [&](ObjectTable& objects, SlotSet&) { EditObjectProperties(*objects.At(slot), this); });
    // The object is looked up again after the dialog and is shown only if the slot still holds
    // one.
    if (const FormObject* object = Objects().At(slot))
        ShowObjectStatus(*object);
}

void CKibView::EditFirstSelected()
{
    const std::vector<int> selected = selection_.InOrder();
    if (selected.empty())
        return;
    // Enter opens a single dialog, for the first slot the selection lists.
    EditProperties(selected.front());
    RefreshForm();
}

void CKibView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click of the double click has already selected the object, so its dialog opens.
    if (event->button() == Qt::LeftButton)
        EditPropertiesAt(ToView(event->position().toPoint()));
    else
        mousePressEvent(event);
}

void CKibView::SelectAll()
{
    // Empty slots are added too; the pruning in RefreshForm leaves only the filled ones.
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        selection_.Add(slot);
    ShowReadyStatus();
    RefreshForm();
}

void CKibView::SelectNext(bool backwards)
{
    std::vector<int> present;
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (Objects().At(slot))
            present.push_back(slot);
    if (present.empty())
        return;
    const std::vector<int> selected = selection_.InOrder();
    const int count = static_cast<int>(present.size());
    // With nothing selected, Tab starts at the first object and Shift+Tab at the last.
    int next = backwards ? count - 1 : 0;
    if (!selected.empty()) {
        // When several objects are selected, only the first one counts.
        const auto current = std::find(present.begin(), present.end(), selected.front());
        const int index = static_cast<int>(current - present.begin());
        // Adding count − 1 steps back without a negative remainder: with objects in slots {2, 5,
        // 9} and slot 2 selected, Shift+Tab gives (0 + 2) % 3 = 2, which is slot 9, and Tab from
        // slot 9 gives (2 + 1) % 3 = 0, which is slot 2.
        next = (index + (backwards ? count - 1 : 1)) % count;
    }
    const int chosen = present[static_cast<std::size_t>(next)];
    selection_.Clear();
    selection_.Add(chosen);
    ShowObjectStatus(*Objects().At(chosen));
    RefreshForm();
    RevealSelection();
}

void CKibView::RevealSelection()
{
    QRect part;
    for (const FormObject* object : ObjectsIn(Objects(), selection_.Slots())) {
        const QRect bounds = object->bounds.ToQRect();
        // Bounds are scaled to widget pixels: (30, 40) at 10 × 12 and zoom 2 becomes (60, 80) at
        // 20 × 24; the union starts from an empty QRect, which adds nothing.
        part |= QRect(bounds.topLeft() * zoom_, bounds.size() * zoom_);
    }
    // Nothing selected means no signal.
    if (!part.isEmpty())
        emit revealRequested(part);
}

bool CKibView::event(QEvent* event)
{
    // Tab walks through the objects instead of leaving the form.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // QWidget::event would use Tab to move focus before keyPressEvent runs, so Tab is caught
        // here; Shift is the only modifier allowed, which leaves Ctrl+Tab to others.
        const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::ShiftModifier;
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && others == Qt::NoModifier) {
            SelectNext(key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::event(event);
}

void CKibView::wheelEvent(QWheelEvent* event)
{
    // Without Ctrl the wheel scrolls as usual.
    if (!event->modifiers().testFlag(Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // One step per wheel event, whatever the size of the turn.
    SetZoom(zoom_ + (event->angleDelta().y() > 0 ? 1 : -1));
    event->accept();
}

void CKibView::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry an addable kind are accepted, so other drops never reach dropEvent.
    if (event->mimeData()->hasFormat(QString::fromLatin1(kAddObjectMimeType)))
        event->acceptProposedAction();
}

void CKibView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(kAddObjectMimeType)))
        event->acceptProposedAction();
}

void CKibView::dropEvent(QDropEvent* event)
{
    // An id that FindAddableKind does not know is ignored, and the drop is left unaccepted.
    const int id = event->mimeData()->data(QString::fromLatin1(kAddObjectMimeType)).toInt();
    const AddableKind* add = FindAddableKind(id);
    if (!add)
        return;
    event->acceptProposedAction();
    // The drop point is converted to view pixels, the same units as object bounds.
    AddObject(*add, ToView(event->position().toPoint()));
}

void CKibView::MoveOrResizeSelected(ObjectTable& objects, int dx, int dy, bool resize)
{
    // Runs inside a step, on the table the document passes in rather than on Objects().
    for (FormObject* object : ObjectsIn(objects, selection_.Slots())) {
        if (resize && IsGraffitiIndicator(*object))
            continue;
        // Shift with an arrow key grows or shrinks the object by one pixel at its bottom-right
        // corner.
        object->bounds = resize ? Resized(object->bounds, dx, dy) : object->bounds.Moved(dx, dy);
        ShowObjectStatus(*object);
    }
}

void CKibView::keyPressEvent(QKeyEvent* event)
{
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    // Arrow keys step one view pixel at every zoom and are not snapped to the grid.
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: EditFirstSelected(); return;
    default: QWidget::keyPressEvent(event); return;
    }
    // The keyboard works with the controls locked: the lock is for the mouse only.
    const bool resize = event->modifiers().testFlag(Qt::ShiftModifier);
    // Each key press is its own step in the history.
    Edit(resize ? QStringLiteral("Resize") : QStringLiteral("Move"),
         [&](ObjectTable& objects, SlotSet&) { MoveOrResizeSelected(objects, dx, dy, resize); });
    // The moved selection is brought into sight.
    RevealSelection();
}

} // namespace kib
