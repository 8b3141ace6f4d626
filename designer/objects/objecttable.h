#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "formimage.h"
#include "formobject.h"
#include "loadconversionflags.h"
#include "slotset.h"

namespace kib {

class CKibDoc;

// Where objects read from an image go: as stored, or (a paste) each moved clear of the
// objects already there.
enum class Placement { AsStored, NudgedClear };

// The object slots of one form. The project document holds one per form; conversion, the
// generators and every change of a form work on one of their own.
class ObjectTable {
public:
    static constexpr int kSlotCount = kObjectSlotCount;

    // `document`, when given, is the project the objects' dialogs list forms from.
    explicit ObjectTable(const CKibDoc* document = nullptr, int formIndex = -1);
    ~ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    const CKibDoc* Document() const { return document_; }
    // The form's slot in the project; -1 while not linked to one.
    int FormIndex() const { return formIndex_; }

    // The object in `slot`, or null for an empty or invalid slot.
    FormObject* At(int slot) const;
    std::optional<int> FirstFreeSlot() const;
    // Puts the object into the lowest free slot and links it to the table; none when all
    // slots are taken, and the object is dropped.
    std::optional<int> Insert(std::unique_ptr<FormObject> object);
    // A new object of the kind, as the add commands make it (its top-left corner at `left`,
    // `top` when given), moved clear of the objects that share its corner; none when the
    // table is full or the kind cannot be added.
    std::optional<int> AddNewObject(ObjectKind kind, std::optional<std::pair<int, int>> topLeft = std::nullopt);
    std::unique_ptr<FormObject> Take(int slot);
    void Clear();

    // Creates objects from a form image into the free slots, in record order. Returns the
    // slots filled; none when there is no image or its first record has a kind no designer
    // writes.
    std::optional<SlotSet> LoadFormImage(const FormImage* image, Placement placement = Placement::AsStored,
                                         const LoadConversionFlags& flags = {});
    // Every object, or those in `chosen`, in slot order; none when no object is saved.
    std::optional<FormImage> SaveFormImage() const;
    std::optional<FormImage> SaveFormImage(const SlotSet& chosen) const;
    // A bool would silently become the set of slot 0 alone.
    std::optional<FormImage> SaveFormImage(bool) const = delete;
    // Moves the object 5 pixels right and down until no other object has the same top-left
    // corner.
    void NudgeObject(int slot);

private:
    std::array<std::unique_ptr<FormObject>, kSlotCount> objects_;
    const CKibDoc* document_;
    int formIndex_;
};

} // namespace kib
