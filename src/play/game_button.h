#pragma once

#include "core/pos.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

#include <optional>

class SkillData;
class UnitData;

// A key that makes the player act: a direction, the attack key, a skill or a card. It polls the
// pointer, and tells a tap from a hold by counting frames.
class GameButton : public Component {
public:
    static constexpr int C_DIV_MOVE = 0;
    static constexpr int C_DIV_ATTACK = 1;
    static constexpr int C_DIV_SKILL = 2;
    static constexpr int C_DIV_CARD = 3;

    // Left, centre or right; then up, centre or down.
    static constexpr int C_KEY_LU = 0;
    static constexpr int C_KEY_CU = 1;
    static constexpr int C_KEY_RU = 2;
    static constexpr int C_KEY_LC = 3;
    static constexpr int C_KEY_RC = 4;
    static constexpr int C_KEY_LD = 5;
    static constexpr int C_KEY_CD = 6;
    static constexpr int C_KEY_RD = 7;
    static constexpr int kNoKey = -1; // makes a skill or card button inert

    // The UnitData::C_DIR_* of a C_KEY_*.
    static std::optional<int> KeyDirection(int key);

    void Start() override;
    void Update() override;
    void OnTap() override;

    void MoveExecute();
    void AttackExecute();
    void SkillExecute();
    void CardExecute();
    // Strikes at `to` without ending the turn.
    void CounterExecute(const Ref<UnitData>& to);
    // 1: green; otherwise white.
    void SetSkillButtonColor(int colorNum);

    // Starts the motion that the skill's effect calls for, toward the player's cell + addPos.
    static void PlayerSkillMotionSet(Ref<UnitData> ud, Ref<SkillData> sd, Pos addPos);

    // The input lock: set while a dialog or a popup is open, or a card is being played.
    static inline bool m_KeyStopFlg = false;

    int m_KeyDiv = C_DIV_MOVE;
    int m_KeyNo = 0;    // a C_KEY_*, or a skill's position in its list
    int m_FrameCnt = 0; // frames held; for a tapped card, frames waited
    int m_CardNo = 0;   // position in the hand
    int m_CardId = 0;
    Handle<Object> m_SkillMessage; // the open tooltip
    Ref<SkillData> m_SkillData;
    Handle<Object> m_CardMessage;
    Handle<Object> m_CardImage;
    bool m_MotionFlg = false;  // the card is sliding in
    int m_Derey = 0;           // frames before it does
    bool m_ExecuteFlg = false; // the card is played once its delay is over
    Vec2 worldInitPos;         // screen pixels: where the press began
    bool slideFlg = false;     // the finger has slid since

private:
    void SlideCardIn();
    void PlayArmedCard();
    void Held();
    void LetGo();
    void HoldAttack();
    void HoldSkill();
    void HoldCard();
    bool OpensShownPanel() const;
};
