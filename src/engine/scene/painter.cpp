/*
 * Builds a frame's draw list by walking the running canvases from back to front. Paint goes down
 * the tree, an object's own components before its children, and sets the transform, area and clip
 * that the Draw calls rely on. Those calls come back through DrawSprite and DrawGlyph, which turn
 * rectangles into whole pixels, drop what cannot be seen and append commands. World y points up
 * and pixel y down, so Pixels flips it.
 */
#include "engine/scene/painter.h"

#include "engine/host.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/world.h"

namespace {

// Edges are rounded, not sizes, so that neighbouring tiles meet. The small bias keeps an edge that
// lies on a half pixel from falling to either side by rounding error.
int Snap(float pixels)
{
    // The clamp keeps the value within what an int can hold. Edges at 10.48 and 10.5 give 10 and
    // 11.
    return static_cast<int>(std::floor(std::clamp(pixels, -1e6f, 1e6f) + 0.513f));
}

std::uint32_t Pack(Color color)
{
    const auto byte = [](float channel) {
        return static_cast<std::uint32_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
    };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

template <class T> bool HasRunning(const Object& object)
{
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return &component->Type() == &ComponentType::Of<T>() && component->Enabled();
    });
}

} // namespace

Painter::Painter() : m_screenHeight(static_cast<int>(Host::Current().ScreenSize().y)) {}

DrawList Painter::PaintScene()
{
    List<Handle<Component>> canvases = World::Get().canvases.Where([](const auto& c) { return c->IsRunning(); });
    canvases.Sort([](const auto& a, const auto& b) { return IsInFrontOf(*b->Owner(), *a->Owner()); });

    Painter painter;
    const Affine worldToScreen = Camera::WorldToScreen();
    const PixelRect viewport = OnScreen(Rect::Between(kCanvasSize * -0.5f, kCanvasSize * 0.5f));
    for (const Handle<Component>& canvas : canvases) {
        const Handle<Object> parent = canvas->Owner()->Parent();
        // A nested canvas takes its place from its parent but starts with the whole viewport, so
        // clips above it do not apply.
        painter.Paint(*canvas->Owner(), parent ? worldToScreen * parent->ToWorld() : worldToScreen, viewport);
    }
    return std::move(painter.m_list);
}

PixelRect Painter::OnScreen(const Rect& world)
{
    return Painter().Pixels(Camera::WorldToScreen()(world));
}

void Painter::Paint(const Object& object, const Affine& parentToScreen, PixelRect clip)
{
    // The local copy is needed because painting a child overwrites m_toScreen before its next
    // sibling is reached.
    const Affine toScreen = m_toScreen = parentToScreen * object.ToParent();
    m_area = object.LocalRect();
    m_clip = clip;
    for (const auto& component : object.m_components)
        if (component->Enabled())
            component->Draw(*this);

    if (object.m_children.empty())
        return;
    // The clip narrows only the children; the object's own components were drawn with the one it
    // was given.
    if (HasRunning<Clip>(object))
        clip = clip.Within(Pixels(toScreen(m_area)));
    // A child with an enabled canvas is in PaintScene's list and would be drawn twice from here.
    for (const auto& child : object.m_children)
        if (child->m_active && !HasRunning<Canvas>(*child))
            Paint(*child, toScreen, clip);
}

PixelRect Painter::Pixels(const Rect& r) const
{
    return {Snap(r.x), m_screenHeight - Snap(r.y + r.height), Snap(r.x + r.width), m_screenHeight - Snap(r.y)};
}

Rect Painter::VisibleArea() const
{
    const auto point = [this](int x, int y) { return Vec2{float(x), float(m_screenHeight - y)}; };
    return m_toScreen.Inverse()(Rect::Between(point(m_clip.left, m_clip.top), point(m_clip.right, m_clip.bottom)));
}

void Painter::DrawSprite(const Rect& rect, Color color, Sprite sprite, float slice)
{
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0)
        return;
    const PixelRect bounds = Pixels(m_toScreen(rect));
    DrawCommand command{.place = bounds, .visible = bounds.Within(m_clip), .sprite = sprite};
    if (command.visible.Empty() || (sprite && !sprite.Exists()))
        return;
    command.argb = Pack(color);

    const Vec2 across = m_toScreen.xAxis, up = m_toScreen.yAxis;
    const Vec2 scale{across.Length(), up.Length()};
    // A negative cross product of the axes means mirrored. Scale (1, -1) comes out as mirrored and
    // turned by half a circle, which is a flip from top to bottom.
    command.mirrored = across.x * up.y - across.y * up.x < 0;
    if (up.x != 0 || up.y < 0) {
        command.angle = std::atan2(-up.x, up.y);
        // The command holds the unturned rectangle around the same centre, while its visible part
        // stays the bounds of the turned one.
        const Vec2 centre = m_toScreen(rect.Centre()), half = rect.Size() * scale * 0.5f;
        command.place = Pixels(Rect::Between(centre - half, centre + half));
    }
    command.border = Snap(slice * std::min(scale.x, scale.y));
    command.sourceBorder = Snap(slice * Sprite::kPixelsPerUnit);
    if (!command.place.Empty())
        m_list.push_back(command);
}

void Painter::DrawGlyph(const Rect& box, Color color, char32_t glyph, float spread)
{
    const Rect onScreen = m_toScreen(box);
    // A box 20.4 pixels high is 20 at y 0 and at y 0.3 alike; rounding both edges would make the
    // second 21.
    const int size = Snap(onScreen.height);
    if (size < 1 || color.a <= 0)
        return;
    // Sizes are rounded here, so that a glyph looks the same wherever it stands.
    const int left = Snap(onScreen.x), bottom = m_screenHeight - Snap(onScreen.y);
    const PixelRect place{left, bottom - size, left + Snap(onScreen.width), bottom};
    // Ink can reach past the advance box, so a 40 pixel glyph is tested and shown with 12 more on
    // each side.
    const int margin = size / 4 + 2;
    const PixelRect reach{place.left - margin, place.top - margin, place.right + margin, place.bottom + margin};
    if (const PixelRect visible = reach.Within(m_clip); !visible.Empty())
        m_list.push_back({.place = place,
                          .visible = visible,
                          .argb = Pack(color),
                          .glyph = glyph,
                          .stretch = m_toScreen.xAxis.Length() / m_toScreen.yAxis.Length(),
                          .spread = spread * static_cast<float>(size)});
}
