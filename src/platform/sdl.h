/*
 * Fits SDL's C conventions to C++: SdlPointer releases a resource with the function named in its
 * type, and Checked turns a null result into an exception carrying SDL's error text.
 */
#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

template <auto Free> struct SdlDeleter {
    void operator()(auto* resource) const { Free(resource); }
};
template <class T, auto Free> using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;
using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void ThrowSdlError(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T> T* Checked(T* result, const std::string& what)
{
    if (!result)
        ThrowSdlError(what);
    return result;
}
