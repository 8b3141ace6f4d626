#include "formeditcommand.h"

#include "designer/document/kibdoc.h"
#include "designer/objects/objecttable.h"

namespace kib {

FormEditCommand::FormEditCommand(CKibDoc& document, int formIndex, FormSnapshot before, FormSnapshot after,
                                 const QString& name)
    : QUndoCommand(name), document_(document), formIndex_(formIndex), before_(std::move(before)),
      after_(std::move(after))
{
}

void FormEditCommand::undo() { Apply(before_); }

void FormEditCommand::redo()
{
    if (firstRedo_) {
        firstRedo_ = false;
        return;
    }
    Apply(after_);
}

void FormEditCommand::Apply(const FormSnapshot& snapshot)
{
    FormSlot* slot = document_.Form(formIndex_);
    if (!slot)
        return;
    if (slot->liveObjects)
        snapshot.RestoreInto(*slot->liveObjects);
    else
        slot->image = snapshot.image;
}

} // namespace kib
