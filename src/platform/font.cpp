/*
 * Measures and renders single glyphs with SDL_ttf from one open font. Advance and Render need
 * different sizes of it, so both go through SetSize, which skips the call when the size is already
 * right.
 */
#include "platform/font.h"

namespace {

constexpr int kMeasuringSize = 256;

} // namespace

Font::Font(const std::filesystem::path& file)
{
    if (TTF_Init() != 0)
        ThrowSdlError("cannot start the font library");
    m_font.reset(Checked(TTF_OpenFont(file.c_str(), kMeasuringSize), "cannot open " + file.string()));
    TTF_SetFontHinting(m_font.get(), TTF_HINTING_NONE);
}

Font::~Font()
{
    // The font must be closed before the library shuts down; left to the member's own destructor,
    // it would be closed after TTF_Quit.
    m_font.reset();
    TTF_Quit();
}

void Font::SetSize(int size)
{
    if (size != m_size)
        TTF_SetFontSize(m_font.get(), m_size = size);
}

float Font::Advance(char32_t glyph)
{
    const auto [entry, isNew] = m_advances.try_emplace(glyph);
    if (isNew) {
        SetSize(kMeasuringSize);
        int advance = 0;
        TTF_GlyphMetrics32(m_font.get(), glyph, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 128 at size 256 is stored as 0.5, which the caller can multiply by any
        // font size.
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Bitmap Font::Render(char32_t glyph, int size, int margin)
{
    SetSize(size);
    const SurfacePointer drawn(TTF_RenderGlyph32_Blended(m_font.get(), glyph, {255, 255, 255, 255}));
    if (!drawn)
        return {2 * margin, 2 * margin};

    Bitmap bitmap(drawn->w + 2 * margin, drawn->h + 2 * margin);
    for (int y = 0; y < drawn->h; ++y) {
        const std::uint32_t* const row = static_cast<std::uint32_t*>(drawn->pixels) + y * drawn->pitch / 4;
        // Coverage is copied into all four bytes, so 0x80 becomes 0x80808080: white, premultiplied
        // by its alpha.
        for (int x = 0; x < drawn->w; ++x)
            bitmap.Row(y + margin)[x + margin] = (row[x] >> 24) * 0x01010101;
    }
    return bitmap;
}
