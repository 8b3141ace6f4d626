#pragma once

#include <cstdint>

namespace kib {

// What an object is. The values are written into generated applications (the Palm form's
// field table, the Pocket PC definition) and, for the record kinds, into form images, so
// they never change.
enum class ObjectKind : std::int32_t {
    BaseObject = 1,
    Label = 2,
    TextField = 3,
    PushButton = 4,
    RadioButton = 5,
    CheckBox = 6,
    PopupList = 7,
    Bitmap = 8,
    Table = 9,
    DateField = 10,
    TimeField = 11,
    NumericField = 12,
    DigitalInk = 13,
    CalculatedField = 14,
    CalculatedDateField = 15,
    CalculatedTimeField = 16,
    TableSumField = 17,
    TableAverageField = 18,
    AlarmField = 19,
    GraffitiIndicator = 20,
    DateNowField = 0x4000,
    TimeNowField = 0x8000,
    TimeAlarmField = 0x8001,
    TimeNowAlarmField = 0x8002,
    CalculatedTimeAlarmField = 0x8003,
};

} // namespace kib
