/*
 * Moves and removes the selected objects of a form's object table. ObjectsIn gathers the occupied,
 * chosen slots in ascending slot order. AlignSelected and SpaceSelected both work on that list, so
 * the lowest selected slot is the alignment reference and is the first placed when spacing.
 * DeleteSelected takes every object out of the table and inserts the unselected ones back in their
 * old slot order.
 */
#include "objectarrangement.h"

#include <memory>

#include "designer/objects/objecttable.h"

namespace kib {

namespace {

// The new rectangle of `object` lined up with `reference`. Halves truncate toward zero.
Bounds Aligned(const Bounds& object, const Bounds& reference, AlignEdge edge)
{
    const int w = object.Width();
    const int h = object.Height();
    switch (edge) {
    case AlignEdge::Left: return {reference.left, object.top, reference.left + w, object.bottom};
    case AlignEdge::Right: return {reference.right - w, object.top, reference.right, object.bottom};
    case AlignEdge::Top: return {object.left, reference.top, object.right, reference.top + h};
    case AlignEdge::Bottom: return {object.left, reference.bottom - h, object.right, reference.bottom};
    case AlignEdge::HorizontalCenters: {
        // Example: a reference from 10 to 30 (width 20) and an object 7 wide give left = 30 - 10 -
        // 3 = 17, so the object spans 17 to 24 around the reference's centre at 20.
        const int left = reference.right - reference.Width() / 2 - w / 2;
        return {left, object.top, left + w, object.bottom};
    }
    case AlignEdge::VerticalCenters: {
        const int top = reference.bottom - reference.Height() / 2 - h / 2;
        return {object.left, top, object.right, top + h};
    }
    }
    // Reached only for a value outside the enumerators, in which case the object keeps its place.
    return object;
}

// Where spacing spreads objects: `span` pixels from `start` on the axis.
struct SpaceArea {
    int start;
    int span;
};
constexpr SpaceArea kHorizontalArea{20, 156}; // the screen's 160 pixels less 4
constexpr SpaceArea kVerticalArea{36, 140};   // below the title bar, less 4

} // namespace

std::vector<FormObject*> ObjectsIn(const ObjectTable& objects, const SlotSet& chosen)
{
    std::vector<FormObject*> found;
    // Scanning every slot keeps the result in ascending order. A chosen bit for an empty slot adds
    // nothing.
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (FormObject* object = objects.At(slot); object && chosen.test(static_cast<std::size_t>(slot)))
            found.push_back(object);
    return found;
}

void AlignSelected(ObjectTable& objects, const SlotSet& selectedSlots, AlignEdge edge)
{
    const std::vector<FormObject*> selected = ObjectsIn(objects, selectedSlots);
    if (selected.size() < 2)
        return;
    // The first object is only the reference and is never moved, which is why the loop starts at
    // the second.
    const Bounds reference = selected.front()->bounds;
    for (auto it = selected.begin() + 1; it != selected.end(); ++it)
        (*it)->bounds = Aligned((*it)->bounds, reference, edge);
}

void SpaceSelected(ObjectTable& objects, const SlotSet& selectedSlots, SpaceDirection direction)
{
    const std::vector<FormObject*> selected = ObjectsIn(objects, selectedSlots);
    if (selected.size() < 2)
        return;
    const bool horizontal = direction == SpaceDirection::Horizontal;
    const SpaceArea area = horizontal ? kHorizontalArea : kVerticalArea;
    const int count = static_cast<int>(selected.size());
    int total = 0;
    for (const FormObject* object : selected)
        total += horizontal ? object->bounds.Width() : object->bounds.Height();

    // When they do not fit, the gap turns negative and they overlap from one pixel further in.
    const bool fits = total < area.span;
    // Example fitting: three objects 30 wide give total 90 < 156, so gap = 66 / 4 = 16 and the
    // lefts are 36, 82 and 128. Example overlapping: three objects 60 wide give total 180, so gap
    // = -25 / 2 - 1 = -13 and the lefts are 21, 68 and 115, with the last right edge at 175. A
    // total equal to the span already takes the overlapping branch.
    const int gap = fits ? (area.span - total) / (count + 1) : (area.span - 1 - total) / (count - 1) - 1;
    int position = fits ? area.start + gap : area.start + 1;
    for (FormObject* object : selected) {
        Bounds rect = object->bounds;
        if (horizontal)
            rect = {position, rect.top, position + rect.Width(), rect.bottom};
        else
            rect = {rect.left, position, rect.right, position + rect.Height()};
        object->bounds = rect;
        // The next object starts `gap` after this one's new far edge.
        position = (horizontal ? rect.right : rect.bottom) + gap;
    }
}

void DeleteSelected(ObjectTable& objects, const SlotSet& selected)
{
    // Take empties every slot, the selected ones included; their objects are destroyed when
    // `object` goes out of scope at the end of their iteration.
    std::vector<std::unique_ptr<FormObject>> kept;
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (std::unique_ptr<FormObject> object = objects.Take(slot); object && !selected.test(static_cast<std::size_t>(slot)))
            kept.push_back(std::move(object));
    // The kept objects are inserted back in the order they were taken, that is, by old slot.
    for (auto& object : kept)
        objects.Insert(std::move(object));
}

} // namespace kib
