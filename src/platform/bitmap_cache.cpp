/*
 * Keeps finished bitmaps in a map keyed by subject, size, spread and colour. SpriteAt and GlyphAt
 * each build a key and a maker, and Get runs the maker only when the key is new. Every request
 * stamps its entry with m_now, and Trim moves m_now on, so one Trim per picture is what separates
 * used entries from idle ones.
 */
#include "platform/bitmap_cache.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kUntinted = 0xffffff;

std::size_t Bytes(const Bitmap& bitmap)
{
    return bitmap.pixels.size() * sizeof(std::uint32_t);
}

int Hundredths(float value)
{
    return static_cast<int>(std::lround(value * 100));
}

} // namespace

BitmapCache::BitmapCache(const std::filesystem::path& resources)
    : m_resources(resources), m_font(resources / "font.ttf")
{
}

template <class Make> const Bitmap& BitmapCache::Get(const Key& key, Make make)
{
    auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        // The bitmap is made before anything is inserted, so a maker that throws leaves neither an
        // entry nor a changed byte count.
        found = m_entries.emplace(key, Entry{make(), m_now}).first;
        m_bytes += Bytes(found->second.bitmap);
    }
    found->second.lastUse = m_now;
    return found->second.bitmap;
}

const Bitmap& BitmapCache::SpriteAt(const std::string& path, int width, int height, std::uint32_t rgb)
{
    // The key holds the address of the string, not its text, so a path must stay alive and in
    // place while its entries are in use.
    return Get({reinterpret_cast<std::uintptr_t>(&path), width, height, 0, rgb}, [&] {
        Bitmap bitmap = Bitmap::Load(m_resources / (path + ".png"));
        if (bitmap.width != width || bitmap.height != height)
            bitmap = bitmap.Resized(width, height);
        if (rgb != kUntinted)
            bitmap.Tint(rgb);
        return bitmap;
    });
}

const Bitmap& BitmapCache::GlyphAt(char32_t glyph, int size, float stretch, float spread, std::uint32_t rgb)
{
    // Fractions are keyed in hundredths: stretches of 0.98 and 0.984 both give 98 and share
    // whichever bitmap was made first.
    return Get({glyph, Hundredths(stretch), size, Hundredths(spread), rgb}, [&] {
        Bitmap bitmap = m_font.Render(glyph, size, static_cast<int>(spread) + 1).Spread(spread);
        if (Hundredths(stretch) != 100)
            bitmap = bitmap.Resized(std::max(1, static_cast<int>(static_cast<float>(bitmap.width) * stretch)),
                                    bitmap.height);
        bitmap.Tint(rgb);
        return bitmap;
    });
}

void BitmapCache::Trim(std::size_t budgetBytes)
{
    if (m_bytes > budgetBytes) {
        // Entries used since the last Trim are never dropped, even over budget. Erasing from a map
        // leaves the other collected iterators valid.
        std::vector<decltype(m_entries)::iterator> idle;
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry)
            if (entry->second.lastUse != m_now)
                idle.push_back(entry);
        std::ranges::sort(idle, {}, [](auto entry) { return entry->second.lastUse; });
        for (std::size_t i = 0; i < idle.size() && m_bytes > budgetBytes; ++i) {
            m_bytes -= Bytes(idle[i]->second.bitmap);
            m_entries.erase(idle[i]);
        }
    }
    ++m_now;
}
