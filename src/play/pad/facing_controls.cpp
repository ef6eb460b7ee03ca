/*
 * Turns the player on the spot, either by eighth steps or by way of a second set of direction
 * keys. FacingButton tells a tap from a hold by m_FrameCnt and leaves the tap to its subclasses.
 * The second set exists only while it is in use: ActiveFilter clones the pad's keys and hides
 * them, and EndFilter shows them again and destroys the clones. Whether the clone for "LU" can be
 * found is the only record of which set is on.
 */
#include "play/pad/facing_controls.h"

#include "core/game_main.h"
#include "core/option_data.h"
#include "engine/application.h"
#include "engine/scene/collider.h"
#include "engine/scene/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "floor/map_data.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

namespace {

const auto rotateButton =
    Register<ChangeDirectionButton>("ChangeDirectionButton").Field("m_KeyDiv", &ChangeDirectionButton::m_KeyDiv);
const auto stopButton = Register<DirectionStopButton>("DirectionStopButton");
const auto setButton = Register<DirectionSetButton>("DirectionSetButton");

// Each entry names a pad key, such as "LUButton", and its clone, "ChangeDir_LU".
const List<std::string> kKeys{"LU", "CU", "RU", "LC", "RC", "LD", "CD", "RD"};
constexpr Color kFacingKey{0.06f, 1, 0, 1};
constexpr Color kFacingArrow{1, 1, 0.36f, 1};

int HoldFrames()
{
    // Two fifths of a second: 24 frames at a target of 60. Multiplying first keeps the integer
    // division from losing the fraction.
    return Application::TargetFrameRate() * 2 / 5;
}

// Looks clockwise through the seven other directions and stops at the first cell that holds a
// unit. With no unit there the facing stays as it was.
void FaceNextNeighbour()
{
    UnitData& player = *GameMain::PlayerUnit();
    for (int steps = 1; steps < 8; ++steps) {
        const int direction = TurnedClockwise(player.m_nDirection, steps);
        if (GameMain::Map()->GetCellUnitData(player.m_clsPos.GetToPos(direction))) {
            player.m_nDirection = direction;
            return;
        }
    }
}

Handle<Object> FacingKey(const std::string& key)
{
    return GameMain::m_ControlPanel->Find("ChangeDir_" + key);
}

// With the grid option on it is always shown.
void ShowGridForFacing(bool shown)
{
    if (GameMain::m_OptionData->m_GridDisp == 0)
        GameMain::m_GameDispObject->Find("GridImage")->SetActive(shown);
}

} // namespace

int TurnedClockwise(int direction, int steps)
{
    static const List<int> ring{UnitData::C_DIR_TOP,  UnitData::C_DIR_UR, UnitData::C_DIR_RIGHT, UnitData::C_DIR_DR,
                                UnitData::C_DIR_DOWN, UnitData::C_DIR_DL, UnitData::C_DIR_LEFT,  UnitData::C_DIR_UL};
    const int place = ring.IndexOf(direction);
    // Adding the count keeps a step back from going negative: one step back from place 0 is (0 - 1
    // + 8) % 8 = 7, the upper left. Steps below -8 would not be covered.
    return place < 0 ? direction : ring[(place + steps + ring.Count()) % ring.Count()];
}

void FacingButton::Update()
{
    if (GameDisp::m_EnemyTurn || GameMain::PlayerHasFallen())
        return;
    // The count rises only while the key is held, so at 24 hold frames the player turns on frames
    // 24, 48 and so on.
    if (input::HeldOn(*Owner()) && ++m_FrameCnt % HoldFrames() == 0)
        FaceNextNeighbour();
}

// A press that lasted long enough to turn the player to a neighbour no longer counts as a tap. The
// count is cleared either way, ready for the next press.
void FacingButton::OnTap()
{
    if (m_FrameCnt < HoldFrames() && !GameDisp::m_EnemyTurn)
        Tapped();
    m_FrameCnt = 0;
}

void ChangeDirectionButton::Tapped()
{
    UnitData& player = *GameMain::PlayerUnit();
    player.m_nDirection = TurnedClockwise(player.m_nDirection, m_KeyDiv == C_DIV_RIGHT ? 1 : -1);
}

void DirectionStopButton::Tapped()
{
    if (FacingKey("LU"))
        EndFilter();
    else
        ActiveFilter();
}

void DirectionStopButton::ActiveFilter()
{
    for (const std::string& key : kKeys) {
        const Handle<Object> replaced = GameMain::m_ControlPanel->Find(key + "Button");
        const Handle<Object> copy = replaced->Clone();
        copy->SetName("ChangeDir_" + key);
        copy->Get<Image>()->SetColor(kFacingKey);
        copy->Find("Image")->Get<Image>()->SetColor(kFacingArrow);
        // The clone must not act as a pad key too, so its GameButton goes; the key number is
        // therefore read from the original.
        copy->Get<GameButton>()->Remove();

        const Handle<DirectionSetButton> button = copy->Add<DirectionSetButton>();
        button->m_KeyNo = replaced->Get<GameButton>()->m_KeyNo;
        // EndFilter reaches the hidden key through this handle, not by its name.
        button->m_objBase = replaced;
        copy->SetParent(replaced->Parent());
        replaced->SetActive(false);
    }
    ShowGridForFacing(true);
}

// Needs all eight clones to be there. Each original is shown again before its clone, which holds
// the handle to it, is destroyed.
void DirectionStopButton::EndFilter()
{
    for (const std::string& key : kKeys) {
        const Handle<Object> copy = FacingKey(key);
        copy->Get<DirectionSetButton>()->m_objBase->SetActive(true);
        Destroy(copy);
    }
    ShowGridForFacing(false);
}

void DirectionSetButton::Update()
{
    // A finger that slid here from another key is lifted without a tap.
    const Handle<BoxCollider> liftedFrom = input::Released() ? BoxCollider::FirstAt(input::WorldPosition()) : nullptr;
    // A tap or a release only sets endFlg, and the swap back follows in the next Update. EndFilter
    // destroys this key as well, so nothing is done after it.
    if (endFlg) {
        DirectionStopButton::EndFilter();
    } else if (liftedFrom && liftedFrom->Owner() == Owner()) {
        endFlg = true;
    } else if (input::HeldOn(*Owner())) {
        ++m_FrameCnt;
        // Written on every held frame, so a finger that slides over several keys leaves the player
        // facing the way of the last one.
        if (const std::optional<int> direction = GameButton::KeyDirection(m_KeyNo))
            GameMain::PlayerUnit()->m_nDirection = *direction;
    }
}
