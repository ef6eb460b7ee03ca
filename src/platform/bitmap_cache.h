#pragma once

#include "platform/font.h"

#include <map>
#include <string>

// Sprites and glyphs at exactly the size and colour in which they are shown, so that drawing is
// plain copying and stays sharp in any window. What has not been used lately is dropped.
class BitmapCache {
public:
    explicit BitmapCache(const std::filesystem::path& resources);

    // The results hold until the next Trim. `path` is that of a Sprite.
    const Bitmap& SpriteAt(const std::string& path, int width, int height, std::uint32_t rgb);
    const Bitmap& GlyphAt(char32_t glyph, int size, float stretch, float spread, std::uint32_t rgb);
    void Trim(std::size_t budgetBytes);

    Font& GetFont() { return m_font; }

private:
    struct Key {
        std::uintptr_t subject; // the address of a sprite's path, or a glyph
        int width;
        int height;
        int spread;
        std::uint32_t rgb;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        Bitmap bitmap;
        unsigned lastUse;
    };

    template <class Make> const Bitmap& Get(const Key& key, Make make);

    std::filesystem::path m_resources;
    Font m_font;
    std::map<Key, Entry> m_entries;
    std::size_t m_bytes = 0;
    unsigned m_now = 0;
};
