#pragma once

#include "engine/base/color.h"
#include "engine/scene/handle.h"

#include <optional>
#include <string_view>

class Object;

// Writes into the scene's texts by object name or path. One that is not found is left alone.
struct TextEdit {
    using Channel = std::optional<float>;

    // Finds shown objects only.
    static void SetGuiText(std::string_view strObject, std::string_view strSetString);
    // Finds the descendants of `objParent`, hidden ones too.
    static void SetGuiText(Handle<Object> objParent, std::string_view strObject, std::string_view strSetString);

    // A channel that is left out keeps its value. Both return the new colour.
    static Color SetGuiColor(std::string_view strObject, Channel fRColor, Channel fGColor, Channel fBColor,
                             Channel fAlpha);
    static Color AddGuiColor(std::string_view strObject, Channel fRColor, Channel fGColor, Channel fBColor,
                             Channel fAlpha);
};
