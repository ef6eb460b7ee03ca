#pragma once

#include "core/pos.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

#include <cstdint>
#include <string>

class MasterRow;
class SkillData;
class Status;

// A row of Job.txt, and a player's or a unit's progress in that job.
class Job {
public:
    static constexpr const char* kRecordName = "Job";

    static constexpr int C_JOB_STATUS_NOSELECT = 0; // hidden
    static constexpr int C_JOB_STATUS_DISPONLY = 1; // shown but locked
    static constexpr int C_JOB_STATUS_OKSELECT = 2;

    static constexpr int C_JOB_DIV_BIGINER = 0;
    static constexpr int C_JOB_DIV_FIGHTER = 1;
    static constexpr int C_JOB_DIV_STORE = 2;
    static constexpr int C_JOB_DIV_MAGIC = 3;
    static constexpr int C_JOB_DIV_ROGUE = 4;
    static constexpr int C_JOB_DIV_TAIMER = 5;

    static constexpr int kStartingJob = 1000;

    // Jobs that open a feature of the town once they are selectable.
    static constexpr int C_BTN_JOB_TAMER = 2500;
    static constexpr int C_BTN_JOB_SMITH = 3201;
    static constexpr int C_BTN_JOB_DRUG = 3202;
    static constexpr int C_BTN_JOB_COOK = 3203;
    static constexpr int C_BTN_JOB_DRAGON = 3500;
    static constexpr int C_BTN_JOB_MASTER = 4500;
    static constexpr int C_BTN_JOB_HUNTER = 4501;
    static constexpr int C_BTN_JOB_DUEL = 5405;
    static constexpr int C_BTN_JOB_RYOUSHI = 5500;
    static constexpr int C_BTN_JOB_IEGA = 6500;

    static constexpr int C_DATA_COL_ID = 0;
    static constexpr int C_DATA_COL_NAME = 1;
    static constexpr int C_DATA_COL_GRW_HP = 2;
    static constexpr int C_DATA_COL_GRW_STR = 3;
    static constexpr int C_DATA_COL_GRW_VIT = 4;
    static constexpr int C_DATA_COL_GRW_DEX = 5;
    static constexpr int C_DATA_COL_GRW_AGI = 6;
    static constexpr int C_DATA_COL_GRW_INT = 7;
    static constexpr int C_DATA_COL_GRW_MND = 8;
    static constexpr int C_DATA_COL_GRW_LUC = 9;
    static constexpr int C_DATA_COL_INI_HP = 10;
    static constexpr int C_DATA_COL_INI_STR = 11;
    static constexpr int C_DATA_COL_INI_VIT = 12;
    static constexpr int C_DATA_COL_INI_DEX = 13;
    static constexpr int C_DATA_COL_INI_AGI = 14;
    static constexpr int C_DATA_COL_INI_INT = 15;
    static constexpr int C_DATA_COL_INI_MND = 16;
    static constexpr int C_DATA_COL_INI_LUC = 17;
    static constexpr int C_DATA_COL_BEF_JOB = 18;
    static constexpr int C_DATA_COL_NXT_JOB = 19;
    static constexpr int C_DATA_COL_JOB_NO = 20;
    static constexpr int C_DATA_COL_MAX_LVL = 21;
    static constexpr int C_DATA_COL_DSP_X = 22;
    static constexpr int C_DATA_COL_SKL_ARR = 23;
    static constexpr int C_DATA_COL_JOB_DIV = 24;
    static constexpr int C_DATA_COL_COMMENT = 26;

    static constexpr int kSkillPlaces = 5;

    Job();
    explicit Job(const MasterRow& row);

    // The master record itself.
    static Ref<Job> GetJobMasterData(int index);
    // A fresh copy of the master record.
    static Ref<Job> JobCreate(int nIndex);
    // A fresh copy of the master record with this record's level, experience and state.
    Ref<Job> JobDataMove(int nIndex) const;
    // Shows and unlocks the player's jobs whose prerequisites allow it, and queues a report.
    static void JobRelease();
    static int GetDollJobIndex(int nDex, int nInt, int nType);

    bool IsMastered() const { return m_nJobLevel == m_nMaxLevel + 1; }
    bool IsSelectable() const { return m_nSelectFlg == C_JOB_STATUS_OKSELECT; }

    template <class Archive> void Fields(Archive& a)
    {
        a("m_nJobId", m_nJobId);
        a("m_strName", m_strName);
        a("m_clsGrwRate", m_clsGrwRate);
        a("m_clsIniStatus", m_clsIniStatus);
        a("m_nJobLevel", m_nJobLevel);
        a("m_lExp", m_lExp);
        a("m_strComment", m_strComment);
        a("m_clsSkill", m_clsSkill);
        a("m_arrBefJob", m_arrBefJob);
        a("m_arrNxtJob", m_arrNxtJob);
        a("m_nMaxLevel", m_nMaxLevel);
        a("m_nJobNo", m_nJobNo);
        a("m_nSelectFlg", m_nSelectFlg);
        a("m_DispPos", m_DispPos);
        a("m_nJobDiv", m_nJobDiv);
    }

    int m_nJobId = 0;
    std::string m_strName;
    Ref<Status> m_clsGrwRate;
    Ref<Status> m_clsIniStatus;
    int m_nJobLevel = 1;
    std::int64_t m_lExp = 0;
    std::string m_strComment;
    Array<Ref<SkillData>> m_clsSkill; // in the order they are learned; null for an unused place
    List<int> m_arrBefJob;            // prerequisites; a single -1 for none
    List<int> m_arrNxtJob;
    int m_nMaxLevel = 0;
    int m_nJobNo = 0; // its row in the tree and in GameMain::m_JobExpTable
    int m_nSelectFlg = C_JOB_STATUS_NOSELECT;
    Pos m_DispPos; // its cell in the drawn tree
    int m_nJobDiv = C_JOB_DIV_BIGINER;
};
