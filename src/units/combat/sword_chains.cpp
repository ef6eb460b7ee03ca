// The quick draw (iai) may be followed by three more cuts and a finisher: one chain for one sword, another for two.

#include "units/combat/sword_chains.h"

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/status.h"
#include "units/unit_data.h"

namespace {

// Added to the link's own chance before the roll, for units with C_TYP_IAI_RATE. It has no effect
// on links without a chance.
constexpr int kPractisedDrawBonus = 20;

// A step from skill `after` to skill `next`, open to units that hold `trait`. The rows join by id
// into two paths: the draw, 800, 801, 802, 30021, and the draw, 803, 804, 805, 30022.
struct Link {
    int after;
    int trait;
    int (*chance)(const Status&); // none: always
    int next;
    bool needsTwoBlades = false;
};

// The first link whose skill and trait match is the only one that is tried.
const List<Link> kLinks{
    {SkillData::C_SKILL_IAI, Status::C_TYP_EXT_ATTACK1_1, [](const Status& s) { return s.m_nAgi; }, 800},
    {800, Status::C_TYP_EXT_ATTACK1_2, [](const Status& s) { return s.m_nAgi / 2; }, 801},
    {801, Status::C_TYP_EXT_ATTACK1_3, [](const Status& s) { return s.m_nStr / 10 + s.m_nDex / 10 + s.m_nAgi / 10; },
     802},
    {802, Status::C_TYP_FINISH_BUFF, nullptr, 30021},
    {SkillData::C_SKILL_IAI, Status::C_TYP_EXT_ATTACK2_1, [](const Status& s) { return s.m_nDex / 3 + s.m_nAgi / 3; },
     803, true},
    {803, Status::C_TYP_EXT_ATTACK2_2, [](const Status& s) { return s.m_nDex / 5 + s.m_nAgi / 5; }, 804},
    {804, Status::C_TYP_EXT_ATTACK2_3, [](const Status& s) { return s.m_nDex / 7 + s.m_nAgi / 7; }, 805},
    {805, Status::C_TYP_FINISH_BUFF, nullptr, 30022},
};

bool IsBlade(const Ref<ItemData>& item)
{
    // An empty hand holds a null item and counts as no blade.
    return item &&
           (item->m_nItemDivWepon == ItemData::C_WEP_DIV_SWORD || item->m_nItemDivWepon == ItemData::C_WEP_DIV_DAGGER);
}

bool WieldsTwoBlades(const UnitData& unit)
{
    return IsBlade(unit.m_arrEquipe[UnitData::C_EQP_RIGHT]) && IsBlade(unit.m_arrEquipe[UnitData::C_EQP_LEFT]);
}

} // namespace

bool IsChainLink(int skillId)
{
    // Looks at `next` alone, so the opening draw itself is not a link, while both finishers are.
    return kLinks.Any([skillId](const Link& link) { return link.next == skillId; });
}

void UnitData::ChainSkillProc(const Ref<SkillData>& clsSkill)
{
    // Both opening rows start from the draw. A unit with both opening traits gets the 800 row,
    // which stands first, and a failed roll does not fall through to 803.
    const int index = kLinks.IndexIf(
        [&](const Link& link) { return link.after == clsSkill->m_nSkillIdSkill && HasTrait(link.trait); });
    if (index < 0)
        return;
    const Link& link = kLinks[index];
    // Units other than the player pass whatever they hold.
    if (link.needsTwoBlades && IsPlayer() && !WieldsTwoBlades(*this))
        return;

    const int bonus = HasTrait(Status::C_TYP_IAI_RATE) ? kPractisedDrawBonus : 0;
    // Each division truncates on its own: for skill 801, strength 25, dexterity 19 and agility 9
    // give 2 + 1 + 0 = 3, or 23 with the bonus.
    if (!link.chance || GameMain::Roll(bonus + link.chance(*m_clsRealStatus))) {
        m_SkillId = link.next;
        ++m_LoopNum;
    }
}
