#pragma once

#include <cstdint>

// A seeded generator that gives the same numbers on every compiler. Each draw takes exactly one.
class Random {
public:
    explicit Random(int seed = 0) : m_state(static_cast<std::uint32_t>(seed)) {}

    // An integer in [low, high); low when they are equal. Throws when high < low.
    int Next(int low, int high);
    // A real number in [low, high].
    float NextFloat(float low, float high);

    bool operator==(const Random&) const = default;

private:
    std::uint32_t Draw();

    std::uint64_t m_state;
};

// For looks alone: drawing from it never disturbs the rules' generator.
Random& CosmeticRandom();
