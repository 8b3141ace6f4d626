/*
 * Implements the popup list's own part of the properties dialog, which the shared editor calls.
 * OnDialogInit fills the controls from the object, OnDialogCommand reacts to clicks,
 * ValidateDialog checks the ID and database fields on OK, and OnDialogOk writes the controls back
 * into the object. The two list-type radios choose which group is enabled: the database fields or
 * the static item controls. Static items live in the object's text as lines, each ended by a
 * newline.
 */
#include <algorithm>
#include <array>

#include "designer/objects/popuplistobject.h"
#include "dialogsupport.h"
#include "popuplisttemplate.h"
#include "sharedcontrol.h"

namespace kib {

namespace {

using Control = PopupListTemplate;

// These are enabled only for a database link, and kStaticControls only for a static list, so
// exactly one group can be used at a time.
constexpr std::array kDatabaseControls{Control::TypeEdit, Control::CreatorEdit, Control::FieldIdEdit,
                                       Control::LinkOtherFieldsBox};
constexpr std::array kStaticControls{Control::ItemList, Control::ItemEdit, Control::AddButton, Control::DeleteButton};

constexpr std::size_t kDatabaseValueLength = 4;
constexpr std::size_t kLongestItem = 100;

void EnableForListType(DialogControls& controls, bool databaseLink)
{
    for (const Control control : kDatabaseControls)
        controls.Enable(control, databaseLink);
    for (const Control control : kStaticControls)
        controls.Enable(control, !databaseLink);
}

} // namespace

void PopupListObject::OnDialogInit(DialogControls& controls)
{
    const bool databaseLink = (flags & kDatabaseLink) != 0;
    EnableForListType(controls, databaseLink);
    controls.SetText(Control::TypeEdit, FixedText(databaseType));
    controls.SetText(Control::CreatorEdit, FixedText(databaseCreator));
    controls.SetText(Control::FieldIdEdit, FixedText(databaseFieldId));
    controls.SetChecked(Control::StaticListRadio, !databaseLink);
    controls.SetChecked(Control::DatabaseLinkRadio, databaseLink);
    controls.SetChecked(Control::LinkOtherFieldsBox, (flags & kLinkOtherFields) != 0);

    // Splits text at newlines into list items. Empty lines add nothing, so neither does the end
    // after a final newline: "a\n\nb" adds "a" and "b". For the last piece find returns npos,
    // which min clamps to the text size.
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start)
            controls.AddListItem(Control::ItemList, text.substr(start, end - start));
        start = end + 1;
    }
}

void PopupListObject::OnDialogCommand(DialogControls& controls, DialogNotification notification, ControlId control)
{
    if (notification != DialogNotification::Clicked)
        return;
    switch (control.As<Control>()) {
    case Control::StaticListRadio:
        // Going back to a static list also clears Link Other Fields, which OnDialogOk keeps only
        // for a database link.
        EnableForListType(controls, false);
        controls.SetChecked(Control::LinkOtherFieldsBox, false);
        break;
    case Control::DatabaseLinkRadio: EnableForListType(controls, true); break;
    case Control::AddButton: {
        // The edit is cleared whether or not an item is added; longer text is cut to
        // kNewItemLength, and an empty edit adds nothing.
        const std::string item = controls.Text(Control::ItemEdit).substr(0, kNewItemLength);
        controls.SetText(Control::ItemEdit, {});
        if (!item.empty())
            controls.AddListItem(Control::ItemList, item);
        break;
    }
    case Control::DeleteButton:
        // A negative selection removes nothing.
        if (const int selected = controls.Selection(Control::ItemList); selected >= 0)
            controls.RemoveListItem(Control::ItemList, selected);
        break;
    default: break;
    }
}

void PopupListObject::OnDialogOk(DialogControls& controls)
{
    SetFixedText(databaseType, controls.Text(Control::TypeEdit), kDatabaseValueLength);
    SetFixedText(databaseCreator, controls.Text(Control::CreatorEdit), kDatabaseValueLength);
    SetFixedText(databaseFieldId, controls.Text(Control::FieldIdEdit), kDatabaseValueLength);
    const bool databaseLink = controls.IsChecked(Control::DatabaseLinkRadio);
    // Both flag bits are cleared first, so a static list ends up with neither, and Link Other
    // Fields is set only together with a database link.
    flags &= ~(kDatabaseLink | kLinkOtherFields);
    if (databaseLink)
        flags |= kDatabaseLink;
    if (databaseLink && controls.IsChecked(Control::LinkOtherFieldsBox))
        flags |= kLinkOtherFields;

    // Rebuilds text from the list in its shown order, each item followed by a newline; items
    // longer than kLongestItem are dropped.
    text.clear();
    for (int index = 0; index < controls.ListCount(Control::ItemList); ++index) {
        const std::string item = controls.ListItem(Control::ItemList, index);
        if (item.size() <= kLongestItem)
            text += item + '\n';
    }
}

bool PopupListObject::ValidateDialog(DialogControls& controls)
{
    // The ID is checked for both list types, type and creator only for a database link, and the
    // database field ID edit is never checked. The first failed check ends the validation.
    if (!RequireFourCharacters(controls.Text(SharedControl::Id), "The Popup-List ID must contain 4 characters."))
        return false;
    if (!controls.IsChecked(Control::DatabaseLinkRadio))
        return true;
    return RequireFourCharacters(controls.Text(Control::TypeEdit),
                                 "The Database Info Type field must contain 4 characters.") &&
           RequireFourCharacters(controls.Text(Control::CreatorEdit),
                                 "The Database Info  Creator field must contain 4 characters.");
}

} // namespace kib
