#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "framework/commandregistry.h"
#include "iconstroke.h"

class QPainter;
class QPrinter;

namespace kib {

class CKibDoc;

// The toolbar's five icon tool buttons, as the icon editor sees them.
struct IconToolButtons {
    std::function<IconTool()> checked;    // the checked tool, None when no button is checked
    std::function<void(IconTool)> check;  // checks one and clears the other four
};

// Paints the application icon cell by cell: the left button draws black, the right white,
// with the tool checked on the toolbar when the stroke begins. Changes go straight into the
// document's icon; the other windows learn of them when a stroke ends, and each stroke is a
// step of the project's history, which Undo and Redo take back and make again.
class PilotIconEditorView : public QWidget, public framework::CommandRegistry {
    Q_OBJECT

public:
    PilotIconEditorView(CKibDoc& document, IconToolButtons tools, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // Prints the grid and the two previews as the window shows them, on one page.
    void Print(QPrinter& printer) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintPicture(QPainter& painter) const;
    IconBytes& icon();
    void continueStroke(const QMouseEvent& event);

    QPointer<CKibDoc> document_;
    IconToolButtons tools_;
    IconCell strokeStart_;
    IconTool activeTool_ = IconTool::None;
    IconBytes drawBase_{};
};

} // namespace kib
