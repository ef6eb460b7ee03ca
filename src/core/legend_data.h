#pragma once

#include "engine/base/ref.h"

#include <string>

class MasterRow;

// An achievement: a row of Legend.txt.
class LegendData {
public:
    static constexpr int C_DATA_COL_ID = 0;
    static constexpr int C_DATA_COL_NAME = 1;
    static constexpr int C_DATA_COL_BEF = 2;
    static constexpr int C_DATA_COL_AFT = 3;

    static constexpr int C_TYPE_DUNGEON = 0;  // a dungeon cleared, by its id
    static constexpr int C_TYPE_JOB = 1;      // a job mastered, by its id
    static constexpr int C_TYPE_MONSATER = 2; // an enemy defeated, by its id
    static constexpr int C_TYPE_UNMMEI = 3;   // the dungeon of fate cleared, by the job's tree row
    static constexpr int C_TYPE_EXTRA = 9;
    static constexpr int kIdsPerType = 100000;

    explicit LegendData(const MasterRow& row);

    // The master record itself, by its full id.
    static Ref<LegendData> GetFromMaster(int index);
    // Gives it to the player, if there is such an achievement.
    static void SetCollection(int legendType, int index);

    int m_LegendId;
    std::string m_nLegendName;
    std::string m_nBefString; // the hint, until it is earned
    std::string m_nAftString; // its line breaks are still backslash-n pairs
};
