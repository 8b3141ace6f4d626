#pragma once

#include <QString>

#include <cstdint>
#include <map>

#include "runtime/definition/controlkind.h"
#include "systemtime.h"

namespace tesr {

// What one field holds in a record: a text (text and numeric fields), a check state (check
// boxes and radio buttons) or a date-time (date and time fields), with the field's data code.
struct FieldValue {
    ControlKind kind = ControlKind::None;
    std::uint32_t extra = 0; // the control's data field code
    std::uint32_t number = 0;
    QString text;
    SystemTime dateTime;

    bool operator==(const FieldValue&) const = default;
};

// A record's entries by the control ID each was stored under, in ascending order. The ID is
// where the field sat when it was stored; a field is known by its data code, so after the
// design changed two entries may carry the same control ID.
using FieldValues = std::multimap<std::int32_t, FieldValue>;

} // namespace tesr
