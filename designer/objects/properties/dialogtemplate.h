#pragma once

#include <vector>

#include "controlid.h"
#include "dialogcontrols.h"

namespace kib {

// The properties dialog templates: 134 for labels, check boxes, radio buttons and the kinds
// without a template of their own, 139 fields, 140 push buttons, 142 popup lists, 143 tables.
// Each template's controls are declared in its own header (fieldtemplate.h, ...).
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
// Every control the template declares, the shared ones first.
std::vector<ControlId> DeclaredControls(int templateNumber);
// Puts the fixed entries of the template's lists into them (fonts, field types, actions,
// columns, "(None)"), as the template carries them before the dialog opens.
void FillLists(DialogControls& controls, int templateNumber);

// The control template's kind controls as a kind uses them: "ON" and "Sort" for the kinds
// that hold a value, the font for labels.
void EnableControlTemplateFor(DialogControls& controls, bool holdsValue);
} // namespace DialogTemplate

} // namespace kib
