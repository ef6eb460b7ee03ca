/*
 * Drives the page of equipped skill slots and the page where skills are selected, both with
 * details of the selected skill. The slots are compared with the unit's list on each update and
 * redrawn where an id differs, while the selection list is built when m_CreateSkillButton is
 * false. Building filters the skills and clones one entry for each that passes. m_InfSkillIndex is
 * the selection that both pages, their entries and the equipping code share.
 */
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/skill_tag_data.h"
#include "core/text_edit.h"
#include "engine/scene/collider.h"
#include "engine/scene/registry.h"
#include "engine/ui/toggle.h"
#include "menus/button_event.h"
#include "menus/character/menu_character.h"
#include "menus/character/skill_button.h"
#include "menus/character/skill_filter.h"
#include "menus/extra_button.h"
#include "menus/widgets/info_panel.h"
#include "units/unit_data.h"

#include <fmt/core.h>

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("MoveSkillPage", &ExtraButton::MoveSkillPage)
                            .Handler("MoveSkillSelectPage", &ExtraButton::MoveSkillSelectPage);
const auto registeredMenu = Register<MenuCharacter>("MenuCharacter")
                                .Handler("CreateEquipeButton", &MenuCharacter::CreateEquipeButton)
                                .Handler("SkilSelectAllRelease", &MenuCharacter::SkilSelectAllRelease)
                                .Handler("SkillInitialize", &MenuCharacter::SkillInitialize);

const List<int>& Equipped()
{
    return GameMain::PlayerUnit()->m_arrSkillNo;
}

bool IsActive(const SkillData& skill)
{
    // Any kind other than passive counts as active here, which decides both the label and whether
    // costs are shown.
    return skill.m_nSkillDiv != SkillData::C_SKILL_KIND_PSV;
}

std::string KindOf(const SkillData& skill)
{
    const Ref<SkillTagData> tag = SkillTagData::GetSkillTagFromMaster_Index(skill.m_nSkillTag);
    // A skill whose tag is not in the master still gets its kind, as in "アクティブ：" with nothing
    // after it.
    return (IsActive(skill) ? "アクティブ：" : "パッシブ：") + (tag ? tag->m_SkillTagName : "");
}

} // namespace

void MenuCharacter::UpdateSkill()
{
    for (int i = 0; i < GameMain::C_SKILL_NUM; ++i) {
        const Handle<SkillButton> slot =
            m_EquipeSkillPanel->Find(fmt::format("SkillEquipeButton_{}", i))->Get<SkillButton>();
        // Slots past the end of the list become empty: with three skills equipped, slots 0 to 2
        // take their ids and the rest kNoSelection.
        const int skillId = Equipped().HasIndex(i) ? Equipped()[i] : kNoSelection;
        // DispSetting looks up the skill and its image again, so it is called just for slots whose
        // skill has changed.
        if (slot->m_nButtonId != skillId) {
            slot->m_nButtonId = skillId;
            slot->DispSetting();
        }
    }
    ShowSkillInformation(m_objPage[C_SUB_PAGE_SKL]);
}

void MenuCharacter::UpdateSkillSelect()
{
    if (!m_CreateSkillButton) {
        CreateWaitButton();
        m_CreateSkillButton = true;
        // A freshly built list starts on the first equipped skill; with none equipped the earlier
        // selection stays.
        if (!Equipped().Empty())
            m_InfSkillIndex = Equipped()[0];
    }
    const Handle<Object> page = m_objPage[C_SUB_PAGE_SKL_SLT];
    const bool equipped = Equipped().Contains(m_InfSkillIndex);
    // Exactly one of the two buttons shows. With nothing selected the id is not in the list, so it
    // is the equip button.
    page->Find("CRSCReleaseButton")->SetActive(equipped);
    page->Find("CRSCEquipeButton")->SetActive(!equipped);
    ShowSkillInformation(page);
}

void MenuCharacter::ShowSkillInformation(Handle<Object> page) const
{
    const Ref<SkillData> skill = SkillData::GetSkillFromMaster(m_InfSkillIndex);
    // The stamina cost is worked out for the player unit, whereas the HP cost is shown as the
    // master holds it.
    const int stamina = skill ? skill->GetUseStamina(GameMain::PlayerUnit()) : 0;
    const bool costs = skill && IsActive(*skill) && (skill->m_nHP != 0 || stamina != 0);

    // The texts and the picture are written even without a skill, so that nothing of the previous
    // selection remains.
    TextEdit::SetGuiText(page, "CRSCSkillNumValue", std::to_string(Equipped().Count()));
    TextEdit::SetGuiText(page, "InfSkillName", skill ? skill->m_strName : "");
    TextEdit::SetGuiText(page, "InfSkillDiv", skill ? KindOf(*skill) : "");
    TextEdit::SetGuiText(page, "InfHpValue", costs ? fmt::format("消費HP  {}", skill->m_nHP) : "");
    TextEdit::SetGuiText(page, "InfStaminaValue", costs ? fmt::format("消費ｽﾀﾐﾅ  {}", stamina) : "");
    TextEdit::SetGuiText(page, "InfSkillComment", skill ? skill->m_strComment : "");
    info::SetPicture(page, "InfSkillImage", skill ? skill->GetImage() : Sprite());
}

