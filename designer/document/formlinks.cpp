#include "formlinks.h"

#include <array>
#include <functional>
#include <optional>

#include "designer/objects/objecttable.h"

namespace kib {

namespace {

// The new target of a link to `slot`; none removes the link.
using Retarget = std::function<std::optional<int>(int slot)>;

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

// What the user recognises the object by, and what it does without its form.
std::string LostLinkLine(const FormObject& object, const std::string& formName)
{
    if (object.GetKind() == ObjectKind::Table)
        return "the table " + Quoted(object.objectId) + " on the form " + Quoted(formName) +
               " (now without an edit form)";
    return "the button " + Quoted(object.text) + " on the form " + Quoted(formName) + " (now \"No Action\")";
}

// Relinks the objects of one form; true when any link changed. The lines of the objects
// whose link was removed go to `lost`.
bool RelinkObjects(const ObjectTable& objects, const std::string& formName, const Retarget& retarget,
                   std::vector<std::string>& lost)
{
    bool changed = false;
    for (int k = 0; k < ObjectTable::kSlotCount; ++k) {
        FormObject* object = objects.At(k);
        const std::optional<int> target = object ? object->LinkedForm() : std::nullopt;
        if (!target)
            continue;
        const std::optional<int> moved = retarget(*target);
        if (moved == target)
            continue;
        object->RelinkForm(moved);
        if (!moved)
            lost.push_back(LostLinkLine(*object, formName));
        changed = true;
    }
    return changed;
}

// The objects are read from the form's image, which is rebuilt only when a link changed, so
// that the forms without links keep their images byte for byte.
void RelinkForm(FormSlot& slot, int index, const Retarget& retarget, std::vector<std::string>& lost)
{
    if (!slot.image)
        return;
    ObjectTable objects(nullptr, index);
    objects.LoadFormImage(&*slot.image);
    if (RelinkObjects(objects, slot.name, retarget, lost))
        slot.image = objects.SaveFormImage();
}

} // namespace

std::vector<std::string> UnlinkForm(FormTable& forms, int deletedSlot)
{
    const Retarget unlink = [deletedSlot](int slot) { return slot == deletedSlot ? std::nullopt : std::optional(slot); };
    std::vector<std::string> lost;
    for (int index = 0; index < ProjectData::kFormCount; ++index)
        if (FormSlot& slot = forms[static_cast<std::size_t>(index)]; slot.inUse && index != deletedSlot)
            RelinkForm(slot, index, unlink, lost);
    return lost;
}

void RenumberLinksForFile(ProjectData& data)
{
    std::array<std::optional<int>, ProjectData::kFormCount> position{};
    int next = 0;
    for (std::size_t index = 0; index < data.forms.size(); ++index)
        if (data.forms[index].inUse)
            position[index] = next++;
    const Retarget renumber = [&position](int slot) {
        return slot >= 0 && slot < ProjectData::kFormCount ? position[static_cast<std::size_t>(slot)] : std::nullopt;
    };
    std::vector<std::string> lost; // these went nowhere before the save either
    for (int index = 0; index < ProjectData::kFormCount; ++index)
        if (FormSlot& slot = data.forms[static_cast<std::size_t>(index)]; slot.inUse)
            RelinkForm(slot, index, renumber, lost);
}

} // namespace kib
