#pragma once

#include "dialogcontrols.h"

namespace kib {

// The properties dialog templates: 134 for labels, check boxes, radio buttons and the kinds
// without a template of their own, 139 fields, 140 push buttons, 142 popup lists, 143 tables.
namespace DialogTemplate {
inline constexpr int kControl = 134;
inline constexpr int kField = 139;
inline constexpr int kButton = 140;
inline constexpr int kPopupList = 142;
inline constexpr int kTable = 143;

// One of the five; any other number is taken as the control template.
int Normalized(int templateNumber);
const char* Caption(int templateNumber);
// The section of the help page that describes the dialog.
const char* HelpSection(int templateNumber);
// Puts the fixed entries of the template's lists into them (fonts, field types, actions,
// columns, "(None)"), as the template carries them before the dialog opens.
void FillLists(DialogControls& controls, int templateNumber);

// The kind controls of the control template: the default value, the label font and the
// sort box. Kinds that hold a value use "ON" and "Sort"; labels use the font instead.
inline constexpr int kOnBox = 1077;
inline constexpr int kLabelFontList = 1084;
inline constexpr int kSortBox = 1089;
void EnableControlTemplateFor(DialogControls& controls, bool holdsValue);

// Longest texts of edits whose values have no room for more: a field's equation (the
// generated application's field table keeps 100 bytes, its terminating zero included) and
// a new popup list item.
inline constexpr int kEquationLength = 99;
inline constexpr int kNewItemLength = 29;
} // namespace DialogTemplate

// The controls every template has.
namespace SharedControl {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kTop = 1000;
inline constexpr int kLeft = 1001;
inline constexpr int kRight = 1002;
inline constexpr int kBottom = 1003;
inline constexpr int kId = 1004;
inline constexpr int kText = 1005;
inline constexpr int kAbsolute = 1010;
inline constexpr int kRelative = 1011;
inline constexpr int kRightCaption = 1012;
inline constexpr int kBottomCaption = 1013;
} // namespace SharedControl

} // namespace kib
