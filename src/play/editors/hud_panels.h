#pragma once

#include "core/option_data.h"

#include <string_view>

// What the layout editors know of each of the HUD's seven panels.
struct HudPanel {
    // By OptionData::C_OPT_*.
    static const Array<HudPanel>& All();

    // Writes the place of `object`, which is this panel or a copy of it, into the options.
    void StorePosition(const Object& object) const;

    std::string_view name; // of its object
    Handle<Object>* live;
    Ref<OptionData::UIOption> OptionData::*option;
    void (OptionData::*applyLook)(Handle<Object>) const;
    std::string_view preview; // a template; the pad has none
    Vec2 previewPosition;
};
