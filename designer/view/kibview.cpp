#include "kibview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

#include "designer/appcaption.h"
#include "designer/commandids.h"
#include "designersettings.h"
#include "formprinter.h"
#include "formsurface.h"
#include "framework/messageservice.h"
#include "designer/document/kibdoc.h"
#include "objectarrangement.h"
#include "objectclipboard.h"
#include "designer/objects/bitmapobject.h"
#include "designer/objects/objectfactory.h"
#include "designer/objects/objectpropertiesdialog.h"
#include "pictureimport.h"
#include "selectionband.h"

namespace kib {

namespace {

struct AddCommand {
    int id;
    ObjectKind kind;
};
constexpr AddCommand kAddCommands[] = {
    {cmd::AddLabel, ObjectKind::Label},           {cmd::AddField, ObjectKind::TextField},
    {cmd::AddPushButton, ObjectKind::PushButton}, {cmd::AddRadioButton, ObjectKind::RadioButton},
    {cmd::AddCheckBox, ObjectKind::CheckBox},     {cmd::AddPopupList, ObjectKind::PopupList},
    {cmd::AddTable, ObjectKind::Table},           {cmd::AddDigitalInk, ObjectKind::DigitalInk},
    {cmd::AddGraffitiIndicator, ObjectKind::GraffitiIndicator},
};

struct AlignCommand {
    int id;
    AlignEdge edge;
};
constexpr AlignCommand kAlignCommands[] = {
    {cmd::AlignLeft, AlignEdge::Left},
    {cmd::AlignRight, AlignEdge::Right},
    {cmd::AlignTop, AlignEdge::Top},
    {cmd::AlignBottom, AlignEdge::Bottom},
    {cmd::AlignHorizontalCenters, AlignEdge::HorizontalCenters},
    {cmd::AlignVerticalCenters, AlignEdge::VerticalCenters},
};

constexpr int kOtherCommands[] = {
    cmd::ImportImage, cmd::SpaceHorizontally, cmd::SpaceVertically, cmd::Delete,       cmd::EditCut,
    cmd::EditCopy,    cmd::EditPaste,         cmd::Duplicate,       cmd::PalmScreenOn, cmd::PalmGridOn,
    cmd::LockControls, cmd::FilePrint,        cmd::FilePrintPreview,
};

template <class Table>
auto FindCommand(const Table& table, int id)
{
    return std::find_if(std::begin(table), std::end(table), [id](const auto& entry) { return entry.id == id; });
}

bool IsHandled(int id)
{
    return FindCommand(kAddCommands, id) != std::end(kAddCommands) ||
           FindCommand(kAlignCommands, id) != std::end(kAlignCommands) ||
           std::find(std::begin(kOtherCommands), std::end(kOtherCommands), id) != std::end(kOtherCommands);
}

// A print dialog waits for an answer that nobody can give without a display.
bool CanAskForPrinter()
{
    if (framework::HasDisplay())
        return true;
    framework::ShowMessage(QStringLiteral("Printing needs a display."), QString::fromLatin1(kAppCaption),
                           framework::MessageIcon::Error);
    return false;
}

bool IsGraffitiIndicator(const FormObject& object) { return object.GetKind() == ObjectKind::GraffitiIndicator; }

int CountObjects(const ObjectTable& objects)
{
    int count = 0;
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        count += objects.At(slot) != nullptr;
    return count;
}

// Resizing never turns an object inside out: an edge dragged past its opposite one leaves
// the object 2 pixels across.
Bounds Resized(Bounds rect, int dx, int dy)
{
    rect.right += dx;
    rect.bottom += dy;
    if (rect.top >= rect.bottom)
        rect.bottom = rect.top + 2;
    if (rect.left >= rect.right)
        rect.right = rect.left + 2;
    return rect;
}

} // namespace

CKibView::CKibView(CKibDoc& document, int formIndex, QWidget* parent)
    : QWidget(parent), document_(&document), objects_(&document, formIndex)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // every repaint covers the whole view
    connect(&DesignerSettings::Instance(), &DesignerSettings::changed, this, qOverload<>(&QWidget::update));
    if (FormSlot* slot = document.Form(formIndex)) {
        slot->liveObjects = &objects_;
        if (slot->image)
            objects_.LoadFormImage(&*slot->image, false);
    }
}

