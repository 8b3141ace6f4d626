#pragma once

namespace kib {

// Palm identifiers follow from table positions: a form's from its slot in the project,
// an object's from its form and its slot in the form's object table.
constexpr int PalmFormId(int formIndex) { return 1000 + 100 * formIndex; }
constexpr int PalmObjectId(int formIndex, int slotIndex) { return PalmFormId(formIndex) + slotIndex + 1; }
// The list that belongs to a popup list object.
constexpr int PalmPopupListId(int formIndex, int slotIndex) { return PalmFormId(formIndex) + slotIndex + 76; }

} // namespace kib
