#pragma once

#include "engine/resources/sprite.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Screen pixels, y down; right and bottom lie just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    PixelRect Within(const PixelRect& o) const
    {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    PixelRect Joined(const PixelRect& o) const
    {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    bool operator==(const PixelRect&) const = default;
};

// A glyph, a sprite or, with neither, a flat rectangle.
struct DrawCommand {
    PixelRect place;   // before turning; a glyph's em box
    PixelRect visible; // nothing outside this is touched
    std::uint32_t argb = 0;

    Sprite sprite = {};
    float angle = 0;       // radians, counter-clockwise about the centre of `place`
    bool mirrored = false; // left to right, before turning
    int border = 0;        // nine-slice: the border on the screen
    int sourceBorder = 0;  // and in the sprite's own pixels

    char32_t glyph = 0;
    float stretch = 1; // of the glyph's width
    float spread = 0;  // pixels by which its strokes are thickened

    bool operator==(const DrawCommand&) const = default;
};

// Back to front, over black.
using DrawList = std::vector<DrawCommand>;
