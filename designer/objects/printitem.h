#pragma once

#include <map>
#include <string>
#include <utility>

namespace kib {

// One entry of a push button's print definition.
struct PrintItem {
    std::string fieldId; // exactly 4 characters when entered
    int line = 0;        // stored as one byte
    int position = 0;    // stored as one byte
    std::string label;

    bool operator==(const PrintItem&) const = default;
};

// Ordered by (line, position); items with the same key keep the order they were added in,
// which std::multimap guarantees for insertions at equal keys.
using PrintDefinition = std::multimap<std::pair<int, int>, PrintItem>;

inline void AddPrintItem(PrintDefinition& definition, PrintItem item)
{
    const std::pair<int, int> key{item.line, item.position};
    definition.emplace(key, std::move(item));
}

} // namespace kib
