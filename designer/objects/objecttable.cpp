/*
 * Owns the fixed array of object slots for one form and moves objects into and out of it. Insert
 * and LoadFormImage both fill the lowest free slot, so objects land in arrival order around any
 * gaps. Take hands an object back and unlinks it from the table. Images are walked with
 * ObjectRecordReader and built through the factory, and SaveFormImage writes them back in slot
 * order.
 */
#include "objecttable.h"

#include "objectfactory.h"
#include "objectrecord.h"

namespace kib {

namespace {

// The first record of an image must have a kind that some designer wrote.
bool IsUsableFirstKind(std::int32_t kind)
{
    // Any value below 21 passes, zero included; an image whose first word is 0 then loads as an
    // empty set rather than none, because Next stops at once.
    return kind < 21 || kind == 0x4000 || (kind >= 0x8000 && kind <= 0x8003);
}

} // namespace

ObjectTable::ObjectTable(const CKibDoc* document, int formIndex) : document_(document), formIndex_(formIndex) {}

ObjectTable::~ObjectTable() = default;

FormObject* ObjectTable::At(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? objects_[static_cast<std::size_t>(slot)].get() : nullptr;
}

std::optional<int> ObjectTable::FirstFreeSlot() const
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (!objects_[static_cast<std::size_t>(slot)])
            return slot;
    return std::nullopt;
}

std::optional<int> ObjectTable::Insert(std::unique_ptr<FormObject> object)
{
    const auto slot = FirstFreeSlot();
    if (!slot || !object)
        return std::nullopt;
    object->slotIndex = *slot;
    object->owner = this;
    objects_[static_cast<std::size_t>(*slot)] = std::move(object);
    return slot;
}

std::optional<int> ObjectTable::AddNewObject(ObjectKind kind, std::optional<std::pair<int, int>> topLeft)
{
    const auto slot = Insert(CreateNewObject(kind));
    if (!slot)
        return slot;
    if (topLeft) {
        Bounds& bounds = objects_[static_cast<std::size_t>(*slot)]->bounds;
        // Shifting by the difference keeps the size; a rectangle with left 10 moved to a topLeft
        // of 50 shifts by 40.
        bounds = bounds.Moved(topLeft->first - bounds.left, topLeft->second - bounds.top);
    }
    // Nudging comes after placement, so the clash check uses the final corner.
    NudgeObject(*slot);
    return slot;
}

std::unique_ptr<FormObject> ObjectTable::Take(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return nullptr;
    auto object = std::move(objects_[static_cast<std::size_t>(slot)]);
    if (object)
        object->owner = nullptr;
    return object;
}

void ObjectTable::Clear()
{
    for (auto& object : objects_)
        object.reset();
}

std::optional<SlotSet> ObjectTable::LoadFormImage(const FormImage* image, Placement placement,
                                                  const LoadConversionFlags& flags)
{
    if (!image)
        return std::nullopt;
    ObjectRecordReader records(image->Bytes());
    const auto firstKind = records.FirstKind();
    if (!firstKind || !IsUsableFirstKind(*firstKind))
        return std::nullopt;
    SlotSet filled;
    // Each record takes whatever slot is lowest and free when it is read. An unknown kind, a full
    // table or a failed LoadRecord skips that record without ending the loop, and the created
    // object is discarded.
    while (const auto record = records.Next()) {
        const auto slot = FirstFreeSlot();
        auto object = CreateObjectForRecord(record->kind);
        if (!slot || !object || !object->LoadRecord(*record, *slot, this, flags))
            continue;
        objects_[static_cast<std::size_t>(*slot)] = std::move(object);
        filled.set(static_cast<std::size_t>(*slot));
        // Nudging each object as it arrives moves a pasted object clear of the objects already
        // there and of those pasted before it.
        if (placement == Placement::NudgedClear)
            NudgeObject(*slot);
    }
    return filled;
}

// SlotSet{}.set() selects every slot.
std::optional<FormImage> ObjectTable::SaveFormImage() const { return SaveFormImage(SlotSet{}.set()); }

std::optional<FormImage> ObjectTable::SaveFormImage(const SlotSet& chosen) const
{
    FormImageBuilder image;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (const FormObject* object = At(slot); object && chosen.test(static_cast<std::size_t>(slot)))
            object->SaveRecord(image);
    return image.Finish();
}

void ObjectTable::NudgeObject(int slot)
{
    FormObject* moving = At(slot);
    if (!moving)
        return;
    for (int other = 0; other < kSlotCount; ++other) {
        const FormObject* object = At(other);
        if (other == slot || !object || object->bounds.left != moving->bounds.left ||
            object->bounds.top != moving->bounds.top)
            continue;
        moving->bounds = moving->bounds.Moved(5, 5);
        // After ++other this becomes 0, so the scan restarts after each move. Objects at (10,10)
        // and (15,15) push a new one at (10,10) first to (15,15) and then to (20,20).
        other = -1; // compare with every object again
    }
}

} // namespace kib
