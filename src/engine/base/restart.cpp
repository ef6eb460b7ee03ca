/*
 * Collects reset functions as OnRestart objects are constructed, and runs them in that order.
 */
#include "engine/base/restart.h"

#include <vector>

namespace {

std::vector<void (*)()>& Resets()
{
    // A local static is ready on first use, whichever file's statics are initialised first.
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

OnRestart::OnRestart(void (*reset)())
{
    Resets().push_back(reset);
}

void OnRestart::RunAll()
{
    for (const auto reset : Resets())
        reset();
}
