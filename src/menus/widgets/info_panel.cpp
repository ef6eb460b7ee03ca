/*
 * Fills the texts, pictures and controls of panels that describe a selection, and shows such
 * panels in the information area. SetStats builds the name of each text from SevenStats, so the
 * names there must match those in the panels. Create leaves a panel hidden until Reveal switches
 * on the area and the panel together.
 */
#include "menus/widgets/info_panel.h"

#include "core/game_main.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/resources/template.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

#include <cmath>
#include <fmt/core.h>

namespace info {

std::array<Stat, 7> SevenStats(const Status& status)
{
    return {{{"Str", status.m_nStr},
             {"Vit", status.m_nVit},
             {"Dex", status.m_nDex},
             {"Agi", status.m_nAgi},
             {"Int", status.m_nInt},
             {"Mnd", status.m_nMnd},
             {"Luc", status.m_nLuc}}};
}

void SetStats(Handle<Object> panel, std::string_view prefix, std::string_view suffix, const Status& status,
              std::string_view format)
{
    // With the format "{:+}" a value of 3 reads "+3"; fmt::runtime is needed because the format is
    // known only at run time.
    for (const auto& [name, value] : SevenStats(status))
        TextEdit::SetGuiText(panel, fmt::format("{}{}{}", prefix, name, suffix),
                             fmt::format(fmt::runtime(format), value));
}

std::string Percent(float share)
{
    // Halves round away from zero: 0.125 becomes 12.5 and reads "13%".
    return fmt::format("{}%", std::lround(share * 100));
}

void SetPicture(Handle<Object> panel, std::string_view path, Sprite sprite, Color tint)
{
    const Handle<Image> image = panel->Find(path)->Get<Image>();
    image->SetSprite(sprite);
    image->SetColor(sprite ? tint : tint.WithAlpha(0));
}

void SetInteractable(Handle<Object> panel, std::string_view path, bool interactable)
{
    panel->Find(path)->Get<Widget>()->SetInteractable(interactable);
}

bool Reveal(Handle<Object> panel)
{
    if (GameMain::m_InformationObject->IsActive())
        return false;
    GameMain::m_InformationObject->SetActive(true);
    panel->SetActive(true);
    return true;
}

Handle<Object> Create(std::string_view path)
{
    // The object takes the last part of the path: "A/B/Panel" is named "Panel", and a path without
    // a slash is used whole.
    const Handle<Object> panel = Instantiate(path, GameMain::m_InformationObject, path.substr(path.rfind('/') + 1));
    panel->SetActive(false);
    return panel;
}

} // namespace info
