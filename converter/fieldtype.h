#pragma once

#include <QByteArray>

#include <cstdint>

namespace converter {

// The type code of a record field, as records and transfer definitions store it.
// Every code not listed here (0 and 4 included) is plain text.
enum class FieldType : std::int16_t {
    AlphaNum = 0,
    Boolean = 1,
    Date = 2,
    Time = 3,
    DigInk = 5,
    Alarm = 6,
};

FieldType FieldTypeOf(std::int16_t code);

// The 8-character name shown in field listings ("Boolean ", "Dig Ink ", ...).
QByteArray FieldTypeName(std::int16_t code);

} // namespace converter
