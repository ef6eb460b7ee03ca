/*
 * Plays one piece of music at a time and overlapping effects through SDL_mixer. If the device did
 * not open, the play calls return before loading anything.
 */
#include "platform/audio.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;

int MixerVolume(float volume)
{
    // 0.5 becomes 64, half of SDL_mixer's 128.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

} // namespace

Audio::Audio()
    : m_open(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
{
    if (m_open)
        Mix_AllocateChannels(kEffectChannels);
}

Audio::~Audio()
{
    // Members would outlive this body, so music and chunks are freed here, before the mixer
    // closes.
    m_music.reset();
    m_effects.clear();
    if (m_open)
        Mix_CloseAudio();
    Mix_Quit();
}

void Audio::PlayMusic(const std::filesystem::path& file, bool loop)
{
    if (!m_open)
        return;
    m_music.reset(Mix_LoadMUS(file.c_str()));
    if (m_music)
        Mix_PlayMusic(m_music.get(), loop ? -1 : 1);
}

void Audio::StopMusic()
{
    m_music.reset();
}

void Audio::SetMusicVolume(float volume) const
{
    if (m_open)
        Mix_VolumeMusic(MixerVolume(volume));
}

void Audio::PlayEffect(const std::filesystem::path& file, float volume)
{
    if (!m_open)
        return;
    const auto [entry, isNew] = m_effects.try_emplace(file);
    // Loaded on first use only; a failed load stays in the map as null and is not tried again.
    if (isNew)
        entry->second.reset(Mix_LoadWAV(file.c_str()));
    if (!entry->second)
        return;
    Mix_Volume(-1, MixerVolume(volume));
    Mix_PlayChannel(-1, entry->second.get(), 0);
}
