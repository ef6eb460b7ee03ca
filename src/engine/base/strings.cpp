/*
 * Cuts, trims, replaces and re-encodes text. The cutting functions shrink a view from the front
 * and copy out the parts they hand back, with Words leaning on Trim to skip white space. The UTF-8
 * pair works through one character at a time: decoding replaces what it cannot read instead of
 * failing, and encoding picks the number of bytes from the size of the code.
 */
#include "engine/base/strings.h"

#include <bit>
#include <fmt/core.h>

namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr char32_t kReplacement = 0xfffd;

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xE3 is 11100011, so three bytes. None
    // means ASCII, and a single one marks a continuation byte that has no lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    // The shift binds tighter than the &, so for three bytes the mask is 0x1f and 0xE3 leaves 3.
    char32_t code = lead & 0xff >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, so a cut-off sequence before "A" gives the
        // replacement and then "A".
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

} // namespace

List<std::string> Split(std::string_view text, char separator)
{
    List<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.Add(std::string(text.substr(0, end)));
    pieces.Add(std::string(text));
    return pieces;
}

List<std::string> Words(std::string_view text)
{
    List<std::string> words;
    // The last word is the front of the remaining text, so its size is what has to be cut off
    // next.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.Last().size())))
        words.Add(std::string(text.substr(0, text.find_first_of(kSpace))));
    return words;
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kSpace);
    // The result is a view into the caller's text and lives no longer than that does.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would be found at the front forever, hence the check. Inserted text is not
    // searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string PercentEncode(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        // The cast keeps bytes above 0x7f from being formatted as negative numbers.
        result += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t code : text) {
        // Counts the bytes after the lead. U+3042 has two: the lead is the low byte of 0xff80 >> 2
        // | 3, which is E3, and the loop adds 81 and 82.
        const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(tail == 0 ? code : 0xff80 >> tail | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return bytes;
}
