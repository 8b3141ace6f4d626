#pragma once

#include <cstdint>
#include <span>

namespace kib {

// Where an object's Palm export goes: the form resource being built and the run's
// resource list. All bytes handed over are already in Palm (big-endian) order and are
// copied by the receiver.
class PalmExportTarget {
public:
    virtual ~PalmExportTarget() = default;

    // One Palm form object of the given Palm object kind (0 field, 1 control, 2 list,
    // 4 bitmap, 8 label, 10 popup, 11 graffiti state indicator, 12 gadget).
    virtual void AddFormObject(int palmKind, std::span<const std::uint8_t> bytes) = 0;
    // One resource of the generated application ("Actn", "Tbmp", ...), type as FourCharCode.
    virtual void AddResource(std::uint32_t type, int id, std::span<const std::uint8_t> bytes) = 0;
};

} // namespace kib