void MenuCharacter::SkillDispInit()
{
    m_CreateEqSkill = true;
    m_CreateWtSkill = true;
    // With this flag down, the next UpdateSkillSelect builds the list anew.
    m_CreateSkillButton = false;
}

void MenuCharacter::SkillSelectDispInit()
{
    entries::Clear(m_EQSKLButtonArray);
    entries::Clear(m_WTSKLButtonArray);
}

void MenuCharacter::CreateWaitButton()
{
    List<Ref<SkillData>> skills;
    for (const auto& [id, skill] : GameMain::m_SkillMaster_dic)
        skills.Add(skill);
    CreateSkillButton(skills, "CRSCWaitPanel/Viewport/Content", "Wait", m_WTSKLButtonArray);
}

void MenuCharacter::CreateEquipeButton()
{
    List<Ref<SkillData>> skills;
    for (const int id : Equipped())
        skills.Add(SkillData::GetSkillFromMaster(id));
    skills.Sort(SkillData::SkillIdComp());
    CreateSkillButton(skills, "CRSCEquipePanel/Panel", "Equipe", m_EQSKLButtonArray);
}

void MenuCharacter::SkilSelectAllRelease()
{
    for (const Handle<Object>& entry : m_EQSKLButtonArray)
        if (entry->IsActive())
            entry->Find("EquipeCheck")->Get<Toggle>()->SetOn(true);
}

void MenuCharacter::CreateSkillButton(const List<Ref<SkillData>>& clsSkillArray, std::string_view strParent,
                                      std::string_view strHedString, Entries& arrList)
{
    const Handle<Object> parent = Owner()->Find(strParent);
    // One instance is made from the prefab and cloned for the entries, then destroyed once the
    // list is done. Its name uses the old list's count, as the list is cleared afterwards.
    const Handle<Object> base = Instantiate("Prefab/Button/SkillChangeButton", parent,
                                            fmt::format("{}SkillButton_Base{:03}", strHedString, arrList.Count()));
    entries::Clear(arrList);

    const Handle<DropDown_Base> filter = m_SkillDrapDown->Get<DropDown_Base>();
    // Both tests must pass, so an equipped skill that the filter excludes gets no entry either.
    for (const Ref<SkillData>& skill : clsSkillArray)
        if (IsSkillOffered(skill->m_nSkillIdSkill) && filter->Admits(*skill))
            CreateSkillButton(*skill, parent, base, strHedString, arrList, SkillButton::kListEntry);
    Destroy(base);
}

void MenuCharacter::CreateSkillButton(const SkillData& clsSkill, Handle<Object> objParent, Handle<Object> objBase,
                                      std::string_view strHedString, Entries& arrList, int nDispDiv)
{
    const Handle<Object> entry = objBase->Clone();
    // The id is padded to six digits: skill 42 in the waiting list becomes
    // "WaitSkillButton_000042".
    entry->SetName(fmt::format("{}SkillButton_{:06}", strHedString, clsSkill.m_nSkillIdSkill));
    entry->SetParent(objParent);
    // The collider sits one level above the entries' parent: for "CRSCWaitPanel/Viewport/Content"
    // it is taken from Viewport.
    entry->Get<ButtonEvent>()->m_BaseCollider = objParent->Parent()->Get<BoxCollider>();
    arrList.Add(entry);

    const Handle<SkillButton> button = entry->Get<SkillButton>();
    // DispSetting reads the id, so it has to be in place before that call.
    button->m_nButtonId = clsSkill.m_nSkillIdSkill;
    button->m_nSubInf = nDispDiv;
    button->DispSetting();
}

void MenuCharacter::RefreshSkillEntry(int skillId)
{
    // The waiting list alone is searched. If the filter hides the skill there is no match, and the
    // selection stays where it was; otherwise it moves to the skill just changed.
    for (const Handle<Object>& entry : m_WTSKLButtonArray) {
        if (const Handle<SkillButton> button = entry->Get<SkillButton>(); button->m_nButtonId == skillId) {
            button->DispSetting();
            button->ButtonSelect();
        }
    }
}

void ExtraButton::MoveSkillPage()
{
    GameMain::RequestPage(GameMain::C_MENU_DISP_CHR, MenuCharacter::C_SUB_PAGE_SKL);
}

void ExtraButton::MoveSkillSelectPage()
{
    GameMain::RequestPage(GameMain::C_MENU_DISP_CHR, MenuCharacter::C_SUB_PAGE_SKL_SLT);
    // The list is rebuilt on the page's next update, which picks up changes to the job or the
    // equipped skills made since the last build.
    MenuCharacter::Instance()->m_CreateSkillButton = false;
}
