/*
 * Refuses names without a visible character and writes the reason into the prompt.
 */
#include "menus/widgets/name_prompt.h"

#include "core/text_edit.h"
#include "engine/base/strings.h"

#include <algorithm>

namespace name_prompt {
namespace {

constexpr const char* kNameRefused = "名前を入力してください";

} // namespace

bool Refused(Handle<Object> prompt, std::string_view name)
{
    const std::u32string characters = DecodeUtf8(name);
    // An empty name is refused as well, since all_of holds for an empty range; one other character
    // is enough to pass.
    if (!std::ranges::all_of(characters, [](char32_t c) { return c == U' ' || c == U'\u3000'; }))
        return false;
    TextEdit::SetGuiText(prompt, "NameRefused", kNameRefused);
    return true;
}

} // namespace name_prompt
