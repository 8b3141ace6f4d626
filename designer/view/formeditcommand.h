#pragma once

#include <QUndoCommand>

#include "formsnapshot.h"

namespace kib {

class CKibDoc;

// One change of a form's objects as a step of the project's history. It works on the form's
// open window when there is one, and on the form's stored objects otherwise, so that the step
// stays good after its window has been closed.
class FormEditCommand : public QUndoCommand {
public:
    // The change has been made already: the first redo does nothing.
    FormEditCommand(CKibDoc& document, int formIndex, FormSnapshot before, FormSnapshot after, const QString& name);

    void undo() override;
    void redo() override;

private:
    void Apply(const FormSnapshot& snapshot);

    CKibDoc& document_;
    int formIndex_;
    FormSnapshot before_;
    FormSnapshot after_;
    bool firstRedo_ = true;
};

} // namespace kib