CKibView::~CKibView()
{
    if (FormSlot* slot = document_ ? document_->Form(FormIndex()) : nullptr; slot && slot->liveObjects == &objects_) {
        slot->image = objects_.SaveFormImage(true);
        slot->liveObjects = nullptr;
    }
    ShowReadyStatus();
}

const DisplaySettings& CKibView::Settings() const { return DesignerSettings::Instance().Current(); }

void CKibView::MarkModified()
{
    if (document_)
        document_->SetModifiedFlag();
}

void CKibView::RefreshForm()
{
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (FormObject* object = objects_.At(slot); object && object->shownState != kNotShown)
            object->shownState = object->requestedState;
    update();
}

QSize CKibView::sizeHint() const { return {kSurfaceWidth, kSurfaceHeight}; }

// ---- Status texts

void CKibView::ShowObjectStatus(int slot)
{
    const FormObject* object = objects_.At(slot);
    if (!object)
        return;
    QString id = object->objectId.empty() ? QStringLiteral("----") : QString::fromLatin1(object->objectId);
    if (Settings().controlsLocked)
        id += QStringLiteral(" | CONTROLS LOCKED!");
    const Bounds& b = object->bounds;
    emit statusMessage(QStringLiteral("x: %1 y: %2  |  w: %3  h: %4  | Field ID: %5  ")
                           .arg(b.left - 20)
                           .arg(b.top - 20)
                           .arg(b.Width())
                           .arg(b.Height())
                           .arg(id));
}

void CKibView::ShowReadyStatus()
{
    emit statusMessage(Settings().controlsLocked ? QStringLiteral("READY  | CONTROLS LOCKED!") : QStringLiteral("Ready"));
}

// ---- Painting

void CKibView::paintEvent(QPaintEvent*)
{
    // The whole form is drawn off-screen and copied in one piece, so that dragging does not flicker.
    QImage frame = RenderForm(objects_, size(), Settings(), SurfaceColors::FromPalette(palette()));
    if (dragMode_ == DragMode::Band && bandDrawn_) {
        QPainter painter(&frame);
        SelectionBand(anchor_, lastPoint_).Paint(painter);
    }
    QPainter(this).drawImage(0, 0, frame);
}

void CKibView::Print(QPrinter& printer) const
{
    PrintFormPicture(printer, RenderForm(objects_, QSize(kSurfaceWidth, kSurfaceHeight), Settings(),
                                         SurfaceColors::FromPalette(palette())));
}

// ---- Mouse and keyboard

int CKibView::TopmostAt(QPoint point) const
{
    for (int slot = ObjectTable::kSlotCount - 1; slot >= 0; --slot)
        if (const FormObject* object = objects_.At(slot); object && object->HitTest(point.x(), point.y()))
            return slot;
    return -1;
}

void CKibView::SelectAt(QPoint point, bool shift)
{
    const int top = TopmostAt(point);
    FormObject* hit = objects_.At(top);
    if (shift) {
        if (!hit)
            return;
        const bool wasSelected = hit->shownState == kSelected;
        hit->ToggleSelection();
        if (wasSelected)
            ShowObjectStatus(top);
        return;
    }
    // A click on a selected object keeps the whole selection, so that all of it can be dragged.
    const std::vector<FormObject*> selected = SelectedObjects(objects_);
    const bool onSelected = std::any_of(selected.begin(), selected.end(),
                                        [point](const FormObject* object) { return object->HitTest(point.x(), point.y()); });
    if (!onSelected) {
        for (FormObject* object : selected) {
            object->requestedState = kNormal;
            ShowReadyStatus();
        }
    }
    if (hit && hit->shownState == kNormal) {
        hit->requestedState = kSelected;
        ShowObjectStatus(top);
    }
}

