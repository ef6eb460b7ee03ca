#pragma once

#include "engine/base/geometry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

#include <string>
#include <string_view>

// UTF-8 text with colour tags, inside the object's rectangle.
class Text : public Graphic {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    void SetFontSize(float size);

    // The size of the text as it is drawn.
    Vec2 DrawnSize();

    void Draw(Painter& painter) override;

    Vec2 align{0.5f, 0.5f};
    float lineSpacing = 1.25f;
    bool wrap = false;
    bool shrink = true; // to fit the rectangle, down to half the font size
    bool bold = false;
    bool outline = false; // dark, for text over pictures
    bool rich = true;

private:
    void Fit();
    Vec2 Extent() const;

    std::string m_text;
    float m_fontSize = 14;

    // As last fitted.
    bool m_stale = true;
    Vec2 m_box;
    float m_drawnSize = 0;
    std::vector<Glyph> m_glyphs;
    std::vector<TextLine> m_lines;
};

// Makes its object as tall as its wrapped Text.
class FitText : public Component {
public:
    void Arrange() override;
};
