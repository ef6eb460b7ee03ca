/*
 * Logs lines to standard error and keeps the running total of reported errors.
 */
#include "engine/base/debug.h"

#include <cstdio>
#include <fmt/core.h>

namespace debug {
namespace {

int errorCount = 0;

} // namespace

void Log(std::string_view line)
{
    // The view need not be null-terminated, so its length bounds the print.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void ReportError(std::string_view where, const std::exception& error)
{
    ++errorCount;
    Log(fmt::format("error in {}: {}", where, error.what()));
}

int ErrorCount()
{
    return errorCount;
}

} // namespace debug
