#pragma once

#include "core/traits.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

#include <cstdint>
#include <string>
#include <string_view>

class BuffData;
class MasterRow;

// The stat block of units, jobs, items, skills, status effects and equipment traits.
class Status : public TraitIds {
public:
    static constexpr const char* kRecordName = "Status";

    // Field codes, as in the master files' "code;value" cells.
    static constexpr int C_SET_DAT_NHP = 0;
    static constexpr int C_SET_DAT_MHP = 1;
    static constexpr int C_SET_DAT_NSTA = 2;
    static constexpr int C_SET_DAT_MSTA = 3;
    static constexpr int C_SET_DAT_EXP = 4;
    static constexpr int C_SET_DAT_AEXP = 5;
    static constexpr int C_SET_DAT_LVL = 6;
    static constexpr int C_SET_DAT_GLD = 7;
    static constexpr int C_SET_DAT_STR = 8;
    static constexpr int C_SET_DAT_VIT = 9;
    static constexpr int C_SET_DAT_DEX = 10;
    static constexpr int C_SET_DAT_AGI = 11;
    static constexpr int C_SET_DAT_INT = 12;
    static constexpr int C_SET_DAT_MND = 13;
    static constexpr int C_SET_DAT_LUC = 14;
    static constexpr int C_SET_DAT_ATK_RTE = 15;
    static constexpr int C_SET_DAT_DEF_RTE = 16;
    static constexpr int C_SET_DAT_TYP = 17;

    // The bonus of a looping dungeon's enemies after `add` loops.
    static Ref<Status> CreateAddData(int add);
    // Without the status effects.
    Ref<Status> Clone() const;

    // Single fields. Codes from C_SET_DAT_ATK_RTE on name no field.

    void SetData(std::string_view strData);
    void SetData(const List<std::string>& strDataArray);
    void SetData(int nIndex, std::int64_t lData);
    int GetData(int nIndex) const;
    // Maximum HP and then the seven stats, from eight adjacent cells.
    void SetHpAndStats(const MasterRow& row, int firstColumn);

    // HP stops at its maximum, and experience is assigned. Stamina stops at its maximum only in the text forms.
    void AddData(std::string_view strData);
    void AddData(const List<std::string>& strDataArray);
    void AddData(int nIndex, std::int64_t lData);

    // Whole blocks

    void AddData(const Status& clsStatus);
    void DiffData(const Status& clsStatus);
    // Raises the fields by the other block's, taken as percentages.
    void MultipliedData(const Status& clsStatus);

    // Traits (C_TYP_*), long effects (BuffData::C_LONG_*) and status effects (BuffData::C_DIV_*)

    void AddTypeList(int nType) { m_arrTypeList.Set(nType, true); }
    bool CheckTypeList(int nType) const { return m_arrTypeList.Contains(nType); }
    void RemoveTypeList(int nType) { m_arrTypeList.Remove(nType); }
    void AddLongBuffList(int nType) { m_arrLongBuffer.Set(nType, true); }
    bool CheckLongBuffList(int nType) const { return m_arrLongBuffer.Contains(nType); }
    void RemoveLongBuffList(int nType) { m_arrLongBuffer.Remove(nType); }
    bool CheckBuffList(int div) const;
    bool CheckBuffList(std::string_view strName) const;

    // A blow may take HP below 0, and the rules need to know how far; the screen shows 0.
    int ShownNowHp() const { return m_nNowHp < 0 ? 0 : m_nNowHp; }

    template <class Archive> void Fields(Archive& a)
    {
        a.Constant("C_DATA_COL_INDEX", C_DATA_COL_INDEX);
        a.Constant("C_DATA_COL_DATA", C_DATA_COL_DATA);
        a("m_nNowHp", m_nNowHp);
        a("m_nMaxHp", m_nMaxHp);
        a("m_nNowStamina", m_nNowStamina);
        a("m_nMaxStamina", m_nMaxStamina);
        a("m_lExp", m_lExp);
        a("m_lAllExp", m_lAllExp);
        a("m_nLevel", m_nLevel);
        a("m_lGold", m_lGold);
        a("m_nStr", m_nStr);
        a("m_nVit", m_nVit);
        a("m_nDex", m_nDex);
        a("m_nAgi", m_nAgi);
        a("m_nInt", m_nInt);
        a("m_nMnd", m_nMnd);
        a("m_nLuc", m_nLuc);
        a("m_nAtackRate", m_nAtackRate);
        a("m_nDefenceRate", m_nDefenceRate);
        a("m_nArrowRate", m_nArrowRate);
        a("m_nBulletRate", m_nBulletRate);
        a("m_nMagicRate", m_nMagicRate);
        a("m_nItemRate", m_nItemRate);
        a("m_nRegene", m_nRegene);
        a("m_nWalkStamina", m_nWalkStamina);
        a("m_nStaminaRate", m_nStaminaRate);
        a("m_nTrapRate", m_nTrapRate);
        a("m_nGetExpRate", m_nGetExpRate);
        a("m_nGetJobExpRate", m_nGetJobExpRate);
        a("m_nGetGoldRate", m_nGetGoldRate);
        a.Constant("m_arrBuffer", List<int>()); // status effects never outlive the game
        a("m_arrTypeList", m_arrTypeList);
        a("m_arrLongBuffer", m_arrLongBuffer);
    }

    // Positions within "code;value".
    static constexpr int C_DATA_COL_INDEX = 0;
    static constexpr int C_DATA_COL_DATA = 1;

    int m_nNowHp = 0;
    int m_nMaxHp = 0;
    int m_nNowStamina = 0;
    int m_nMaxStamina = 0;
    std::int64_t m_lExp = 0;
    std::int64_t m_lAllExp = 0;
    int m_nLevel = 0;
    std::int64_t m_lGold = 0;
    int m_nStr = 0;
    int m_nVit = 0;
    int m_nDex = 0;
    int m_nAgi = 0;
    int m_nInt = 0;
    int m_nMnd = 0;
    int m_nLuc = 0;

    // Percentages; 100 changes nothing.
    int m_nAtackRate = 100;
    int m_nDefenceRate = 100;
    int m_nArrowRate = 100;
    int m_nBulletRate = 100;
    int m_nMagicRate = 100;
    int m_nItemRate = 100;
    int m_nRegene = 1;      // HP per regeneration tick
    int m_nWalkStamina = 0; // turns per stamina point
    int m_nStaminaRate = 100;

    // Percentages; 0 changes nothing.
    int m_nTrapRate = 0; // chance of avoiding a trap
    int m_nGetExpRate = 0;
    int m_nGetJobExpRate = 0;
    int m_nGetGoldRate = 0;

    List<Ref<BuffData>> m_arrBuffer;
    OrderedMap<bool> m_arrTypeList;
    OrderedMap<bool> m_arrLongBuffer;
};
