#pragma once

#include <optional>
#include <vector>

#include "designer/objects/formimage.h"

namespace kib {

class ObjectTable;

// A form's objects and selection at one moment: what an undo step brings back.
struct FormSnapshot {
    std::optional<FormImage> image; // none for a form without objects
    std::vector<int> selectedSlots;

    static FormSnapshot Of(const ObjectTable& objects);
    // Replaces every object of the table by the snapshot's, the selection included.
    void RestoreInto(ObjectTable& objects) const;
    // Whether the objects differ; the selection alone is no change of the form.
    bool SameObjectsAs(const FormSnapshot& other) const { return image == other.image; }
};

} // namespace kib
