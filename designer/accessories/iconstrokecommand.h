#pragma once

#include "designer/document/projectdata.h"
#include "designer/document/snapshotcommand.h"

namespace kib {

class CKibDoc;

// One stroke of the icon editor as a step of the project's history.
class IconStrokeCommand : public SnapshotCommand<IconBytes> {
public:
    IconStrokeCommand(CKibDoc& document, const IconBytes& before, const IconBytes& after);

private:
    void Apply(const IconBytes& icon) override;

    CKibDoc& document_;
};

} // namespace kib
