#include "iconstrokecommand.h"

#include "designer/document/kibdoc.h"

namespace kib {

IconStrokeCommand::IconStrokeCommand(CKibDoc& document, const IconBytes& before, const IconBytes& after)
    : QUndoCommand(QStringLiteral("Icon Stroke")), document_(document), before_(before), after_(after)
{
}

void IconStrokeCommand::undo() { Show(before_); }

void IconStrokeCommand::redo()
{
    if (firstRedo_) {
        firstRedo_ = false;
        return;
    }
    Show(after_);
}

void IconStrokeCommand::Show(const IconBytes& icon)
{
    document_.Data().icon = icon;
    document_.UpdateAllViews(CKibDoc::kIconChanged);
}

} // namespace kib
