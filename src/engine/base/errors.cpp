/*
 * Formats and throws the errors for failed checks: a logic_error for an empty reference, an
 * out_of_range for a bad index or key.
 */
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

#include <fmt/core.h>
#include <stdexcept>

void ThrowEmpty(const char* what)
{
    throw std::logic_error(fmt::format("use of an empty reference ({})", what));
}

void ThrowOutOfRange(int index, int count)
{
    throw std::out_of_range(fmt::format("index {} is not in [0, {})", index, count));
}

void ThrowBadKey(int key, const char* problem)
{
    throw std::out_of_range(fmt::format("key {} {}", key, problem));
}
