#pragma once

#include <QUndoCommand>

#include "designer/document/projectdata.h"

namespace kib {

class CKibDoc;

// One stroke of the icon editor as a step of the project's history.
class IconStrokeCommand : public QUndoCommand {
public:
    // The stroke has been drawn already: the first redo does nothing.
    IconStrokeCommand(CKibDoc& document, const IconBytes& before, const IconBytes& after);

    void undo() override;
    void redo() override;

private:
    void Show(const IconBytes& icon);

    CKibDoc& document_;
    IconBytes before_;
    IconBytes after_;
    bool firstRedo_ = true;
};

} // namespace kib
