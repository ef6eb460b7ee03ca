/*
 * Draws a sprite in one of three ways: tiled, fitted with its proportions kept, or stretched with
 * an optional nine-slice border. Tiling wins over keepAspect, and both need a sprite, because they
 * divide by its size.
 */
#include "engine/ui/image.h"

#include "engine/scene/painter.h"
#include "engine/scene/registry.h"

namespace {

const auto registered = Register<Image>("Image")
                            .Field("sprite", &Image::SetSprite)
                            .Field("color", &Image::SetColor)
                            .Field("slice", &Image::slice)
                            .Field("keepAspect", &Image::keepAspect)
                            .Field("tiled", &Image::tiled);

Rect Fitted(const Rect& area, Vec2 size)
{
    // The smaller ratio decides. A 50 by 50 sprite in a 200 by 100 area scales by min(4, 2) = 2
    // and is drawn 100 by 100.
    const Vec2 half = size * std::min(area.width / size.x, area.height / size.y) * 0.5f;
    return Rect::Between(area.Centre() - half, area.Centre() + half);
}

void DrawTiles(Painter& painter, Color color, Sprite sprite)
{
    const Rect area = painter.Area(), visible = painter.VisibleArea();
    const Vec2 tile = sprite.Size();
    // Skips whole tiles outside the visible part but counts from the area's corner, so the pattern
    // keeps its place when scrolled. With tiles 50 wide and 130 hidden on the left, floor(2.6) = 2
    // columns are skipped.
    const float firstColumn = std::max(0.f, std::floor((visible.x - area.x) / tile.x));
    const float firstRow = std::max(0.f, std::floor((area.Max().y - visible.Max().y) / tile.y));
    for (float top = area.Max().y - firstRow * tile.y; top > std::max(area.y, visible.y); top -= tile.y)
        for (float left = area.x + firstColumn * tile.x; left < std::min(area.Max().x, visible.Max().x); left += tile.x)
            painter.DrawSprite({left, top - tile.y, tile.x, tile.y}, color, sprite);
}

} // namespace

void Image::Draw(Painter& painter)
{
    const Color color = GetColor() * Tint();
    if (tiled && m_sprite.Exists())
        DrawTiles(painter, color, m_sprite);
    else if (keepAspect && m_sprite.Exists())
        painter.DrawSprite(Fitted(painter.Area(), m_sprite.Size()), color, m_sprite);
    else
        painter.DrawSprite(painter.Area(), color, m_sprite, slice);
}
