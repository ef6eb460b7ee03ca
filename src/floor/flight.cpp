// Thrown items and projectiles. One flies at a time, cell by cell, while everyone waits.

#include "actions/item_data.h"
#include "actions/item_effect.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/status.h"
#include "engine/resources/template.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "play/game_disp.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

#include <array>

namespace {

// Degrees counter-clockwise, by the thrower's facing. The pictures point up.
constexpr std::array<float, 8> kProjectileTurn{180, 90, -90, 0, 135, -135, 45, -45};
constexpr int kScatter = 25; // of the pictures that fly along
constexpr int kDoubleShotRange = 2;
constexpr int kBoxBlastType = 2;
constexpr int kBoxBlastRange = 1;
constexpr int kBoxBlastDamage = 20;

// Each copy takes along those before it, so the swarm doubles every time.
void AddSwarm(Handle<Object> picture, int copies)
{
    // Three copies make the number of pictures go 1, 2, 4, 8.
    for (int i = 0; i < copies; ++i) {
        const Handle<Object> copy = picture->Clone();
        copy->SetParent(picture);
        const int x = GameMain::rnd.Next(-kScatter, kScatter);
        const int y = GameMain::rnd.Next(-kScatter, kScatter);
        copy->SetLocalPosition({float(x), float(y)});
    }
}

// One frame of an object's flight. It holds on to the object and its floor, since a hit can end both.
class Flight {
public:
    explicit Flight(Ref<DungeonObject> object)
        : m_object(std::move(object)), m_map(GameMain::Map()), m_cell(m_map->Cell(m_object->m_Pos))
    {
    }

    // True while the step has frames left before the one that decides.
    bool Glide()
    {
        // A step of 4 frames glides three times, a quarter of the way each. The fourth call moves
        // nothing and leaves the caller to decide what happens on the cell.
        if (m_object->m_MotionFrame < 2)
            return false;
        m_cell.m_FlyingObject->MoveBy(GameDisp::CellOffset(Step()) * (1.0f / float(m_object->m_MotionNum)));
        --m_object->m_MotionFrame;
        return true;
    }

    // Needs the departure cell, so it has to be asked before Stop clears it.
    bool WallAhead() const { return !m_map->IsFloor(Next()); }
    bool CanFlyOn() const { return !WallAhead() && m_object->m_Range >= 1; }
    Ref<UnitData> UnitHere() const { return m_cell.m_UnitData; }

    void FlyOn()
    {
        // MotionSet works out the picture's origin from where it stands now, so it must first be
        // exactly on the cell. Otherwise the part of the step not yet glided would shift every
        // later position.
        PutPictureOn(m_object->m_Pos);
        m_object->MotionSet(m_object->m_MotionDiv, m_cell.m_FlyingObject, Next(), UnitData::m_FlyingFrame,
                            m_object->m_Range);
    }

    // The thrown item becomes an ordinary item of the floor.
    void Land(Pos pos)
    {
        PutPictureOn(pos);
        m_cell.m_FlyingObject->SetSiblingIndex(0);
        m_object->m_Pos = pos;
        // The record only changes its slot in the map: it has been in m_ItemArray since the launch
        // and must not be added again.
        m_map->Cell(pos).m_Item = std::exchange(m_cell.m_FlyingData, nullptr);
        m_map->Cell(pos).m_ItemObject = std::exchange(m_cell.m_FlyingObject, nullptr);
        Stop();
    }

    void Vanish()
    {
        // Only thrown items were entered in this list; for a skill there is nothing to take out.
        m_map->m_ItemArray.Remove(m_object);
        m_cell.m_FlyingData = nullptr;
        Destroy(std::exchange(m_cell.m_FlyingObject, nullptr));
        Stop();
    }

private:
    // MotionSet has already moved m_Pos to the destination, so this is the direction of the step
    // under way, and adding it once more gives the next cell.
    Pos Step() const { return m_object->m_MotionDep->GetToDistance(m_object->m_Pos); }
    Pos Next() const { return m_object->m_Pos.Add(Step()); }

    void PutPictureOn(Pos pos)
    {
        m_cell.m_FlyingObject->SetLocalPosition(Vec2{m_object->m_InitPosX, m_object->m_InitPosY} +
                                                GameDisp::CellOffset(pos));
    }

    void Stop()
    {
        // With the departure cell cleared, a further call of MoveItem or MoveSkill returns at
        // once, and m_FlyingObject no longer points to this flight.
        m_object->m_MotionDiv = DungeonObject::C_MTN_NON;
        m_object->m_MotionNum = m_object->m_MotionFrame = 0;
        m_object->m_MotionDep = m_object->m_MotionDst = std::nullopt;
        m_object->m_HitExtFlg = false;
        GameDisp::m_FlyingObject = nullptr;
    }

