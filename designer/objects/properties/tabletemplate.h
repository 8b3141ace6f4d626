#pragma once

#include <array>
#include <utility>

#include "controlid.h"

namespace kib {

// Template 143, for tables: the source database, five columns (a field ID and a width each),
// the edit form and which records show.
enum class TableTemplate : int {
    TypeEdit = 1043,
    CreatorEdit = 1044,
    SourceFieldEdit = 1045,
    SecondaryFieldEdit = 1046,
    Column1Id = 1048,
    Column1Width = 1049,
    Column2Id = 1050,
    Column2Width = 1051,
    Column3Id = 1052,
    Column3Width = 1053,
    Column4Id = 1054,
    Column4Width = 1055,
    Column5Id = 1056,
    Column5Width = 1057,
    EditFormList = 1058,
    AllRecordsRadio = 1059,
    RelatedRecordsRadio = 1060,
    DrawFrameBox = 1061,
};
template <>
inline constexpr bool kIsDialogControl<TableTemplate> = true;

// Every control above, for the checks that a dialog asks only for declared controls.
inline constexpr TableTemplate kTableTemplateControls[] = {
    TableTemplate::TypeEdit,           TableTemplate::CreatorEdit,         TableTemplate::SourceFieldEdit,
    TableTemplate::SecondaryFieldEdit, TableTemplate::Column1Id,           TableTemplate::Column1Width,
    TableTemplate::Column2Id,          TableTemplate::Column2Width,        TableTemplate::Column3Id,
    TableTemplate::Column3Width,       TableTemplate::Column4Id,           TableTemplate::Column4Width,
    TableTemplate::Column5Id,          TableTemplate::Column5Width,        TableTemplate::EditFormList,
    TableTemplate::AllRecordsRadio,    TableTemplate::RelatedRecordsRadio, TableTemplate::DrawFrameBox,
};

// The field ID and width edits of each column, first to fifth.
inline constexpr std::array<std::pair<TableTemplate, TableTemplate>, 5> kTableColumnEdits{{
    {TableTemplate::Column1Id, TableTemplate::Column1Width},
    {TableTemplate::Column2Id, TableTemplate::Column2Width},
    {TableTemplate::Column3Id, TableTemplate::Column3Width},
    {TableTemplate::Column4Id, TableTemplate::Column4Width},
    {TableTemplate::Column5Id, TableTemplate::Column5Width},
}};

} // namespace kib
