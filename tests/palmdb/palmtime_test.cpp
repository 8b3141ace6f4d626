/*
 * Checks the conversion of Unix times into Palm times, which count local seconds since 1904. Also
 * checks the SOURCE_DATE_EPOCH override of the current time and of the unique ID seed. ScopedEnv
 * sets the time zone and variables for each check and restores them afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "palmdb/palmtime.h"

using namespace palmdb;

namespace {

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        // Any earlier value is saved so the destructor can restore it. A variable that was absent
        // is unset again instead.
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
        // tzset makes the C library reread TZ at once, so the next local-time conversion uses the
        // new zone.
        tzset();
    }
    ~ScopedEnv()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
        tzset();
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

TEST(PalmTime, CountsLocalSecondsSince1904)
{
    ScopedEnv tz("TZ", "UTC0");
    // Under UTC, the Palm time is the Unix time plus kPalmEpochOffset.
    EXPECT_EQ(PalmTime(0), kPalmEpochOffset);
    EXPECT_EQ(PalmTime(86400), kPalmEpochOffset + 86400);
}

TEST(PalmTime, IncludesTheDaylightSavingHour)
{
    // Central European time: one hour east of UTC, two in summer.
    ScopedEnv tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const std::time_t winter = 1700000000; // November 2023
    const std::time_t summer = 1690000000; // July 2023
    // This zone is one hour east of UTC in winter and two in summer, so 3600 or 7200 seconds are
    // added before the epoch offset.
    EXPECT_EQ(PalmTime(winter), std::uint32_t(winter + 3600 + kPalmEpochOffset));
    EXPECT_EQ(PalmTime(summer), std::uint32_t(summer + 7200 + kPalmEpochOffset));
}

TEST(PalmTime, SourceDateEpochFixesNowAndTheSeed)
{
    ScopedEnv tz("TZ", "UTC0");
    {
        ScopedEnv epoch("SOURCE_DATE_EPOCH", "1000");
        EXPECT_EQ(PalmTimeNow(), kPalmEpochOffset + 1000);
        // The seed depends on the epoch value: the same value gives the same seed, and 1001 gives
        // a different one.
        const std::uint32_t seed = UniqueIdSeed();
        EXPECT_EQ(UniqueIdSeed(), seed);
        ScopedEnv other("SOURCE_DATE_EPOCH", "1001");
        EXPECT_NE(UniqueIdSeed(), seed);
    }
    // An empty SOURCE_DATE_EPOCH falls back to the real clock, which must be later than
    // 1700000000.
    ScopedEnv unset("SOURCE_DATE_EPOCH", "");
    EXPECT_GT(PalmTimeNow(), kPalmEpochOffset + 1700000000u);
}
