#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "framework/commandtarget.h"
#include "designer/objects/objecttable.h"

class QPrinter;

namespace kib {

class CKibDoc;
struct BitmapPicture;
struct DisplaySettings;

// The window in which one form is designed: the Palm screen at one view pixel per screen
// pixel, the form's objects on it, and the mouse, keyboard and commands that add, select,
// move, resize, align, delete and copy them. While the view is open its objects are the
// form's truth; it stores them back into the form's slot when it closes.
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

signals:
    // A new text for the main window's status bar.
    void statusMessage(const QString& text);
    // The right button went down: the designer's popup menu belongs at `globalPos`.
    void popupMenuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class DragMode { None, Band, Moving, Resizing };

    const DisplaySettings& Settings() const;
    void MarkModified();
    void ShowObjectStatus(int slot);
    void ShowReadyStatus();

    // Mouse and keyboard.
    void SelectAt(QPoint point, bool shift);
    DragMode DragModeAt(QPoint point) const;
    void DragSelected(int dx, int dy);
    void FinishBand(QPoint point, bool shift);
    void EditPropertiesAt(QPoint point);
    bool MoveOrResizeSelected(int dx, int dy, bool resize);
    // The object drawn on top at the point: the one in the highest slot.
    int TopmostAt(QPoint point) const;

    // Commands.
    void AddObject(ObjectKind kind);
    void AddBitmap(const BitmapPicture& picture);
    void ImportImage();
    void Copy();
    void Paste();
    void DeleteSelection();
    void ToggleSetting(int id);
    void PrintWithDialog();
    void PrintPreview();

    QPointer<CKibDoc> document_;
    ObjectTable objects_;
    DragMode dragMode_ = DragMode::None;
    QPoint anchor_;
    QPoint lastPoint_;
    bool bandDrawn_ = false;
    bool draggedSomething_ = false;
};

} // namespace kib
