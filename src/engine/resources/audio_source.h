#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>

// Plays clips by resource path, "Sound/SE/Flash01". A name without a clip plays nothing.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    // Starts `clip` as the music, from its beginning.
    void Play();
    // Effects overlap.
    void PlayOneShot(std::string_view effect) const;

    std::string clip;
    bool loop = true;

private:
    float m_volume = 1;
};
