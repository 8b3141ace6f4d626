#include "palmtime.h"

#include <cstdlib>
#include <random>
#include <string>

namespace palmdb {

std::uint32_t PalmTime(std::time_t instant)
{
    tzset();
    std::tm local{};
    localtime_r(&instant, &local);
    // `timezone` is the standard offset west of UTC; daylight saving adds its hour on top.
    const long long seconds = static_cast<long long>(instant) - static_cast<long long>(timezone)
        + (local.tm_isdst > 0 ? 3600 : 0) + kPalmEpochOffset;
    return static_cast<std::uint32_t>(seconds);
}

std::optional<std::time_t> SourceDateEpoch()
{
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (!text || !*text)
        return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (*end != '\0')
        return std::nullopt;
    return static_cast<std::time_t>(value);
}

std::uint32_t PalmTimeNow()
{
    return PalmTime(SourceDateEpoch().value_or(std::time(nullptr)));
}

std::uint32_t UniqueIdSeed()
{
    if (const auto epoch = SourceDateEpoch()) {
        // splitmix64 of the epoch: fixed for a fixed epoch, well spread across epochs.
        std::uint64_t z = static_cast<std::uint64_t>(*epoch) + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>(z ^ (z >> 31));
    }
    std::random_device device;
    return device();
}

} // namespace palmdb
