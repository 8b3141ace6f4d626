#pragma once

#include <vector>

#include "designer/objects/slotset.h"

namespace kib {

class ObjectTable;

// The objects a form's view has selected, by slot. It belongs to the view: the form's
// objects know nothing of it, and two views of a form may select differently.
class Selection {
public:
    const SlotSet& Slots() const { return slots_; }
    void Set(const SlotSet& chosen) { slots_ = chosen; }
    bool Contains(int slot) const;
    bool Empty() const { return slots_.none(); }
    // The selected slots, ascending.
    std::vector<int> InOrder() const;

    void Add(int slot);
    void Toggle(int slot);
    void Clear() { slots_.reset(); }
    // Drops the slots that no longer hold an object of `objects`.
    void KeepExisting(const ObjectTable& objects);

private:
    SlotSet slots_;
};

} // namespace kib
