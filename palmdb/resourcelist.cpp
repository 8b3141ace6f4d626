/*
 * Adds resources at the front of the list, so the newest comes first; the copying overload turns
 * an allocation failure into a false result.
 */
#include "resourcelist.h"

#include <new>

namespace palmdb {

bool ResourceList::AddResource(std::uint32_t type, std::uint16_t id, std::span<const std::uint8_t> data)
{
    try {
        AddResource(type, id, std::vector<std::uint8_t>(data.begin(), data.end()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void ResourceList::AddResource(std::uint32_t type, std::uint16_t id, std::vector<std::uint8_t>&& data)
{
    entries_.push_front(ResourceEntry{type, id, 0, std::move(data)});
}

} // namespace palmdb
