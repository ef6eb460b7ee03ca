#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

#include <cstdint>

class DungeonData;
class FriendData;
class MapData;
class PlayerData;

// The run in progress. Its checkpoint holds no floor: that is built again from m_Ticks.
class AdventureData {
public:
    static constexpr const char* kRecordName = "AdventureData";

    AdventureData();
    // Starts a run in that dungeon and builds its first floor. Throws when the checkpoint cannot be written.
    explicit AdventureData(int nIndex);
    // The same, but a failed checkpoint queues the save-failure alert and gives no run.
    static Ref<AdventureData> Begin(int dungeonId);

    // Advances to the next floor and builds it.
    void CreateFloor();
    // Rebuilds a run that was read from the checkpoint.
    void Reboot();
    // Starts GameMain::rnd over from m_Ticks.
    void Reseed() const;

    // The sale value of the bag, of what its boxes hold and of the equipment.
    static std::int64_t CalcBagGold();

    template <class Archive> void Fields(Archive& a)
    {
        a("m_nDungeonId", m_nDungeonId);
        a("m_lNowTurn", m_lNowTurn);
        a("m_nNowFloor", m_nNowFloor);
        a("m_lInItemGold", m_lInItemGold);
        a("m_lIniGold", m_lIniGold);
        a("m_GetGold", m_GetGold);
        a("m_Ticks", m_Ticks);
        a("m_TempPlayer", m_TempPlayer);
        a("m_FriendArray", m_FriendArray);
        a("m_UIDispSettingFlg", m_UIDispSettingFlg);
        a("m_ItemCheckArray", m_ItemCheckArray);
        a("m_DungeonLoopCnt", m_DungeonLoopCnt);
        a("m_Reason", m_Reason);
    }

    int m_nDungeonId = 0;
    std::int64_t m_lNowTurn = 0;
    int m_nNowFloor = 0;            // in a checkpoint, the floor before the one about to be built
    std::int64_t m_lInItemGold = 0; // sale value carried in
    std::int64_t m_lIniGold = 0;    // gold carried in
    std::int64_t m_GetGold = 0;
    std::int64_t m_Ticks = 0; // the current floor's seed
    Ref<PlayerData> m_TempPlayer;
    List<Ref<FriendData>> m_FriendArray; // the allies that follow to the next floor
    bool m_UIDispSettingFlg = false;     // the HUD options have been applied
    List<int> m_ItemCheckArray;          // the item ids identified in this run
    int m_DungeonLoopCnt = 0;
    int m_Reason = 0; // ClearData::C_END_*

    // Not saved.
    Ref<DungeonData> m_NowDungeonData;
    Ref<MapData> m_NowMapData;
};
