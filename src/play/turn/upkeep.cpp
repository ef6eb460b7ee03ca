/*
 * Applies what a turn does to the player and to those nearby, as called from the turn loop.
 * Hunger, Regenerate and Pray run as a turn begins, in that order, and share the stamina that
 * Hunger lowers and the two heals require. RenewFleetFoot and AffectNeighbours run as a cycle
 * ends, and the second is skipped when the first returns true.
 */
#include "play/turn/upkeep.h"

#include "actions/card_data.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

constexpr int kHealingTreeBonus = 10;
constexpr int kPrayerHeal = 5;
constexpr int kPrayerUses = 20;
constexpr int kSongRange = 3;
constexpr int kMostLullabyChance = 50;
constexpr int kFleetFootIcon = 199;
constexpr int kSleepIcon = 142;
constexpr std::string_view kFleetFoot = "韋駄天";

List<Ref<UnitData>> HostilesAround(const Ref<UnitData>& player, int range)
{
    return player->GetAroundUnits(range).Where([&](const Ref<UnitData>& unit) { return player->CheckEnemy(unit); });
}

// Rounded up, so a mind of 21 gives 3.
int TenthOfMind(const UnitData& player)
{
    return CeilToInt(static_cast<float>(player.m_clsRealStatus->m_nMnd) * 0.1f);
}

void Charm(const Ref<UnitData>& player)
{
    for (const Ref<UnitData>& unit : HostilesAround(player, 1))
        if (GameMain::Roll(player->m_clsRealStatus->m_nLuc + 2))
            unit->SetBuff(nullptr, "気絶", BuffData::C_DIV_STUN, nullptr, 2, BuffData::C_IMG_STUN);
}

void SingLullaby(const Ref<UnitData>& player)
{
    // With luck 5 and mind 21 the chance is 5 + 3 + 10 = 18; with luck 45 the sum of 58 is cut to
    // 50.
    const int chance = std::min(player->m_clsRealStatus->m_nLuc + TenthOfMind(*player) + 10, kMostLullabyChance);
    for (const Ref<UnitData>& unit : HostilesAround(player, kSongRange))
        if (GameMain::Roll(chance))
            unit->SetBuff(nullptr, "睡眠", BuffData::C_DIV_SLEEP, nullptr, 3, kSleepIcon);
}

void SingDeathMetal(const Ref<UnitData>& player)
{
    for (const Ref<UnitData>& unit : HostilesAround(player, kSongRange)) {
        // The tenth of mind is the base value handed to the damage formula, which also takes both
        // units.
        const int damage = SkillData::PhysicsDamageCommonCulc(TenthOfMind(*player), player, unit);
        UnitData::AtackCalc(player, unit, damage, nullptr);
        unit->StartDamageMotion();
    }
}

} // namespace

void upkeep::Hunger(UnitData& player, int& turnsSinceLoss)
{
    Status& status = *player.m_clsRealStatus;
    // BeginTurn raises the count by one each turn, so a walk stamina of 10 means one point lost
    // every ten turns.
    if (turnsSinceLoss == status.m_nWalkStamina) {
        status.m_nNowStamina = std::max(status.m_nNowStamina - 1, 0);
        turnsSinceLoss = 0;
    }
    // Tested after the loss, so the turn that takes the last point already costs health. Health
    // may reach 0 here; BeginTurn looks for that afterwards.
    if (status.m_nNowStamina == 0) {
        --status.m_nNowHp;
        GameMain::SetMessageLog("空腹で体力が減りました");
        GameMain::m_PlayerData->EndAutoMove();
    }
}

void upkeep::Regenerate(UnitData& player)
{
    Status& status = *player.m_clsRealStatus;
    const int bonus = status.CheckLongBuffList(BuffData::C_LONG_IYASHI_KI_EXE) ? kHealingTreeBonus : 0;
    if (status.m_nNowStamina >= 1)
        status.AddData(Status::C_SET_DAT_NHP, status.m_nRegene + bonus);
}

void upkeep::Pray(UnitData& player)
{
    Status& status = *player.m_clsRealStatus;
    const int position = PlayerData::ChecHandWaitCard(CardData::C_WAIT_INORI);
    // A position of -1 means that the card is not in the hand. At full health the prayer is not
    // spoken, so no use is counted.
    if (position == -1 || status.m_nNowStamina < 1 || status.m_nNowHp >= status.m_nMaxHp)
        return;

    PlayerData& save = *GameMain::m_PlayerData;
    const int cardId = save.m_HandArray[position];
    const Ref<CardData> card = CardData::GetFromMaster(cardId);
    status.AddData(Status::C_SET_DAT_NHP, kPrayerHeal);
    const int uses = save.AddCardUseCount(*card);
    GameMain::SetMessageLog(fmt::format("{}を発動し{}回復した({}回目)", card->m_strName, kPrayerHeal, uses));
    // The twentieth use still heals, and then the card moves from the hand to the graveyard and
    // its count is dropped.
    if (uses >= kPrayerUses) {
        save.RemoveCardUseCount(*card);
        save.m_GraveyardArray.Add(cardId);
        save.m_HandArray.RemoveAt(position);
    }
}

// Grants a move effect, which makes a step free. One still unused at the next cycle's end is
// renewed instead of doubled, and true is returned; a newly added one returns false, so EndCycle
// goes on.
bool upkeep::RenewFleetFoot(const Ref<UnitData>& player)
{
    if (!player->HasTrait(Status::C_TYP_IDATEN))
        return false;
    List<Ref<BuffData>>& effects = player->m_clsRealStatus->m_arrBuffer;
    const Ref<BuffData> unused = effects.FindIf([](const Ref<BuffData>& effect) {
        // The name is compared as well, so that move effects from other sources are left alone.
        return effect->m_nDiv == BuffData::C_DIV_MOVE_BUFF && effect->m_strName == kFleetFoot;
    });
    if (unused) {
        unused->m_nEnd = 1;
        GameMain::SetMessageLog(player->GetName_Color() + "は韋駄天の状態になった");
        return true;
    }
    effects.Add(
        MakeRef<BuffData>(kFleetFoot, BuffData::C_DIV_MOVE_BUFF, MakeRef<Status>(), 1, kFleetFootIcon, player, false));
    return false;
}

void upkeep::AffectNeighbours(const Ref<UnitData>& player)
{
    if (player->HasTrait(Status::C_TYP_CHARM))
        Charm(player);
    if (player->CheckBuff(BuffData::C_DIV_KASHO_KOMORI))
        SingLullaby(player);
    if (player->CheckBuff(BuffData::C_DIV_KASHO_DEATHMETAL))
        SingDeathMetal(player);
}
