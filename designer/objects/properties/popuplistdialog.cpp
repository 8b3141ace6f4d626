#include <algorithm>
#include <array>

#include "designer/objects/popuplistobject.h"
#include "dialogsupport.h"
#include "dialogtemplate.h"

namespace kib {

namespace {

constexpr int kStaticListRadio = 1032;
constexpr int kDatabaseLinkRadio = 1033;
constexpr int kTypeEdit = 1039;
constexpr int kCreatorEdit = 1041;
constexpr int kFieldIdEdit = 1043;
constexpr int kLinkOtherFieldsBox = 1096;
constexpr int kItemList = 1035;
constexpr int kItemEdit = 1040;
constexpr int kAddButton = 1036;
constexpr int kDeleteButton = 1037;

constexpr std::array<int, 4> kDatabaseControls{kTypeEdit, kCreatorEdit, kFieldIdEdit, kLinkOtherFieldsBox};
constexpr std::array<int, 4> kStaticControls{kItemList, kItemEdit, kAddButton, kDeleteButton};

constexpr std::size_t kDatabaseValueLength = 4;
constexpr std::size_t kLongestItem = 100;

void EnableForListType(DialogControls& controls, bool databaseLink)
{
    for (int control : kDatabaseControls)
        controls.Enable(control, databaseLink);
    for (int control : kStaticControls)
        controls.Enable(control, !databaseLink);
}

} // namespace

void PopupListObject::OnDialogInit(DialogControls& controls)
{
    const bool databaseLink = (flags & kDatabaseLink) != 0;
    EnableForListType(controls, databaseLink);
    controls.SetText(kTypeEdit, FixedText(databaseType));
    controls.SetText(kCreatorEdit, FixedText(databaseCreator));
    controls.SetText(kFieldIdEdit, FixedText(databaseFieldId));
    controls.SetChecked(kStaticListRadio, !databaseLink);
    controls.SetChecked(kDatabaseLinkRadio, databaseLink);
    controls.SetChecked(kLinkOtherFieldsBox, (flags & kLinkOtherFields) != 0);

    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start)
            controls.AddListItem(kItemList, text.substr(start, end - start));
        start = end + 1;
    }
}

void PopupListObject::OnDialogCommand(DialogControls& controls, DialogNotification notification, int control)
{
    if (notification != DialogNotification::Clicked)
        return;
    switch (control) {
    case kStaticListRadio:
        EnableForListType(controls, false);
        controls.SetChecked(kLinkOtherFieldsBox, false);
        break;
    case kDatabaseLinkRadio: EnableForListType(controls, true); break;
    case kAddButton: {
        const std::string item = controls.Text(kItemEdit).substr(0, DialogTemplate::kNewItemLength);
        controls.SetText(kItemEdit, {});
        if (!item.empty())
            controls.AddListItem(kItemList, item);
        break;
    }
    case kDeleteButton:
        if (const int selected = controls.Selection(kItemList); selected >= 0)
            controls.RemoveListItem(kItemList, selected);
        break;
    default: break;
    }
}

void PopupListObject::OnDialogOk(DialogControls& controls)
{
    SetFixedText(databaseType, controls.Text(kTypeEdit), kDatabaseValueLength);
    SetFixedText(databaseCreator, controls.Text(kCreatorEdit), kDatabaseValueLength);
    SetFixedText(databaseFieldId, controls.Text(kFieldIdEdit), kDatabaseValueLength);
    const bool databaseLink = controls.IsChecked(kDatabaseLinkRadio);
    flags &= ~(kDatabaseLink | kLinkOtherFields);
    if (databaseLink)
        flags |= kDatabaseLink;
    if (databaseLink && controls.IsChecked(kLinkOtherFieldsBox))
        flags |= kLinkOtherFields;

    text.clear();
    for (int index = 0; index < controls.ListCount(kItemList); ++index) {
        const std::string item = controls.ListItem(kItemList, index);
        if (item.size() <= kLongestItem)
            text += item + '\n';
    }
}

bool PopupListObject::ValidateDialog(DialogControls& controls)
{
    if (!RequireFourCharacters(controls.Text(SharedControl::kId), "The Popup-List ID must contain 4 characters."))
        return false;
    if (!controls.IsChecked(kDatabaseLinkRadio))
        return true;
    return RequireFourCharacters(controls.Text(kTypeEdit), "The Database Info Type field must contain 4 characters.") &&
           RequireFourCharacters(controls.Text(kCreatorEdit),
                                 "The Database Info  Creator field must contain 4 characters.");
}

} // namespace kib
