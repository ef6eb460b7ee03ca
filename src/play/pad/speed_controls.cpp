/*
 * Sets how many frames moves and attacks take, from a button that cycles through the speeds and
 * from the auto-move key. UnitData's static frame counts are the shared state: ChangeGameSpeed
 * writes them, and SpeedButton reads the move count back each frame to keep its label right.
 */
#include "play/pad/speed_controls.h"

#include "core/game_main.h"
#include "core/option_data.h"
#include "core/player_data.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "units/unit_data.h"

namespace {

const auto speedButton = Register<SpeedButton>("SpeedButton").Handler("ButtonSelect", &SpeedButton::ButtonSelect);
const auto autoMoveButton =
    Register<AutoMoveButton>("AutoMoveButton").Handler("ButtonSelect", &AutoMoveButton::ButtonSelect);

} // namespace

void GameDisp::ChangeGameSpeed(int speed)
{
    // The speed is a count of frames per step, so a smaller one is faster. Attacks have just two
    // lengths, and only the default step gets the long one.
    const bool slowest = speed == UnitData::C_FRM_MOVE_DEFF;
    UnitData::C_FRM_MOVE_HIGH = UnitData::m_MoveFrame = speed;
    UnitData::m_AtackFrame = slowest ? UnitData::C_FRM_ATTACK_DEFF : UnitData::C_FRM_ATTACK_HIGH;
    UnitData::m_DamageFrame = UnitData::C_FRM_DAMAGE_DEFF;
    UnitData::m_FlyingFrame = UnitData::C_FRM_FLYING_DEFF;
}

void SpeedButton::Start()
{
    m_nSpeedNo = GameMain::m_OptionData->m_SpeedNo;
    SetMoveSpeed();
}

// An auto-move's speed is none of the button's, so the label keeps showing the one that comes back.
void SpeedButton::Update()
{
    const int current = m_SpeedNum.IndexOf(UnitData::m_MoveFrame);
    if (current >= 0 && current != m_nSpeedNo) {
        m_nSpeedNo = current;
        SetMoveSpeed();
    }
}

void SpeedButton::ButtonSelect()
{
    SetSpeedNo();
    SetMoveSpeed();
}

void SpeedButton::SetSpeedNo()
{
    // Wraps from the last speed to the first. The number indexes both m_SpeedNum and m_SpeedText,
    // which must stay equally long.
    m_nSpeedNo = (m_nSpeedNo + 1) % m_SpeedNum.Count();
}

void SpeedButton::SetMoveSpeed()
{
    TextEdit::SetGuiText(Owner(), "Text", m_SpeedText[m_nSpeedNo]);
    GameDisp::ChangeGameSpeed(m_SpeedNum[m_nSpeedNo]);
}

void AutoMoveButton::ButtonSelect()
{
    // A second press during an auto-move must not store the auto-move's own speed as the one to
    // return to.
    if (UnitData::m_MoveFrame != GameDisp::kAutoMoveStepFrames)
        GameDisp::m_AutoMoveStartSpeed = UnitData::m_MoveFrame;
    GameDisp::ChangeGameSpeed(GameDisp::kAutoMoveStepFrames);
    GameMain::m_PlayerData->MoveExecute(GameMain::PlayerUnit()->m_nDirection);
    GameDisp::m_AutoMoveFlg = true;
}
