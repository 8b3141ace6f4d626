#pragma once

#include <QString>

#include <cstdint>

#include "systemtime.h"

namespace tesr {

// The controls of a form's window as the record logic reaches them: by control ID.
class FormControls {
public:
    virtual ~FormControls() = default;

    virtual QString text(std::int32_t controlId) const = 0;
    virtual void setText(std::int32_t controlId, const QString& text) = 0;
    virtual bool isChecked(std::int32_t controlId) const = 0;
    virtual void setChecked(std::int32_t controlId, bool checked) = 0;
    // A picker's date-time; all zero in its no-date state.
    virtual SystemTime dateTime(std::int32_t controlId) const = 0;
    // Sets a picker to a valid date-time.
    virtual void setDateTime(std::int32_t controlId, const SystemTime& value) = 0;
    // Puts a picker into its no-date state, showing the current time.
    virtual void clearDateTime(std::int32_t controlId) = 0;
};

} // namespace tesr
