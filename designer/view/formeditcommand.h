#pragma once

#include "designer/document/formsnapshot.h"
#include "designer/document/snapshotcommand.h"

namespace kib {

class CKibDoc;

// One change of a form's objects as a step of the project's history. It works on the form's
// open window when there is one, and on the form's stored objects otherwise, so that the step
// stays good after its window has been closed.
class FormEditCommand : public SnapshotCommand<FormSnapshot> {
public:
    FormEditCommand(CKibDoc& document, int formIndex, FormSnapshot before, FormSnapshot after, const QString& name);

private:
    void Apply(const FormSnapshot& snapshot) override;

    CKibDoc& document_;
    int formIndex_;
};

} // namespace kib
