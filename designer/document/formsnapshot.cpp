#include "formsnapshot.h"

#include "designer/objects/objecttable.h"

namespace kib {

void FormSnapshot::RestoreInto(ObjectTable& objects) const
{
    objects.Clear();
    // The table holds its objects from slot 0 up without gaps, so that loading them in
    // record order puts each back into its own slot.
    if (image)
        objects.LoadFormImage(&*image);
}

} // namespace kib
