#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

#include <cstdint>
#include <optional>
#include <string>

// One dungeon's records: its best runs, its last run and the stars ever earned there.
class ClearData {
public:
    static constexpr const char* kRecordName = "ClearData";

    static constexpr int C_MAX_PLAYDATA = 10;
    // Cleared; cleared with a positive score; cleared above the dungeon's mark.
    static constexpr int kStarCount = 3;

    // How a run ended.
    static constexpr int C_END_CLEAR = 0;
    static constexpr int C_END_DEATH = 1;
    static constexpr int C_END_SURRENDER = 2;
    static constexpr int C_END_RETURN = 3; // by an escape item

    // One finished run.
    struct PlayData {
        static constexpr const char* kRecordName = "ClearData+PlayData";

        // Of GameMain::m_AdvInf and the current player.
        static Ref<PlayData> CreateNowPlayData();

        template <class Archive> void Fields(Archive& a)
        {
            a("m_nDungeonId", m_nDungeonId);
            a("m_strName", m_strName);
            a("m_nLevel", m_nLevel);
            a("m_lScore", m_lScore);
            a("m_strFloor", m_strFloor);
            a("m_lTurn", m_lTurn);
            a("m_lExp", m_lExp);
            a("m_bClear", m_bClear);
            a("m_strRegistDate", m_strRegistDate);
            a("m_nJobId", m_nJobId);
            a("m_lFinalGold", m_lFinalGold);
            a("m_lFinalItemGold", m_lFinalItemGold);
            a("m_lFinalSumGold", m_lFinalSumGold);
            a("m_lBringGold", m_lBringGold);
            a("m_lBringItemGold", m_lBringItemGold);
            a("m_lBringSumGold", m_lBringSumGold);
            a("m_lSumGold", m_lSumGold);
            a("m_lExtraGold", m_lExtraGold);
            a("m_lLevelGold", m_lLevelGold);
            a("m_lClearGold", m_lClearGold);
            a("m_nEndReason", m_nEndReason);
            a("m_nStatusArray", m_nStatusArray);
            a("m_nSkillArray", m_nSkillArray);
            a("m_nMission", m_nMission);
            a("m_strEquipNameArray", m_strEquipNameArray);
            a("m_nEquipImageArray", m_nEquipImageArray);
            a("m_strBagNameArray", m_strBagNameArray);
            a("m_nBagImageArray", m_nBagImageArray);
        }

        int m_nDungeonId = 0;
        std::string m_strName;
        int m_nLevel = 0;
        std::int64_t m_lScore = 0;
        std::string m_strFloor; // "done/all"
        std::int64_t m_lTurn = 0;
        std::int64_t m_lExp = 0;
        bool m_bClear = false;
        std::string m_strRegistDate;
        int m_nJobId = 0;
        std::int64_t m_lFinalGold = 0;
        std::int64_t m_lFinalItemGold = 0;
        std::int64_t m_lFinalSumGold = 0;
        std::int64_t m_lBringGold = 0;
        std::int64_t m_lBringItemGold = 0;
        std::int64_t m_lBringSumGold = 0;
        std::int64_t m_lSumGold = 0; // the profit
        std::int64_t m_lExtraGold = 0;
        std::int64_t m_lLevelGold = 0;
        std::int64_t m_lClearGold = 0;
        int m_nEndReason = C_END_CLEAR;
        Array<int> m_nStatusArray = Array<int>(7); // Str to Luc
        Array<int> m_nSkillArray;
        Array<int> m_nMission = Array<int>(kStarCount);
        // An empty slot has no name and the icon -1.
        Array<std::optional<std::string>> m_strEquipNameArray = Array<std::optional<std::string>>(7, "");
        Array<int> m_nEquipImageArray = Array<int>(7);
        Array<std::string> m_strBagNameArray;
        Array<int> m_nBagImageArray;
    };

    ClearData() = default;
    explicit ClearData(int nDungeonIndex) : nDungeonId(nDungeonIndex) {}

    static Ref<ClearData> GetFromMaster(int index);
    // Records the run that just ended.
    Ref<PlayData> AddPlayData();

    template <class Archive> void Fields(Archive& a)
    {
        a("nDungeonId", nDungeonId);
        a("nMission", nMission);
        a.TypedList("clsPlayDatas", clsPlayDatas);
        a("clsLastData", clsLastData);
        a("clsTopData", clsTopData);
    }

    int nDungeonId = 0;
    Array<int> nMission = Array<int>(kStarCount); // 1: earned
    List<Ref<PlayData>> clsPlayDatas;             // highest score first, the newer of two equal ones first
    Ref<PlayData> clsLastData;
    Ref<PlayData> clsTopData; // only holds its place in the file
};
