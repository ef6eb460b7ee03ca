// How a key of the pad, a skill button or a card reads the pointer.

#include "play/game_button.h"

#include "actions/card_data.h"
#include "actions/select_skill.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/application.h"
#include "engine/base/restart.h"
#include "engine/scene/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "play/game_disp.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

const auto registered =
    Register<GameButton>("GameButton").Field("m_KeyDiv", &GameButton::m_KeyDiv).Field("m_KeyNo", &GameButton::m_KeyNo);
// The lock is static, shared by all buttons, and would otherwise outlast a restart.
const OnRestart reset{[] { GameButton::m_KeyStopFlg = false; }};

constexpr Color kHeldKey{1, 1, 0, 1};
constexpr Color kOpenSkill{0, 1, 0, 1};
constexpr float kSlidePixels = 20;
constexpr float kCardRisePerFrame = 10;
// Frames that an armed card waits in PlayArmedCard before it is played.
constexpr int kCardDelay = 5;

// Holding the attack key for this long, one second at the target rate, rests instead of attacking.
int RestFrames()
{
    return Application::TargetFrameRate();
}

// Half a second. A shorter press on a skill or a card uses it, a longer one explains it.
int TooltipFrames()
{
    return Application::TargetFrameRate() / 2;
}

Handle<Object> OpenTooltip(std::string_view name, std::string_view text)
{
    const Handle<Object> tooltip =
        Instantiate("Prefab/DSkillComment", GameMain::m_ControlCanvas->Find("ControlMaskPanel"), "DSkillComment");
    TextEdit::SetGuiText(tooltip, "DSkillCommentName", name);
    TextEdit::SetGuiText(tooltip, "DSkillCommentText", text);
    return tooltip;
}

// The cost is added only for an active skill that takes HP or stamina; the rest show their plain
// comment.
std::string Description(const SkillData& skill)
{
    if (skill.m_nSkillDiv != SkillData::C_SKILL_KIND_ACV || (skill.m_nHP == 0 && skill.m_nStamina == 0))
        return skill.m_strComment;
    return fmt::format("{}\n\n消費HP：{}　消費スタミナ：{}", skill.m_strComment, skill.m_nHP, skill.m_nStamina);
}

Handle<SelectSkillBase> TargetOverlay()
{
    return GameMain::m_SkillTargetPanel ? GameMain::m_SkillTargetPanel->Get<SelectSkillBase>() : nullptr;
}

} // namespace

void GameButton::Start()
{
    m_FrameCnt = 0;
    slideFlg = false;
    if (!GameMain::m_MessageObject->IsActive()) // a popup that is open keeps its lock
        m_KeyStopFlg = false;
    if (m_KeyDiv == C_DIV_CARD) {
        m_CardImage = Owner()->Find("Image");
        m_CardImage->Get<Image>()->SetSprite(CardData::GetFromMaster(m_CardId)->GetSprite());
        m_MotionFlg = true;
    }
}

// The card's slide and the armed card come before the lock is tested. CardExecute sets that lock
// itself, so an armed card behind the test would never be played and the lock never released.
void GameButton::Update()
{
    if (m_MotionFlg)
        SlideCardIn();
    if (m_ExecuteFlg)
        PlayArmedCard();
    if (m_KeyStopFlg || GameDisp::m_EnemyTurn || GameMain::PlayerHasFallen())
        return;

    if (input::HeldOn(*Owner()))
        Held();
    else
        LetGo();
    // Set anew on each unlocked frame, so the tint follows panels that are opened or closed
    // elsewhere.
    if (m_KeyDiv == C_DIV_SKILL)
        SetSkillButtonColor(OpensShownPanel() ? 1 : 0);
}

// m_FrameCnt tells how long the press lasted, and a press that reached its hold action does
// nothing more here. Move keys have no branch, since Held already moves the player.
void GameButton::OnTap()
{
    if (m_KeyStopFlg)
        return;
    if (m_KeyDiv == C_DIV_ATTACK && m_FrameCnt < RestFrames())
        AttackExecute();
    else if (m_KeyDiv == C_DIV_SKILL && m_FrameCnt < TooltipFrames() && !slideFlg)
        SkillExecute();
    else if (m_KeyDiv == C_DIV_CARD && m_FrameCnt < TooltipFrames())
        CardExecute();
}

// Waits out m_Derey frames, then raises the image until its local y is 0. From -35 it goes to -25,
// -15, -5 and then 0, where std::min stops the overshoot and m_MotionFlg ends the motion.
void GameButton::SlideCardIn()
{
    if (m_Derey >= 1) {
        --m_Derey;
        return;
    }
    const Vec2 position = m_CardImage->LocalPosition();
    const float y = std::min(position.y + kCardRisePerFrame, 0.f);
    m_CardImage->SetLocalPosition({position.x, y});
    m_MotionFlg = y < 0;
}

