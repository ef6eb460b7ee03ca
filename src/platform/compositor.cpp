/*
 * Draws a list of commands into an SDL surface, touching only the rectangles where the list
 * differs from the last one. Draw finds those areas, blacks out each one and runs the commands
 * that reach into it, in list order, so later ones lie on top. Execute picks the way to draw and
 * passes the clipped area along. The drawing methods write through m_target and share m_line as a
 * buffer for one row, and Draw sets up both before the first command runs.
 */
#include "platform/compositor.h"

#include <cmath>

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xff000000;
constexpr std::size_t kMostAreas = 16;
constexpr std::size_t kCachedScreens = 3;
constexpr std::size_t kLeastCacheBytes = 8 << 20;

std::uint32_t Over(std::uint32_t source, std::uint32_t target)
{
    // The source is premultiplied, so it is added whole and only the target is scaled, by what the
    // source's alpha leaves of 256.
    return source + Scaled(target, 256 - Factor(source >> 24));
}

void BlendLine(std::uint32_t* __restrict target, const std::uint32_t* __restrict source, int count, std::uint32_t alpha)
{
    if (alpha == 255)
        for (int i = 0; i < count; ++i)
            target[i] = Over(source[i], target[i]);
    else
        for (int i = 0; i < count; ++i)
            target[i] = Over(Scaled(source[i], Factor(alpha)), target[i]);
}

