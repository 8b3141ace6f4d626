#include "designer/objects/graffitiindicatorobject.h"
#include "palmexporttarget.h"
#include "palmformobjects.h"

namespace kib {

// The Palm graffiti state indicator has a position only; the form is marked for it when
// the form resource is built.
void GraffitiIndicatorObject::ExportPalm(PalmExportTarget& target) const
{
    palmdb::ByteWriter out = PalmWriter();
    WritePalmPosition(out, bounds);
    target.AddFormObject(static_cast<int>(PalmObjectKind::GraffitiState), out.bytes());
}

} // namespace kib
