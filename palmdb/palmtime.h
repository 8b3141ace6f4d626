#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace palmdb {

// Seconds between 1 January 1904 and 1 January 1970.
inline constexpr std::uint32_t kPalmEpochOffset = 2082844800u;

// A Palm date: seconds since 1 January 1904 in local clock time, daylight saving included.
std::uint32_t PalmTime(std::time_t instant);

// The instant SOURCE_DATE_EPOCH names, when it is set to a number.
std::optional<std::time_t> SourceDateEpoch();

// PalmTime of now, or of SOURCE_DATE_EPOCH when it is set, so that generated files are reproducible.
std::uint32_t PalmTimeNow();

// A seed for new unique IDs: random, or derived from SOURCE_DATE_EPOCH when it is set.
std::uint32_t UniqueIdSeed();

} // namespace palmdb