// Keeps the areas few and apart.
void AddArea(std::vector<PixelRect>& areas, PixelRect area)
{
    // An area that meets a kept one swallows it and starts again from the first, because the
    // larger rectangle may now reach areas already passed. Once 16 are kept, a new one is joined
    // to the first even if they are apart, which leaves 15 and room to go on.
    for (std::size_t i = 0; i < areas.size();) {
        if (areas[i].Within(area).Empty() && areas.size() < kMostAreas) {
            ++i;
            continue;
        }
        area = area.Joined(areas[i]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    areas.push_back(area);
}

// A pixel can differ only under a command that is not common to both lists. Commands are paired
// from the end as far as they agree, and the others by position.
std::vector<PixelRect> Differences(const DrawList& before, const DrawList& after)
{
    // If A B C becomes A X B C, the ends agree on C and B, leaving A against A X. Position 0 is
    // equal, so only the area of X is redrawn.
    std::size_t beforeEnd = before.size(), afterEnd = after.size();
    while (beforeEnd > 0 && afterEnd > 0 && before[beforeEnd - 1] == after[afterEnd - 1])
        --beforeEnd, --afterEnd;

    std::vector<PixelRect> areas;
    for (std::size_t i = 0; i < std::max(beforeEnd, afterEnd); ++i) {
        if (i < beforeEnd && i < afterEnd && before[i] == after[i])
            continue;
        if (i < beforeEnd)
            AddArea(areas, before[i].visible);
        if (i < afterEnd)
            AddArea(areas, after[i].visible);
    }
    return areas;
}

// The source pixel for a position along a nine-slice: the borders are copied, the middle stretches.
int SliceSource(int position, int length, int sourceLength, int border)
{
    // With length 100, source length 30 and border 10, positions 0 to 9 map to themselves and 90
    // to 99 map to 20 to 29. Position 50 gives 10 + 40 * 10 / 80 = 15. The division is reached
    // only between the edges, so its divisor is at least 1.
    const int edge = std::min(border, length / 2);
    if (position < edge)
        return position;
    if (position >= length - edge)
        return std::max(0, sourceLength - (length - position));
    return std::min(edge + (position - edge) * std::max(0, sourceLength - 2 * edge) / (length - 2 * edge),
                    sourceLength - 1);
}

} // namespace

std::vector<PixelRect> Compositor::Draw(const DrawList& picture, SDL_Surface& target)
{
    const PixelRect screen{0, 0, target.w, target.h};
    std::vector<PixelRect> areas = m_redrawAll ? std::vector{screen} : Differences(m_last, picture);
    m_target = &target;
    m_line.resize(static_cast<std::size_t>(target.w));
    m_redrawAll = true; // in case a picture cannot be read
    for (PixelRect& area : areas) {
        // The areas are clipped in place because they are also the result; one that lies off the
        // screen comes back empty. Clipping also keeps every row within the length of m_line.
        area = area.Within(screen);
        Fill(area, kOpaqueBlack);
        for (const DrawCommand& command : picture)
            if (const PixelRect part = command.visible.Within(area); !part.Empty())
                Execute(command, part);
    }
    // An exception from a command skips this, so the flag stays set and the next call repaints the
    // whole screen instead of comparing with a half-drawn one.
    m_redrawAll = false;
    m_last = picture;
    // This has to follow the last command, since it may drop bitmaps that were just drawn from. At
    // 1280 rows with a pitch of 3200 bytes, three screens are 12,288,000 bytes, which is more than
    // the 8 MiB minimum.
    m_cache.Trim(std::max(kLeastCacheBytes, kCachedScreens * static_cast<std::size_t>(target.h * target.pitch)));
    return areas;
}

void Compositor::Execute(const DrawCommand& command, const PixelRect& area)
{
    const PixelRect& place = command.place;
    // More than two screens' worth of pixels is not worth caching at full size. The product is
    // taken in 64 bits because a greatly enlarged piece could overflow an int.
    const bool huge = std::int64_t{place.Width()} * place.Height() > std::int64_t{2} * m_target->w * m_target->h;
    // The order decides which properties count: a glyph is drawn without its angle, and a turned
    // sprite without its border.
    if (command.glyph)
        DrawGlyph(command, area);
    else if (command.angle != 0)
        DrawSampled(command, area);
    else if (!command.sprite)
        Fill(area, command.argb);
    else if (command.border > 0)
        DrawSliced(command, area);
    else if (command.mirrored || huge)
        DrawSampled(command, area);
    else
        Blit(SpriteAt(command, place.Width(), place.Height()), place.left, place.top, area, command.argb >> 24);
}

std::uint32_t* Compositor::Pixel(int x, int y) const
{
    // The pitch counts bytes and may include padding, so rows are stepped by it and not by the
    // width.
    return static_cast<std::uint32_t*>(m_target->pixels) + y * (m_target->pitch / 4) + x;
}

const Bitmap& Compositor::SpriteAt(const DrawCommand& command, int width, int height)
{
    // Alpha stays out of the request, so a fading sprite reuses one bitmap at every step. A side
    // that rounds down to 0 is raised to 1.
    return m_cache.SpriteAt(command.sprite.Path(), std::max(width, 1), std::max(height, 1), command.argb & 0xffffff);
}

void Compositor::Fill(const PixelRect& area, std::uint32_t argb)
{
    const std::uint32_t color = Premultiplied(argb);
    const int width = area.Width();
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* const line = Pixel(area.left, y);
        // Alpha is the top byte, so this comparison holds exactly when alpha is 255.
        if (argb >= kOpaqueBlack)
            std::fill_n(line, width, color);
        else
            for (int x = 0; x < width; ++x)
                line[x] = Over(color, line[x]);
    }
}

void Compositor::Blit(const Bitmap& bitmap, int left, int top, const PixelRect& area, std::uint32_t alpha)
{
    // The area can reach beyond the bitmap, as when a glyph is narrower than its place, so it is
    // clipped again before any source row is addressed.
    const PixelRect part = area.Within({left, top, left + bitmap.width, top + bitmap.height});
    for (int y = part.top; y < part.bottom && !part.Empty(); ++y) {
        const std::uint32_t* const source = bitmap.Row(y - top) + (part.left - left);
        if (bitmap.opaque && alpha == 255)
            std::copy_n(source, part.Width(), Pixel(part.left, y));
        else
            BlendLine(Pixel(part.left, y), source, part.Width(), alpha);
    }
}

