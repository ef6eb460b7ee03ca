// Forms, music and songs, of which each replaces the last, and ways of being noticed.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"
#include "core/player_data.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "units/enemy_data.h"

namespace skills {
namespace {

void EndEffects(const Ref<UnitData>& unit, std::initializer_list<int> kinds)
{
    for (int kind : kinds)
        unit->EndBuff(kind);
}

// Only enemies that CheckWithRoom places with the unit turn to it; those elsewhere keep the target
// they had.
void DrawEnemiesOfRoom(const Ref<UnitData>& unit)
{
    const Ref<MapData> map = GameMain::Map();
    for (const Ref<DungeonObject>& object : map->m_EnemyArray)
        if (const Ref<EnemyData> enemy = object->Enemy(); map->CheckWithRoom(unit, enemy->m_EnemeyUnit))
            enemy->m_TargetUnit = unit;
}

// What each listener gets from the performer's Mnd.
Ref<Status> GiftOfMusic(const SkillUse& use)
{
    const int mind = Stats(use.from).m_nMnd;
    const Ref<Status> gift = MakeRef<Status>();
    // The extra 1 makes the music heal something even when the share comes to nothing: Mnd 40 at
    // 10 percent gives 5, Mnd 0 gives 1.
    if (use.skill.m_nExtraValue == BuffData::C_ENSOU_HEAL)
        gift->m_nNowHp = ShareOf(mind, use.Factors().m_nNowHp) + 1;
    // Each stat from C_SET_DAT_STR to C_SET_DAT_INT has a percentage of its own, always taken from
    // the performer's Mnd. Any other kind of music leaves the gift empty.
    if (use.skill.m_nExtraValue == BuffData::C_ENSOU_STATUS)
        for (int stat = Status::C_SET_DAT_STR; stat <= Status::C_SET_DAT_INT; ++stat)
            gift->SetData(stat, ShareOf(mind, use.Factors().GetData(stat)));
    return gift;
}

} // namespace

void WarCry(const SkillUse& use)
{
    DrawEnemiesOfRoom(use.from);
    use.skill.SetEffect(use.from);
}

void Challenge(const SkillUse& use)
{
    // Enemies are drawn first, then the user gets the skill's effect, and the figures are worked
    // out again once it is in place.
    WarCry(use);
    GiveSkillsEffect(use, use.from);
    use.from->SetRealStatus();
}

void LightUp(const SkillUse&)
{
    // Changes the player's own sight, whoever the user is.
    GameMain::m_PlayerData->m_Eye = PlayerData::kUnlimitedSight;
    Log("周囲が明るくなった");
}

void ChangeForm(const SkillUse& use)
{
    const int form = use.skill.m_nExtraValue;
    // The old form comes off the player's unit while the new one goes to use.from, so the player
    // is expected to be the user. Both form effects are ended because either may be running.
    EndEffects(GameMain::PlayerUnit(), {BuffData::C_DIV_FORM_CHANGE, BuffData::C_DIV_FORM_DORAGON});
    if (form != BuffData::C_FORM_NORMAL)
        GiveSkillsEffect(use, use.from);
    // Runs for the normal form too, since going back must also change the skills, even though no
    // new effect is given.
    SkillData::FormChangeSkillChange(use.from, form);
    use.from->SetRealStatus();
    use.skill.SetEffect(use.from);
}

void Perform(const SkillUse& use)
{
    // C_ENSOU_NORMAL means silence: the performer's and the listeners' effects are ended below and
    // nothing takes their place.
    const bool plays = use.skill.m_nExtraValue != BuffData::C_ENSOU_NORMAL;
    EndEffects(GameMain::PlayerUnit(), {BuffData::C_DIV_ENSOU_PLAYER, BuffData::C_DIV_ENSOU_PLAYER_STAMINA});
    if (plays) {
        // A piece with a stamina rate gets its own kind of effect on the performer. That is why
        // both kinds are ended above, whichever was playing.
        const bool tiring = use.Factors().m_nStaminaRate != 0;
        GiveEffect(use, use.from, tiring ? BuffData::C_DIV_ENSOU_PLAYER_STAMINA : BuffData::C_DIV_ENSOU_PLAYER,
                   use.skill.m_clsStatus, 1);
    }

    for (const Ref<UnitData>& listener : GameMain::Map()->FriendUnits()) {
        // The old gift must go before the new one is added, or a listener would have healing and
        // stat music together after a change of piece.
        EndEffects(listener, {BuffData::C_DIV_ENSOU_HEAL, BuffData::C_DIV_ENSOU_STATUS});
        if (!plays)
            continue;
        // Made anew for each listener, so that no two effects share one Status object. The same
        // object is added to the listener's figures and kept in its effect.
        const Ref<Status> gift = GiftOfMusic(use);
        Stats(listener).AddData(*gift);
        GiveEffect(use, listener, use.skill.m_nBuffId, gift, use.skill.m_nTurnNum);
    }
}

void Sing(const SkillUse& use)
{
    // All four songs are ended first, so at most one is left running; C_KASHO_NORMAL simply stops
    // singing.
    EndEffects(GameMain::PlayerUnit(), {BuffData::C_DIV_KASHO_POPS, BuffData::C_DIV_KASHO_KOMORI,
                                        BuffData::C_DIV_KASHO_RAP, BuffData::C_DIV_KASHO_DEATHMETAL});
    if (use.skill.m_nExtraValue != BuffData::C_KASHO_NORMAL)
        GiveEffect(use, use.from, use.skill.m_nBuffId, use.skill.m_clsStatus, 1);
}

} // namespace skills
