#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "formimage.h"
#include "formobject.h"
#include "loadconversionflags.h"

namespace kib {

class CKibDoc;

// The 64 object slots of one form. An object's slot is part of every ID it gets in a
// generated application. The designer view owns one while a form's window is open;
// conversion and the generators use one that is never shown.
class ObjectTable {
public:
    static constexpr int kSlotCount = 64;

    explicit ObjectTable(CKibDoc* document = nullptr, int formIndex = -1);
    ~ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    CKibDoc* Document() const { return document_; }
    // The form's slot in the project; -1 while not linked to one.
    int FormIndex() const { return formIndex_; }
    void SetFormIndex(int formIndex) { formIndex_ = formIndex; }

    // The object in `slot`, or null for an empty or invalid slot.
    FormObject* At(int slot) const;
    std::optional<int> FirstFreeSlot() const;
    // Puts the object into the lowest free slot and links it to the table; none when all
    // slots are taken, and the object is dropped.
    std::optional<int> Insert(std::unique_ptr<FormObject> object);
    // A new object of the kind, as the add commands make it (its top-left corner at `left`,
    // `top` when given), moved clear of shown objects that share its corner; none when the
    // table is full or the kind cannot be added.
    std::optional<int> AddNewObject(ObjectKind kind, std::optional<std::pair<int, int>> topLeft = std::nullopt);
    std::unique_ptr<FormObject> Take(int slot);
    void Clear();

    // Creates objects from a form image into the free slots, in record order. With `select`
    // (paste) each new object is selected and nudged clear of the others. Returns false
    // when there is no image or its first record has a kind no designer writes.
    bool LoadFormImage(const FormImage* image, bool select, const LoadConversionFlags& flags = {});
    // Every object (`all`) or the selected ones, in slot order; none when no object is saved.
    std::optional<FormImage> SaveFormImage(bool all) const;
    // Moves the object 5 pixels right and down until no other shown object has the same
    // top-left corner.
    void NudgeObject(int slot);

private:
    std::array<std::unique_ptr<FormObject>, kSlotCount> objects_;
    CKibDoc* document_;
    int formIndex_;
};

} // namespace kib
