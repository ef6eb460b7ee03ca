// What the keys make the player do.

#include "actions/card_data.h"
#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

namespace {

// Refuses input while a motion still has frames to run, so a held key cannot start a second action
// on top of the first.
bool PlayerMayAct()
{
    return GameMain::PlayerUnit()->m_MotionFrame <= 0 && !GameDisp::m_EnemyTurn;
}

void StartAttack(UnitData& player)
{
    player.MotionSet(UnitData::C_MTN_ATTACK, GameMain::View()->m_PlayerObject, player.GetForwordPos(),
                     UnitData::kNoSkill, UnitData::m_AtackFrame, false);
}

// Checks the weapon kind first, where -1 asks for none, and then what the effect itself demands of
// the two hands. An empty slot is null and matches no kind.
bool HoldsWeaponsFor(const UnitData& player, const SkillData& skill)
{
    const List<Ref<ItemData>> hands{player.m_arrEquipe[UnitData::C_EQP_RIGHT],
                                    player.m_arrEquipe[UnitData::C_EQP_LEFT]};
    const auto holding = [&](int kind) {
        return hands.CountIf([kind](const Ref<ItemData>& item) { return item && item->m_nItemDivWepon == kind; });
    };
    // An empty hand counts as a fist, so a fist skill works with one hand free even if the other
    // holds a weapon.
    const bool bareFist = skill.m_nWeponDiv == ItemData::C_WEP_DIV_FIST && hands.Contains(nullptr);
    if (skill.m_nWeponDiv != -1 && holding(skill.m_nWeponDiv) == 0 && !bareFist)
        return false;

    switch (skill.m_nEffectNo) {
    case SkillData::C_ECT_FRONT_TRI_ATACK:
    case SkillData::C_ECT_BREAK_ATACK:
        return hands.Any(
            [](const Ref<ItemData>& item) { return item && item->m_nItemDivHand == ItemData::C_HAND_TWO; });
    case SkillData::C_ECT_GUN_KATA:
    case SkillData::C_ECT_NUKIUTI:
    // Both hands must hold the skill's kind; one such weapon passes the first check but not this
    // one.
    case SkillData::C_ECT_DOUBLE_SHOT: return holding(skill.m_nWeponDiv) == 2;
    case SkillData::C_ECT_QUICK_DRAW:
        // Two swords, two daggers or one of each.
        return holding(ItemData::C_WEP_DIV_SWORD) + holding(ItemData::C_WEP_DIV_DAGGER) == 2;
    default: return true;
    }
}

} // namespace

// Keys are numbered row by row from the upper left, without the centre: 1 is up, 4 is right and 7
// is down right. Any number outside the list gives nullopt, which callers take as no direction.
std::optional<int> GameButton::KeyDirection(int key)
{
    static const List<int> directions{UnitData::C_DIR_UL,   UnitData::C_DIR_TOP,   UnitData::C_DIR_UR,
                                      UnitData::C_DIR_LEFT, UnitData::C_DIR_RIGHT, UnitData::C_DIR_DL,
                                      UnitData::C_DIR_DOWN, UnitData::C_DIR_DR};
    return directions.HasIndex(key) ? std::optional(directions[key]) : std::nullopt;
}

void GameButton::MoveExecute()
{
    if (!PlayerMayAct())
        return;
    // A bag that is exactly full still lets the player move: with a maximum of 30, 30 items pass
    // and 31 do not.
    if (PlayerData::GetBagIteNum() > GameMain::m_PlayerData->m_BagItemMax)
        GameMain::SetMessageLog("持ち物の数がバッグの容量を超えていて動けない", GameMain::DANGER);
    else if (const std::optional<int> direction = KeyDirection(m_KeyNo))
        GameMain::m_PlayerData->MoveExecute(*direction);
}

void GameButton::AttackExecute()
{
    if (!PlayerMayAct())
        return;
    const Ref<UnitData> player = GameMain::PlayerUnit();
    if (player->CheckBuff(BuffData::C_DIV_ENSOU_PLAYER) || player->CheckBuff(BuffData::C_DIV_ENSOU_PLAYER_STAMINA))
        GameMain::SetMessageLog("演奏中は通常攻撃を行えない");
    else
        StartAttack(*player);
    GameDisp::ChangeTurn();
}

// The facing is set first because StartAttack takes its target cell from the player. Neither
// PlayerMayAct nor ChangeTurn is called on this path.
void GameButton::CounterExecute(const Ref<UnitData>& to)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    player->m_nDirection = UnitData::GetDirection(player->m_clsPos, to->m_clsPos);
    StartAttack(*player);
}

void GameButton::SkillExecute()
{
    if (!PlayerMayAct() || !m_SkillData || m_KeyNo == kNoKey)
        return;
    const Ref<UnitData> player = GameMain::PlayerUnit();
    // Comes before PayCost, so the wrong equipment costs nothing.
    if (!HoldsWeaponsFor(*player, *m_SkillData)) {
        GameMain::SetMessageLog("対象外の装備のため発動しない");
        return;
    }
    if (!m_SkillData->PayCost(player))
        return;
    // The turn is changed only once the cost is paid, and before the motion is chosen, because
    // PlayerSkillMotionSet takes the change back for skills that are free.
    GameDisp::ChangeTurn();
    PlayerSkillMotionSet(player, m_SkillData, UnitData::DirectionStep(player->m_nDirection));
    GameMain::PlaySe(GameMain::C_SE_SKILL);
}

// The card flashes, and is played a few frames later; the lock holds everything else back until then.
void GameButton::CardExecute()
{
    if (!PlayerMayAct() || m_KeyNo == kNoKey || CardData::GetFromMaster(m_CardId)->m_nCardType == CardData::C_TYPE_WAIT)
        return;
    SkillData::SetEffect(m_CardImage, 5, 4, 2, 5);
    // PlayArmedCard picks up m_ExecuteFlg in a later Update and releases the lock when the card
    // has been played.
    m_KeyStopFlg = m_ExecuteFlg = true;
}
