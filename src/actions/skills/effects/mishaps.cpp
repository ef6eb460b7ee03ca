// What traps and monsters do to the player's belongings.

#include "actions/skills/belongings.h"
#include "actions/skills/effects.h"
#include "core/equipe_type_data.h"
#include "floor/dungeon_object.h"

namespace skills {
namespace {

// Takes equipment or bag items from the player, or puts a curse on what is worn. DropEquipment and
// KnockOffEquipment share ShedEquipment and differ in where the items land: under the player or
// behind them. Items that fall are put on the floor before they leave their slot or the bag, so a
// refusal by the floor loses nothing. Where worn items go, SetRealStatus follows, because the
// player's stats depend on them.
constexpr int kCurseTraitRow = 24;

// A trap names no target: it is the player.
Ref<UnitData> Victim(const SkillUse& use)
{
    return use.to ? use.to : GameMain::PlayerUnit();
}

// What finds no room on the floor stays on.
void ShedEquipment(int most, Pos where)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    if (player->HasTrait(Status::C_TYP_EQP_DROP))
        return Log(player->GetName_Color() + "は装備を落とさないようにしっかり握った");

    int fallen = 0;
    // A reference to the slot, so that setting it to null below really empties it.
    for (Ref<ItemData>& slot : player->m_arrEquipe) {
        if (!slot)
            continue;
        // A refused item stays worn and is not counted; the loop goes on to the next slot.
        if (DungeonObject::CreateItemObject(where, slot)) {
            LogDanger(slot->GetName_Color() + "が装備から外れた");
            slot = nullptr;
            ++fallen;
        }
        if (fallen >= most)
            break;
    }
    if (fallen > 0)
        player->SetRealStatus();
}

void StrikeWeaponOf(const Ref<UnitData>& player)
{
    // Negative when neither hand holds anything, so it must be tested before it is used as an
    // index.
    const int hand = FirstFullHand(player);
    if (hand < 0)
        return Log("壊す装備が存在しなかった");

    const Ref<ItemData> weapon = player->m_arrEquipe[hand];
    // A result of 1 or more from the anti-break traits saves the weapon.
    if (weapon->ExecuteEquipeTypeArray(nullptr, EquipeTypeData::C_TYPE_ANTI_BREAK) >= 1) {
        Log("しかし" + weapon->GetName_Color() + "は壊れなかった");
    } else {
        LogDanger(weapon->GetName_Color() + "が壊れた");
        player->m_arrEquipe[hand] = nullptr;
    }
    player->SetRealStatus();
}

} // namespace

void DropEquipment(const SkillUse& use)
{
    ShedEquipment(use.skill.m_nItemNum, GameMain::PlayerUnit()->m_clsPos);
    use.skill.SetEffect(Victim(use));
}

void KnockOffEquipment(const SkillUse& use)
{
    // Other units lose nothing, though the effect is still shown on them.
    if (use.to->IsPlayer())
        ShedEquipment(use.skill.m_nItemNum, use.to->GetBackPos());
    use.skill.SetEffect(use.to);
}

void Trip(const SkillUse& use)
{
    const Ref<UnitData> victim = Victim(use);
    if (!victim->IsPlayer())
        return;

    // Once one item finds no room on the floor, neither will the next.
    int fallen = 0;
    while (!Bag().Empty() && DungeonObject::CreateItemObject(victim->m_clsPos, Bag()[0])) {
        // Removing the front item moves the next one to index 0, which is the one the loop
        // condition tries next. With a limit of 3 and two items in the bag, the empty bag ends the
        // loop.
        Bag().RemoveAt(0);
        if (++fallen >= use.skill.m_nItemNum)
            break;
    }
    if (fallen > 0)
        LogDanger(victim->GetName_Color() + "は転んでアイテムを落としてしまった");
    use.skill.SetEffect(victim);
}

void BreakWeapon(const SkillUse& use)
{
    if (!use.to->IsPlayer())
        return;
    StrikeWeaponOf(use.to);
    use.skill.SetEffect(use.to);
}

void CurseEquipment(const SkillUse&)
{
    // Picks the first worn item with a free trait slot; one with 3 slots and 3 traits is passed
    // over. Empty equipment slots hold null, hence the test of worn first.
    const Ref<ItemData> item = GameMain::PlayerUnit()->m_arrEquipe.FindIf(
        [](const Ref<ItemData>& worn) { return worn && worn->m_arrSlot.Count() < worn->m_nSlotNum; });
    if (!item)
        return Log("呪いの付与先が存在しません");
    item->m_arrSlot.Add(EquipeTypeData::GetEquipeTypeFromMaster(kCurseTraitRow)->CreateEquipeType(item));
}

} // namespace skills
