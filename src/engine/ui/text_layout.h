#pragma once

#include "engine/base/color.h"

#include <optional>
#include <string_view>
#include <vector>

// Lengths here are in ems: fractions of the font size.

struct Glyph {
    char32_t code;
    float advance;
    std::optional<Color> color; // from the innermost colour tag
};

struct TextLine {
    int first; // glyphs [first, end)
    int end;
    float width;
    float alignedWidth; // the width it is aligned by: the lines of a list share that of the widest
};

// With `rich`, <color=#rgb> and </color> are read as tags; they nest and may span lines.
std::vector<Glyph> ShapeText(std::string_view text, bool rich);

// Breaks at line ends and where a line would grow past `width`: never before closing punctuation,
// after an opening bracket, or inside a Latin word or number that fits a line. A wrapped line drops the
// spaces at which it broke. A paragraph does not end on a line of one or two characters when a character
// or two from the line above can join them. Lines that begin with "・" (after any spaces), with their
// wrapped rest, make a list, aligned as one block so that its bullets stand in one column.
std::vector<TextLine> BreakLines(const std::vector<Glyph>& glyphs, float width);
