/*
 * Registers the view's commands and carries out those that edit the form, each edit being one
 * history step built through Edit with a lambda that changes the document's objects and selection.
 * Arrangement and display-setting commands come from constant tables, so a single loop registers
 * each group, and the add commands come from AddableKinds. Copy, paste, cut and duplicate go
 * through ObjectClipboard, and a paste checks the pasted field IDs against the rest of the form
 * once its step is done. Setting toggles write through DesignerSettings, whose change signal
 * repaints the views.
 */
#include "kibview.h"

#include <QStringList>

#include <set>
#include <string>

#include "designer/addablekinds.h"
#include "designer/appcaption.h"
#include "designer/commandids.h"
#include "designer/objects/bitmapobject.h"
#include "designer/objects/objectfactory.h"
#include "designersettings.h"
#include "framework/messageservice.h"
#include "framework/windows1252.h"
#include "objectarrangement.h"
#include "objectclipboard.h"
#include "pictureimport.h"
#include "printdialogs.h"

namespace kib {

namespace {

// The field IDs of pasted objects that an object of the form outside `pasted` already has.
QStringList IdsHeldElsewhere(const ObjectTable& objects, const SlotSet& pasted)
{
    // IDs of objects outside the paste are gathered first, then each pasted object with a
    // non-empty ID is checked against them: pasting two objects with ID A into a form that already
    // holds A lists A once.
    std::set<std::string> held;
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (const FormObject* object = objects.At(slot); object && !pasted.test(static_cast<std::size_t>(slot)))
            held.insert(object->objectId);
    QStringList shared;
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (const FormObject* object = objects.At(slot); object && pasted.test(static_cast<std::size_t>(slot)) &&
                                                         !object->objectId.empty() && held.contains(object->objectId))
            shared.append(framework::FromWindows1252(object->objectId));
    shared.removeDuplicates();
    return shared;
}

// `slot`, when there is one, becomes the whole selection.
void SelectOnly(SlotSet& selection, std::optional<int> slot)
{
    // A form too full for the new object leaves the selection as it was.
    if (!slot)
        return;
    selection.reset();
    selection.set(static_cast<std::size_t>(*slot));
}

// The templates turn an edge or a direction into a plain function, so each table entry can hold a
// function pointer and the tables can be constexpr.
template <AlignEdge edge>
void Align(ObjectTable& objects, const SlotSet& selected)
{
    AlignSelected(objects, selected, edge);
}

template <SpaceDirection direction>
void Space(ObjectTable& objects, const SlotSet& selected)
{
    SpaceSelected(objects, selected, direction);
}

// The commands that arrange the selection, each naming its step in the history ("Undo Align Left").
struct ArrangeCommand {
    int id;
    const char* step;
    void (*arrange)(ObjectTable&, const SlotSet&);
};
constexpr ArrangeCommand kArrangeCommands[] = {
    {cmd::AlignLeft, "Align Left", Align<AlignEdge::Left>},
    {cmd::AlignRight, "Align Right", Align<AlignEdge::Right>},
    {cmd::AlignTop, "Align Top", Align<AlignEdge::Top>},
    {cmd::AlignBottom, "Align Bottom", Align<AlignEdge::Bottom>},
    {cmd::AlignHorizontalCenters, "Align Horizontal Centers", Align<AlignEdge::HorizontalCenters>},
    {cmd::AlignVerticalCenters, "Align Vertical Centers", Align<AlignEdge::VerticalCenters>},
    {cmd::SpaceHorizontally, "Space Horizontally", Space<SpaceDirection::Horizontal>},
    {cmd::SpaceVertically, "Space Vertically", Space<SpaceDirection::Vertical>},
};

// The display settings that a command switches on and off, its menu item checked while on.
struct SettingCommand {
    int id;
    // A pointer to the bool member that the command flips.
    bool DisplaySettings::*setting;
};
constexpr SettingCommand kSettingCommands[] = {
    {cmd::PalmScreenOn, &DisplaySettings::showPalmScreen},
    {cmd::PalmGridOn, &DisplaySettings::showGrid},
    {cmd::SnapToGrid, &DisplaySettings::snapToGrid},
    {cmd::LockControls, &DisplaySettings::controlsLocked},
};

} // namespace

void CKibView::RegisterCommands()
{
    // Each add command passes no point, so AddNewObject chooses where the object goes.
    for (const AddableKind& kind : AddableKinds())
        Register(kind.command, {.run = [this, &kind] { AddObject(kind); }});
    for (const ArrangeCommand& arrange : kArrangeCommands)
        Register(arrange.id, {.run = [this, &arrange] { Edit(QString::fromLatin1(arrange.step), arrange.arrange); }});
    for (const SettingCommand& toggle : kSettingCommands)
        Register(toggle.id, {.run = [this, &toggle] { ToggleSetting(toggle.setting); },
                             .checked = [this, &toggle] { return Settings().*toggle.setting; }});

    Register(cmd::ImportImage, {.run = [this] {
                 // The file dialog runs inside the step, and cancelling it adds nothing, leaving
                 // the form unchanged.
                 Edit(QStringLiteral("Import Image"), [this](ObjectTable& objects, SlotSet& selection) {
                     if (const auto picture = PictureImport::AskAndLoad())
                         AddBitmap(objects, selection, *picture);
                 });
             }});
    Register(cmd::Delete, {.run = [this] { DeleteSelection(QStringLiteral("Delete")); }});
    // Clear erases the selection without keeping a copy, as Delete does.
    Register(cmd::EditClear, {.run = [this] { DeleteSelection(QStringLiteral("Delete")); }});
    Register(cmd::EditCut, {.run = [this] {
                 // The copy is taken before the delete, while the selection still names the
                 // objects.
                 Copy();
                 DeleteSelection(QStringLiteral("Cut"));
             }});
    Register(cmd::EditCopy, {.run = [this] { Copy(); }});
    Register(cmd::EditPaste, {.run = [this] { Paste(QStringLiteral("Paste")); }});
    Register(cmd::Duplicate, {.run = [this] {
                 // Duplicate goes through the clipboard, so it replaces whatever was copied
                 // before.
                 Copy();
                 Paste(QStringLiteral("Duplicate"));
             }});
    Register(cmd::EditSelectAll, {.run = [this] { SelectAll(); }});

    // enabled greys out zooming past the limits that SetZoom would clamp to anyway.
    Register(cmd::ZoomIn, {.run = [this] { SetZoom(zoom_ + 1); }, .enabled = [this] { return zoom_ < kMaxZoom; }});
    Register(cmd::ZoomOut, {.run = [this] { SetZoom(zoom_ - 1); }, .enabled = [this] { return zoom_ > kMinZoom; }});
    Register(cmd::ZoomActualSize, {.run = [this] { SetZoom(1); }});
    Register(cmd::ZoomFit, {.run = [this] { SetZoom(FittingZoom(WindowArea())); }});
    // Both print commands hand over a callback that renders through Print once a printer is ready.
    Register(cmd::FilePrint,
             {.run = [this] { kib::PrintWithDialog(*this, [this](QPrinter& printer) { Print(printer); }); }});
    Register(cmd::FilePrintPreview,
             {.run = [this] { kib::PrintPreview(*this, [this](QPrinter& printer) { Print(printer); }); }});
}

void CKibView::AddObject(const AddableKind& kind, std::optional<QPoint> where)
{
    // The new object is the selection, so that the keys act on it at once.
    Edit(QString::fromLatin1(kind.step), [&](ObjectTable& objects, SlotSet& selection) {
        // A drop point becomes an (x, y) pair in view pixels; without one, AddNewObject places the
        // object itself.
        SelectOnly(selection, objects.AddNewObject(kind.kind, where ? std::optional(std::pair(where->x(), where->y()))
                                                                    : std::nullopt));
    });
}

void CKibView::AddBitmap(ObjectTable& objects, SlotSet& selection, const BitmapPicture& picture)
{
    const auto slot = objects.Insert(CreateNewObject(ObjectKind::Bitmap));
    if (!slot)
        return; // the form is full
    // The static_cast relies on CreateNewObject(ObjectKind::Bitmap) having produced a
    // BitmapObject.
    static_cast<BitmapObject*>(objects.At(*slot))->SetPicture(picture);
    SelectOnly(selection, slot);
}

void CKibView::Copy()
{
    // Nothing reaches the clipboard when SaveFormImage gives no image.
    if (const auto image = Objects().SaveFormImage(selection_.Slots()))
        ObjectClipboard::PutObjects(*image);
}

void CKibView::Paste(const QString& name)
{
    QStringList shared;
    // shared is filled inside the step and reported only after it, so the message box never opens
    // while the step is running.
    Edit(name, [this, &shared](ObjectTable& objects, SlotSet& selection) {
        // A picture wins over copied objects.
        if (const auto picture = ObjectClipboard::Picture()) {
            AddBitmap(objects, selection, PictureImport::FromImage(*picture));
            return;
        }
        const auto image = ObjectClipboard::Objects();
        if (!image)
            return;
        // The pasted objects become the selection, and the text about the old one goes. A full
        // form takes nothing in, and is then no different from before: no step.
        selection.reset();
        ShowReadyStatus();
        // Only a load that returns slots replaces the selection and is checked for shared IDs.
        if (const auto pasted = objects.LoadFormImage(&*image, Placement::NudgedClear)) {
            selection = *pasted;
            shared = IdsHeldElsewhere(objects, *pasted);
        }
    });
    // Two controls of one form with one field ID would show and store one value.
    if (!shared.isEmpty())
        framework::ShowMessage(QStringLiteral("Other objects of this form already have the field ID %1 that the pasted "
                                              "objects have. Give the pasted objects IDs of their own in their "
                                              "properties, unless they are meant to show the same value.")
                                   .arg(shared.join(QStringLiteral(", "))),
                               QString::fromLatin1(kAppCaption), framework::MessageIcon::Information);
}

void CKibView::DeleteSelection(const QString& name)
{
    Edit(name, [](ObjectTable& objects, SlotSet& selection) {
        DeleteSelected(objects, selection);
        // The deleted slots are empty afterwards, so the cleared selection keeps no stale slots.
        selection.reset();
    });
    // The status bar spoke of an object that is gone.
    ShowReadyStatus();
}

void CKibView::ToggleSetting(bool DisplaySettings::*setting)
{
    // The settings are changed on a copy and written back whole through Set.
    DisplaySettings settings = Settings();
    settings.*setting = !(settings.*setting);
    // Locking and unlocking are reported in the status bar at once, replacing whatever was shown.
    if (setting == &DisplaySettings::controlsLocked)
        emit statusMessage(settings.controlsLocked ? QStringLiteral("Ready  |  CONTROLS LOCKED!")
                                                   : QStringLiteral("Ready"));
    DesignerSettings::Instance().Set(settings);
    RefreshForm();
}

} // namespace kib