    Ref<DungeonObject> m_object;
    Ref<MapData> m_map;
    // Refers into m_map, so m_map must be declared before it and held as long. It stays the cell
    // the step led to, even after Land has given the object another position.
    MapData::CellData& m_cell;
};

bool Explodes(const ItemData& item)
{
    return item.m_nEffectIndex == ItemEffect::C_EFT_BOX_BAKUHATSU;
}

void Explode(const ItemData& box, Pos pos)
{
    GameMain::SetMessageLog(box.GetName_Color() + "が爆発した");
    SkillData::ExprodProc(pos, kBoxBlastType, kBoxBlastRange, kBoxBlastDamage);
}

void Strike(const ItemData& item, const Ref<UnitData>& target)
{
    // A hand weapon hits with its own strength, any other equipment with 1.
    const bool handHeld = item.IsEquipment() && item.m_nItemDivEquipe == ItemData::C_EQP_DIV_HAND;
    UnitData::AtackCalc(GameMain::PlayerUnit(), target, handHeld ? item.m_clsRealStatus->m_nStr : 1, nullptr);
    target->StartDamageMotion();
}

void Affect(const Ref<ItemData>& item, const Ref<UnitData>& target)
{
    ItemEffect::EffectExecute(item, target, ItemEffect::C_TMG_HIT);
    // With this trait a drug also affects the units around the one it hit.
    if (item->IsKind(ItemData::C_SUB_DIV_DRUG) && GameMain::PlayerUnit()->HasTrait(Status::C_TYP_YAKUZAI_SANPU))
        for (const Ref<UnitData>& splashed : target->GetAroundUnits(1))
            ItemEffect::EffectExecute(item, splashed, ItemEffect::C_TMG_HIT);
}

void HitUnit(const Ref<ItemData>& item, const Ref<UnitData>& target)
{
    // Whatever is not of the main kind ITEM deals a blow instead of taking effect.
    if (item->m_nItemDivMain != ItemData::C_MAIN_DIV_ITEM)
        return Strike(*item, target);

    switch (item->m_nItemDivSub) {
    // Goes on into the cases below, since a box may explode too. Unlike a box broken on a wall, it
    // is not emptied with BoxItemDrop here.
    case ItemData::C_SUB_DIV_BOX: ItemData::ItemCheck(item); [[fallthrough]];
    case ItemData::C_SUB_DIV_BOOK:
    case ItemData::C_SUB_DIV_ARROW:
    case ItemData::C_SUB_DIV_BULLET:
        if (Explodes(*item))
            return Explode(*item, target->m_clsPos);
        return GameMain::SetMessageLog(item->GetName_Color() + "は敵に当たって消滅した");
    default: return Affect(item, target);
    }
}

bool BreaksOnWalls(const ItemData& item)
{
    // A box with the excepted effect stops at the wall and lands like any other item.
    return item.IsBox() && item.m_nEffectIndex != ItemEffect::C_EFT_BOX_KATAI;
}

void BreakBox(const Ref<ItemData>& box, Pos pos)
{
    ItemData::ItemCheck(box);
    // An exploding box returns before its contents are spilled.
    if (Explodes(*box))
        return Explode(*box, pos);
    GameMain::SetMessageLog(box->GetName_Color() + "は壊れた", GameMain::DANGER);
    DungeonObject::BoxItemDrop(box, pos);
}

// A precise shot passes between the player and an ally, whichever of them fired.
bool PassesThrough(const UnitData& thrower, const UnitData& unit)
{
    return thrower.HasTrait(Status::C_TYP_SEIMITSU) &&
           ((thrower.IsPlayer() && unit.IsFriend()) || (thrower.IsFriend() && unit.IsPlayer()));
}

void DropBeside(Pos pos, const Ref<ItemData>& item)
{
    if (const std::optional<Pos> landing = DungeonObject::CheckItemSet(pos))
        DungeonObject::LayItem(*landing, item);
    else
        GameMain::SetMessageLog(item->GetName_Color() + "は床に落ちて消滅した", GameMain::DANGER);
}

} // namespace

void DungeonObject::CreateFlyingObject(int nDiv, Pos clsPos, Value obj, Ref<UnitData> clsUnit, Sprite spr, Color color,
                                       int range, int nAddNum)
{
    // Off the grid's last cell there is nowhere to fly: a skill is spent, an item drops as against a wall.
    if (!GameMain::Map()->Contains(clsUnit->GetForwordPos())) {
        // nDiv has to match what obj holds: std::get throws when it is not an item.
        if (nDiv == C_OBJ_DIV_ITEM)
            DropBeside(clsPos, std::get<Ref<ItemData>>(obj));
        return;
    }
    const auto object = MakeRef<DungeonObject>(std::move(obj), clsPos);
    object->m_ObjectDiv = nDiv;
    object->m_clsUnit = clsUnit;

    const Handle<Object> picture = Instantiate("Prefab/FlyingChip", GameMain::m_GameObjectBase, "FlyingChip");
    picture->Get<Image>()->SetSprite(spr);
    picture->Get<Image>()->SetColor(color);
    // MotionSet takes the offset of clsPos off again, so the picture must stand on that cell
    // before it is called.
    picture->MoveBy(GameDisp::CellOffset(clsPos));
    picture->SetSiblingIndex(GameMain::View()->GetObjectMaxNum());
    // Comes after the sprite and colour, so that the clones have them too.
    AddSwarm(picture, nAddNum);

    if (nDiv == C_OBJ_DIV_ITEM) {
        GameMain::Map()->m_ItemArray.Add(object);
        object->MotionSet(C_MTN_ITEM_MOVE, picture, clsUnit->GetForwordPos(), UnitData::m_FlyingFrame, range);
    } else {
        // at() throws for a direction outside 0 to 7. Thrown items are not turned.
        picture->SetRotation(kProjectileTurn.at(clsUnit->m_nDirection));
        const int extra = clsUnit->HasTrait(Status::C_TYP_DOUBLE_SHOT) ? kDoubleShotRange : 0;
        object->MotionSet(C_MTN_SKILL_MOVE, picture, clsUnit->GetForwordPos(), UnitData::m_FlyingFrame, range + extra);
    }
    GameDisp::m_FlyingObject = object;
}

