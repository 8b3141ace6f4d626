#pragma once

#include "formsnapshot.h"
#include "snapshotcommand.h"

namespace kib {

class CKibDoc;

// One change of a form's objects as a step of the project's history. It works on the
// document's objects of the form, whether or not a window shows them.
class FormEditCommand : public SnapshotCommand<FormSnapshot> {
public:
    FormEditCommand(CKibDoc& document, int formIndex, FormSnapshot before, FormSnapshot after, const QString& name);

private:
    void Apply(const FormSnapshot& snapshot) override;

    CKibDoc& document_;
    int formIndex_;
};

} // namespace kib
