#pragma once

#include "controlid.h"

namespace kib {

// Template 139, for fields.
enum class FieldTemplate : int {
    EquationEdit = 1006,
    SingleLineBox = 1018,
    NowAlwaysBox = 1019,
    ScrollBarBox = 1020,
    TypeList = 1070,
    SortBox = 1076,
    FontList = 1079,
    RightJustifyBox = 1081,
    ReadOnlyBox = 1082,
    DefaultToNowBox = 1084,
    AlarmBox = 1095, // never shown: it only carries the alarm codes through the dialog
    ColumnList = 1100,
    TableIdEdit = 1103,
};
template <>
inline constexpr bool kIsDialogControl<FieldTemplate> = true;

// Every control above, for the checks that a dialog asks only for declared controls.
inline constexpr FieldTemplate kFieldTemplateControls[] = {
    FieldTemplate::EquationEdit,    FieldTemplate::SingleLineBox,   FieldTemplate::NowAlwaysBox,
    FieldTemplate::ScrollBarBox,    FieldTemplate::TypeList,        FieldTemplate::SortBox,
    FieldTemplate::FontList,        FieldTemplate::RightJustifyBox, FieldTemplate::ReadOnlyBox,
    FieldTemplate::DefaultToNowBox, FieldTemplate::AlarmBox,        FieldTemplate::ColumnList,
    FieldTemplate::TableIdEdit,
};

// The longest equation: the generated application's field table keeps 100 bytes, its
// terminating zero included.
inline constexpr int kEquationLength = 99;

} // namespace kib
