#pragma once

namespace kib {
class ObjectTable;
}

// Everything the designer does with loaded objects: store them again, draw them, export
// them to the Palm, as the view and the generators would.
void ExerciseObjects(const kib::ObjectTable& table);
