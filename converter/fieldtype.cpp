/*
 * Maps a stored field type code to its FieldType and to the 8-character name a field listing
 * shows. Any code the switch does not list is plain text, so its name is "AlphaNum".
 */
#include "fieldtype.h"

namespace converter {

FieldType FieldTypeOf(std::int16_t code)
{
    switch (code) {
    case 1: return FieldType::Boolean;
    case 2: return FieldType::Date;
    case 3: return FieldType::Time;
    case 5: return FieldType::DigInk;
    case 6: return FieldType::Alarm;
    default: return FieldType::AlphaNum;
    }
}

QByteArray FieldTypeName(std::int16_t code)
{
    switch (FieldTypeOf(code)) {
    case FieldType::Boolean: return "Boolean ";
    case FieldType::Date: return "Date    ";
    case FieldType::Time: return "Time    ";
    case FieldType::DigInk: return "Dig Ink ";
    case FieldType::Alarm: return "Alarm   ";
    case FieldType::AlphaNum: break;
    }
    return "AlphaNum";
}

} // namespace converter
