#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

#include <string>

class ItemData;
class MasterRow;
class Status;
class UnitData;

// An equipment trait: a row of EquipeType.txt, or its copy in a slot of one item.
class EquipeTypeData {
public:
    static constexpr const char* kRecordName = "EquipeTypeData";

    static constexpr int C_TYPE_ADD = 0;
    static constexpr int C_TYPE_ANTI_BREAK = 1;
    static constexpr int C_TYPE_SELL = 2;
    static constexpr int C_TYPE_NOROI = 3; // cursed
    static constexpr int C_TYPE_GROW = 5;  // upgrades its item after kills
    static constexpr int C_TYPE_MLP = 6;   // multiplies the wearer's stats
    static constexpr int C_TYPE_JOB = 7;   // works for one job division only

    static constexpr int C_DATA_ID = 0;
    static constexpr int C_DATA_NAME = 1;
    static constexpr int C_DATA_COMMENT = 2;
    static constexpr int C_DATA_EFT_TYPE = 3;
    static constexpr int C_DATA_RLS_NO = 4;
    static constexpr int C_DATA_HP = 5;
    static constexpr int C_DATA_STR = 6;
    static constexpr int C_DATA_VIT = 7;
    static constexpr int C_DATA_DEX = 8;
    static constexpr int C_DATA_AGI = 9;
    static constexpr int C_DATA_INT = 10;
    static constexpr int C_DATA_MND = 11;
    static constexpr int C_DATA_LUC = 12;
    static constexpr int C_DATA_EXP = 13;
    static constexpr int C_DATA_MAT = 14;
    static constexpr int C_DATA_REGENE = 15;
    static constexpr int C_DATA_STM_MINUS = 16;
    static constexpr int C_DATA_ARROW_DMG = 17;
    static constexpr int C_DATA_BULLET_DMG = 18;
    static constexpr int C_DATA_VALUE = 19;
    static constexpr int C_DATA_POP_RATE = 20;

    EquipeTypeData();
    explicit EquipeTypeData(const MasterRow& row);
    // 0 for a cell that is no number.
    static int ConvInt(const MasterRow& row, int index);

    // The master record itself.
    static Ref<EquipeTypeData> GetEquipeTypeFromMaster(int index);
    // A row position drawn by weight.
    static int GetNewEquipeTypeIndex();
    Ref<EquipeTypeData> CreateEquipeType(const Ref<ItemData>& target) const;
    Ref<EquipeTypeData> EquipeTypeClone() const;

    // Does nothing and gives 0 unless `nEffectNo` is this trait's C_TYPE_*. Only ADD, MLP and JOB need the unit.
    int ExecuteEquipeType(const Ref<UnitData>& equipeUnit, int nEffectNo);

    template <class Archive> void Fields(Archive& a)
    {
        a("m_nTypeId", m_nTypeId);
        a("m_strName", m_strName);
        a("m_strComment", m_strComment);
        a("m_nTypeEffect", m_nTypeEffect);
        a("m_nReleaseNo", m_nReleaseNo);
        a("m_clsStatus", m_clsStatus);
        a("m_strExtraValue", m_strExtraValue);
        a("m_nPopRate", m_nPopRate);
        a("m_nKillNum", m_nKillNum);
        a("m_nUpgradeNum", m_nUpgradeNum);
        a("m_EquipeItem", m_EquipeItem);
    }

    // The running total of the master rows' weights.
    static inline List<int> m_arrPopTable;

    int m_nTypeId = 0;
    std::string m_strName;
    std::string m_strComment;
    int m_nTypeEffect = C_TYPE_ADD;
    int m_nReleaseNo = 0; // the item that dismantling gives; -1 for none
    Ref<Status> m_clsStatus;
    std::string m_strExtraValue; // trait ids joined by ",", or the answer of a SELL trait
    int m_nPopRate = 0;
    int m_nKillNum = 0;    // toward the next growth
    int m_nUpgradeNum = 0; // growths so far
    Weak<ItemData> m_EquipeItem;

private:
    void CountKill();
};
