#include "engine/ui/text_layout.h"

#include "engine/base/strings.h"
#include "engine/host.h"

namespace {

constexpr std::u32string_view kOpenTag = U"<color=";
constexpr std::u32string_view kCloseTag = U"</color>";
constexpr std::u32string_view kNeverFirst =
    U"、。，．」』）】〕］！？：；・ーっゃゅょッャュョァィゥェォ…％%),.!?ｰﾞﾟ｡､｣";
constexpr std::u32string_view kNeverLast = U"「『（【〔［(｢";

// Takes a colour tag off the front of the text, if one stands there.
bool TakeTag(std::u32string_view& text, std::vector<Color>& colors)
{
    if (text.starts_with(kCloseTag) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(kCloseTag.size());
        return true;
    }
    const std::size_t end = text.starts_with(kOpenTag) ? text.find('>') : text.npos;
    if (end == text.npos)
        return false;
    const auto color = Color::FromCode(EncodeUtf8(text.substr(kOpenTag.size(), end - kOpenTag.size())));
    if (color) {
        colors.push_back(*color);
        text.remove_prefix(end + 1);
    }
    return color.has_value();
}

bool IsLatin(char32_t code)
{
    return code > ' ' && code < 0x7f;
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos &&
           !(IsLatin(before) && IsLatin(after));
}

TextLine NextLine(const std::vector<Glyph>& glyphs, int first, float room)
{
    TextLine line{first, first, 0};
    std::optional<TextLine> atLastBreak;
    for (; line.end < std::ssize(glyphs) && glyphs[line.end].code != '\n'; ++line.end) {
        const Glyph& glyph = glyphs[line.end];
        if (line.end > first) {
            if (MayBreakBetween(glyphs[line.end - 1].code, glyph.code))
                atLastBreak = line;
            if (line.width + glyph.advance > room)
                return atLastBreak.value_or(line);
        }
        line.width += glyph.advance;
    }
    return line;
}

} // namespace

std::vector<Glyph> ShapeText(std::string_view text, bool rich)
{
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Glyph> glyphs;
    std::vector<Color> colors;
    for (std::u32string_view rest = characters; !rest.empty();) {
        if (rich && TakeTag(rest, colors))
            continue;
        const char32_t code = rest.front();
        rest.remove_prefix(1);
        glyphs.push_back({code, code < ' ' ? 0 : Host::Current().GlyphAdvance(code),
                          colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return glyphs;
}

std::vector<TextLine> BreakLines(const std::vector<Glyph>& glyphs, float width)
{
    std::vector<TextLine> lines;
    for (int next = 0; next < std::ssize(glyphs);) {
        next = lines.emplace_back(NextLine(glyphs, next, width)).end;
        if (next < std::ssize(glyphs) && glyphs[next].code == '\n')
            ++next;
        else // a wrapped line does not begin with the space at which it broke
            while (next < std::ssize(glyphs) && glyphs[next].code == ' ')
                ++next;
    }
    return lines;
}
