/*
 * Asks SDL for the program's folder and the user's data folder, and throws when SDL has no answer.
 */
#include "platform/folders.h"

#include "platform/sdl.h"

namespace {

std::filesystem::path Take(char* path, const char* what)
{
    // The string belongs to the caller, so the temporary pointer frees it after the path has
    // copied its text.
    return SdlPointer<char, SDL_free>(Checked(path, what)).get();
}

} // namespace

std::filesystem::path ShippedResourceFolder()
{
    const std::filesystem::path folder = Take(SDL_GetBasePath(), "cannot find the program's folder") / "resources";
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("the resource folder " + folder.string() + " is missing");
    return folder;
}

std::filesystem::path DefaultDataFolder()
{
    return Take(SDL_GetPrefPath("", "tomoshibi"), "cannot make the data folder");
}
