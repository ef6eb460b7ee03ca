/*
 * Lets the player aim a skill at a nearby unit. CreateTargetSelect centres an overlay on the
 * player and gives it the skill and range, from which Start lays out a diamond of panels. Tapping
 * a panel looks up the unit at its offset, pays the cost, runs the skill, ends the turn and closes
 * the overlay. GameMain::m_SkillTargetPanel is the shared record of the open overlay: Open sets it
 * and Close clears it, and the same pair hides and brings back the controls.
 */
#include "actions/select_skill.h"

#include "actions/skills/steps.h"
#include "engine/application.h"
#include "engine/scene/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "floor/map_data.h"
#include "play/game_disp.h"

using namespace skills;

namespace {

constexpr Color kOccupiedColor{1, 0.5f, 0.5f, 0.9f};

const auto registeredBase = Register<SelectSkillBase>("SelectSkillBase");
const auto registeredPanel = Register<SelectSkillPanel>("SelectSkillPanel");

Ref<UnitData> UnitAtOffset(Pos offset)
{
    return UnitAt(GameMain::PlayerUnit()->m_clsPos.Add(offset));
}

} // namespace

void SkillData::CreateTargetSelect(Pos, Ref<SkillData> skill, int range)
{
    // Choosing the same skill again works as a toggle: the open overlay closes and no new one
    // appears. Another skill replaces it. Skills are compared by name, not by id.
    if (GameMain::m_SkillTargetPanel) {
        const Handle<SelectSkillBase> open = GameMain::m_SkillTargetPanel->Get<SelectSkillBase>();
        open->Close();
        if (open->m_Skill->m_strName == skill->m_strName)
            return;
    }

    const Handle<Object> root = Instantiate("Prefab/DungeonUI/SelectSkill/SelectBase", GameMain::m_GameObjectBase);
    const Handle<Object> player = GameMain::View()->m_PlayerObject;
    root->SetSiblingIndex(0);
    // Half the width to the right and half the height down leads to the player's centre, which
    // becomes the origin for the panels.
    root->SetLocalPosition(player->LocalPosition() + player->Size() * Vec2{0.5f, -0.5f});

    const Handle<SelectSkillBase> overlay = root->Get<SelectSkillBase>();
    // Start reads both fields to build the panels, so they must be set before it runs.
    overlay->m_Skill = skill;
    overlay->m_Range = range;
    overlay->Open();
}

void SelectSkillBase::Open()
{
    GameMain::m_SkillTargetPanel = Owner();
    // Has to be read before the log is hidden, or Close would never show it again. When one
    // overlay replaces another, the old one is closed first, so this sees the restored state.
    m_logWasShown = GameMain::m_MessageLogPanel->IsActive();
    GameMain::m_ControlPanel->SetActive(false);
    GameMain::m_MessageLogPanel->SetActive(false);
}

void SelectSkillBase::Start()
{
    for (Pos offset : Diamond(Pos(), m_Range))
        if (offset != Pos())
            AddPanel(offset);
}

void SelectSkillBase::AddPanel(Pos offset)
{
    const Handle<Object> object = Instantiate("Prefab/DungeonUI/SelectSkill/SelectPanel", Owner());
    // Rows count downwards while the screen's y grows upwards, hence the minus: offset (1, 2) lies
    // one cell width right and two cell heights down.
    object->SetLocalPosition({static_cast<float>(GameMain::C_CELL_WIDTH * offset.pX),
                              static_cast<float>(-GameMain::C_CELL_HEIGHT * offset.pY)});
    // The tint is set once, when the panel is made; SkillExecute looks the unit up afresh.
    if (UnitAtOffset(offset))
        object->Get<Image>()->SetColor(kOccupiedColor);

    const Handle<SelectSkillPanel> panel = object->Get<SelectSkillPanel>();
    panel->m_SkillData = m_Skill;
    panel->m_Pos = offset;
}

void SelectSkillBase::CloseAny()
{
    if (GameMain::m_SkillTargetPanel)
        GameMain::m_SkillTargetPanel->Get<SelectSkillBase>()->Close();
}

void SelectSkillBase::Close()
{
    Destroy(Owner());
    GameMain::m_SkillTargetPanel = nullptr;
    GameMain::m_ControlPanel->SetActive(true);
    GameMain::m_MessageLogPanel->SetActive(m_logWasShown);
}

void SelectSkillPanel::Update()
{
    if (GameDisp::m_EnemyTurn || !IsAlive(GameMain::PlayerUnit()))
        return;
    // Counts the frames of an unbroken press and drops to 0 on release.
    m_FrameCnt = input::HeldOn(*Owner()) ? m_FrameCnt + 1 : 0;
}

void SelectSkillPanel::OnTap()
{
    // A press held for about a second, 60 frames at a target rate of 60, no longer counts as a tap
    // and does not fire the skill.
    if (m_FrameCnt < Application::TargetFrameRate())
        SkillExecute();
}

void SelectSkillPanel::SkillExecute()
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    // Leaves the overlay open, so the player can tap again once the motion or the enemy's turn is
    // over.
    if (player->m_MotionFrame > 0 || GameDisp::m_EnemyTurn || !m_SkillData)
        return;

    // An empty cell costs nothing and merely closes the overlay. If the cost cannot be paid, the
    // overlay stays open and no turn passes.
    if (const Ref<UnitData> target = UnitAtOffset(m_Pos)) {
        if (!m_SkillData->PayCost(player))
            return;
        m_SkillData->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, player, target);
        GameDisp::ChangeTurn();
        GameMain::PlaySe(GameMain::C_SE_SKILL);
    }
    Close();
}

void SelectSkillPanel::Close()
{
    Owner()->GetAbove<SelectSkillBase>()->Close();
}
