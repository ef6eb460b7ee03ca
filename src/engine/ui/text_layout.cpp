/*
 * Turns UTF-8 text into coloured glyphs, and glyphs into lines. ShapeText strips tags while it
 * keeps a stack of the open colours. BreakLines then takes greedy lines from NextLine, and at the
 * end of each paragraph mends a short last line and sets the widths by which the lines are
 * aligned.
 */
#include "engine/ui/text_layout.h"

#include "engine/base/strings.h"
#include "engine/host.h"

#include <algorithm>

namespace {

constexpr std::u32string_view kOpenTag = U"<color=";
constexpr std::u32string_view kCloseTag = U"</color>";
constexpr std::u32string_view kNeverFirst =
    U"、。，．」』）】〕］！？：；・ーっゃゅょッャュョァィゥェォ…％%),.!?ｰﾞﾟ｡､｣";
constexpr std::u32string_view kNeverLast = U"「『（【〔［(｢";
constexpr char32_t kBullet = U'・';
constexpr int kLeastLastLine = 3; // characters on the last line of a wrapped paragraph, where it can be

// Takes a colour tag off the front of the text, if one stands there.
bool TakeTag(std::u32string_view& text, std::vector<Color>& colors)
{
    // With no colour open, a closing tag is not taken and stays in the text as typed.
    if (text.starts_with(kCloseTag) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(kCloseTag.size());
        return true;
    }
    const std::size_t end = text.starts_with(kOpenTag) ? text.find('>') : text.npos;
    if (end == text.npos)
        return false;
    // A code that gives no colour likewise leaves the whole tag in the text.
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
    // A space does not count as Latin, so a break may fall on either side of it.
    return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos &&
           !(IsLatin(before) && IsLatin(after));
}

// The first glyph is taken without a look at the room, so a line makes progress however narrow it
// is. With advances of 0.5 and room for 2.2, "ab cd" overflows at d and goes back to the break
// before c, for a width of 1.5 with the space.
TextLine NextLine(const std::vector<Glyph>& glyphs, int first, float room)
{
    TextLine line{first, first, 0, 0};
    std::optional<TextLine> atLastBreak;
    for (; line.end < std::ssize(glyphs) && glyphs[line.end].code != '\n'; ++line.end) {
        const Glyph& glyph = glyphs[line.end];
        if (line.end > first) {
            // Noted before the overflow check, so that a break right before the glyph that
            // overflows still counts.
            if (MayBreakBetween(glyphs[line.end - 1].code, glyph.code))
                atLastBreak = line;
            // A word with no break in it is cut where the room ends.
            if (line.width + glyph.advance > room)
                return atLastBreak.value_or(line);
        }
        line.width += glyph.advance;
    }
    return line;
}

int Characters(const std::vector<Glyph>& glyphs, int first, int end)
{
    int count = 0;
    for (int i = first; i < end; ++i)
        count += glyphs[i].code > ' ';
    return count;
}

// Moves the break above a short last line back, to the latest place that gives that line enough
// characters, when they still fit and the line above keeps more than it gives.
void LengthenLastLine(const std::vector<Glyph>& glyphs, TextLine& above, TextLine& last, float room)
{
    if (Characters(glyphs, last.first, last.end) >= kLeastLastLine)
        return;
    // With ten characters above and two below, one moves down. With four above and one below, two
    // would have to move and leave 2 against 3, so the lines stay as they are.
    for (int at = above.end - 1; at > above.first; --at) {
        if (glyphs[at].code == ' ' || !MayBreakBetween(glyphs[at - 1].code, glyphs[at].code))
            continue;
        const int moved = Characters(glyphs, at, last.end);
        if (moved < kLeastLastLine)
            continue;
        const TextLine joined = NextLine(glyphs, at, room);
        // If the longer line no longer reaches the paragraph's end, going further back would only
        // lengthen it more.
        if (joined.end != last.end || Characters(glyphs, above.first, at) <= moved)
            return;
        for (int i = at; i < above.end; ++i)
            above.width -= glyphs[i].advance;
        above.end = at;
        last = joined;
        return;
    }
}

bool IsListItem(const std::vector<Glyph>& glyphs, const TextLine& firstLine)
{
    for (int i = firstLine.first; i < firstLine.end; ++i)
        if (glyphs[i].code != ' ' && glyphs[i].code != U'\u3000')
            return glyphs[i].code == kBullet;
    return false;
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
        // Control characters take no width, but stay as glyphs because BreakLines needs the line
        // ends.
        glyphs.push_back({code, code < ' ' ? 0 : Host::Current().GlyphAdvance(code),
                          colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return glyphs;
}

std::vector<TextLine> BreakLines(const std::vector<Glyph>& glyphs, float width)
{
    std::vector<TextLine> lines;
    std::size_t paragraph = 0; // its first line
    std::size_t list = 0;      // the first line of the list that the paragraph would continue
    float listWidth = 0;
    for (int next = 0; next < std::ssize(glyphs);) {
        next = lines.emplace_back(NextLine(glyphs, next, width)).end;
        if (next < std::ssize(glyphs) && glyphs[next].code != '\n') {
            // a wrapped line does not begin with the space at which it broke
            while (next < std::ssize(glyphs) && glyphs[next].code == ' ')
                ++next;
            // When only spaces were left, the paragraph ends here without an empty line.
            if (next < std::ssize(glyphs))
                continue;
        }
        if (lines.size() - paragraph >= 2)
            LengthenLastLine(glyphs, lines[lines.size() - 2], lines.back(), width);
        if (IsListItem(glyphs, lines[paragraph])) {
            for (std::size_t i = paragraph; i < lines.size(); ++i)
                listWidth = std::max(listWidth, lines[i].width);
            // Goes back to the start of the list, as this item may be the widest yet: after items
            // of 4 and 6 ems, both are aligned by 6.
            for (std::size_t i = list; i < lines.size(); ++i)
                lines[i].alignedWidth = listWidth;
        } else {
            for (std::size_t i = paragraph; i < lines.size(); ++i)
                lines[i].alignedWidth = lines[i].width;
            list = lines.size();
            listWidth = 0;
        }
        paragraph = lines.size();
        // Two line ends in a row give an empty line; one at the very end of the text adds none.
        ++next; // the line end
    }
    return lines;
}
