#pragma once

#include "engine/draw_list.h"
#include "platform/bitmap_cache.h"

// Draws in software, so that a window and a screenshot show the same pixels on every machine, and
// redraws only where a picture differs from the one before.
class Compositor {
public:
    explicit Compositor(const std::filesystem::path& resources) : m_cache(resources) {}

    // `target` has 32-bit RGB pixels and still holds the last picture, unless Forget was called.
    // Returns the areas that changed.
    std::vector<PixelRect> Draw(const DrawList& picture, SDL_Surface& target);
    void Forget() { m_redrawAll = true; }
    const DrawList& LastPicture() const { return m_last; }

    Font& GetFont() { return m_cache.GetFont(); }

private:
    void Execute(const DrawCommand& command, const PixelRect& area);
    void Fill(const PixelRect& area, std::uint32_t argb);
    void Blit(const Bitmap& bitmap, int left, int top, const PixelRect& area, std::uint32_t alpha);
    void DrawGlyph(const DrawCommand& command, const PixelRect& area);
    void DrawSliced(const DrawCommand& command, const PixelRect& area);
    void DrawSampled(const DrawCommand& command, const PixelRect& area);
    const Bitmap& SpriteAt(const DrawCommand& command, int width, int height);
    std::uint32_t* Pixel(int x, int y) const;

    BitmapCache m_cache;
    SDL_Surface* m_target = nullptr;
    DrawList m_last;
    bool m_redrawAll = true;
    std::vector<std::uint32_t> m_line;
};
