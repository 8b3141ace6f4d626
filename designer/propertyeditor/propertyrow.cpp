/*
 * Defines the static rows the property editor shows and one list of them per properties template.
 * Each row pairs a shown name and a PropertyKind with the dialog control it reads and writes. Rows
 * that several templates use, such as Type, ID and the four coordinates, are the same objects in
 * several lists. ReadProperties can therefore match rows across a mixed selection by address.
 * PropertyRowsFor normalizes the template number and picks a list, falling back to the control
 * rows.
 */
#include "propertyrow.h"

#include <array>

#include "designer/objects/properties/buttontemplate.h"
#include "designer/objects/properties/controltemplate.h"
#include "designer/objects/properties/dialogtemplate.h"
#include "designer/objects/properties/fieldtemplate.h"
#include "designer/objects/properties/popuplisttemplate.h"
#include "designer/objects/properties/sharedcontrol.h"
#include "designer/objects/properties/tabletemplate.h"

namespace kib {

namespace {

// Becomes the maxLength of every ID, type, creator and field-ID row, so their line edits stop at 4
// characters.
constexpr int kIdLength = 4;
using K = PropertyKind;

// Every template's own.
constexpr PropertyRow kType{"Type", K::Kind};
constexpr PropertyRow kId{"ID", K::Text, SharedControl::Id, {}, kIdLength};
constexpr PropertyRow kText{"Text", K::Text, SharedControl::Text};
// The dialog in its "Relative" mode: the third and fourth edits hold width and height.
constexpr PropertyRow kLeft{"Left", K::Number, SharedControl::Left};
constexpr PropertyRow kTop{"Top", K::Number, SharedControl::Top};
// Width and Height read the Right and Bottom controls, which hold sizes only after OpenedDialog
// switches the dialog to Relative.
constexpr PropertyRow kWidth{"Width", K::Number, SharedControl::Right};
constexpr PropertyRow kHeight{"Height", K::Number, SharedControl::Bottom};

// Labels, check boxes, radio buttons, bitmaps, digital ink, graffiti indicators.
constexpr PropertyRow kDefaultOn{"Default On", K::Check, ControlTemplate::OnBox};
// This is a separate object from kFieldFont, although both are named "Font". A selection of a
// label and a field therefore shows no shared Font row.
constexpr PropertyRow kLabelFont{"Font", K::Choice, ControlTemplate::LabelFontList};
// Distinct from kFieldSort, which has the same name, for the same reason as the two Font rows.
constexpr PropertyRow kSort{"Sort by This Field", K::Check, ControlTemplate::SortBox};

// Fields.
constexpr PropertyRow kFieldType{"Field Type", K::Choice, FieldTemplate::TypeList};
constexpr PropertyRow kFieldFont{"Font", K::Choice, FieldTemplate::FontList};
constexpr PropertyRow kSingleLine{"Single Line", K::Check, FieldTemplate::SingleLineBox};
constexpr PropertyRow kScrollBar{"Has Scrollbar", K::Check, FieldTemplate::ScrollBarBox};
constexpr PropertyRow kFieldSort{"Sort by This Field", K::Check, FieldTemplate::SortBox};
constexpr PropertyRow kRightJustify{"Right Justify", K::Check, FieldTemplate::RightJustifyBox};
constexpr PropertyRow kReadOnly{"Read Only", K::Check, FieldTemplate::ReadOnlyBox};
constexpr PropertyRow kDefaultToNow{"Default To Now", K::Check, FieldTemplate::DefaultToNowBox};
constexpr PropertyRow kNowAlways{"Now Always", K::Check, FieldTemplate::NowAlwaysBox};
constexpr PropertyRow kEquation{"Equation", K::Text, FieldTemplate::EquationEdit, {}, kEquationLength};
constexpr PropertyRow kSumTable{"Table ID", K::Text, FieldTemplate::TableIdEdit, {}, kIdLength};
constexpr PropertyRow kSumColumn{"Column", K::Choice, FieldTemplate::ColumnList};

// Push buttons.
constexpr PropertyRow kAction{"Action", K::Choice, ButtonTemplate::ActionList};
constexpr PropertyRow kNoFrame{"Don't Draw Frame", K::Check, ButtonTemplate::NoFrameBox};
// As a Toggle, Enter clicks this box only when its state differs from the wanted one.
constexpr PropertyRow kCreateNew{"And Create New", K::Toggle, ButtonTemplate::CreateNewBox};
// There is no control behind this row; ReadValue shows the number of print items, for example "2
// items" or "None".
constexpr PropertyRow kPrinting{"Printing", K::Printing};

// Popup lists.
constexpr PropertyRow kDatabaseLink{"Database Link", K::Radio, PopupListTemplate::DatabaseLinkRadio,
                                    PopupListTemplate::StaticListRadio};
constexpr PropertyRow kItems{"Items", K::Items, PopupListTemplate::ItemList};
constexpr PropertyRow kLinkType{"Database Type", K::Text, PopupListTemplate::TypeEdit, {}, kIdLength};
constexpr PropertyRow kLinkCreator{"Database Creator", K::Text, PopupListTemplate::CreatorEdit, {}, kIdLength};
constexpr PropertyRow kLinkField{"Database Field ID", K::Text, PopupListTemplate::FieldIdEdit, {}, kIdLength};
constexpr PropertyRow kLinkOthers{"Link Other Fields", K::Check, PopupListTemplate::LinkOtherFieldsBox};

// Tables.
constexpr PropertyRow kSourceType{"Source Type", K::Text, TableTemplate::TypeEdit, {}, kIdLength};
constexpr PropertyRow kSourceCreator{"Source Creator", K::Text, TableTemplate::CreatorEdit, {}, kIdLength};
// Ten rows alternate field ID and width for columns 1 to 5. Column n's ID is at index 2(n−1) and
// its width follows, so column 3's width is kColumns[5]. Widths are Text rows without a length
// limit.
constexpr PropertyRow kColumns[] = {
    {"Column 1 Field ID", K::Text, TableTemplate::Column1Id, {}, kIdLength},
    {"Column 1 Width", K::Text, TableTemplate::Column1Width},
    {"Column 2 Field ID", K::Text, TableTemplate::Column2Id, {}, kIdLength},
    {"Column 2 Width", K::Text, TableTemplate::Column2Width},
    {"Column 3 Field ID", K::Text, TableTemplate::Column3Id, {}, kIdLength},
    {"Column 3 Width", K::Text, TableTemplate::Column3Width},
    {"Column 4 Field ID", K::Text, TableTemplate::Column4Id, {}, kIdLength},
    {"Column 4 Width", K::Text, TableTemplate::Column4Width},
    {"Column 5 Field ID", K::Text, TableTemplate::Column5Id, {}, kIdLength},
    {"Column 5 Width", K::Text, TableTemplate::Column5Width},
};
constexpr PropertyRow kEditForm{"Edit With Form", K::Choice, TableTemplate::EditFormList};
// Checked selects related records; unchecked selects AllRecordsRadio.
constexpr PropertyRow kRelatedOnly{"Related Records Only", K::Radio, TableTemplate::RelatedRecordsRadio,
                                   TableTemplate::AllRecordsRadio};
constexpr PropertyRow kSourceField{"Source Field", K::Text, TableTemplate::SourceFieldEdit, {}, kIdLength};
constexpr PropertyRow kSecondaryField{"Secondary Field", K::Text, TableTemplate::SecondaryFieldEdit, {}, kIdLength};
constexpr PropertyRow kDrawFrame{"Draw Frame", K::Check, TableTemplate::DrawFrameBox};

// Every list starts with Type and ends with Left, Top, Width and Height, so these four always
// appear in a mixed selection.
constexpr std::array kControlRows{&kType, &kId, &kText, &kDefaultOn, &kLabelFont, &kSort,
                                  &kLeft, &kTop, &kWidth, &kHeight};
constexpr std::array kFieldRows{&kType,       &kId,          &kFieldType, &kFieldFont,    &kSingleLine,
                                &kScrollBar,  &kFieldSort,   &kRightJustify, &kReadOnly,  &kDefaultToNow,
                                &kNowAlways,  &kEquation,    &kSumTable,  &kSumColumn,    &kLeft,
                                &kTop,        &kWidth,       &kHeight};
// This list has no ID row, so a selection that includes a push button never shows ID.
constexpr std::array kButtonRows{&kType,     &kText, &kAction, &kNoFrame, &kCreateNew, &kPrinting,
                                 &kLeft,     &kTop,  &kWidth,  &kHeight};
constexpr std::array kPopupListRows{&kType,     &kId,        &kDatabaseLink, &kItems, &kLinkType, &kLinkCreator,
                                    &kLinkField, &kLinkOthers, &kLeft,        &kTop,   &kWidth,    &kHeight};
// The 23 table rows run in the same order as the TableObject fields, columns included.
constexpr std::array kTableRows{&kType,       &kId,         &kSourceType, &kSourceCreator, &kColumns[0],
                                &kColumns[1], &kColumns[2], &kColumns[3], &kColumns[4],    &kColumns[5],
                                &kColumns[6], &kColumns[7], &kColumns[8], &kColumns[9],    &kEditForm,
                                &kRelatedOnly, &kSourceField, &kSecondaryField, &kDrawFrame, &kLeft,
                                &kTop,        &kWidth,      &kHeight};

} // namespace

// The chosen std::array converts to the returned span, which refers to static storage and stays
// valid.
std::span<const PropertyRow* const> PropertyRowsFor(int templateNumber)
{
    switch (DialogTemplate::Normalized(templateNumber)) {
    case DialogTemplate::kField: return kFieldRows;
    case DialogTemplate::kButton: return kButtonRows;
    case DialogTemplate::kPopupList: return kPopupListRows;
    case DialogTemplate::kTable: return kTableRows;
    // Any template number that does not normalize to field, button, popup list or table gets the
    // control rows.
    default: return kControlRows;
    }
}

} // namespace kib
