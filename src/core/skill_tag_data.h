/*
 * Describes a group by its id, name and division, with the columns that hold them in a master row
 * and the ids of the known groups.
 */
#pragma once

#include "engine/base/ref.h"

#include <string>

class MasterRow;

// A group in the skill lists: a row of SkillTag.txt.
class SkillTagData {
public:
    static constexpr int C_DATA_COL_ID = 0;
    static constexpr int C_DATA_COL_NAME = 1;
    static constexpr int C_DATA_COL_DIV = 2;

    // P: of passive skills; A: of active ones.
    static constexpr int C_TAG_P_COMMON = 0;
    static constexpr int C_TAG_P_INTERI = 1;
    static constexpr int C_TAG_P_STATUS = 4;
    static constexpr int C_TAG_P_SKILL = 8;
    static constexpr int C_TAG_P_DEBUFF = 13;
    static constexpr int C_TAG_P_BATTLE = 15;
    static constexpr int C_TAG_P_DUNGEON = 16;
    // Among these ids the passive groups stay below 100 and the active ones start at 100.
    static constexpr int C_TAG_A_ATTACK = 100;
    static constexpr int C_TAG_A_MAGIC = 105;
    static constexpr int C_TAG_A_SPECIAL = 110;
    static constexpr int C_TAG_A_DEBUFF = 120;
    static constexpr int C_TAG_A_HEAL = 135;
    static constexpr int C_TAG_A_TAIMING = 142;
    static constexpr int C_TAG_A_SUMMON = 150;
    static constexpr int C_TAG_A_ITEM = 170;
    static constexpr int C_TAG_A_BATTLE = 190;
    static constexpr int C_TAG_A_DUNGEON = 195;

    SkillTagData() = default;
    explicit SkillTagData(const MasterRow& row);
    // The members are plain values, so a change to the clone leaves the original record alone.
    Ref<SkillTagData> Clone() const { return MakeRef<SkillTagData>(*this); }

    static Ref<SkillTagData> GetSkillTagFromMaster_Index(int index);

    // Without a row the id stays -1, as 0 is already the id of C_TAG_P_COMMON.
    int m_SkillTagId = -1;
    std::string m_SkillTagName;
    int m_SkillDiv = -1; // 0: passive
};
