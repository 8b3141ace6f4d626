#pragma once

#include <vector>

namespace kib {

class FormObject;
class ObjectTable;

enum class AlignEdge { Left, Right, Top, Bottom, HorizontalCenters, VerticalCenters };
enum class SpaceDirection { Horizontal, Vertical };

// The selected objects (those last drawn selected), in slot order.
std::vector<FormObject*> SelectedObjects(const ObjectTable& objects);

// Lines every selected object up with the first selected one, keeping its size. False, and
// nothing changes, with fewer than two objects selected.
bool AlignSelected(ObjectTable& objects, AlignEdge edge);
// Spreads the selected objects evenly across the Palm screen in slot order: horizontally
// over its width less 4 pixels, vertically below the form's title bar. Objects that do not
// fit overlap evenly. False, and nothing changes, with fewer than two objects selected.
bool SpaceSelected(ObjectTable& objects, SpaceDirection direction);
// Removes the selected objects and moves the others down into the freed slots, keeping
// their order, so that they fill the slots from 0. False when none was selected.
bool DeleteSelected(ObjectTable& objects);

} // namespace kib
