#pragma once

#include "engine/host.h"
#include "platform/audio.h"
#include "platform/compositor.h"

#include <chrono>
#include <optional>

// The host of the real game: a window, a sound device, the wall clock.
class WindowHost : public Host {
public:
    // Throws when there is no display or no resource folder.
    WindowHost(const char* title, std::filesystem::path dataFolder);

    // Sleeps until the next frame is due. False once the window has been closed.
    bool AwaitFrame(int framesPerSecond);

    Vec2 ScreenSize() const override;
    void SetFullScreen(bool on) override;
    bool Watching() const override { return true; }
    void Present(const DrawList& picture) override;
    float GlyphAdvance(char32_t glyph) override { return m_compositor.GetFont().Advance(glyph); }

    std::vector<InputEvent> TakeInput() override;
    void StartTextInput(const PixelRect& field) override;
    void StopTextInput() override;

    void PlayMusic(const std::filesystem::path& file, bool loop) override { m_audio.PlayMusic(file, loop); }
    void StopMusic() override { m_audio.StopMusic(); }
    void SetMusicVolume(float volume) override { m_audio.SetMusicVolume(volume); }
    void PlayEffect(const std::filesystem::path& file, float volume) override { m_audio.PlayEffect(file, volume); }

    std::filesystem::path ResourceFolder() const override { return m_resourceFolder; }
    std::filesystem::path DataFolder() const override { return m_dataFolder; }
    void SyncToDisk(const std::filesystem::path& path) override;

    std::int64_t Ticks() override;
    void OpenUrl(const std::string& url) override;

private:
    struct Video {
        Video();
        ~Video();
    };

    std::optional<InputEvent> Translate(const SDL_Event& event) const;
    void Repaint();

    std::filesystem::path m_resourceFolder;
    std::filesystem::path m_dataFolder;
    Video m_video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> m_window;
    Compositor m_compositor;
    Audio m_audio;
    std::vector<InputEvent> m_input;
    std::chrono::steady_clock::time_point m_frameDue;
};
