#pragma once

#include "controlid.h"

namespace kib {

// Template 134, for labels, check boxes, radio buttons and the kinds without a template of
// their own: the default value, the label font and the sort box. Kinds that hold a value use
// "ON" and "Sort"; labels use the font instead.
enum class ControlTemplate : int {
    OnBox = 1077,
    DefaultValueGroup = 1078,
    SortGroup = 1079,
    LabelFontList = 1084,
    SortBox = 1089,
    LabelFontGroup = 1120,
};
template <>
inline constexpr bool kIsDialogControl<ControlTemplate> = true;

// Every control above, for the checks that a dialog asks only for declared controls.
inline constexpr ControlTemplate kControlTemplateControls[] = {
    ControlTemplate::OnBox,         ControlTemplate::DefaultValueGroup, ControlTemplate::SortGroup,
    ControlTemplate::LabelFontList, ControlTemplate::SortBox,           ControlTemplate::LabelFontGroup,
};

} // namespace kib
