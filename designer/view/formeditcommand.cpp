/*
 * Carries out undo and redo steps for a form by writing a snapshot back into the form. The form is
 * looked up by its index in the document each time a snapshot is applied.
 */
#include "formeditcommand.h"

#include "designer/document/kibdoc.h"
#include "designer/objects/objecttable.h"

namespace kib {

FormEditCommand::FormEditCommand(CKibDoc& document, int formIndex, FormSnapshot before, FormSnapshot after,
                                 const QString& name)
    : SnapshotCommand(std::move(before), std::move(after), name), document_(document), formIndex_(formIndex)
{
}

void FormEditCommand::Apply(const FormSnapshot& snapshot)
{
    FormSlot* slot = document_.Form(formIndex_);
    // No slot at that index means the step does nothing.
    if (!slot)
        return;
    // With an open window, its live objects are restored; otherwise only the stored image is
    // replaced.
    if (slot->liveObjects)
        snapshot.RestoreInto(*slot->liveObjects);
    else
        slot->image = snapshot.image;
}

} // namespace kib
