#pragma once

#include "engine/base/geometry.h"
#include "engine/draw_list.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct InputEvent {
    enum class Kind {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        BackDown,
        BackUp,
        Text,
        Composition,
        Backspace,
        Enter,
        Pause,
        Resume
    };

    Kind kind;
    Vec2 position = {}; // screen pixels from the lower left; for the wheel, notches
    std::string text = {};
};

// What the engine needs of a machine.
class Host {
public:
    virtual ~Host() = default;

    // The host of the running Application.
    static Host& Current();

    virtual Vec2 ScreenSize() const = 0;
    virtual void SetFullScreen(bool on) = 0;
    // False lets the engine skip making the draw list.
    virtual bool Watching() const = 0;
    virtual void Present(const DrawList& picture) = 0;
    // As a fraction of the font size.
    virtual float GlyphAdvance(char32_t glyph) = 0;

    virtual std::vector<InputEvent> TakeInput() = 0;
    // `field` tells the input method where to put its candidates.
    virtual void StartTextInput(const PixelRect& field) = 0;
    virtual void StopTextInput() = 0;

    virtual void PlayMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PlayEffect(const std::filesystem::path& file, float volume) = 0;

    virtual std::filesystem::path ResourceFolder() const = 0;
    virtual std::filesystem::path DataFolder() const = 0;
    // Returns once the file or folder is safely on the disk.
    virtual void SyncToDisk(const std::filesystem::path& path) = 0;

    virtual std::int64_t Ticks() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};
