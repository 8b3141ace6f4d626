#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

#include "designer/objects/objecttable.h"
#include "designer/document/formsnapshot.h"
#include "framework/commandtarget.h"
#include "resizehandles.h"

class QPrinter;

namespace kib {

class CKibDoc;
struct BitmapPicture;
struct DisplaySettings;

// The window in which one form is designed: the Palm screen enlarged by a whole zoom factor,
// the form's objects on it, and the mouse, keyboard and commands that add, select, move,
// resize, align, delete and copy them. Every change is one step of the project's history.
// Objects, mouse and keys work in Palm view pixels at every factor. While the view is open
// its objects are the form's truth; it stores them back into the form's slot when it closes.
class CKibView : public QWidget, public framework::CommandTarget {
    Q_OBJECT

public:
    // Links the form's slot to the view's objects and loads the slot's image without
    // selecting anything.
    CKibView(CKibDoc& document, int formIndex, QWidget* parent = nullptr);
    // Stores every object into the slot's image and unlinks the slot.
    ~CKibView() override;

    int FormIndex() const { return objects_.FormIndex(); }
    ObjectTable& Objects() { return objects_; }
    // Takes every object's wanted selection state as shown and repaints.
    void RefreshForm();
    // The form as the view draws it, on one page.
    void Print(QPrinter& printer) const;

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, framework::CommandState& state) const override;

    QSize sizeHint() const override;

    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 8;
    int Zoom() const { return zoom_; }
    void SetZoom(int factor);
    // The largest factor at which the whole surface fits into `area`.
    static int FittingZoom(QSize area);
    // Opens at the largest factor that fits `area` (at least 2 on screens wider than 1600
    // pixels) and sizes the window to the form.
    void FitInto(QSize area);
    // The view's pixel under a point of the widget.
    QPoint ToView(QPoint widgetPoint) const;

signals:
    // A new text for the main window's status bar.
    void statusMessage(const QString& text);
    // The right button went down: the designer's popup menu belongs at `globalPos`.
    void popupMenuRequested(const QPoint& globalPos);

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
    void MarkModified();
    // Makes the change `name` one step of the project's history when it changed the form.
    template <class Change>
    void Edit(const QString& name, Change change);
    // The step since `before`; false when the form did not change.
    bool Record(const QString& name, const FormSnapshot& before);
    void ShowObjectStatus(int slot);
    void ShowReadyStatus();

    // Mouse and keyboard.
    void SelectAt(QPoint point, bool shift);
    DragMode DragModeAt(QPoint point, QPoint widgetPoint) const;
    // A handle of a selected object under the widget point: the press resizes the selection.
    std::optional<ResizeHandle> SelectedHandleAt(QPoint widgetPoint) const;
    void DragSelected(QPoint point);
    void FinishBand(QPoint point, bool shift);
    void EditPropertiesAt(QPoint point);
    void MoveOrResizeSelected(int dx, int dy, bool resize);
    void SelectAll();
    // Tab: the selection goes to the next object in slot order, Shift+Tab to the one before.
    void SelectNext(bool backwards);
    void EditFirstSelected();
    // The object's properties dialog; its OK is one step.
    void EditProperties(int slot);
    // The object drawn on top at the point: the one in the highest slot.
    int TopmostAt(QPoint point) const;

    // Commands.
    // A new object of the kind as the step `step`; at `where` (view pixels) when it is dropped there.
    void AddObject(ObjectKind kind, const char* step, std::optional<QPoint> where = std::nullopt);
    void AddBitmap(const BitmapPicture& picture);
    void ImportImage();
    void Copy();
    void Paste();
    void DeleteSelection();
    void ToggleSetting(int id);
    void PrintWithDialog();
    void PrintPreview();
    void ZoomCommand(int id);
    void FitWindowToForm();

    QPointer<CKibDoc> document_;
    ObjectTable objects_;
    int zoom_ = 1;
    DragMode dragMode_ = DragMode::None;
    ResizeHandle dragHandle_ = ResizeHandle::BottomRight;
    QPoint anchor_;
    QPoint lastPoint_;
    bool bandDrawn_ = false;
    // The form as the drag found it: the step it becomes, and the rectangles it starts from.
    FormSnapshot dragStart_;
    std::array<std::optional<Bounds>, ObjectTable::kSlotCount> dragOrigins_;
};

} // namespace kib
