/*
 * Copies a unit's current and maximum HP into a slider every frame; the fill colour is chosen
 * once, in Start, by whether the unit is an enemy.
 */
#include "play/hud/hp_bar.h"

#include "core/status.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<HPBar>("HPBar").Field("sd", &HPBar::sd).Field("fil", &HPBar::fil);

constexpr Color kFriendlyFill{0.46f, 0.77f, 0, 1};
constexpr Color kHostileFill{1, 0.2f, 0, 1};

} // namespace

void HPBar::Start()
{
    fil->SetColor(ud->IsEnemy() ? kHostileFill : kFriendlyFill);
    // Fills the bar at once, without waiting for the first update.
    Update();
}

void HPBar::Update()
{
    sd->SetMax(static_cast<float>(ud->m_clsRealStatus->m_nMaxHp));
    sd->SetValue(static_cast<float>(ud->m_clsRealStatus->m_nNowHp));
}
