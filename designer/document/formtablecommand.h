#pragma once

#include <array>
#include <utility>
#include <vector>

#include "formslot.h"
#include "projectdata.h"
#include "snapshotcommand.h"

namespace kib {

class CKibDoc;

// The forms a step changed, each with its slot.
using FormTableChange = std::vector<std::pair<int, FormSlot>>;

// A change of the form table (a form inserted, deleted, renamed or given new properties) as a
// step of the project's history. It keeps only the forms that changed: deleting a form also
// changes the forms whose links went to it.
class FormTableCommand : public SnapshotCommand<FormTableChange> {
public:
    FormTableCommand(CKibDoc& document, const FormTable& before, const FormTable& after, const QString& name);

private:
    void Apply(const FormTableChange& forms) override;

    CKibDoc& document_;
};

} // namespace kib
