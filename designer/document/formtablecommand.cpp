/*
 * Builds a history step for a form-table change that stores, for each direction, only the slots
 * that differ, and replays a stored set through the document's RestoreForms.
 */
#include "formtablecommand.h"

#include "kibdoc.h"

namespace kib {

namespace {

// The forms of `from` that `to` holds otherwise.
FormTableChange Changed(const FormTable& from, const FormTable& to)
{
    FormTableChange forms;
    // Both tables have 64 slots, so `to[index]` is always in range; an unchanged slot gives no
    // entry.
    for (std::size_t index = 0; index < from.size(); ++index)
        if (from[index] != to[index])
            forms.emplace_back(static_cast<int>(index), from[index]);
    return forms;
}

} // namespace

FormTableCommand::FormTableCommand(CKibDoc& document, const FormTable& before, const FormTable& after,
                                   const QString& name)
    : SnapshotCommand(Changed(before, after), Changed(after, before), name), document_(document)
{
}

void FormTableCommand::Apply(const FormTableChange& forms) { document_.RestoreForms(forms); }

} // namespace kib
