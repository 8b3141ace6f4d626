#pragma once

#include <cstdint>
#include <map>

#include "fieldvalue.h"
#include "runtime/definition/controldefinition.h"

namespace tesr {

// Whether a control shows a value that records keep: texts, check states, dates and times.
bool HoldsValue(ControlKind kind);

// Which stored entry each control of a form shows. A field is known by its data code and the
// kind of value it holds (a field that starts at now is the same field as one that does not),
// so a record shows the same values however the design moved its fields around. Where entries
// and controls share a code, each control takes the entry stored under its own ID first, then
// the first one left. A field without a code can only be known by where it sits: its control ID.
// Entries no control takes stay out of the map: they belong to fields of other forms, or to
// fields the design no longer has.
std::map<std::int32_t, FieldValues::const_iterator> MatchEntries(const std::map<std::int32_t, ControlDefinition>& controls,
                                                                 const FieldValues& entries);

// Puts what a control shows into a record: in place of the entry `matched` (the record's end
// when there is none) under the control's ID; an empty text leaves no entry.
void PutValue(FieldValues& entries, FieldValues::const_iterator matched, std::int32_t controlId, FieldValue value);

} // namespace tesr