void GameButton::PlayArmedCard()
{
    // The wait uses the same counter as a hold. The lock keeps Update from reaching LetGo, which
    // would set it back to 0 each frame.
    if (m_FrameCnt < kCardDelay) {
        ++m_FrameCnt;
        return;
    }
    m_ExecuteFlg = false;
    const Ref<CardData> card = CardData::GetFromMaster(m_CardId);
    card->CardExecute();

    PlayerData& save = *GameMain::m_PlayerData;
    // The card leaves the hand only if its place still holds the same id, so a hand that changed
    // while the card was played does not lose another card.
    if (save.m_HandArray.HasIndex(m_CardNo) && save.m_HandArray[m_CardNo] == m_CardId) {
        // A card whose m_nHaiki is 1 leaves the hand without going to the graveyard.
        if (card->m_nHaiki != 1)
            save.m_GraveyardArray.Add(m_CardId);
        save.m_HandArray.RemoveAt(m_CardNo);
    }
    m_KeyStopFlg = false;
}

void GameButton::Held()
{
    // Holding any other button dismisses the open target overlay. The button whose skill has the
    // same name as the overlay's leaves it open.
    if (const Handle<SelectSkillBase> overlay = TargetOverlay()) {
        const bool ownOverlay = m_SkillData && m_SkillData->m_strName == overlay->m_Skill->m_strName;
        if (!ownOverlay)
            overlay->Close();
    }
    switch (m_KeyDiv) {
    case C_DIV_MOVE: MoveExecute(); return Owner()->Get<Image>()->SetColor(kHeldKey);
    case C_DIV_ATTACK: return HoldAttack();
    case C_DIV_SKILL: return HoldSkill();
    case C_DIV_CARD: return HoldCard();
    }
}

// Runs on every unlocked frame of the player's turn without a hold, not just on release, so the
// counter and the slide mark start clean at each press.
void GameButton::LetGo()
{
    if (m_KeyDiv == C_DIV_MOVE)
        Owner()->Get<Image>()->SetColor(kWhite);
    m_FrameCnt = 0;
    slideFlg = false;
    Destroy(m_SkillMessage);
    Destroy(m_CardMessage);
}

// The count runs on, so a held key rests again in every cycle.
void GameButton::HoldAttack()
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    Status& status = *player->m_clsRealStatus;
    // Without stamina a long hold does nothing at all: it does not rest, and OnTap finds the count
    // too high for an attack.
    if (++m_FrameCnt < RestFrames() || status.m_nNowStamina < 1)
        return;
    GameDisp::ChangeTurn();
    status.AddData(Status::C_SET_DAT_NHP, status.m_nRegene);
    GameMain::SetMessageLog(player->GetName_Color() + "は休憩して体力を回復した");
    player->ExecuteBuff(BuffData::C_TMG_ACTIVE);
}

void GameButton::HoldSkill()
{
    // The first held frame fixes the point from which the slide is measured. Once set, slideFlg
    // lasts until LetGo, so moving back to the start does not turn the slide into a tap again.
    if (m_FrameCnt == 0)
        worldInitPos = input::ScreenPosition();
    else if ((input::ScreenPosition() - worldInitPos).Length() > kSlidePixels)
        slideFlg = true;
    // The tooltip's own handle keeps it from being opened again on later frames.
    if (++m_FrameCnt >= TooltipFrames() && !m_SkillMessage && m_SkillData)
        m_SkillMessage = OpenTooltip(m_SkillData->m_strName, Description(*m_SkillData));
}

void GameButton::HoldCard()
{
    if (++m_FrameCnt < TooltipFrames() || m_CardMessage)
        return;
    const Ref<CardData> card = CardData::GetFromMaster(m_CardId);
    m_CardMessage = OpenTooltip(card->m_strName, card->GetComment());
}

// Whether the skill group or the target overlay on the screen came from this button.
bool GameButton::OpensShownPanel() const
{
    if (!m_SkillData)
        return false;
    switch (m_SkillData->m_nEffectNo) {
    case SkillData::C_ECT_SKILL_SELECT:
    case SkillData::C_ECT_FORM_SELECT:
        // The group carries its opener's id in its name: skill 12 matches "SkillButtons_12".
        return GameMain::m_DSkillAddButtons &&
               GameMain::m_DSkillAddButtons->Name() == fmt::format("SkillButtons_{}", m_SkillData->m_nSkillIdSkill);
    case SkillData::C_ECT_SELECT_TARGET:
        // The overlay holds the skill to be aimed, whose id the opening skill keeps in
        // m_nExtraValue.
        return TargetOverlay() && TargetOverlay()->m_Skill->m_nSkillIdSkill == m_SkillData->m_nExtraValue;
    default: return false;
    }
}

void GameButton::SetSkillButtonColor(int colorNum)
{
    Owner()->Get<Button>()->SetNormalTint(colorNum == 1 ? kOpenSkill : kWhite);
}
