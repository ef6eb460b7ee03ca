#pragma once

#include "core/pos.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

class AdventureData;
class DungeonObject;
class Image;
class UnitData;

// The view of one floor. It builds the floor's chips when it starts, and its frame is the turn loop.
class GameDisp : public Component {
public:
    // Upper rows first.
    struct UnitYComp {
        bool operator()(const Ref<UnitData>& x, const Ref<UnitData>& y) const;
    };

    // The frames of a step, by OptionData::m_SpeedNo.
    static inline const Array<int> kStepFrames{6, 5, 3};
    static constexpr int kAutoMoveStepFrames = 1;

    // Tints of the map chips.
    static constexpr Color m_DgnNormalColor{1, 1, 1, 1};
    static constexpr Color m_DgnFireColor{1, 0.6f, 0.5f, 1};
    static constexpr Color m_DgnIceColor{0.5f, 0.7f, 1, 1};
    static constexpr Color m_DgnSandColor{0.8f, 0.8f, 0.2f, 1};
    static constexpr Color m_DgnDarkColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color m_DgnForestColor{0.4f, 0.7f, 0.4f, 1};
    // The tint of a floor's chips, and of the pits that open in it, by the floor's chip set: black for a
    // set that has none.
    static Color FloorTint(int chipId);

    // Colours of the minimap.
    static constexpr Color m_MapFloorColor{0, 0, 1, 0.5f};
    static constexpr Color m_MapEnemyColor{1, 0, 0, 1};
    static constexpr Color m_MapPlayerColor{1, 1, 0, 1};
    static constexpr Color m_MapItemColor{0, 1, 1, 1};
    static constexpr Color m_MapStairsColor{1, 1, 1, 1};
    static constexpr Color m_MapClearColor{0, 0, 0, 0};
    static constexpr Color m_MapNormalColor{1, 1, 1, 1};
    static constexpr Color m_MapFriendColor{0, 1, 1, 1};
    static constexpr Color m_MapTrapColor{1, 0, 1, 1};
    static constexpr Color m_MapCheckyColor{0.4f, 0.4f, 1, 1}; // a visited cell

    void Start() override;
    void Update() override;

    // Turns

    // The player has acted: allies and enemies get their turn.
    static void ChangeTurn();
    // The action under way is free after all.
    static void ChancelTurnChange();
    // `speed` is the frames of a step.
    static void ChangeGameSpeed(int speed);

    // The camera

    void CameraMoveSet(Pos destination, int frame);
    void CameraMove();

    // The minimap

    static Color GetMiniMapColor(Pos targetPos);
    void SetMiniMapColor();

    // Chips

    // From the chip of cell (0, 0) to the chip of this one.
    static Vec2 CellOffset(Pos cell);
    static Handle<Object> CreateObjectChip(Pos pos, Sprite spr);
    // A one-shot animation on a floor cell.
    static void SetEffect(Pos p, int index, int frame, int add, int start);
    // Lower rows are drawn over upper ones.
    void SortUnitDisp();
    // Sibling positions for a new chip.
    int GetTrapMaxNum() const;
    int GetItemMaxNum() const;
    int GetObjectMaxNum() const;

    static inline bool m_TurnChange = false; // the turn's bookkeeping is due
    static inline bool m_EnemyTurn = false;  // a cycle is running, and the player must wait
    static inline bool m_EnemyMove = false;  // the enemies have yet to decide
    static inline bool m_FriendTurn = false; // the allies' phase is running
    static inline bool m_FriendMove = false; // the allies have yet to decide
    static inline bool m_FriendSecondMove = false;
    static inline bool m_AutoMoveFlg = false;
    static inline int m_AutoMoveStartSpeed = 0; // the speed to go back to
    static inline Ref<DungeonObject> m_FlyingObject;

    int m_GameMode = 0;
    Ref<AdventureData> m_AdventureData;
    List<List<Handle<Object>>> m_MapChip;    // [y][x]; empty for void
    List<List<Handle<Image>>> m_MiniMapChip; // [y][x]; floor cells only
    Handle<Object> m_MiniMapPanel;
    int m_CameraMovingFrame = 0; // frames left of the scroll
    int m_CameraMovingNum = 0;   // and in all
    Pos m_NowCameraPos;
    Pos m_CameraMovingDep;
    Pos m_CameraMovingDst;
    Vec2 m_InitPosition;
    Vec2 m_InitMaskPosition;
    Handle<Object> m_PlayerObject;
    int m_MapChipNum = 0;
    int m_MoveCount = 0;   // turns since the last loss of stamina
    int m_RegeneCount = 0; // turns since the last regeneration
    int m_RegeneTurn = 0;  // and between two
    static constexpr const char* kDeathDialog = "DeathMessage";
    bool m_DethsFlg = false;        // the death dialog has been shown
    bool m_AskAgainFlg = false;     // a fallen player's yes closed the cell's question: a revival puts it again
    bool m_LandingUnmetFlg = false; // the fatal blow cut short a step: a revival ends it on the cell

private:
    // The player's fall, from the fatal blow until the death dialog or a revival.
    void LieFallen();
    void StandUp();
    void MeetTheCellAgain();

    void ResetTurn();
    void BuildMapChips(int chipId);
    void BuildMiniMap();
    void MoveSightMask() const;

    void PlayTheFloor();
    // The stages of a frame. Each says whether the frame goes on.
    bool BeginTurn();
    bool PlayPlayer();
    bool PlayProjectile();
    bool PlayAllies();
    bool EndAlliesPhase();
    bool PlayEnemies();
    bool EndCycle();
    // The player has died, or left the floor, within this frame.
    bool HasEnded() const;
};
