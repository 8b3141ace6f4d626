#include <algorithm>
#include <string_view>
#include <vector>

#include "designer/objects/popuplistobject.h"
#include "palmdb/fourcharcode.h"
#include "palmexporttarget.h"
#include "palmformobjects.h"
#include "palmids.h"

namespace kib {

namespace {

constexpr std::size_t kListFixedSize = 34;
constexpr std::size_t kListHeaderSize = 32;
constexpr std::size_t kPopupDatabaseSize = 16;
constexpr std::uint16_t kTriggerAttributes = 0xE900; // usable, enabled, visible, left anchor, framed
constexpr std::uint8_t kPopupTriggerStyle = 3;

// The list opens over its trigger, at most 8 rows of 11 pixels; a list that would reach the
// bottom of the screen moves up to end at 156. At most 88 pixels high, it then still starts
// below the title bar.
constexpr int kRowHeight = 11;
constexpr int kMaxVisibleRows = 8;
constexpr int kScreenBottom = 160;
constexpr int kRaisedBottom = 156;

// The non-empty pieces between line feeds.
std::vector<std::string_view> Items(std::string_view text)
{
    std::vector<std::string_view> items;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (end > 0)
            items.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return items;
}

struct ListPlacement {
    int top = 0;
    int height = 0;
};

ListPlacement PlaceList(int triggerTop, int itemCount)
{
    ListPlacement list{triggerTop, kRowHeight * std::min(itemCount, kMaxVisibleRows)};
    if (list.top + list.height >= kScreenBottom)
        list.top = kRaisedBottom - list.height;
    return list;
}

} // namespace

void PopupListObject::ExportPalm(PalmExportTarget& target) const
{
    const int id = PalmObjectId();
    const std::vector<std::string_view> items = Items(text);
    const std::string_view label = items.empty() ? std::string_view() : items.front();
    AddPalmControl(target, bounds, {id, kTriggerAttributes, kPopupTriggerStyle, 0, label});

    if (flags & kDatabaseLink) {
        palmdb::ByteWriter out = PalmWriter();
        out.writeBytes(std::span(databaseType).first(4));
        out.writeBytes(std::span(databaseCreator).first(4));
        out.writeBytes(std::span(databaseFieldId).first(4));
        out.writeU8((flags & kLinkOtherFields) ? 1 : 0);
        PadTo(out, kPopupDatabaseSize);
        target.AddResource(palmdb::FourCharCode("PopD"), id, out.bytes());
        return;
    }

    // The items go in as zero-terminated strings back to back, after room for their pointers.
    const int listId = PalmPopupListId(FormIndex(), slotIndex);
    const int count = static_cast<int>(items.size());
    const ListPlacement placement = PlaceList(bounds.top - 20, count);
    palmdb::ByteWriter list = PalmWriter();
    WritePalmWord(list, listId);
    WritePalmWord(list, bounds.left - 20);
    WritePalmWord(list, placement.top);
    WritePalmWord(list, bounds.Width());
    WritePalmWord(list, placement.height);
    list.writeZeros(6); // attributes and the text pointer
    WritePalmWord(list, count);
    PadTo(list, kListHeaderSize + 4 * items.size());
    for (char c : text)
        list.writeU8(c == '\n' ? 0 : static_cast<std::uint8_t>(c));
    PadTo(list, EvenLength(kListFixedSize + 4 * items.size() + text.size()));
    target.AddFormObject(static_cast<int>(PalmObjectKind::List), list.bytes());

    palmdb::ByteWriter popup = PalmWriter();
    WritePalmWord(popup, id);
    WritePalmWord(popup, listId);
    target.AddFormObject(static_cast<int>(PalmObjectKind::Popup), popup.bytes());
}

} // namespace kib
