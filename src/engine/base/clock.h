#pragma once

#include <cstdint>
#include <string>

// Local time in ticks of 100 ns since 0001-01-01.
struct Clock {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpoch = 62'135'596'800 * kTicksPerSecond;

    static std::int64_t Ticks();
    // `format` is that of strftime: "%Y%m%d%H%M%S".
    static std::string Format(std::int64_t ticks, const char* format);
};
