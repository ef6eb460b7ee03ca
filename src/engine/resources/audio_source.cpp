/*
 * Plays music and effects through the host, and remembers which source last started the music, so
 * that other sources neither change its volume nor stop it when they are destroyed.
 */
#include "engine/resources/audio_source.h"

#include "engine/host.h"
#include "engine/resources/resources.h"
#include "engine/scene/registry.h"

namespace {

// The volume goes through its setter, so a value from a template is clamped too.
const auto registered = Register<AudioSource>("AudioSource")
                            .Field("clip", &AudioSource::clip)
                            .Field("loop", &AudioSource::loop)
                            .Field("volume", &AudioSource::SetVolume);

const AudioSource* musicSource = nullptr;

} // namespace

AudioSource::~AudioSource()
{
    if (musicSource != this)
        return;
    musicSource = nullptr;
    Host::Current().StopMusic();
}

void AudioSource::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.f, 1.f);
    if (musicSource == this)
        Host::Current().SetMusicVolume(m_volume);
}

void AudioSource::Play()
{
    // Taking over here means that destroying the previous source leaves the new music playing.
    musicSource = this;
    Host::Current().SetMusicVolume(m_volume);
    Host::Current().PlayMusic(resources::File(clip + ".ogg"), loop);
}

void AudioSource::PlayOneShot(std::string_view effect) const
{
    Host::Current().PlayEffect(resources::File(std::string(effect) + ".wav"), m_volume);
}
