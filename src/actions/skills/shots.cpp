// What all shots share: ammunition, weak spots, and being shot down.

#include "actions/card_data.h"
#include "actions/skills/belongings.h"

using namespace skills;

// Returns 1 when the lock-on effect pays for the shot and the bag stays untouched, 0 otherwise.
int SkillData::BulletUse(const Ref<UnitData>& from, int nUseNum, int nItemId)
{
    if (from->CheckBuff(BuffData::C_DIV_ROCKON)) {
        from->ExecuteBuff(BuffData::C_TMG_SHOT);
        return 1;
    }

    if (nUseNum == kWholeStack)
        Bag().Remove(FirstInBag(nItemId));
    // The bag is searched again for each round, as the stack used before may be gone. When it runs
    // out, the remaining rounds cost nothing.
    for (int spent = 0; spent < nUseNum; ++spent)
        if (const Ref<ItemData> stack = FirstInBag(nItemId))
            SpendOne(stack);
    return 0;
}

void SkillData::ArrowBulletOtherCulc(const Ref<UnitData>& from, const Ref<UnitData>& to)
{
    // Luc 5 and Dex 34 pass 5 + 3 + 20 = 28 to Roll.
    if (from->HasTrait(Status::C_TYP_WEEKNESS_SHOT) &&
        GameMain::Roll(Stats(from).m_nLuc + Stats(from).m_nDex / 10 + 20))
        Stun(to, nullptr);
}

bool SkillData::ShotBlock(const Ref<UnitData>& to)
{
    if (to->m_clsPos != GameMain::PlayerUnit()->m_clsPos)
        return false;
    // Asked before the card, so that the card is not spent when the sword already stops the shot.
    if (to->HasTrait(Status::C_TYP_MURASAME)) {
        Log("村雨より出た水が攻撃を打ち消す");
        return true;
    }

    const int card = PlayerData::ChecHandWaitCard(CardData::C_WAIT_SHOT_BLOCK);
    if (card < 0)
        return false;
    Log("撃ち落しが発動した");
    PlayerData& player = *GameMain::m_PlayerData;
    // Copy the card to the graveyard first: after RemoveAt the index no longer points to it.
    player.m_GraveyardArray.Add(player.m_HandArray[card]);
    player.m_HandArray.RemoveAt(card);
    return true;
}
