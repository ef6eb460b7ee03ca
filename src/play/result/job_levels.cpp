// The job levels that a run's experience brings.

#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/legend_data.h"
#include "core/player_data.h"
#include "menus/character/menu_character.h"
#include "play/result/result_disp.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

// The job's skills in the places [first, end), up to the first that is unused.
List<Ref<SkillData>> SkillsOf(const Job& job, int first, int end)
{
    List<Ref<SkillData>> skills;
    // The end is cut to the job's list, so a caller may ask for more places than it has.
    for (int place = first; place < std::min(end, job.m_clsSkill.Count()) && job.m_clsSkill[place]; ++place)
        skills.Add(job.m_clsSkill[place]);
    return skills;
}

std::string Listed(const List<Ref<SkillData>>& skills)
{
    std::string lines;
    for (const Ref<SkillData>& skill : skills)
        lines += "\n  ・" + skill->m_strName;
    return lines;
}

// A mastered job's skills serve in every job.
void Master(const Job& job)
{
    LegendData::SetCollection(LegendData::C_TYPE_JOB, job.m_nJobId);
    const List<Ref<SkillData>> skills = SkillsOf(job, 0, Job::kSkillPlaces);
    OrderedMap<bool>& universal = *GameMain::m_PlayerData->m_SkillUse_dic;
    // The same skill may already be there from another job; its entry is then left as it is.
    for (const Ref<SkillData>& skill : skills)
        if (!universal.Contains(skill->m_nSkillIdSkill))
            universal.Add(skill->m_nSkillIdSkill, true);
    GameMain::m_arrDispMessage.Add(
        {1, "職業レベル最大",
         "職業レベルが最大になったため、以下のスキルが全ての職業で使用可能になりました。\n" + Listed(skills)});
    Job::JobRelease();
}

} // namespace

void ResultDisp::JobLevelUp()
{
    Job& job = *GameMain::PlayerUnit()->m_clsJob;
    // The entry at the current level is the total experience needed for the next. With {0, 100,
    // 300}, level 1 and 350 experience, the loop passes 100 and 300 and stops at level 3, the end
    // of the table.
    const Array<int>& thresholds = GameMain::m_JobExpTable[job.m_nJobNo];
    const int before = job.m_nJobLevel;
    while (job.m_nJobLevel < thresholds.Count() && job.m_lExp >= thresholds[job.m_nJobLevel])
        ++job.m_nJobLevel;

    // Cleared before the early return, so a run without a new level leaves no earlier messages
    // behind.
    GameMain::m_arrDispMessage.Clear();
    if (job.m_nJobLevel == before)
        return;
    GameMain::m_arrDispMessage.Add(
        {0, "職業レベルアップ",
         fmt::format("職業レベルが上がりました\nレベル： {} → {}\n\n以下のスキルが使用可能になりました\n{}", before,
                     job.m_nJobLevel, Listed(SkillsOf(job, before, job.m_nJobLevel)))});

    MenuCharacter& menu = *MenuCharacter::Instance();
    if (menu.m_CreateSkillButton)
        menu.SkillDispInit();
    // Reached only when a level was gained, so a job that was already mastered is not announced
    // again. Its message follows the one for the level.
    if (job.IsMastered())
        Master(job);
    menu.DiscardJobList();
}
