// What fire, ice, stone and wind leave behind on the unit they hit.

#include "actions/skills/steps.h"

using namespace skills;

namespace {

// Tells flour from every other cause of confusion; only an effect of this name can explode.
constexpr std::string_view kFlourName = "小麦粉投げ";

} // namespace

void SkillData::FireMagicAfter(Ref<UnitData> from, Ref<UnitData> to, int rate)
{
    if (GameMain::Roll(rate))
        Afflict(to, from, "炎上", BuffData::C_DIV_BURNING, nullptr, 5, BuffData::C_IMG_FIRE);
    // Outside the roll: fire that fails to set the target burning can still light the flour.
    KomugiExprodProc(to, from);
}

void SkillData::IceMagicAfter(Ref<UnitData> from, Ref<UnitData> to, int rate)
{
    if (GameMain::Roll(rate))
        Afflict(to, from, "氷結", BuffData::C_DIV_ICE, nullptr, 2, BuffData::C_IMG_ICE);
}

void SkillData::StoneMagicAfter(Ref<UnitData> from, Ref<UnitData> to, int) const
{
    // Rolls against the skill's own m_nTurnNum and leaves the third argument unused; ApplyElement
    // passes that same number anyway.
    if (GameMain::Roll(m_nTurnNum))
        Stun(to, from);
}

void SkillData::WindMagicAfter(Ref<UnitData>, Ref<UnitData> to, int direction, int power) const
{
    SkillMove(to, direction, power, false, true, false);
}

void SkillData::KomugiExprodProc(Ref<UnitData> target, Ref<UnitData> ud)
{
    const Ref<BuffData> confusion = target->GetBuffData(BuffData::C_DIV_CONFUSE);
    if (!confusion || confusion->m_strName != kFlourName)
        return;
    LogDanger("粉塵爆発が発生した！");
    // Power is 80 percent of the Dex of ud, whoever lit the flour: Dex 50 gives 40.
    ExprodProc(target->m_clsPos, C_EXPLODE_KOMUGI, 1, Scaled(Stats(ud).m_nDex, 0.8f));
    // The flour is spent, which ends the confusion too, so the next fire causes no second blast.
    Stats(target).m_arrBuffer.Remove(confusion);
}
