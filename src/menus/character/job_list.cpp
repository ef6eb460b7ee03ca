/*
 * Builds the list of jobs, shows the selected one and changes the player's job. UpdateJob builds
 * the buttons when m_CreateJobButton is false, then fills the information panel and marks the
 * buttons on each call. A tap on a button only sets m_InfJobIndex; the job itself changes when
 * JobChangeButton_YES calls ChangeJob. m_JobButtonArray_dic holds the buttons by job id, and
 * DiscardJobList empties it together with the flag.
 */
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "menus/character/job_button.h"
#include "menus/character/menu_character.h"
#include "menus/extra_button.h"
#include "menus/widgets/info_panel.h"
#include "units/unit_data.h"

#include <fmt/core.h>

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("JobChangeButton", &ExtraButton::JobChangeButton)
                            .Handler("JobChangeButton_YES", &ExtraButton::JobChangeButton_YES)
                            .Handler("JobChangeButton_Detail", &ExtraButton::JobChangeButton_Detail)
                            .Handler("JobChangeButton_Return", &ExtraButton::JobChangeButton_Return);

constexpr int kJobsPerLine = 3;
constexpr int kLineHeight = 85;

// Creates the button of one job and returns it, inactive if the job's status is
// C_JOB_STATUS_NOSELECT. BuildJobList relies on that active state to decide whether the tier's
// label is shown.
Handle<Object> CreateJobButton(const Job& job, Handle<Object> tier)
{
    const Handle<Object> button =
        Instantiate("Prefab/Button/JobButton", tier, fmt::format("JobButton_{:05}", job.m_nJobId));
    button->Get<JobButton>()->m_nButtonId = job.m_nJobId;
    button->Find("RankPanel")->Get<JobRankPanel>()->job_id = job.m_nJobId;

    const bool known = job.m_nSelectFlg != Job::C_JOB_STATUS_NOSELECT;
    TextEdit::SetGuiText(button, "Text", known ? job.m_strName : entries::kUnknown);
    button->Find("Image")->SetActive(job.m_nSelectFlg == Job::C_JOB_STATUS_DISPONLY);
    button->SetActive(known);
    return button;
}

std::string Prerequisites(const Job& job)
{
    std::string text = "以下職業のレベルを最大値にすることで選択可能\n";
    // A required job that the player cannot select yet is listed as unknown, so its name is not
    // given away.
    for (const int id : job.m_arrBefJob)
        text += fmt::format("・{}\n", PlayerData::IsJobSelectable(id) ? PlayerData::GetJobInfo(id)->m_strName
                                                                      : entries::kUnknown);
    return GameMain::SetColor(text, "#FF0000") + "\n";
}

void ClearJobInformation(Handle<Object> panel)
{
    for (const char* text : {"JobLevel", "InfJobName_front", "InfJobName_back", "InfJobComment", "InfJobHpValue"})
        TextEdit::SetGuiText(panel, text, "");
    info::SetStats(panel, "InfJob", "Value", Status(), "");
}

} // namespace

void MenuCharacter::UpdateJob()
{
    if (!m_CreateJobButton)
        BuildJobList();
    // The flag is still false when the player has no job data yet; the build is then tried again
    // on the next call.
    if (!m_CreateJobButton)
        return;

    ShowJobInformation();
    const int current = GameMain::PlayerUnit()->m_clsJob->m_nJobId;
    for (const auto& [id, button] : m_JobButtonArray_dic) {
        // The tint marks the job being looked at, while "Select" marks the job the player has now.
        // The two differ until the change is made.
        entries::Tint(button, id == m_InfJobIndex ? m_ColorOn : m_ColorOff);
        button->Find("Select")->SetActive(id == current);
    }
}

void MenuCharacter::DiscardJobList()
{
    for (const auto& [id, button] : m_JobButtonArray_dic)
        Destroy(button);
    m_JobButtonArray_dic.Clear();
    m_CreateJobButton = false;
}

