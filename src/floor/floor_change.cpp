// Going down a floor.

#include "actions/item_data.h"
#include "actions/item_effect.h"
#include "actions/select_skill.h"
#include "core/adventure_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/status.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

namespace {

constexpr int kMostBoxUpgrades = 10;

// Status effects end at the stairs.
List<Ref<FriendData>> GatherFollowers()
{
    // Only allies whose flag is exactly 1 are returned. MoveFloor stores this list as the run's
    // friends, so an ally without the flag drops out of the run here.
    const List<Ref<FriendData>> followers =
        GameMain::Map()->m_FriendArray.Where([](const Ref<FriendData>& ally) { return ally->m_next_floor_flg == 1; });
    // The effects are cleared on the units themselves, before MoveFloor writes its checkpoint, so
    // the saved followers no longer carry them.
    for (const Ref<FriendData>& follower : followers)
        follower->m_FriendUnit->m_clsRealStatus->m_arrBuffer.Clear();
    GameMain::PlayerUnit()->m_clsRealStatus->m_arrBuffer.Clear();
    return followers;
}

void DestroyFloorView()
{
    SelectSkillBase::CloseAny();
    Destroy(GameMain::View()->m_MiniMapPanel);
    Destroy(GameMain::m_GameDispObject);
    Destroy(GameMain::m_GameObjectBase);
    Destroy(GameMain::m_GameObjectMask);
    Destroy(GameMain::m_GameDispMask);
}

// An equipment item at level 9 still gets Upgrade(1), while one at 10 is skipped. Only the
// contents of boxes with the upgrade effect are touched, not the loose items in the bag.
void UpgradeBoxedEquipment()
{
    for (const Ref<ItemData>& box : GameMain::m_PlayerData->m_BagItemArray) {
        if (!box->IsBox() || box->m_nEffectIndex != ItemEffect::C_EFT_BOX_UPGRADE)
            continue;
        for (const Ref<ItemData>& item : box->m_arrBox)
            if (item->IsEquipment() && item->m_nUpgradeNum < kMostBoxUpgrades)
                item->Upgrade(1);
    }
}

} // namespace

// MoveFloor calls this before CreateFloor, while GameMain::Map() still gives the units of the
// floor being left.
void TrapData::StopAllMotions()
{
    GameDisp::m_FlyingObject = nullptr;
    GameMain::PlayerUnit()->ClearAllMotions();
    for (const Ref<UnitData>& enemy : GameMain::Map()->EnemyUnits())
        enemy->ClearAllMotions();
    for (const Ref<UnitData>& ally : GameMain::Map()->FriendUnits())
        ally->ClearAllMotions();
}

void TrapData::MoveFloor()
{
    AdventureData& run = *GameMain::m_AdvInf;
    StopAllMotions();
    // The flag stays up for the whole change and is lowered near the end, so an early return added
    // in between must lower it too.
    GameButton::m_KeyStopFlg = true;

    // The checkpoint holds the seed and the old floor number, from which a resumed run builds the same next floor.
    run.m_FriendArray = GatherFollowers();
    // Set before the save, so that the checkpoint carries the current ticks.
    run.m_Ticks = Clock::Ticks();
    SaveClass::TryTempSave(run);
    run.Reseed();
    run.CreateFloor();

    DestroyFloorView();
    UpgradeBoxedEquipment();
    GameMain::m_PlayerData->DeleteItem(ItemData::C_DELETE_FLOOR);
    GameMain::CreateDungeonPrefab();

    GameDisp::ChancelTurnChange();
    GameButton::m_KeyStopFlg = false;
    GameMain::PlaySe(GameMain::C_SE_STAIRS);
}
