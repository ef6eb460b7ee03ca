/*
 * Looks up the player's jobs, skills and pets, releases pets, and handles sight and the player's
 * chip on a floor. Jobs are looked up in the current save, while the non-static methods work on
 * their own object and turn to GameMain for the map and menus. m_Eye is only the base of the
 * sight: GetEye adds what the unit's state and cell contribute at each call and stores none of it.
 */
#include "core/player_data.h"

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/status.h"
#include "engine/scene/object.h"
#include "floor/map_data.h"
#include "menus/item/menu_item_disp.h"
#include "units/buff_data.h"
#include "units/friend_data.h"
#include "units/unit_chip.h"
#include "units/unit_data.h"

namespace {

constexpr int kSightPerLight = 2;
constexpr int kSightInSmoke = 1;

} // namespace

Ref<PlayerData> PlayerData::Unnamed(int portrait)
{
    const auto player = MakeRef<PlayerData>();
    player->m_PlayerUnit = MakeRef<UnitData>();
    player->m_PlayerUnit->m_strName = "未設定";
    player->m_PlayerUnit->m_nImageIndex = portrait;
    return player;
}

Ref<Job> PlayerData::GetJobInfo(int index)
{
    return GameMain::m_PlayerData->m_JobInfo->GetOr(index);
}

bool PlayerData::IsJobSelectable(int jobId)
{
    const Ref<Job> job = GetJobInfo(jobId);
    // An id without an entry gives null and counts as not selectable.
    return job && job->IsSelectable();
}

Ref<SkillData> PlayerData::GetPlayerEquipeSkill(int index) const
{
    return SkillData::GetSkillFromMaster(m_PlayerUnit->m_arrSkillNo[index]);
}

Ref<FriendData> PlayerData::GetFriendData(std::int64_t index) const
{
    Ref<FriendData> found;
    // The search runs to the end, so the last pet with the id is the one returned; null if there
    // is none.
    for (const Ref<FriendData>& pet : m_FriendArray)
        if (pet->m_FriendId == index)
            found = pet;
    return found;
}

void PlayerData::DeleteFriend(std::int64_t index)
{
    m_FriendArray.Remove(
        m_FriendArray.FindIf([index](const Ref<FriendData>& pet) { return pet->m_FriendId == index; }));

    // Despite its name, m_nFriendArrayIndex is matched against the pet's id, not its place in the
    // list.
    const auto callsIt = [index](const Ref<ItemData>& item) { return item && item->m_nFriendArrayIndex == index; };
    if (m_BagItemArray.RemoveIf(callsIt) > 0)
        GameMain::m_MenuArray[GameMain::C_MENU_DISP_ITM]->Get<MenuItemDisp>()->BagItemInitialize();
}

void PlayerData::SetEye(int num, int div)
{
    switch (div) {
    case C_EYE_DIV_SET: m_Eye = num; break;
    // Held at 0 because -1 would mean unlimited sight: 3 less 5 gives 0.
    case C_EYE_DIV_MNS: m_Eye = std::max(0, m_Eye - num); break;
    case C_EYE_DIV_ADD: m_Eye += num; break;
    }
}

int PlayerData::GetEye() const
{
    const Status& status = *m_PlayerUnit->m_clsRealStatus;
    // Smoke is tested first, so it cuts unlimited sight down as well.
    if (status.CheckBuffList(BuffData::C_DIV_SMORK))
        return kSightInSmoke;
    // This has to precede the sum below, where -1 and one bonus would turn into a sight of 1.
    if (m_Eye == kUnlimitedSight)
        return kUnlimitedSight;

    const bool inRoom = GameMain::Map()->CheckInRoom(m_PlayerUnit->m_clsPos) != nullptr;
    const bool hasOrb = status.CheckLongBuffList(BuffData::C_LONG_HIKARI_TAMA_EXE);
    const bool hasTorch = status.CheckBuffList(BuffData::C_DIV_TAIMATSU);
    // Each condition that holds counts as 1: a base of 1 in a room with a torch gives 1 + 2 * 2 =
    // 5.
    return m_Eye + kSightPerLight * (inRoom + hasOrb + hasTorch);
}

Handle<Object> PlayerData::CreateObject(const std::string& strName, Color color, Vec2 imageSize)
{
    if (GameMain::Map()->GetCellUnitData(m_PlayerUnit->m_clsPos))
        return nullptr;

    const Handle<Object> chip = chips::Place(m_PlayerUnit, strName, color, imageSize);
    m_PlayerUnit->SetRealStatus();
    chips::AddHpBar(chip, m_PlayerUnit);
    return chip;
}
