#pragma once

#include <exception>
#include <string_view>

namespace debug {

// Writes a line to standard error.
void Log(std::string_view line);

// Logs an error that was caught so that the game can go on, and counts it: a test or a playtest
// in which the count rises has failed.
void ReportError(std::string_view where, const std::exception& error);
int ErrorCount();

// An error that leaves the callback ends that callback only.
template <class Callback> void Guarded(std::string_view where, Callback&& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        ReportError(where, error);
    }
}

} // namespace debug
