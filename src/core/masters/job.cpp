/*
 * Reads the job tree and keeps the player's jobs in step with it. JobCreate makes a job from its
 * master record, and JobDataMove does the same but carries over level, experience and selection
 * state. JobRelease goes through the player's jobs, opens those whose prerequisites are all
 * mastered, and queues one alert that names them together.
 */
#include "core/job.h"

#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/master_row.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"

#include <array>

namespace {

constexpr int kNoPrerequisite = -1;
constexpr int kReleaseAlertId = 2;

// A doll's job by its type, and by how many of these marks its maker's Dex + Int has reached.
constexpr std::array kDollBandMarks{10, 30, 50, 90, 140};
constexpr int C_DOLL_JOB[][kDollBandMarks.size() + 1] = {
    {1000, 2100, 3101, 4104, 5103, 6100},
    {1000, 2300, 3301, 4302, 5302, 6301},
    {1000, 2100, 3103, 4106, 5108, 6102},
};

// True when all its prerequisites are mastered. On the way, a selectable one brings it into view.
bool ReviewPrerequisites(Job& job)
{
    for (const int id : job.m_arrBefJob) {
        // A job that lists kNoPrerequisite is not released by this route, since the missing
        // prerequisite counts as unmet.
        const Ref<Job> prerequisite = id == kNoPrerequisite ? nullptr : PlayerData::GetJobInfo(id);
        if (!prerequisite)
            return false;
        // Comes before the mastery test so that the job is shown while its prerequisite is still
        // being learned. The walk ends at the first unmastered one, so those after it have no say.
        if (prerequisite->IsSelectable())
            job.m_nSelectFlg = Job::C_JOB_STATUS_DISPONLY;
        if (!prerequisite->IsMastered())
            return false;
    }
    return true;
}

} // namespace

Job::Job() : m_clsGrwRate(MakeRef<Status>()), m_clsIniStatus(MakeRef<Status>()), m_clsSkill(kSkillPlaces) {}

Job::Job(const MasterRow& row) : Job()
{
    m_nJobId = row.Int(C_DATA_COL_ID);
    m_strName = row.Text(C_DATA_COL_NAME);
    m_nJobDiv = row.Int(C_DATA_COL_JOB_DIV);
    m_clsGrwRate->SetHpAndStats(row, C_DATA_COL_GRW_HP);
    m_clsIniStatus->SetHpAndStats(row, C_DATA_COL_INI_HP);
    m_arrBefJob = row.Ints(C_DATA_COL_BEF_JOB);
    m_arrNxtJob = row.Ints(C_DATA_COL_NXT_JOB);
    m_nMaxLevel = row.Int(C_DATA_COL_MAX_LVL);
    m_strComment = row.Lines(C_DATA_COL_COMMENT);
    m_nJobNo = row.Int(C_DATA_COL_JOB_NO);
    // The job number doubles as the second coordinate, so it has to be read first.
    m_DispPos = Pos(row.Int(C_DATA_COL_DSP_X), m_nJobNo);

    const List<std::string> skills = row.Pieces(C_DATA_COL_SKL_ARR);
    // An empty or non-numeric piece leaves its place unfilled, and later skills keep their
    // positions. The cell must not have more pieces than kSkillPlaces.
    for (int place = 0; place < skills.Count(); ++place)
        if (const std::optional<int> id = TryParseInt(skills[place]))
            m_clsSkill[place] = SkillData::GetSkillFromMaster(*id);
}

Ref<Job> Job::GetJobMasterData(int index)
{
    return GameMain::m_JobMaster_dic.GetOr(index);
}

Ref<Job> Job::JobCreate(int nIndex)
{
    const auto job = MakeRef<Job>(*GameMain::m_JobMaster_dic[nIndex]);
    // The copied job still shares both stat blocks with the master until they are cloned. The id
    // must exist, as the record is dereferenced unchecked.
    job->m_clsGrwRate = job->m_clsGrwRate->Clone();
    job->m_clsIniStatus = job->m_clsIniStatus->Clone();
    return job;
}

Ref<Job> Job::JobDataMove(int nIndex) const
{
    const Ref<Job> job = JobCreate(nIndex);
    job->m_nJobLevel = m_nJobLevel;
    job->m_lExp = m_lExp;
    job->m_nSelectFlg = m_nSelectFlg;
    return job;
}

void Job::JobRelease()
{
    std::string report;
    for (const auto& entry : *GameMain::m_PlayerData->m_JobInfo) {
        Job& job = *entry.value;
        if (!job.IsSelectable() && ReviewPrerequisites(job)) {
            job.m_nSelectFlg = C_JOB_STATUS_OKSELECT;
            report += "  ・" + job.m_strName + "\n";
        }
    }
    if (!report.empty())
        GameMain::m_arrDispMessage.Add(
            {kReleaseAlertId, "職業開放", "使用条件を満たしたため、以下の職業が使用可能になりました。\n\n" + report});
}

int Job::GetDollJobIndex(int nDex, int nInt, int nType)
{
    if (nType < 0 || nType >= std::ssize(C_DOLL_JOB))
        return 0;
    // The index of the first mark above the sum is the number of marks reached: a sum of 30 passes
    // 10 and 30 and gives band 2, so type 0 gets job 3101. From 140 on it is 5, the last column.
    const auto band =
        std::upper_bound(kDollBandMarks.begin(), kDollBandMarks.end(), nDex + nInt) - kDollBandMarks.begin();
    return C_DOLL_JOB[nType][band];
}
