#include <array>

#include "designer/objects/pushbuttonobject.h"
#include "palmdb/fourcharcode.h"
#include "palmexporttarget.h"
#include "palmformobjects.h"
#include "palmids.h"

namespace kib {

namespace {

// What the application's code is told to do: an operation and its argument.
struct PalmAction {
    std::uint16_t operation = 0;
    std::uint16_t argument = 0;
};

// Indexed by the action code, up to the separator; the codes after it go to a form.
constexpr std::array<PalmAction, 29> kActions{{
    {0, 0},   {4, 0},   {1, 0},   {11, 0},  {2, 0},   {8, 0},   {6, 0},   {5, 0},   {9, 0},   {10, 0},
    {12, 0},  {13, 0},  {14, 0},  {15, 0},  {15, 1},  {16, 0},  {17, 0},  {18, 0},  {19, 0},  {23, 0},
    {23, 4},  {28, 8},  {28, 16}, {28, 32}, {34, 0},  {34, 1},  {34, 2},  {34, 3},  {0, 0},
}};
constexpr std::uint16_t kGotoForm = 3;
constexpr std::uint16_t kGotoFormCreatingNew = 7;

PalmAction ActionFor(std::int16_t code, bool createNew)
{
    const int first = static_cast<int>(ButtonAction::FirstGotoForm);
    if (code >= first)
        return {createNew ? kGotoFormCreatingNew : kGotoForm, static_cast<std::uint16_t>(PalmFormId(code - first))};
    if (code < 0)
        return {};
    return kActions[static_cast<std::size_t>(code)];
}

// The item count, then per item its field ID, line, position and zero-terminated label.
std::vector<std::uint8_t> PrintResource(const PrintDefinition& items)
{
    palmdb::ByteWriter out = PalmWriter();
    WritePalmWord(out, static_cast<int>(items.size()));
    for (const auto& [key, item] : items) {
        out.writeFixedString(item.fieldId, 4);
        out.writeU8(static_cast<std::uint8_t>(item.line));
        out.writeU8(static_cast<std::uint8_t>(item.position));
        out.writeCString(item.label);
    }
    return out.take();
}

} // namespace

void PushButtonObject::ExportPalm(PalmExportTarget& target) const
{
    const int id = PalmObjectId();
    AddPalmControl(target, bounds, {id, static_cast<std::uint16_t>(noFrame ? 0xE800 : 0xE900), 0, 0, text});

    const PalmAction action = ActionFor(actionCode, createNew != 0);
    palmdb::ByteWriter out = PalmWriter();
    out.writeU16(action.operation);
    out.writeU16(action.argument);
    target.AddResource(palmdb::FourCharCode("Actn"), id, out.bytes());

    if (actionCode == static_cast<std::int16_t>(ButtonAction::Print))
        target.AddResource(palmdb::FourCharCode("pRnT"), id, PrintResource(printItems));
}

} // namespace kib
