#include "formsnapshot.h"

#include "designer/objects/objecttable.h"

namespace kib {

FormSnapshot FormSnapshot::Of(const ObjectTable& objects)
{
    FormSnapshot snapshot{objects.SaveFormImage(true), {}};
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (const FormObject* object = objects.At(slot); object && object->requestedState == kSelected)
            snapshot.selectedSlots.push_back(slot);
    return snapshot;
}

void FormSnapshot::RestoreInto(ObjectTable& objects) const
{
    objects.Clear();
    // The table holds its objects from slot 0 up without gaps, so that loading them in
    // record order puts each back into its own slot.
    if (image)
        objects.LoadFormImage(&*image, false);
    for (int slot : selectedSlots)
        if (FormObject* object = objects.At(slot))
            object->requestedState = object->shownState = kSelected;
}

} // namespace kib
