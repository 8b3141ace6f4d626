#pragma once

#include <cstdint>

namespace tesr {

// What a push button does. Values 0, 10, 12 and 13 do nothing, as does anything above 13.
enum class RuntimeAction : std::uint16_t {
    None = 0,
    DeleteRecord = 1,
    ClearFields = 2,
    GoToForm = 3,
    GoToFormWithNewRecord = 4,
    NextRecord = 5,
    PreviousRecord = 6,
    NewRecord = 7,
    FirstRecord = 8,
    LastRecord = 9,
    DuplicateRecord = 11,
};

// The actions that work on the records of the form shown: delete, move, new and duplicate.
inline bool IsRecordAction(RuntimeAction action)
{
    switch (action) {
    case RuntimeAction::DeleteRecord:
    case RuntimeAction::NextRecord:
    case RuntimeAction::PreviousRecord:
    case RuntimeAction::NewRecord:
    case RuntimeAction::FirstRecord:
    case RuntimeAction::LastRecord:
    case RuntimeAction::DuplicateRecord: return true;
    default: return false;
    }
}

} // namespace tesr