CKibView::DragMode CKibView::DragModeAt(QPoint point) const
{
    DragMode mode = DragMode::Band;
    if (Settings().controlsLocked)
        return mode;
    // The last object under the pointer decides, as the objects lie one over the other.
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot) {
        const FormObject* object = objects_.At(slot);
        if (!object || !object->HitTest(point.x(), point.y()))
            continue;
        mode = object->HitResizeHandle(point.x(), point.y()) && !IsGraffitiIndicator(*object) ? DragMode::Resizing
                                                                                            : DragMode::Moving;
    }
    return mode;
}

void CKibView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit popupMenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    anchor_ = point;
    bandDrawn_ = false;
    draggedSomething_ = false;
    SelectAt(point, event->modifiers().testFlag(Qt::ShiftModifier));
    RefreshForm();
    dragMode_ = DragModeAt(point);
    lastPoint_ = point;
}

void CKibView::DragSelected(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot) {
        FormObject* object = objects_.At(slot);
        if (!object || object->shownState != kSelected)
            continue;
        if (dragMode_ == DragMode::Moving)
            object->SetBounds(object->bounds.Moved(dx, dy));
        else if (!IsGraffitiIndicator(*object)) // a graffiti indicator keeps the size of the Palm's own
            object->SetBounds(Resized(object->bounds, dx, dy));
        else
            continue;
        draggedSomething_ = true;
        ShowObjectStatus(slot);
    }
    RefreshForm();
}

void CKibView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    switch (dragMode_) {
    case DragMode::Moving:
    case DragMode::Resizing: DragSelected(point.x() - lastPoint_.x(), point.y() - lastPoint_.y()); break;
    case DragMode::Band:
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
        FormObject* object = objects_.At(slot);
        if (!object || !object->IntersectsRect(band))
            continue;
        if (shift)
            object->ToggleSelection();
        else
            object->requestedState = kSelected;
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
    if (dragMode_ == DragMode::Band && bandDrawn_)
        FinishBand(event->position().toPoint(), event->modifiers().testFlag(Qt::ShiftModifier));
    // Only a drag that changed something changes the project: a plain click merely selects.
    if (draggedSomething_)
        MarkModified();
    draggedSomething_ = false;
    dragMode_ = DragMode::None;
}

void CKibView::EditPropertiesAt(QPoint point)
{
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot) {
        FormObject* object = objects_.At(slot);
        if (!object || object->shownState != kSelected || !object->HitTest(point.x(), point.y()))
            continue;
        if (EditObjectProperties(*object, this))
            MarkModified();
        ShowObjectStatus(slot);
    }
    RefreshForm();
}

void CKibView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EditPropertiesAt(event->position().toPoint());
    else
        mousePressEvent(event);
}

bool CKibView::MoveOrResizeSelected(int dx, int dy, bool resize)
{
    bool changed = false;
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot) {
        FormObject* object = objects_.At(slot);
        if (!object || object->shownState != kSelected || (resize && IsGraffitiIndicator(*object)))
            continue;
        object->SetBounds(resize ? Resized(object->bounds, dx, dy) : object->bounds.Moved(dx, dy));
        ShowObjectStatus(slot);
        changed = true;
    }
    return changed;
}

void CKibView::keyPressEvent(QKeyEvent* event)
{
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    // The keyboard works with the controls locked: the lock is for the mouse only.
    if (MoveOrResizeSelected(dx, dy, event->modifiers().testFlag(Qt::ShiftModifier)))
        MarkModified();
    RefreshForm();
}

// ---- Commands

