#include "play/result/losses.h"

#include "actions/card_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

// The death dialog's account of what the return to town costs, to the coin. It is written when the frame that
// felled the player is over: a blast that fells the player may go on to fell an enemy, whose gold is then taken
// in part too.
class DeathPenalty : public Component {
public:
    void Start() override
    {
        const std::int64_t gold = losses::GoldLoss();
        const std::string loss =
            gold > 0 ? fmt::format("持ち物と装備、所持金{}Gを失って", gold) : "持ち物と装備を失って";
        Owner()->Get<Text>()->SetText("灯火が消えてしまった。\n" + loss + "\n街へ戻ります。");
    }
};

const auto registered = Register<DeathPenalty>("DeathPenalty");

} // namespace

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
