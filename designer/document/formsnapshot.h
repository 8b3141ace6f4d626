#pragma once

#include <optional>

#include "designer/objects/formimage.h"
#include "designer/objects/slotset.h"

namespace kib {

class ObjectTable;

// A form's objects at one moment, with the slots its view had selected: what an undo step
// brings back.
struct FormSnapshot {
    std::optional<FormImage> image; // none for a form without objects
    SlotSet selection;

    // Replaces every object of the table by the snapshot's.
    void RestoreInto(ObjectTable& objects) const;
    // Whether the objects differ; the selection alone is no change of the form.
    bool SameObjectsAs(const FormSnapshot& other) const { return image == other.image; }
};

} // namespace kib
