/*
 * Changes the text or colour of labels found by name or path. A missing object, or one without a
 * text component, is skipped silently.
 */
#include "core/text_edit.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace {

Handle<Text> TextOf(Handle<Object> object)
{
    return object ? object->Get<Text>() : nullptr;
}

// Returns the colour read back after the change, or a default Color if there is no text to change.
template <class Change> Color Recolor(std::string_view path, Change change)
{
    const Handle<Text> text = TextOf(scene::Find(path));
    if (!text)
        return {};
    text->SetColor(change(text->GetColor()));
    return text->GetColor();
}

} // namespace

void TextEdit::SetGuiText(std::string_view strObject, std::string_view strSetString)
{
    if (const Handle<Text> text = TextOf(scene::Find(strObject)))
        text->SetText(strSetString);
}

void TextEdit::SetGuiText(Handle<Object> objParent, std::string_view strObject, std::string_view strSetString)
{
    if (const Handle<Text> text = TextOf(objParent->Find(strObject)))
        text->SetText(strSetString);
}

Color TextEdit::SetGuiColor(std::string_view strObject, Channel fRColor, Channel fGColor, Channel fBColor,
                            Channel fAlpha)
{
    // A channel left empty keeps its present value, so alpha can be set without touching the
    // colour.
    return Recolor(strObject, [&](Color now) {
        return Color{fRColor.value_or(now.r), fGColor.value_or(now.g), fBColor.value_or(now.b), fAlpha.value_or(now.a)};
    });
}

Color TextEdit::AddGuiColor(std::string_view strObject, Channel fRColor, Channel fGColor, Channel fBColor,
                            Channel fAlpha)
{
    // An empty channel adds 0. Amounts may be negative: alpha 0.5 with -0.25 gives 0.25. The sum
    // is not clamped here.
    return Recolor(strObject, [&](Color now) {
        return Color{now.r + fRColor.value_or(0), now.g + fGColor.value_or(0), now.b + fBColor.value_or(0),
                     now.a + fAlpha.value_or(0)};
    });
}
