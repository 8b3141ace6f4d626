/*
 * Keeps a view's selection as a set of slot bits. Every read and change made here ignores slots
 * outside 0 to kObjectSlotCount - 1.
 */
#include "selection.h"

#include "designer/objects/objecttable.h"

namespace kib {

namespace {

// Checked before the casts to std::size_t, where a negative slot would become a huge index.
bool IsSlot(int slot) { return slot >= 0 && slot < kObjectSlotCount; }

} // namespace

bool Selection::Contains(int slot) const { return IsSlot(slot) && slots_.test(static_cast<std::size_t>(slot)); }

std::vector<int> Selection::InOrder() const
{
    std::vector<int> inOrder;
    for (int slot = 0; slot < kObjectSlotCount; ++slot)
        if (Contains(slot))
            inOrder.push_back(slot);
    return inOrder;
}

void Selection::Add(int slot)
{
    if (IsSlot(slot))
        slots_.set(static_cast<std::size_t>(slot));
}

void Selection::Toggle(int slot)
{
    if (IsSlot(slot))
        slots_.flip(static_cast<std::size_t>(slot));
}

// Clears the bits of slots that have become empty, for instance after objects were deleted.
void Selection::KeepExisting(const ObjectTable& objects)
{
    for (int slot = 0; slot < kObjectSlotCount; ++slot)
        if (!objects.At(slot))
            slots_.reset(static_cast<std::size_t>(slot));
}

} // namespace kib
