/*
 * Lays out text on demand and draws it glyph by glyph. The setters only note that the layout is
 * stale; Fit then rebuilds glyphs, lines and drawn size together, and both drawing and measuring
 * reach it through DrawnSize. FitText turns the same measurement into its object's height.
 */
#include "engine/ui/text.h"

#include "engine/scene/painter.h"
#include "engine/scene/registry.h"

#include <limits>

namespace {

const auto registeredText = Register<Text>("Text")
                                .Field("text", &Text::SetText)
                                .Field("fontSize", &Text::SetFontSize)
                                .Field("color", &Text::SetColor)
                                .Field("align", &Text::align)
                                .Field("lineSpacing", &Text::lineSpacing)
                                .Field("wrap", &Text::wrap)
                                .Field("shrink", &Text::shrink)
                                .Field("bold", &Text::bold)
                                .Field("outline", &Text::outline)
                                .Field("rich", &Text::rich);
const auto registeredFitText = Register<FitText>("FitText");

constexpr float kShrinkStep = 0.5f;
constexpr float kSlack = 0.01f;

// How far strokes are thickened, in ems.
constexpr float kRegularSpread = 0.006f;
constexpr float kBoldSpread = 0.02f;
constexpr float kOutlineSpread = 0.09f;
constexpr Color kOutlineColor{0.06f, 0.04f, 0.08f, 1};

} // namespace

void Text::SetText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_stale = true;
    LookChanged();
}

void Text::SetFontSize(float size)
{
    // Compared before SetLook stores the new size; |= keeps a refit that is already due.
    m_stale |= size != m_fontSize;
    SetLook(m_fontSize, size);
}

Vec2 Text::DrawnSize()
{
    Fit();
    return Extent();
}

Vec2 Text::Extent() const
{
    float width = 0;
    for (const TextLine& line : m_lines)
        width = std::max(width, line.width);
    // Three lines at a spacing of 1.25 make 1 + 2 * 1.25 = 3.5 ems, or 49 units at size 14.
    const float height = m_lines.empty() ? 0 : 1 + static_cast<float>(m_lines.size() - 1) * lineSpacing;
    return Vec2{width, height} * m_drawnSize;
}

void Text::Fit()
{
    const Vec2 box = Owner()->Size();
    if (!m_stale && box == m_box)
        return;
    m_stale = false;
    m_box = box;
    m_glyphs = ShapeText(m_text, rich);

    const bool mayShrink = shrink && box.x > 0 && box.y > 0;
    // Breaks the lines anew at each size, since a smaller font gets more ems into the box. From 14
    // the last size tried is 7, which is kept even if the text still overflows.
    for (m_drawnSize = m_fontSize;; m_drawnSize -= kShrinkStep) {
        m_lines = BreakLines(m_glyphs, wrap ? box.x / m_drawnSize + kSlack : std::numeric_limits<float>::max());
        // Wrapped lines were already cut to the width, so only their height can fail.
        const bool fits = (wrap || Extent().x <= box.x + kSlack) && Extent().y <= box.y + kSlack;
        if (fits || !mayShrink || m_drawnSize - kShrinkStep < m_fontSize / 2)
            return;
    }
}

void Text::Draw(Painter& painter)
{
    if (m_text.empty())
        return;
    const Rect area = painter.Area();
    // DrawnSize has to run first, as it may refit and change m_drawnSize.
    const float height = DrawnSize().y, size = m_drawnSize;
    const Color base = GetColor();

    const auto drawGlyphs = [&](float spread, const std::optional<Color>& flat) {
        // y points up, so the first line sits one size below the top of the block.
        float y = area.y + (area.height - height) * align.y + height - size;
        for (const TextLine& line : m_lines) {
            float x = area.x + (area.width - line.alignedWidth * size) * align.x;
            const bool seen = painter.CanSee({x, y - size, line.width * size, 3 * size});
            for (int i = line.first; seen && i < line.end; ++i) {
                const Glyph& glyph = m_glyphs[i];
                // Alpha comes from the base colour even for tags and the outline, so they fade
                // with the text.
                const Color color = flat.value_or(glyph.color.value_or(base)).WithAlpha(base.a) * Tint();
                if (glyph.code > ' ')
                    painter.DrawGlyph({x, y, glyph.advance * size, size}, color, glyph.code, spread);
                x += glyph.advance * size;
            }
            y -= size * lineSpacing;
        }
    };
    const float spread = bold ? kBoldSpread : kRegularSpread;
    // Drawn first, to lie beneath the text.
    if (outline)
        drawGlyphs(spread + kOutlineSpread, kOutlineColor);
    drawGlyphs(spread, std::nullopt);
}

void FitText::Arrange()
{
    Text& text = *Owner()->Get<Text>();
    // Otherwise the text would shrink to the present height instead of asking for the height it
    // needs.
    text.shrink = false;
    Owner()->SetSize({Owner()->Size().x, text.DrawnSize().y});
}
