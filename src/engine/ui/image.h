#pragma once

#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

// A sprite stretched over the object's rectangle; without a sprite, a flat rectangle.
class Image : public Graphic {
public:
    Sprite GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) { SetLook(m_sprite, sprite); }

    void Draw(Painter& painter) override;

    float slice = 0;         // nine-slice: the units of the sprite's border, which does not stretch
    bool keepAspect = false; // as large as fits, centred
    bool tiled = false;      // repeated at its own size from the upper left

private:
    Sprite m_sprite;
};
