#pragma once

#include <span>

#include "designer/objects/properties/controlid.h"

namespace kib {

// How a property is shown and edited in the property editor.
enum class PropertyKind {
    Kind,     // what the object is; not edited
    Text,     // an edit of the dialog
    Number,   // a coordinate: left and top, width and height in Palm pixels
    Check,    // a check box of the dialog
    Toggle,   // a check box that the object's dialog logic turns on or off when clicked
    Radio,    // two radio buttons of the dialog as one check box: checked is `control`
    Choice,   // a drop-down list of the dialog
    Items,    // a popup list's static items, one a line
    Printing, // a summary of a push button's print definition; not edited
};

// One line of the property editor: a control of the object's properties dialog, edited
// through that dialog's logic.
struct PropertyRow {
    const char* name; // shown beside the value, and the name of the undo step
    PropertyKind kind;
    ControlId control{};
    ControlId other{};  // Radio: the button that is checked when the row is not
    int maxLength = 0;  // Text: what the dialog's edit takes; 0 for no limit
};

// The rows for objects of a properties template (134, 139, 140, 142, 143), in the order the
// editor shows them. Rows that templates share are the same objects, so that a selection of
// several kinds edits them together.
std::span<const PropertyRow* const> PropertyRowsFor(int templateNumber);

} // namespace kib
