/*
 * Undoes and redoes a form edit by giving the whole before or after snapshot to the document,
 * which restores that form's objects by index.
 */
#include "formeditcommand.h"

#include "kibdoc.h"

namespace kib {

FormEditCommand::FormEditCommand(CKibDoc& document, int formIndex, FormSnapshot before, FormSnapshot after,
                                 const QString& name)
    : SnapshotCommand(std::move(before), std::move(after), name), document_(document), formIndex_(formIndex)
{
}

void FormEditCommand::Apply(const FormSnapshot& snapshot) { document_.RestoreObjects(formIndex_, snapshot); }

} // namespace kib
