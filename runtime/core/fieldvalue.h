#pragma once

#include <QString>

#include <cstdint>
#include <map>

#include "runtime/definition/controlkind.h"
#include "systemtime.h"

namespace tesr {

// What one control of a form holds in a record: a text (text and numeric fields), a check
// state (check boxes and radio buttons) or a date-time (date and time fields).
struct FieldValue {
    ControlKind kind = ControlKind::None;
    std::uint32_t extra = 0; // the control's data field code
    std::uint32_t number = 0;
    QString text;
    SystemTime dateTime;

    bool operator==(const FieldValue&) const = default;
};

using FieldValues = std::map<std::int32_t, FieldValue>;

} // namespace tesr
