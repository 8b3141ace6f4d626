#pragma once

#include "controlid.h"

namespace kib {

// Template 142, for popup lists: a static list of items or a link to a database field.
enum class PopupListTemplate : int {
    StaticListRadio = 1032,
    DatabaseLinkRadio = 1033,
    ItemList = 1035,
    AddButton = 1036,
    DeleteButton = 1037,
    TypeEdit = 1039,
    ItemEdit = 1040,
    CreatorEdit = 1041,
    FieldIdEdit = 1043,
    LinkOtherFieldsBox = 1096,
};
template <>
inline constexpr bool kIsDialogControl<PopupListTemplate> = true;

// Every control above, for the checks that a dialog asks only for declared controls.
inline constexpr PopupListTemplate kPopupListTemplateControls[] = {
    PopupListTemplate::StaticListRadio,    PopupListTemplate::DatabaseLinkRadio, PopupListTemplate::ItemList,
    PopupListTemplate::AddButton,          PopupListTemplate::DeleteButton,      PopupListTemplate::TypeEdit,
    PopupListTemplate::ItemEdit,           PopupListTemplate::CreatorEdit,       PopupListTemplate::FieldIdEdit,
    PopupListTemplate::LinkOtherFieldsBox,
};

// The longest new item.
inline constexpr int kNewItemLength = 29;

} // namespace kib
