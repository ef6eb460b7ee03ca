#include "play/result/losses.h"

#include "actions/card_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "units/unit_data.h"

void losses::LoseBelongings()
{
    GameMain::m_PlayerData->m_BagItemArray.Clear();
    for (Ref<ItemData>& slot : GameMain::PlayerUnit()->m_arrEquipe)
        slot = nullptr;
}

std::int64_t losses::GoldLoss()
{
    const UnitData& player = *GameMain::PlayerUnit();
    std::int64_t loss = player.m_clsBaseStatus->m_lGold / (player.HasTrait(Status::C_TYP_SHUSENDO) ? 4 : 2);
    if (const int cards = PlayerData::ChecHandWaitCard_Num(CardData::C_WAIT_KANE_SHUTYAKU); cards >= 1)
        loss = CeilToLong((1 - static_cast<float>(cards) / 10) * static_cast<float>(loss));
    return loss;
}

void losses::LoseGold()
{
    GameMain::PlayerUnit()->m_clsBaseStatus->m_lGold -= GoldLoss();
}
