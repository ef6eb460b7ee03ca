#pragma once

#include "platform/bitmap.h"
#include "platform/sdl.h"

#include <SDL_ttf.h>
#include <unordered_map>

class Font {
public:
    explicit Font(const std::filesystem::path& file);
    ~Font();

    // As a fraction of the font size.
    float Advance(char32_t glyph);
    // White, with the em box in the middle and `margin` clear pixels around.
    Bitmap Render(char32_t glyph, int size, int margin);

private:
    void SetSize(int size);

    SdlPointer<TTF_Font, TTF_CloseFont> m_font;
    int m_size = 0;
    std::unordered_map<char32_t, float> m_advances;
};
