#pragma once

#include "controlid.h"

namespace kib {

// The controls of the Print Configuration dialog, which a push button's "Configure" opens.
enum class PrintConfigurationTemplate : int {
    Ok = 1,
    Cancel = 2,
    LineEdit = 1109,
    PositionEdit = 1110,
    AddButton = 1111,
    RemoveButton = 1112,
    ItemList = 1113,
    FieldIdEdit = 1117,
    LabelEdit = 1118,
};
template <>
inline constexpr bool kIsDialogControl<PrintConfigurationTemplate> = true;

} // namespace kib