void Compositor::DrawGlyph(const DrawCommand& command, const PixelRect& area)
{
    const PixelRect& place = command.place;
    const Bitmap& bitmap =
        m_cache.GlyphAt(command.glyph, place.Height(), command.stretch, command.spread, command.argb & 0xffffff);
    // The glyph is centred and may overhang: a bitmap 46 wide in a place 40 wide starts 3 pixels
    // to the left. The area still limits what is drawn.
    Blit(bitmap, place.left + (place.Width() - bitmap.width) / 2, place.top + (place.Height() - bitmap.height) / 2,
         area, command.argb >> 24);
}

void Compositor::DrawSliced(const DrawCommand& command, const PixelRect& area)
{
    const PixelRect& place = command.place;
    // A piece too small for its borders gets smaller ones, so that its corners stay whole.
    const int border = std::max(1, std::min({command.border, place.Width() / 2, place.Height() / 2}));
    // The whole sprite is scaled so that its own border comes out as `border` pixels. With a
    // source border of 32 and a border of 8, a sprite 96 pixels wide is fetched at 24.
    const Vec2 size = command.sprite.Size() * (Sprite::kPixelsPerUnit * float(border) / float(command.sourceBorder));
    const Bitmap& bitmap = SpriteAt(command, static_cast<int>(size.x + 0.5f), static_cast<int>(size.y + 0.5f));

    std::vector<int> columns;
    for (int x = area.left; x < area.right; ++x)
        columns.push_back(SliceSource(x - place.left, place.Width(), bitmap.width, border));
    for (int y = area.top, rowInLine = -1; y < area.bottom; ++y) {
        // In the stretched middle several screen rows share one source row, so m_line is refilled
        // only when that row changes. The start value -1 matches no row and forces the first fill.
        if (const int row = SliceSource(y - place.top, place.Height(), bitmap.height, border); row != rowInLine) {
            rowInLine = row;
            std::ranges::transform(columns, m_line.begin(), [&](int column) { return bitmap.Row(row)[column]; });
        }
        BlendLine(Pixel(area.left, y), m_line.data(), area.Width(), command.argb >> 24);
    }
}

// For what is turned, mirrored, or too large to keep at its size.
void Compositor::DrawSampled(const DrawCommand& command, const PixelRect& area)
{
    const PixelRect& place = command.place;
    const Vec2 size{float(place.Width()), float(place.Height())};
    Bitmap flat(1, 1);
    // A plain rectangle becomes a single opaque pixel; its real alpha is applied once, by
    // BlendLine below.
    flat.pixels[0] = command.argb | kOpaqueBlack;
    const Vec2 own = command.sprite ? command.sprite.Size() * Sprite::kPixelsPerUnit : Vec2{};
    // The bitmap is fetched no larger than the sprite's own size, and sampling does any enlarging,
    // which bounds what a huge piece costs in the cache.
    const Bitmap& bitmap =
        command.sprite ? SpriteAt(command, int(std::min(own.x, size.x)), int(std::min(own.y, size.y))) : flat;

    const float cos = std::cos(command.angle), sin = std::sin(command.angle);
    const Vec2 bitmapSize{float(bitmap.width), float(bitmap.height)};
    // Bitmap coordinates are taken from the bitmap's middle, so turning and mirroring leave the
    // centre of the place where it is. The inverse is then applied to the centre of each screen
    // pixel, which gives every pixel a value and leaves no gaps.
    const Affine toScreen{Vec2{cos, -sin} * ((command.mirrored ? -size.x : size.x) / bitmapSize.x),
                          Vec2{sin, cos} * (size.y / bitmapSize.y),
                          Vec2{float(place.left), float(place.top)} + size * 0.5f};
    const Affine toBitmap = toScreen.Inverse();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Vec2 source = toBitmap(Vec2{float(x) + 0.5f, float(y) + 0.5f}) + bitmapSize * 0.5f;
            m_line[static_cast<std::size_t>(x - area.left)] = bitmap.Sample(source.x, source.y);
        }
        BlendLine(Pixel(area.left, y), m_line.data(), area.Width(), command.argb >> 24);
    }
}
