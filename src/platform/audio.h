/*
 * Owns the sound device, the current music and a cache of loaded effects.
 */
#pragma once

#include "platform/sdl.h"

#include <SDL_mixer.h>
#include <filesystem>
#include <map>

// Silent when the machine has no sound device.
class Audio {
public:
    Audio();
    ~Audio();

    void PlayMusic(const std::filesystem::path& file, bool loop);
    void StopMusic();
    void SetMusicVolume(float volume) const;
    void PlayEffect(const std::filesystem::path& file, float volume);

private:
    // Set once by the constructor; the destructor closes the device only if this is true.
    bool m_open;
    SdlPointer<Mix_Music, Mix_FreeMusic> m_music;
    // Grows with each new file and is emptied on destruction.
    std::map<std::filesystem::path, SdlPointer<Mix_Chunk, Mix_FreeChunk>> m_effects;
};
