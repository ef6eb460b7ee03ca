#pragma once

#include <optional>
#include <string_view>

// Channels are 0 to 1; they may leave that range and are clamped only when drawn.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromCode(std::string_view code);
    static constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
