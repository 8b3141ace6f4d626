#include "iconstrokecommand.h"

#include "designer/document/kibdoc.h"

namespace kib {

IconStrokeCommand::IconStrokeCommand(CKibDoc& document, const IconBytes& before, const IconBytes& after)
    : SnapshotCommand(before, after, QStringLiteral("Icon Stroke")), document_(document)
{
}

void IconStrokeCommand::Apply(const IconBytes& icon)
{
    // The stroke is drawn into the icon as it is made; pushing it then changes nothing.
    if (document_.Data().icon == icon)
        return;
    document_.Data().icon = icon;
    document_.UpdateAllViews(CKibDoc::kIconChanged);
}

} // namespace kib
