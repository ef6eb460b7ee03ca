#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/draw_list.h"

class Object;

// Turns the shown objects into a draw list. A component draws in the space of its own object, and
// what falls off the screen or outside a clip is dropped.
class Painter {
public:
    static DrawList PaintScene();
    // The pixels that a world rectangle covers.
    static PixelRect OnScreen(const Rect& world);

    // The object's rectangle, and the part of its space that can be seen.
    const Rect& Area() const { return m_area; }
    Rect VisibleArea() const;
    bool CanSee(const Rect& rect) const { return !Pixels(m_toScreen(rect)).Within(m_clip).Empty(); }

    // `slice` is the border, in units, that does not stretch. No sprite gives a flat rectangle.
    void DrawSprite(const Rect& rect, Color color, Sprite sprite, float slice = 0);
    // `box` is the glyph's advance wide and the font size high; `spread` is in ems.
    void DrawGlyph(const Rect& box, Color color, char32_t glyph, float spread);

private:
    Painter();
    void Paint(const Object& object, const Affine& parentToScreen, PixelRect clip);
    PixelRect Pixels(const Rect& onScreen) const;

    DrawList m_list;
    int m_screenHeight;
    Affine m_toScreen;
    Rect m_area;
    PixelRect m_clip;
};
