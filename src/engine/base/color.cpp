/*
 * Turns a colour code into channels, one or two hex digits at a time. Alpha stays 1 unless the
 * code has eight digits; a bad length or digit gives no colour.
 */
#include "engine/base/color.h"

#include <charconv>

std::optional<Color> Color::FromCode(std::string_view code)
{
    if (!code.starts_with('#') || (code.size() != 4 && code.size() != 7 && code.size() != 9))
        return std::nullopt;
    const std::size_t digits = code.size() == 4 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; 1 + i * digits < code.size(); ++i) {
        const char* const first = code.data() + 1 + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // A single digit is divided by 15, so "f" and "ff" both give 1.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}
