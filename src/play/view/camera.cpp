// Scrolling the floor under the player, and the limit of sight on a dark floor.

#include "core/game_main.h"
#include "core/player_data.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "play/game_disp.h"

namespace {

constexpr Vec2 kCellOnScreen{40, 52};
constexpr Vec2 kSightCentre{25, -31}; // from the corner of the player's chip

} // namespace

void GameDisp::CameraMoveSet(Pos destination, int frame)
{
    m_CameraMovingFrame = m_CameraMovingNum = frame;
    m_CameraMovingDep = m_NowCameraPos;
    m_CameraMovingDst = destination;
}

void GameDisp::CameraMove()
{
    Object& view = *Owner();
    if (m_CameraMovingFrame >= 2) {
        const Vec2 way = CellOffset(m_CameraMovingDep.GetToDistance(m_CameraMovingDst));
        view.MoveBy(way * view.Scale() * (-1.f / static_cast<float>(m_CameraMovingNum)));
        --m_CameraMovingFrame;
    } else if (m_NowCameraPos != m_CameraMovingDst) {
        m_NowCameraPos = m_CameraMovingDst;
        view.SetLocalPosition((m_InitPosition - CellOffset(m_NowCameraPos)) * view.Scale());
    }
    MoveSightMask();
    GameMain::m_GameObjectBase->SetWorldPosition(view.WorldPosition());
}

// The object mask cuts away the things beyond sight, and the sight mask darkens the floor there.
void GameDisp::MoveSightMask() const
{
    const int sight = GameMain::m_PlayerData->GetEye();
    const bool limited = sight != PlayerData::kUnlimitedSight;
    GameMain::m_GameObjectMask->Get<Clip>()->SetEnabled(limited);
    GameMain::m_GameDispMask->SetActive(limited);
    if (!limited)
        return;

    // The chips' parent is about to follow the view, so the view's space is theirs.
    const Vec2 centre = Owner()->ToWorld()(m_PlayerObject->LocalPosition() + kSightCentre);
    for (const Handle<Object>& mask : {GameMain::m_GameObjectMask, GameMain::m_GameDispMask}) {
        mask->SetWorldPosition(centre);
        mask->SetSize(kCellOnScreen * static_cast<float>(2 * sight + 1));
    }
}
