/*
 * Shows one skill from the id in m_nButtonId and turns input on it into calls on the character
 * menu. DispSetting reads the skill master and the equipped list afresh, so code that changes the
 * id or that list has to call it again. Update merely moves the outline with the menu's selection.
 */
#include "menus/character/skill_button.h"

#include "actions/skill_data.h"
#include "core/game_main.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menus/character/menu_character.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<SkillButton>("SkillButton")
                            .Field("m_Text", &SkillButton::m_Text)
                            .Field("m_Image", &SkillButton::m_Image)
                            .Handler("ButtonSelect", &SkillButton::ButtonSelect)
                            .Handler("EquipeCheck", &SkillButton::EquipeCheck);

} // namespace

void SkillButton::Update()
{
    const int selected = MenuCharacter::Instance()->m_InfSkillIndex;
    // An empty slot's id equals kNoSelection, so without the first test the empty slots would be
    // outlined while nothing is selected.
    Owner()->Find("Outline")->SetActive(selected != MenuCharacter::kNoSelection && selected == m_nButtonId);
}

void SkillButton::DispSetting()
{
    const Ref<SkillData> skill = SkillData::GetSkillFromMaster(m_nButtonId);
    m_Text->SetText(skill ? skill->m_strName : Owner()->Name() == "SkillEquipeButton_0" ? "装備スキルなし" : "");
    m_Image->SetSprite(skill ? skill->GetImage() : Sprite());
    m_Image->SetColor(skill ? kWhite : kClear);
    entries::Tint(Owner(), entries::kOff);

    if (const Handle<Object> check = Owner()->Find("Check")) {
        const bool equipped = GameMain::PlayerUnit()->m_arrSkillNo.Contains(m_nButtonId);
        check->SetActive(equipped);
        // Set silently, because showing the state must not count as a press: that would run
        // EquipeCheck and equip or release once more.
        Owner()->Find("EquipeCheck")->Get<Toggle>()->SetOnSilently(equipped);
    }
}

void SkillButton::ButtonSelect()
{
    MenuCharacter::Instance()->m_InfSkillIndex = m_nButtonId;
}

void SkillButton::EquipeCheck()
{
    if (Owner()->Find("EquipeCheck")->Get<Toggle>()->IsOn())
        MenuCharacter::Instance()->SkilEquipe(m_nButtonId);
    else
        MenuCharacter::Instance()->SkilRelease(m_nButtonId);
    DispSetting(); // a refusal turns the toggle back
}
