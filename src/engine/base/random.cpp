#include "engine/base/random.h"

#include <fmt/core.h>
#include <stdexcept>

int Random::Next(int low, int high)
{
    if (high < low)
        throw std::invalid_argument(fmt::format("a draw from the inverted range [{}, {})", low, high));
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Draw() * span >> 32));
}

float Random::NextFloat(float low, float high)
{
    return low + (high - low) * static_cast<float>(Draw() / 4294967296.0);
}

// A counter with an odd step, scrambled by multiplying and folding, so that neighbouring seeds
// (clock ticks) give unrelated floors.
std::uint32_t Random::Draw()
{
    constexpr std::uint64_t kStep = 0x9e3779b97f4a7c15;
    constexpr std::uint64_t kScramble = 0xd1342543de82ef95;
    std::uint64_t bits = m_state += kStep;
    for (int round = 0; round < 3; ++round)
        bits = (bits ^ bits >> 31) * kScramble;
    return static_cast<std::uint32_t>(bits >> 32);
}

Random& CosmeticRandom()
{
    static Random random;
    return random;
}