bool CKibView::OnCommand(int id)
{
    if (const auto add = FindCommand(kAddCommands, id); add != std::end(kAddCommands)) {
        AddObject(add->kind);
        return true;
    }
    if (const auto align = FindCommand(kAlignCommands, id); align != std::end(kAlignCommands)) {
        if (AlignSelected(objects_, align->edge))
            MarkModified();
        RefreshForm();
        return true;
    }
    switch (id) {
    case cmd::ImportImage: ImportImage(); return true;
    case cmd::SpaceHorizontally:
    case cmd::SpaceVertically:
        if (SpaceSelected(objects_, id == cmd::SpaceHorizontally ? SpaceDirection::Horizontal : SpaceDirection::Vertical))
            MarkModified();
        RefreshForm();
        return true;
    case cmd::Delete: DeleteSelection(); return true;
    case cmd::EditCut:
        Copy();
        DeleteSelection();
        return true;
    case cmd::EditCopy: Copy(); return true;
    case cmd::EditPaste: Paste(); return true;
    case cmd::Duplicate:
        Copy();
        Paste();
        return true;
    case cmd::PalmScreenOn:
    case cmd::PalmGridOn:
    case cmd::LockControls: ToggleSetting(id); return true;
    case cmd::FilePrint: PrintWithDialog(); return true;
    case cmd::FilePrintPreview: PrintPreview(); return true;
    default: return false;
    }
}

bool CKibView::OnUpdateCommand(int id, framework::CommandState& state) const
{
    if (!IsHandled(id))
        return false;
    state.enabled = true;
    const DisplaySettings& settings = Settings();
    state.checked = (id == cmd::PalmScreenOn && settings.showPalmScreen) || (id == cmd::PalmGridOn && settings.showGrid) ||
                    (id == cmd::LockControls && settings.controlsLocked);
    return true;
}

void CKibView::AddObject(ObjectKind kind)
{
    if (!objects_.AddNewObject(kind))
        return; // the form is full
    MarkModified();
    RefreshForm();
}

void CKibView::AddBitmap(const BitmapPicture& picture)
{
    const auto slot = objects_.Insert(CreateNewObject(ObjectKind::Bitmap));
    if (!slot)
        return; // the form is full
    MarkModified();
    static_cast<BitmapObject*>(objects_.At(*slot))->SetPicture(picture);
    RefreshForm();
}

void CKibView::ImportImage()
{
    if (const auto picture = PictureImport::AskAndLoad())
        AddBitmap(*picture);
}

void CKibView::Copy()
{
    if (const auto image = objects_.SaveFormImage(false))
        ObjectClipboard::PutObjects(*image);
}

void CKibView::Paste()
{
    // A picture wins over copied objects.
    if (const auto picture = ObjectClipboard::Picture()) {
        AddBitmap(PictureImport::FromImage(*picture));
        return;
    }
    const auto image = ObjectClipboard::Objects();
    if (!image)
        return;
    // The pasted objects become the selection, and the text about the old one goes.
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (FormObject* object = objects_.At(slot); object && object->shownState != kNotShown)
            object->requestedState = kNormal;
    ShowReadyStatus();
    const int before = CountObjects(objects_);
    if (!objects_.LoadFormImage(&*image, true))
        return;
    // A full form takes nothing in, and is then no different from before.
    if (CountObjects(objects_) != before)
        MarkModified();
    RefreshForm();
}

void CKibView::DeleteSelection()
{
    if (DeleteSelected(objects_))
        MarkModified();
    // The status bar spoke of an object that is gone.
    ShowReadyStatus();
    RefreshForm();
}

void CKibView::ToggleSetting(int id)
{
    DisplaySettings settings = Settings();
    switch (id) {
    case cmd::PalmScreenOn: settings.showPalmScreen = !settings.showPalmScreen; break;
    case cmd::PalmGridOn: settings.showGrid = !settings.showGrid; break;
    default:
        settings.controlsLocked = !settings.controlsLocked;
        emit statusMessage(settings.controlsLocked ? QStringLiteral("Ready  |  CONTROLS LOCKED!") : QStringLiteral("Ready"));
        break;
    }
    DesignerSettings::Instance().Set(settings);
    RefreshForm();
}

void CKibView::PrintWithDialog()
{
    if (!CanAskForPrinter())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        Print(printer);
}

void CKibView::PrintPreview()
{
    if (!CanAskForPrinter())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { Print(*target); });
    preview.exec();
}

} // namespace kib
