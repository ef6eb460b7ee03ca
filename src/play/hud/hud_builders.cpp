// Building the pad, the skill panel and the floor label.

#include "actions/skill_data.h"
#include "core/adventure_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/option_data.h"
#include "engine/resources/template.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/game_button.h"
#include "play/inferno.h"

#include <fmt/format.h>

namespace {

constexpr int kSkillsPerColumn = 5;
constexpr float kSkillColumnWidth = 50;

// In the looping dungeon, the floors of earlier loops are added to both numbers: with a loop count
// of 2, each grows by twice kFloorsPerLoop. Other dungeons show their own floor text as the total.
std::string FloorNumber(const AdventureData& run)
{
    const DungeonData& dungeon = *run.m_NowDungeonData;
    if (run.m_nDungeonId != DungeonData::kLoopingDungeon)
        return fmt::format("{} / {}", run.m_nNowFloor, dungeon.m_strFloor);
    const int looped = DungeonData::kFloorsPerLoop * run.m_DungeonLoopCnt;
    return fmt::format("{} / {}", run.m_nNowFloor + looped, dungeon.LastFloor() + looped);
}

} // namespace

void GameMain::CreateControlPanel()
{
    Destroy(m_ControlPanel);
    m_ControlPanel = OptionData::CreateControlPanel(m_OptionData->m_ControlCenterNo, m_OptionData->m_ControlButtons, 0);
    m_ControlPanel->SetParent(m_ControlCanvas->Find("ControlMaskPanel"));
    m_ControlPanel->SetName("ControlPanel");
}

void GameMain::ExecOption()
{
    // The pad is rebuilt first, because the call below is handed m_ControlPanel and must get the
    // new one.
    CreateControlPanel();
    m_OptionData->ExecOption(true, m_ControlPanel, m_MessageLogPanel, m_DSkillPanel, m_MapPanel, m_FriendPanel,
                             m_FootCommand, m_CardPanel);
}

// Replaces all the buttons under the scroll content and fits the panel's width to their number.
void GameMain::CreateSkillPanel(Handle<Object> parent, const List<int>& skillArray)
{
    const Handle<Object> content = parent->Find("ScrollView/Viewport/Content");
    DestroyChildren(content);

    int buttons = 0;
    for (int i = 0; i < skillArray.Count(); ++i) {
        const Ref<SkillData> skill = SkillData::GetSkillFromMaster(skillArray[i]);
        // Skills of this kind get no button, yet i still counts them. With such a skill at
        // position 1 of three, the keys are 0 and 2, so m_KeyNo stays a position in skillArray.
        if (skill->m_nSkillDiv == SkillData::C_SKILL_KIND_PSV)
            continue;
        const Handle<Object> button = Instantiate("Prefab/DungeonUI/DungeonSkillButton", content);
        button->Get<GameButton>()->m_KeyNo = i;
        SetSkillButton(button, skill);
        ++buttons;
    }
    // Rounds up to whole columns: 5 buttons make one column, 6 make two and a width of 100. With
    // no buttons the panel keeps one column's width.
    const int columns = std::max((buttons + kSkillsPerColumn - 1) / kSkillsPerColumn, 1);
    parent->SetSize({kSkillColumnWidth * static_cast<float>(columns), parent->Size().y});
}

void GameMain::SetSkillButton(Handle<Object> obj, Ref<SkillData> skill)
{
    obj->SetName(fmt::format("DungeonSkillButton_{}", skill->m_nSkillIdSkill));
    obj->Get<GameButton>()->m_SkillData = skill;
    const Handle<Image> icon = obj->Find("Image")->Get<Image>();
    icon->SetSprite(skill->GetImage());
    // Clears any tint left on the icon when the button is given another skill.
    icon->SetColor(kWhite);
}

void GameMain::SetFloorName()
{
    const Handle<Object> label = scene::Find("FloorDataPanel/FloorValue");
    // Without the label in the scene there is nothing to write, so the call does nothing.
    if (!label)
        return;
    const bool named = m_AdvInf->m_nDungeonId == inferno::kDungeon;
    label->Get<Text>()->SetText(named ? std::string(inferno::FloorName(m_AdvInf->m_nNowFloor))
                                      : FloorNumber(*m_AdvInf));
    // Floors with names need more room than numbers. Both sets of sizes and positions are written
    // each time, so going back to a numbered dungeon restores the narrow layout.
    label->SetSize({named ? 210.f : 160.f, 70});

    Object& panel = *label->Parent();
    panel.SetSize({named ? 200.f : 100.f, panel.Size().y});
    panel.SetLocalPosition({named ? -90.f : -139.f, panel.LocalPosition().y});
}
