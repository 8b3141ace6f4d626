#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "propertyrow.h"

namespace kib {

class FormObject;

// A property's value as its row shows it. Texts are in the designer's single-byte set.
struct PropertyValue {
    std::string text;               // Kind, Text, Number, Printing
    bool checked = false;           // Check, Toggle, Radio
    int choice = -1;                // Choice: the list entry, -1 for none
    std::vector<std::string> items; // Items

    static PropertyValue OfText(std::string typed)
    {
        PropertyValue value;
        value.text = std::move(typed);
        return value;
    }
    static PropertyValue OfCheck(bool on)
    {
        PropertyValue value;
        value.checked = on;
        return value;
    }
    static PropertyValue OfChoice(int entry)
    {
        PropertyValue value;
        value.choice = entry;
        return value;
    }
    bool operator==(const PropertyValue&) const = default;
};

// A row of the property editor for the selected objects.
struct PropertyEntry {
    const PropertyRow* row;
    // None where the selected objects differ.
    std::optional<PropertyValue> value;
    // Choice: the list's entries.
    std::vector<std::string> choices;
    // False where the dialog of some selected object disables the control.
    bool enabled = true;
};

// The rows that all of `objects` have, with their values as each object's properties dialog
// would show them. Reading leaves the objects as they are.
std::vector<PropertyEntry> ReadProperties(std::span<FormObject* const> objects);

// Sets the row to `value` in the object's properties dialog, as a user would, and confirms
// it with the dialog's OK. None when the object took it; otherwise the reason the dialog
// gives for refusing, and the object is as it was.
std::optional<std::string> ApplyProperty(FormObject& object, const PropertyRow& row, const PropertyValue& value);

} // namespace kib
