#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace palmdb {

// Shown by the generator when a resource's data cannot be copied.
inline constexpr const char* kResourceMemoryMessage =
    "There was an error creating your resources free memory and try again";

// One resource of a resource database being built; it owns its data.
struct ResourceEntry {
    std::uint32_t type = 0;
    std::uint16_t id = 0;
    std::uint32_t offset = 0; // 0 until the file is laid out
    std::vector<std::uint8_t> data;
};

// The resources of one generation run, newest first: the file lists them in the
// reverse of the order in which they were added.
class ResourceList {
public:
    // Copies `data`. False when the copy cannot be allocated; nothing is added then.
    [[nodiscard]] bool AddResource(std::uint32_t type, std::uint16_t id, std::span<const std::uint8_t> data);
    // Takes over `data`.
    void AddResource(std::uint32_t type, std::uint16_t id, std::vector<std::uint8_t>&& data);

    const std::deque<ResourceEntry>& entries() const { return entries_; }
    std::deque<ResourceEntry>& entries() { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void FreeResourceList() { entries_.clear(); }

private:
    std::deque<ResourceEntry> entries_;
};

} // namespace palmdb
