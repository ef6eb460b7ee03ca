#include "engine/base/clock.h"

#include "engine/host.h"

#include <ctime>

std::int64_t Clock::Ticks()
{
    return Host::Current().Ticks();
}

std::string Clock::Format(std::int64_t ticks, const char* format)
{
    // Ticks are local time already, so no zone is applied here.
    const std::time_t seconds = ticks / kTicksPerSecond - kUnixEpoch / kTicksPerSecond;
    std::tm date{};
    gmtime_r(&seconds, &date);
    char text[64];
    return {text, std::strftime(text, sizeof text, format, &date)};
}
