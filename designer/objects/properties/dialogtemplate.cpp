/*
 * Describes each properties dialog template: its caption, its help section, the controls it
 * declares and the fixed entries of its lists. Each function first passes the template number
 * through Normalized, so any number other than the field, button, popup list or table template is
 * treated as the control template. FillLists works from the kLists table, and
 * EnableControlTemplateFor switches the control template between kinds that hold a value and
 * labels.
 */
#include "dialogtemplate.h"

#include <array>
#include <span>

#include "buttontemplate.h"
#include "controltemplate.h"
#include "dialogsupport.h"
#include "fieldtemplate.h"
#include "popuplisttemplate.h"
#include "sharedcontrol.h"
#include "tabletemplate.h"

namespace kib::DialogTemplate {

namespace {

constexpr std::array<const char*, 10> kFieldTypes{
    "Text",       "Date",          "Time",          "Numeric",          "Calculated", "Calculated Date",
    "Calculated Time", "Table Column Sum", "Table Column Average", "Alarm",
};
constexpr std::array<const char*, 5> kColumns{"1", "2", "3", "4", "5"};
constexpr std::array<const char*, 1> kButtonStyles{"Normal Text"};
// The "Goto Form" entries follow the separator; the dialog adds them for the project's forms.
constexpr std::array<const char*, 29> kActions{
    "No Action",
    "Create New Record",
    "Delete Current Record",
    "Duplicate Current Record",
    "Clear all Fields",
    "Go To First Record",
    "Go To Previous Record",
    "Go To Next Record",
    "Go To Last Record",
    "Beam Current Record",
    "Scan Data",
    "Print",
    "Go To Random Record",
    "Sort by Key Field",
    "Reverse Sort by Key Field",
    "Select Pen Color",
    "Erase Dink",
    "Phone Lookup",
    "Exit Application",
    "Play Alarm Sound",
    "Play System Startup Sound",
    "Fast Animation",
    "Normal Animation",
    "Slow Animation",
    "Pen Normal Width",
    "Pen Wide Width",
    "Pen Huge Width",
    "Pen Erase Mode",
    "---------------------------------------------",
};
// The fixed first entry; entry k of the list is then the form of slot k - 1.
constexpr std::array<const char*, 1> kEditForms{"(None)"};

// One list control of one template, with the fixed entries it starts with. The span refers to the
// static arrays above.
struct TemplateList {
    int templateNumber;
    ControlId control;
    std::span<const char* const> entries;
};

// A template can have several rows; the field template fills three lists. The popup list template
// has no row, so its lists get no entries here.
constexpr std::array<TemplateList, 7> kLists{{
    {kControl, ControlTemplate::LabelFontList, kPalmFontNames},
    {kField, FieldTemplate::TypeList, kFieldTypes},
    {kField, FieldTemplate::FontList, kPalmFontNames},
    {kField, FieldTemplate::ColumnList, kColumns},
    {kButton, ButtonTemplate::StyleList, kButtonStyles},
    {kButton, ButtonTemplate::ActionList, kActions},
    {kTable, TableTemplate::EditFormList, kEditForms},
}};

template <class Control>
void Append(std::vector<ControlId>& controls, std::span<const Control> declared)
{
    // Each enum value becomes a ControlId through its converting constructor.
    controls.insert(controls.end(), declared.begin(), declared.end());
}

} // namespace

int Normalized(int templateNumber)
{
    switch (templateNumber) {
    case kField:
    case kButton:
    case kPopupList:
    case kTable: return templateNumber;
    // Labels and any unknown template number fall through to the control template.
    default: return kControl;
    }
}

const char* Caption(int templateNumber)
{
    switch (Normalized(templateNumber)) {
    case kField: return "Edit Field Properties";
    case kButton: return "Edit ButtonProperties";
    case kPopupList: return "Popup-List Properties";
    case kTable: return "Edit Table Properties";
    default: return "Edit Control Properties";
    }
}

const char* HelpSection(int templateNumber)
{
    switch (Normalized(templateNumber)) {
    case kField: return "prop-field";
    case kButton: return "prop-button";
    case kPopupList: return "prop-popup";
    case kTable: return "prop-table";
    default: return "prop-control";
    }
}

std::vector<ControlId> DeclaredControls(int templateNumber)
{
    std::vector<ControlId> controls;
    // The shared controls come first for every template.
    Append<SharedControl>(controls, kSharedControls);
    switch (Normalized(templateNumber)) {
    case kField: Append<FieldTemplate>(controls, kFieldTemplateControls); break;
    case kButton: Append<ButtonTemplate>(controls, kButtonTemplateControls); break;
    case kPopupList: Append<PopupListTemplate>(controls, kPopupListTemplateControls); break;
    case kTable: Append<TableTemplate>(controls, kTableTemplateControls); break;
    default: Append<ControlTemplate>(controls, kControlTemplateControls); break;
    }
    return controls;
}

void FillLists(DialogControls& controls, int templateNumber)
{
    const int normalized = Normalized(templateNumber);
    for (const TemplateList& list : kLists) {
        if (list.templateNumber != normalized)
            continue;
        // Entries are added in array order, so the list positions match the array indexes.
        for (const char* entry : list.entries)
            controls.AddListItem(list.control, entry);
    }
}

void EnableControlTemplateFor(DialogControls& controls, bool holdsValue)
{
    // Kinds that hold a value pass true, which enables ON and Sort and disables the font list;
    // false gives the reverse, the layout for labels.
    controls.Enable(ControlTemplate::OnBox, holdsValue);
    controls.Enable(ControlTemplate::SortBox, holdsValue);
    controls.Enable(ControlTemplate::LabelFontList, !holdsValue);
}

} // namespace kib::DialogTemplate
