/*
 * Matches a record's stored entries to a form's controls and writes control values back. Matching
 * makes two passes over the controls in ID order. The first pass looks only under each control's
 * own ID. The second lets a control with a nonzero data code take the first untaken entry with the
 * same code and value kind, so a field whose control ID changed is still found.
 */
#include "fieldmatch.h"

#include <set>

namespace tesr {

namespace {

// A field that starts at the current date or time holds a plain date or time.
ControlKind valueKind(ControlKind kind)
{
    switch (kind) {
    case ControlKind::DateNowField: return ControlKind::DateField;
    case ControlKind::TimeNowField: return ControlKind::TimeField;
    default: return kind;
    }
}

bool sameField(const FieldValue& entry, const ControlDefinition& control)
{
    return entry.extra == control.extra && valueKind(entry.kind) == valueKind(control.kind);
}

} // namespace

bool HoldsValue(ControlKind kind) { return IsTextKind(kind) || IsCheckKind(kind) || IsDateTimeKind(kind); }

std::map<std::int32_t, FieldValues::const_iterator> MatchEntries(const std::map<std::int32_t, ControlDefinition>& controls,
                                                                 const FieldValues& entries)
{
    std::map<std::int32_t, FieldValues::const_iterator> matched;
    // Entries are marked by the address of their value, which does not move in the multimap.
    std::set<const FieldValue*> taken;
    const auto take = [&](std::int32_t controlId, FieldValues::const_iterator entry) {
        matched.emplace(controlId, entry);
        taken.insert(&entry->second);
    };
    for (const auto& [controlId, control] : controls) {
        if (!HoldsValue(control.kind))
            continue;
        // No taken check is needed here: control IDs are unique keys, so in this pass only this
        // control looks under this ID.
        const auto [from, to] = entries.equal_range(controlId);
        for (auto it = from; it != to; ++it)
            if (sameField(it->second, control)) {
                take(controlId, it);
                break;
            }
    }
    for (const auto& [controlId, control] : controls) {
        // Code 0 would pair every code-less field with every other, so such controls keep only the
        // match by ID.
        if (!HoldsValue(control.kind) || control.extra == 0 || matched.contains(controlId))
            continue;
        // For example, if control 5 has code 7 and the record holds that field only under ID 3,
        // the first pass finds nothing under 5 and this pass takes the entry at 3.
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (sameField(it->second, control) && !taken.contains(&it->second)) {
                take(controlId, it);
                break;
            }
    }
    return matched;
}

void PutValue(FieldValues& entries, FieldValues::const_iterator matched, std::int32_t controlId, FieldValue value)
{
    // Erasing one multimap node leaves all other iterators valid, so the map from one MatchEntries
    // call can feed PutValue for each control in turn.
    if (matched != entries.end())
        entries.erase(matched);
    if (IsTextKind(value.kind) && value.text.isEmpty())
        return;
    // emplace places the entry after any others under the same ID.
    entries.emplace(controlId, std::move(value));
}

} // namespace tesr
