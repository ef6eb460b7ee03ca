/*
 * Plays the motion of a unit that has been hurt, one frame per call, returning true while frames
 * remain. The first frame shows the amounts, the middle ones flicker the chip, and the last clears
 * the damage and lets a fallen unit other than the player die.
 */
#include "core/game_main.h"
#include "core/status.h"
#include "engine/application.h"
#include "engine/base/clock.h"
#include "engine/ui/image.h"
#include "play/hud/damage_object.h"
#include "units/motion/motions.h"
#include "units/unit_chip.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

// The player falls in slow motion.
constexpr int kCollapseFrameRate = 10;

void ShowAmounts(const UnitData& unit)
{
    const std::string name = fmt::format("DamageText{:02}{:02}{}", unit.m_clsPos.pX, unit.m_clsPos.pY, Clock::Ticks());
    for (int i = 0; i < unit.m_DamageArray.Count(); ++i)
        DamageObject::Create(DamageObject::C_DAMAGE, fmt::format("{}_{}", name, i), unit.m_clsPos,
                             unit.m_DamageArray[i], unit.m_MotionNum, i > 0, unit.m_CriticalFlg);
}

void Collapse(UnitData& player)
{
    Application::SetTargetFrameRate(kCollapseFrameRate);
    // Setting both keeps the counter consistent with its new length. The same call then counts
    // down, so the first-frame work is not repeated.
    player.m_MotionFrame = player.m_MotionNum = UnitData::kCollapseFrames;
    GameMain::SetMessageLog(player.GetName_Color() + "は倒れた");
}

} // namespace

bool UnitData::Damage()
{
    if (m_DamageArray.Empty()) {
        ClearMotion();
        return false;
    }

    const bool fallen = m_clsRealStatus->m_nNowHp <= 0;
    if (motions::IsFirstFrame(*this)) {
        ShowAmounts(*this);
        if (fallen && IsPlayer())
            Collapse(*this);
    }
    if (m_MotionFrame > 1) {
        // The chip changes every two frames: 7 and 6 are faint, 5 and 4 full.
        chips::Picture(Chip())->SetAlpha(m_MotionFrame / 2 % 2 == 1 ? 0.3f : 1.0f);
        --m_MotionFrame;
        return true;
    }

    // Comes before DeathProc, so the tint is restored while the unit is still in place.
    ClearMotion();
    // The player's death is the turn loop's, which holds it back while a dialog is open.
    if (fallen && !IsPlayer())
        DeathProc();
    m_DamageArray.Clear();
    m_CriticalFlg = false;
    return false;
}
