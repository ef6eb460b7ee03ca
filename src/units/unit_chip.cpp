/*
 * Builds the objects that show a unit on the map and animates its picture. Place creates a holder
 * with a picture inside, attaches a UnitChip if wanted, and records unit and holder in the map
 * cell. From then on Update follows the unit's direction and buffs, while the walk frame itself is
 * kept in the unit's m_AnimIndex.
 */
#include "units/unit_chip.h"

#include "core/game_main.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "floor/map_data.h"
#include "play/hud/hp_bar.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

namespace {

constexpr int kLastWalkFrame = 2;
constexpr Vec2 kFlightLift{0, 10};

// There are no pictures of the diagonals: the side view is tilted and squashed instead.
struct Pose {
    // First of three consecutive sprites; ShowNextFrame adds a walk frame from 0 to 2.
    int firstSprite;
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 offset{};
};

constexpr Vec2 kSquashed{1.1f, 0.9f};
const Array<Pose> kPoses{
    // by direction
    {0},
    {3},
    {6},
    {9},
    {3, 25, kSquashed, {12, 8}},
    {6, -25, kSquashed, {-12, 8}},
    {3, -35, kSquashed, {-16, 8}},
    {6, 35, kSquashed, {16, 8}},
};

const auto registered = Register<UnitChip>("UnitChip");

} // namespace

void UnitChip::Start()
{
    // A new chip counts upward, so a frame of 2 left by an earlier chip would step to 3, outside
    // the row.
    m_UnitData->m_AnimIndex = 0;
    m_transform = Owner();
    m_image = m_transform->Get<Image>();
}

void UnitChip::Update()
{
    ++m_AnimeCnt;
    // m_BefDirection starts at -1, so the first Update calls Face before anything uses it as an
    // index into kPoses.
    if (m_UnitData->m_nDirection != m_BefDirection)
        Face(m_UnitData->m_nDirection);

    Placement placement = m_transform->GetPlacement();
    // Worked out afresh from m_dispPos, so the lift neither adds up nor outlasts the buff: {12, 8}
    // becomes {12, 18} in flight.
    placement.offset = m_UnitData->CheckBuff(BuffData::C_DIV_FLY_LONG) ? m_dispPos + kFlightLift : m_dispPos;
    m_transform->SetPlacement(placement);

    if (m_AnimeCnt > C_ANIM_CHANGE_FRAME)
        ShowNextFrame();
}

void UnitChip::Face(int direction)
{
    const Pose& pose = kPoses[direction];
    m_AnimeCnt = C_ANIM_CHANGE_FRAME + 1; // the new row shows at once
    m_BefDirection = direction;
    m_transform->SetRotation(pose.rotation);
    m_transform->SetScale(pose.scale);
    m_dispPos = pose.offset;
}

// Swings back and forth rather than wrapping: from 0 the frames run 1, 2, 1, 0, 1.
void UnitChip::ShowNextFrame()
{
    int& frame = m_UnitData->m_AnimIndex;
    frame += m_AddNum;
    if (frame <= 0)
        m_AddNum = 1;
    else if (frame >= kLastWalkFrame)
        m_AddNum = -1;
    m_AnimeCnt = 0;

    const List<Sprite>& sprites = m_UnitData->m_sprImage;
    const int index = kPoses[m_BefDirection].firstSprite + frame;
    m_image->SetSprite(sprites[sprites.HasIndex(index) ? index : 0]);
}

namespace chips {

Vec2 CellPoint(Pos cell)
{
    // Rows count downward but scene y counts upward, hence the minus.
    return {static_cast<float>(cell.pX * GameMain::C_CELL_WIDTH),
            static_cast<float>(cell.pY * -GameMain::C_CELL_HEIGHT)};
}

Handle<Object> Place(const Ref<UnitData>& unit, std::string_view name, Color tint, Vec2 imageSize, bool animated)
{
    const Handle<Object> chip = Instantiate("Prefab/ObjectChip", GameMain::m_GameObjectBase, name);
    chip->MoveBy(CellPoint(unit->m_clsPos));
    chip->Get<Image>()->SetColor(kWhite.WithAlpha(0.01f));

    const Handle<Object> picture = Instantiate("Prefab/UnitImage", chip, "UnitImage");
    picture->SetSize(imageSize);
    picture->Get<Image>()->SetSprite(unit->m_sprImage[0]);
    picture->Get<Image>()->SetColor(tint);
    if (animated)
        picture->Add<UnitChip>()->m_UnitData = unit;

    // UnitData::Chip needs both fields to match the unit. They are overwritten unchecked, so
    // m_clsPos must already name the cell meant for it.
    MapData::CellData& cell = GameMain::Map()->Cell(unit->m_clsPos);
    cell.m_UnitData = unit;
    cell.m_UnitObject = chip;
    return chip;
}

void AddHpBar(Handle<Object> chip, const Ref<UnitData>& unit)
{
    Instantiate("Prefab/UI/HPBar", chip)->Get<HPBar>()->ud = unit;
}

Handle<Image> Picture(Handle<Object> chip)
{
    // The name must stay the one Place gives the child; a chip without such a child yields its own
    // image.
    const Handle<Object> picture = chip->Find("UnitImage");
    return (picture ? picture : chip)->Get<Image>();
}

} // namespace chips
