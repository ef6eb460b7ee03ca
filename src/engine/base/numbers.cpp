/*
 * Parses numbers strictly and turns doubles into integers without overflow. Text is trimmed and
 * must then be a number to its very end; on failure the Try forms return nothing and the others
 * throw. The conversions round first and saturate after, so a result out of range gives the
 * nearest limit and NaN gives 0.
 */
#include "engine/base/numbers.h"

#include "engine/base/strings.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <limits>
#include <stdexcept>

namespace {

template <class Number> std::optional<Number> TryParse(std::string_view text)
{
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is removed; "+-5" keeps its plus and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

template <class Number> Number Parse(std::string_view text)
{
    if (const auto value = TryParse<Number>(text))
        return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

template <class Integer> Integer Saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    // The largest 64-bit integer becomes 2^63 as a double, one too many, so >= must catch that
    // value before the cast.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

} // namespace

std::optional<int> TryParseInt(std::string_view text)
{
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text)
{
    return TryParse<std::int64_t>(text);
}

int ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

std::int64_t ParseLong(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

float ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}

int CeilToInt(double value)
{
    return Saturate<int>(std::ceil(value));
}

int FloorToInt(double value)
{
    return Saturate<int>(std::floor(value));
}

int TruncateToInt(double value)
{
    return Saturate<int>(value);
}

std::int64_t CeilToLong(double value)
{
    return Saturate<std::int64_t>(std::ceil(value));
}