void MenuCharacter::BuildJobList()
{
    // Clears the old buttons and the flag first, so the early return below leaves an empty list
    // that counts as not built.
    DiscardJobList();
    const Ref<OrderedMap<Ref<Job>>> jobs = GameMain::m_PlayerData->m_JobInfo;
    if (!jobs)
        return;

    const Handle<Object> content = m_objPage[C_SUB_PAGE_JOB]->Find("CRJobPanel/Viewport/Content");
    Handle<Object> tier = content->Find("Panel_0");
    Entries selectable;
    for (const auto& [id, job] : *jobs) {
        if (!job->m_clsSkill[0]) // the jobs of monsters and dolls
            continue;
        tier = content->Find(fmt::format("Panel_{}", job->m_nJobNo));
        const Handle<Object> button = CreateJobButton(*job, tier);
        if (button->IsActive())
            content->Find(fmt::format("job_{}", job->m_nJobNo))->SetActive(true);
        // Inserting at the front reverses the order, and the loop below reverses it back. Jobs A,
        // B, C are stored as C, B, A; each is then moved to the front of its tier in turn, which
        // leaves A, B, C ahead of the jobs that cannot be selected.
        if (job->IsSelectable())
            selectable.Insert(0, button);
        m_JobButtonArray_dic.Add(id, button);
    }
    for (const Handle<Object>& button : selectable)
        button->SetSiblingIndex(0);

    // Room for every job, for a tier that does not fit itself to its buttons.
    const int lines = m_JobButtonArray_dic.Count() / kJobsPerLine + 1;
    // By now tier is the panel of the last job listed, or Panel_0 if there was none. Seven jobs
    // give 7 / 3 + 1 = 3 lines, a height of 255; six jobs also give 3.
    tier->SetSize({tier->Size().x, static_cast<float>(lines * kLineHeight)});
    m_CreateJobButton = true;
}

void MenuCharacter::ShowJobInformation() const
{
    const Ref<Job> job = PlayerData::GetJobInfo(m_InfJobIndex);
    if (!job)
        return ClearJobInformation(m_InfJob);
    // A job that is still hidden leaves the panel as it was, whereas a missing job clears it.
    if (job->m_nSelectFlg == Job::C_JOB_STATUS_NOSELECT)
        return;

    const Job& master = *Job::GetJobMasterData(m_InfJobIndex);
    const bool open = job->IsSelectable();
    // The level comes from the player's own record of the job, the rest of the panel from the
    // master data. A job that is not open shows level 0.
    TextEdit::SetGuiText(m_InfJob, "JobLevel",
                         fmt::format("{} / {}", open ? job->m_nJobLevel : 0, master.m_nMaxLevel + 1));
    TextEdit::SetGuiText(m_InfJob, "InfJobName_front", master.m_strName);
    TextEdit::SetGuiText(m_InfJob, "InfJobName_back", master.m_strName);
    TextEdit::SetGuiText(m_InfJob, "InfJobComment", (open ? "" : Prerequisites(*job)) + master.m_strComment);
    TextEdit::SetGuiText(m_InfJob, "InfJobHpValue", std::to_string(master.m_clsIniStatus->m_nMaxHp));
    info::SetStats(m_InfJob, "InfJob", "Value", *master.m_clsIniStatus);
    info::SetInteractable(m_InfJob, "InfJobChangeButton", open);
}

// Does nothing if the selected job is closed or is already the current one. Otherwise the order
// matters: the new job is set, the skills are sorted out, the stats are computed from both, and
// the save comes last so that it holds the finished result.
void MenuCharacter::ChangeJob()
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    // Keeps hold of the old job, whose name the message needs after the switch.
    const Ref<Job> before = player->m_clsJob;
    if (!PlayerData::IsJobSelectable(m_InfJobIndex) || m_InfJobIndex == before->m_nJobId)
        return;

    player->m_clsJob = PlayerData::GetJobInfo(m_InfJobIndex);
    // The old job's skills go first, or their bonuses would stay in the new stats.
    player->m_arrSkillNo.RemoveIf([](int id) { return !GameMain::m_PlayerData->m_SkillUse_dic->Contains(id); });
    player->PlayerStatusInit();

    MessageData(0, "職業変更",
                fmt::format("職業を{}から{}に変更しました。", before->m_strName, player->m_clsJob->m_strName))
        .DispMessage();
    // Which skills are offered depends on the current job, so a selection list that already exists
    // has to be built again.
    if (m_CreateSkillButton)
        SkillDispInit();
    SaveClass::DataSave();
}

void ExtraButton::JobChangeButton()
{
    GameMain::m_changeDispSub = MenuCharacter::C_SUB_PAGE_JOB;
}

void ExtraButton::JobChangeButton_YES()
{
    MenuCharacter::Instance()->ChangeJob();
}

void ExtraButton::JobChangeButton_Detail()
{
    // The detail page reads the selected job without a check, so it is not opened without a
    // selection.
    if (MenuCharacter::Instance()->m_InfJobIndex != MenuCharacter::kNoSelection)
        GameMain::m_changeDispSub = MenuCharacter::C_SUB_PAGE_JOB_DTL;
}

void ExtraButton::JobChangeButton_Return()
{
    GameMain::RequestPage(GameMain::C_MENU_DISP_CHR, MenuCharacter::C_SUB_PAGE_BAS);
}
