#pragma once

#include <vector>

#include "designer/objects/slotset.h"

namespace kib {

class FormObject;
class ObjectTable;

enum class AlignEdge { Left, Right, Top, Bottom, HorizontalCenters, VerticalCenters };
enum class SpaceDirection { Horizontal, Vertical };

// The objects of `objects` in `chosen`, in slot order.
std::vector<FormObject*> ObjectsIn(const ObjectTable& objects, const SlotSet& chosen);

// Lines every selected object up with the first selected one, keeping its size. Nothing
// changes with fewer than two objects selected.
void AlignSelected(ObjectTable& objects, const SlotSet& selected, AlignEdge edge);
// Spreads the selected objects evenly across the Palm screen in slot order: horizontally
// over its width less 4 pixels, vertically below the form's title bar. Objects that do not
// fit overlap evenly. Nothing changes with fewer than two objects selected.
void SpaceSelected(ObjectTable& objects, const SlotSet& selected, SpaceDirection direction);
// Removes the selected objects and moves the others down into the freed slots, keeping
// their order, so that they fill the slots from 0.
void DeleteSelected(ObjectTable& objects, const SlotSet& selected);

} // namespace kib
