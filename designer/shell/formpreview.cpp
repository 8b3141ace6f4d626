/*
 * Paints a form's objects over a drawn Palm screen. The constructor makes objects_ the slot's live
 * table and loads the slot's stored image into it; the destructor saves the objects back to the
 * image and clears the slot's pointer, so the document never keeps a pointer to a destroyed table.
 * It handles no commands and reports right clicks as popup requests.
 */
#include "formpreview.h"

#include <QMouseEvent>
#include <QPainter>

#include "designer/kibdoc.h"
#include "designer/objects/drawingtools.h"
#include "statuspanes.h"

namespace kib {

namespace {

// The design surface: the Palm screen at (20, 20)-(180, 180) on a 240 by 270 area.
void DrawBackground(QPainter& painter, const QSize& size, const QPalette& palette)
{
    painter.fillRect(QRect(0, 0, size.width(), size.height()), palette.color(QPalette::Button));
    painter.fillRect(QRect(0, 0, 240, 270), palette.color(QPalette::Base));
    // The green screen starts below the 16-pixel title bar.
    painter.fillRect(QRect(20, 36, 160, 144), ScreenGreen);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The rounded bar spans y 20 to 36; the rectangle from 30 squares off its lower corners.
    painter.drawRoundedRect(QRect(20, 20, 160, 16), 5, 5);
    painter.drawRect(QRect(20, 30, 160, 6));
    painter.setPen(Qt::black);
    // A dot every 5 pixels from (20, 30) to (175, 175).
    for (int x = 20; x <= 175; x += 5)
        for (int y = 30; y <= 175; y += 5)
            painter.drawPoint(x, y);
}

} // namespace

FormPreview::FormPreview(CKibDoc& document, int formIndex) : document_(document), objects_(&document, formIndex)
{
    setObjectName(QStringLiteral("formView"));
    FormSlot* slot = document_.Form(formIndex);
    slot->liveObjects = &objects_;
    // A form without an image starts with an empty table.
    if (slot->image)
        objects_.LoadFormImage(&*slot->image, false);
}

FormPreview::~FormPreview()
{
    // Form may give null for the index, in which case nothing is stored.
    if (FormSlot* slot = document_.Form(objects_.FormIndex())) {
        slot->image = objects_.SaveFormImage(true);
        slot->liveObjects = nullptr;
    }
    emit statusMessage(QString::fromLatin1(kReadyMessage));
}

bool FormPreview::OnCommand(int) { return false; }

void FormPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawBackground(painter, size(), palette());
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (FormObject* object = objects_.At(slot)) {
            // Painting marks each object's requested state as the one shown.
            object->shownState = object->requestedState;
            object->Show(painter);
        }
}

void FormPreview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit popupMenuRequested(event->globalPosition().toPoint());
    // The base handler still sees every press, right clicks included.
    QWidget::mousePressEvent(event);
}

} // namespace kib
