#pragma once

#include "engine/base/list.h"
#include "engine/host.h"

#include <memory>

// A host with no window and no sound, for tests and playtests: its clock moves only with the
// frames, and it notes what would have been heard or opened.
class HeadlessHost : public Host {
public:
    // The seed sets the clock.
    HeadlessHost(std::filesystem::path dataFolder, int seed);
    ~HeadlessHost() override;

    void Send(InputEvent event) { m_input.push_back(std::move(event)); }
    void PassFrame();
    void SaveScreenshot(const DrawList& picture, const std::filesystem::path& png);
    // 0xRRGGBB of the last picture presented; y counts from the top.
    std::uint32_t PixelAt(int x, int y) const;

    Vec2 screenSize{800, 1280};
    bool watching = false;
    int presented = 0; // pictures drawn
    std::string music; // the clip's bare name; empty while none plays
    float musicVolume = 1;
    List<std::string> effects; // the latest, oldest first
    List<std::string> urls;

    Vec2 ScreenSize() const override { return screenSize; }
    void SetFullScreen(bool) override {}
    bool Watching() const override { return watching; }
    void Present(const DrawList& picture) override;
    float GlyphAdvance(char32_t glyph) override;

    std::vector<InputEvent> TakeInput() override;
    void StartTextInput(const PixelRect&) override {}
    void StopTextInput() override {}

    void PlayMusic(const std::filesystem::path& file, bool) override { music = file.stem(); }
    void StopMusic() override { music.clear(); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void PlayEffect(const std::filesystem::path& file, float volume) override;

    std::filesystem::path ResourceFolder() const override { return m_resourceFolder; }
    std::filesystem::path DataFolder() const override { return m_dataFolder; }
    void SyncToDisk(const std::filesystem::path&) override {}
    // Lets a test stand other files in for the shipped ones.
    void SetResourceFolder(std::filesystem::path folder) { m_resourceFolder = std::move(folder); }

    std::int64_t Ticks() override { return m_ticks++; }
    void OpenUrl(const std::string& url) override { urls.Add(url); }

private:
    struct Screen;

    std::filesystem::path m_resourceFolder;
    std::filesystem::path m_dataFolder;
    std::int64_t m_ticks;
    std::vector<InputEvent> m_input;
    std::unique_ptr<Screen> m_screen;
};
