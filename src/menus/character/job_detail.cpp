/*
 * Fills the detail page with the job that m_InfJobIndex names: its level, experience and stats,
 * and a row for each of its skills. UpdateJobDetail writes everything anew on each call, so the
 * page keeps no state of its own to bring up to date.
 */
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "menus/character/menu_character.h"
#include "menus/character/skill_comment_disp.h"
#include "menus/widgets/info_panel.h"

#include <fmt/core.h>

namespace {

constexpr Color kNotLearned = Color::Grey(0.5f);

// The table holds total experience, indexed by the job's m_nJobNo and current level. An entry of
// 300 and 120 points earned give "180". A mastered job returns first, as it has no next level to
// look up.
std::string ExperienceToNextLevel(const Job& job)
{
    if (job.IsMastered())
        return "－";
    return std::to_string(GameMain::m_JobExpTable[job.m_nJobNo][job.m_nJobLevel] - job.m_lExp);
}

void ShowSkill(Handle<Object> page, const Job& job, int place)
{
    const Handle<Object> row = page->Find(fmt::format("CRJobSkill_{}", place));
    const Ref<SkillData>& skill = job.m_clsSkill[place];
    // Place 0 is learned at level 1, so a job at level 2 has learned places 0 and 1, labelled LV1
    // and LV2. Testing skill first also lets the code below read its id whenever learned is true.
    const bool learned = skill && place < job.m_nJobLevel && job.IsSelectable();

    const auto write = [&](std::string_view name, const std::string& words) {
        const Handle<Text> text = row->Find(fmt::format("{}_{}", name, place))->Get<Text>();
        text->SetText(words);
        text->SetColor(learned ? kWhite : kNotLearned);
    };
    write("CRJobSkillLevel", skill ? fmt::format("LV{}", place + 1) : "");
    write("CRJobSkillValue", skill ? skill->m_strName : "");
    info::SetPicture(row, fmt::format("CRJobSkillImage_{}", place), skill ? skill->GetImage() : Sprite());
    row->Get<SkillCommentDisp>()->m_SkillNo = learned ? skill->m_nSkillIdSkill : MenuCharacter::kNoSelection;
    row->Find("Button")->SetActive(learned);
}

} // namespace

// m_InfJobIndex has to name a job here; JobChangeButton_Detail does not open the page while it is
// kNoSelection.
void MenuCharacter::UpdateJobDetail()
{
    const Handle<Object> page = m_objPage[C_SUB_PAGE_JOB_DTL];
    const Job& job = *PlayerData::GetJobInfo(m_InfJobIndex);

    TextEdit::SetGuiText(page, "CRJobName", job.m_strName);
    // m_nMaxLevel counts from 0, hence the + 1: a job at level 2 with m_nMaxLevel 4 reads "2 / 5".
    TextEdit::SetGuiText(page, "DtlJobLevel",
                         fmt::format("{} / {}", job.IsSelectable() ? job.m_nJobLevel : 0, job.m_nMaxLevel + 1));
    TextEdit::SetGuiText(page, "CRJobComment", Job::GetJobMasterData(m_InfJobIndex)->m_strComment);
    TextEdit::SetGuiText(page, "CRJobHpValue", std::to_string(job.m_clsIniStatus->m_nMaxHp));
    info::SetStats(page, "CR", "Value", *job.m_clsIniStatus);
    TextEdit::SetGuiText(page, "CRJobAllExpValue", std::to_string(job.m_lExp));
    TextEdit::SetGuiText(page, "CRJobNextExpValue", ExperienceToNextLevel(job));
    for (int place = 0; place < job.m_clsSkill.Count(); ++place)
        ShowSkill(page, job, place);
    info::SetInteractable(page, "InfJobChangeButton", job.IsSelectable());
}
