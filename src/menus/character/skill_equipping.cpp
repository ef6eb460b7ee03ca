/*
 * Equips and releases skills on the player unit, from the selection list, from a job's detail page
 * or all at once. The unit's m_arrSkillNo is the one record of what is equipped, and the stats and
 * list entries are brought up to date after it changes. A release is tentative: the skill comes
 * out first, the bag is checked against the new state, and the skill goes back in if the bag no
 * longer fits.
 */
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/status.h"
#include "engine/scene/registry.h"
#include "menus/character/menu_character.h"
#include "menus/extra_button.h"
#include "units/unit_data.h"

#include <fmt/core.h>

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("SkillEquipe", &ExtraButton::SkillEquipe)
                            .Handler("SkillRelease", &ExtraButton::SkillRelease)
                            .Handler("SkillAllRelease", &ExtraButton::SkillAllRelease)
                            .Handler("JobSkillSet", &ExtraButton::JobSkillSet);

List<int>& Equipped()
{
    return GameMain::PlayerUnit()->m_arrSkillNo;
}

bool SlotsAreFull()
{
    return Equipped().Count() >= GameMain::C_SKILL_NUM;
}

void AddToEquipped(int skillId)
{
    Equipped().Add(skillId);
    // Sorting puts the slots in id order instead of the order of equipping: adding 5 to 3 and 9
    // makes it the middle one.
    Equipped().Sort();
}

void FillHpAndStamina()
{
    Status& status = *GameMain::PlayerUnit()->m_clsRealStatus;
    status.m_nNowHp = status.m_nMaxHp;
    status.m_nNowStamina = status.m_nMaxStamina;
}

void RebuildStats()
{
    // The fill copies the maxima as they stand, so the recalculation has to come before it.
    GameMain::PlayerUnit()->SetRealStatus();
    FillHpAndStamina();
}

// Why a skill cannot be equipped from its job's detail page, if it cannot.
std::optional<MessageData> Refusal(const Job& job, const SkillData& skill)
{
    // The first reason that applies is the one reported, so with full slots even a skill that is
    // already equipped gets the limit message.
    if (SlotsAreFull())
        return MessageData(0, "装備上限", "装備中のスキル数が上限に達しているため装備できません");
    if (job.m_nJobId != GameMain::PlayerUnit()->m_clsJob->m_nJobId && !job.IsMastered())
        return MessageData(
            0, "装備不可",
            fmt::format("現在の職業でこのスキルを装備するためには{}の職業レベルを最大にしてください", job.m_strName));
    // The last digit of m_nSkillIdJob sets the level needed. For a last digit of 3, level 3 is
    // refused (2 < 3) and level 4 passes (3 < 3 is false).
    if (job.m_nJobLevel - 1 < skill.m_nSkillIdJob % 10)
        return MessageData(0, "装備不可", "職業レベルが足りないため装備できません");
    if (Equipped().Contains(skill.m_nSkillIdSkill))
        return MessageData(0, "装備中", "該当のスキルは既に装備されています");
    return std::nullopt;
}

} // namespace

bool MenuCharacter::IsSkillOffered(int skillId)
{
    if (GameMain::m_PlayerData->m_SkillUse_dic->Contains(skillId))
        return true;
    const Job& job = *GameMain::PlayerUnit()->m_clsJob;
    // The current job offers one skill per level reached: at level 3, indices 0 to 2 count. The
    // walk stops early at the first missing or null entry.
    for (int i = 0; i < job.m_nJobLevel && job.m_clsSkill.HasIndex(i) && job.m_clsSkill[i]; ++i)
        if (job.m_clsSkill[i]->m_nSkillIdSkill == skillId)
            return true;
    return false;
}

void MenuCharacter::SkilEquipe(int nSkillID)
{
    if (SlotsAreFull())
        return MessageData::DispMessage(MessageData::C_MSG_SKILL_ALT);
    // These cases end without a message. They include a press with nothing selected, whose id the
    // master does not hold.
    if (!GameMain::m_SkillMaster_dic.Contains(nSkillID) || Equipped().Contains(nSkillID) || !IsSkillOffered(nSkillID))
        return;

    AddToEquipped(nSkillID);
    RebuildStats();
    RefreshSkillEntry(nSkillID);
    SaveClass::DataSave();
}

// Returns false both when the skill was not equipped and when the bag check put it back.
bool MenuCharacter::SkilRelease(int nReleaseID)
{
    if (!Equipped().Remove(nReleaseID))
        return false;
    RebuildStats();

    // This has to follow the removal and the rebuild, since the question is whether the bag still
    // fits without the skill.
    const bool bagFits = PlayerData::ChecAddBag(-1, -1, 0);
    if (!bagFits) {
        AddToEquipped(nReleaseID);
        MessageData(0, "スキル解除失敗",
                    "スキル解除に伴いアイテムの所持数が上限を超えるため、スキル解除が行えません。\n"
                    "アイテムを整理してスキルの解除を行ってください")
            .DispMessage();
        RebuildStats();
    }
    RefreshSkillEntry(nReleaseID);
    return bagFits;
}

void MenuCharacter::SkilAllRelease()
{
    // A refused release puts its skill back, so the list would never empty; the flag ends the loop
    // there. Skills released before the refusal stay released.
    for (bool released = true; released && !Equipped().Empty();)
        released = SkilRelease(Equipped()[0]);
    SkillInitialize();
}

void MenuCharacter::SkillSet(int nSkill)
{
    // nSkill is a position in the skill list of the job being viewed, not a skill id.
    const Job& job = *PlayerData::GetJobInfo(m_InfJobIndex);
    const SkillData& skill = *job.m_clsSkill[nSkill];
    if (const std::optional<MessageData> refusal = Refusal(job, skill))
        return refusal->DispMessage();

    AddToEquipped(skill.m_nSkillIdSkill);
    if (m_CreateSkillButton)
        SkillInitialize();
    FillHpAndStamina();
    SaveClass::DataSave();
    MessageData(0, "スキル装備", skill.m_strName + "を装備しました").DispMessage();
}

void ExtraButton::SkillEquipe()
{
    const Handle<MenuCharacter> menu = MenuCharacter::Instance();
    menu->SkilEquipe(menu->m_InfSkillIndex);
}

void ExtraButton::SkillRelease()
{
    const Handle<MenuCharacter> menu = MenuCharacter::Instance();
    menu->SkilRelease(menu->m_InfSkillIndex);
    menu->SkillInitialize();
}

void ExtraButton::SkillAllRelease()
{
    MenuCharacter::Instance()->SkilAllRelease();
}

void ExtraButton::JobSkillSet()
{
    MenuCharacter::Instance()->SkillSet(m_nButtonId);
}
