#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A decimal number with an optional sign and surrounding spaces, and nothing else.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);

// These throw on anything that is not such a number.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);

// Conversions that saturate where a cast would be undefined. A float argument widens exactly.
int CeilToInt(double value);
int FloorToInt(double value);
int TruncateToInt(double value);
std::int64_t CeilToLong(double value);