// Enters the object on the destination at once, while its picture still has the whole step to
// glide. The departure cell and the picture's origin are both taken from the old m_Pos, so they
// must be read before it changes.
void DungeonObject::MotionSet(int nMotionDiv, Handle<Object> obj, Pos destination, int frame, int range)
{
    m_MotionDiv = nMotionDiv;
    // One counts down while the other stays as the divisor for each frame's share of the way.
    m_MotionFrame = m_MotionNum = frame;
    m_MotionDep = m_Pos;
    m_MotionDst = destination;
    m_Range = range;
    const Vec2 origin = obj->LocalPosition() - GameDisp::CellOffset(m_Pos);
    m_InitPosX = origin.x;
    m_InitPosY = origin.y;

    const Ref<MapData> map = GameMain::Map();
    MapData::CellData& from = map->Cell(m_Pos);
    MapData::CellData& to = map->Cell(destination);
    // The old cell lets go before the new one takes over, so the object is in flight on one cell
    // only.
    from.m_FlyingData = nullptr;
    from.m_FlyingObject = nullptr;
    to.m_FlyingData = Self();
    to.m_FlyingObject = obj;
    m_Pos = destination;
    // Settled once for the whole step; a unit that enters the cell later is not hit by a thrown
    // item.
    m_HitExtFlg = to.m_UnitData != nullptr;
}

bool DungeonObject::Motion()
{
    switch (m_MotionDiv) {
    case C_MTN_ITEM_MOVE: return MoveItem();
    case C_MTN_SKILL_MOVE: return MoveSkill();
    default: return false;
    }
}

// In both of these the flight ends before what it causes, so an effect that fails cannot strike again on every frame.

bool DungeonObject::MoveItem()
{
    if (!m_MotionDep)
        return false;
    Flight flight(Self());
    if (flight.Glide())
        return true;
    // Counted on arrival, before CanFlyOn asks for at least 1: with a range of 3 the item flies on
    // at 2 and 1, and stops on the third cell.
    --m_Range;

    const Ref<ItemData> item = Item();
    if (m_HitExtFlg) {
        // The flag alone ends the flight; the unit is looked up again, and if it has gone the item
        // is lost without effect.
        flight.Vanish();
        if (const Ref<UnitData> target = flight.UnitHere())
            HitUnit(item, target);
    } else if (flight.CanFlyOn()) {
        flight.FlyOn();
        // Asked even when the range has run out, so a box that ends its flight right before a wall
        // breaks as well.
        return true;
    } else if (flight.WallAhead() && BreaksOnWalls(*item)) {
        flight.Vanish();
        BreakBox(item, m_Pos);
    } else if (const std::optional<Pos> landing = CheckItemSet(m_Pos)) {
        // The landing cell may be a neighbour, when this one has an item or a trap.
        flight.Land(*landing);
    } else {
        flight.Vanish();
        GameMain::SetMessageLog(item->GetName_Color() + "は床に落ちて消滅した", GameMain::DANGER);
    }
    return false;
}

bool DungeonObject::MoveSkill()
{
    if (!m_MotionDep)
        return false;
    Flight flight(Self());
    if (flight.Glide())
        return true;
    --m_Range;

    const Ref<UnitData> target = flight.UnitHere();
    // Here the unit must still be there and not be one the shot passes through. Otherwise the
    // skill flies on, or counts as a miss if it can go no further.
    if (m_HitExtFlg && target && !PassesThrough(*m_clsUnit, *target)) {
        flight.Vanish();
        Skill()->ExecuteSkill(SkillData::C_TMG_FLYNG_HIT, m_clsUnit, target);
    } else if (flight.CanFlyOn()) {
        flight.FlyOn();
        return true;
    } else {
        flight.Vanish();
        // A miss spends the charged blow as well.
        if (m_clsUnit->CheckBuff(BuffData::C_DIV_DOUBLE_DAMAGE))
            m_clsUnit->ExecuteBuff(BuffData::C_TMG_DOUBLE_DAMAGE);
    }
    return false;
}
