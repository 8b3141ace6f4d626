#pragma once

#include <QPoint>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

#include "designer/document/kibdoc.h"
#include "designer/objects/objecttable.h"
#include "framework/commandregistry.h"
#include "resizehandles.h"
#include "selection.h"

class QPrinter;

namespace kib {

struct AddableKind;
struct BitmapPicture;
struct DisplaySettings;

// The window in which one form is designed: the Palm screen enlarged by a whole zoom factor,
// the form's objects on it, and the mouse, keyboard and commands that add, select, move,
// resize, align, delete and copy them. Every change is one step of the project's history.
// Objects, mouse and keys work in Palm view pixels at every factor. The objects are the
// document's; the view shows them, keeps its own selection and changes them only through
// the document's steps.
class CKibView : public QWidget, public framework::CommandRegistry {
    Q_OBJECT

public:
    // Shows the form's objects, none of them selected.
    CKibView(CKibDoc& document, int formIndex, QWidget* parent = nullptr);
    ~CKibView() override;

    int FormIndex() const { return formIndex_; }
    CKibDoc& Document() const { return document_; }
    // The form's objects, as the document holds them.
    ObjectTable& Objects() const { return document_.Objects(formIndex_); }
    const Selection& Selected() const { return selection_; }
    // Selects exactly the objects in `chosen`.
    void Select(const SlotSet& chosen);
    // Repaints the form; the selection keeps only slots that still hold an object.
    void RefreshForm();
    // The form as the view draws it, on one page.
    void Print(QPrinter& printer) const;

    QSize sizeHint() const override;

    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 8;
    int Zoom() const { return zoom_; }
    void SetZoom(int factor);
    // The largest factor at which the whole surface fits into `area`.
    static int FittingZoom(QSize area);
    // The room the window gives the form: that of the scrolling area around the view, else
    // the view's own size.
    QSize WindowArea() const;
    // The view's pixel under a point of the widget.
    QPoint ToView(QPoint widgetPoint) const;

signals:
    // A new text for the main window's status bar.
    void statusMessage(const QString& text);
    // The right button went down: the designer's popup menu belongs at `globalPos`.
    void popupMenuRequested(const QPoint& globalPos);
    // The factor changed, and with it which zoom commands can be used.
    void zoomChanged(int factor);
    // The keyboard moved or chose the selection: the part of the view (in its own pixels)
    // that should be in sight.
    void revealRequested(const QRect& part);
    // Other objects are selected (or the selected ones are gone).
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class DragMode { None, Band, Moving, Resizing };

    const DisplaySettings& Settings() const;
    // Makes `change` one step of the project's history called `name`, with the selection;
    // false when it did not change the form.
    bool Edit(const QString& name, const CKibDoc::FormChange& change);
    // A step or a restored form changed the objects of form `index`.
    void OnObjectsChanged(int index, const std::optional<SlotSet>& selection);
    // The objects as the view shows them: a drag's preview while one runs.
    const ObjectTable& Shown() const { return dragged_ ? *dragged_ : Objects(); }
    void ShowObjectStatus(const FormObject& object);
    void ShowReadyStatus();
    // The last selected object's place, or "Ready" with nothing selected.
    void ShowSelectionStatus();

    // Mouse and keyboard.
    void SelectAt(QPoint point, bool shift);
    DragMode DragModeAt(QPoint point, QPoint widgetPoint) const;
    // A handle of a selected object under the widget point: the press resizes the selection.
    std::optional<ResizeHandle> SelectedHandleAt(QPoint widgetPoint) const;
    // Starts a drag of the selection on a copy of the objects, which the release records.
    void StartDrag();
    void DragSelected(QPoint point);
    void FinishBand(QPoint point, bool shift);
    void EditPropertiesAt(QPoint point);
    void MoveOrResizeSelected(ObjectTable& objects, int dx, int dy, bool resize);
    void SelectAll();
    // Tab: the selection goes to the next object in slot order, Shift+Tab to the one before.
    void SelectNext(bool backwards);
    void RevealSelection();
    void EditFirstSelected();
    // The object's properties dialog; its OK is one step.
    void EditProperties(int slot);
    // The object drawn on top at the point: the one in the highest slot.
    int TopmostAt(QPoint point) const;

    // Commands, each registered once (kibviewcommands.cpp).
    void RegisterCommands();
    // A new object of the kind as its step; at `where` (view pixels) when it is dropped there.
    void AddObject(const AddableKind& kind, std::optional<QPoint> where = std::nullopt);
    // Adds the picture and makes it the selection.
    void AddBitmap(ObjectTable& objects, SlotSet& selection, const BitmapPicture& picture);
    void Copy();
    // What the clipboard holds, as the step `name`: a picture, or objects that become the selection.
    void Paste(const QString& name);
    void DeleteSelection(const QString& name);
    void ToggleSetting(bool DisplaySettings::*setting);

    CKibDoc& document_;
    int formIndex_;
    Selection selection_;
    SlotSet announcedSelection_; // as selectionChanged last told it
    int zoom_ = 1;
    DragMode dragMode_ = DragMode::None;
    ResizeHandle dragHandle_ = ResizeHandle::BottomRight;
    QPoint anchor_;
    QPoint lastPoint_;
    bool bandDrawn_ = false;
    // While the selection is moved or resized: the objects as the drag shows them, and the
    // rectangles it started from.
    std::unique_ptr<ObjectTable> dragged_;
    std::array<std::optional<Bounds>, ObjectTable::kSlotCount> dragOrigins_;
};

} // namespace kib
