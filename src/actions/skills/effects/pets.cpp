// Calling tamed monsters, giving them orders and sending them back.

#include "actions/skills/belongings.h"
#include "actions/skills/effects.h"
#include "engine/scene/object.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "units/friend_data.h"

#include <utility>

namespace skills {
namespace {

// Brings tamed monsters onto the floor, steers them and takes them back as items. Most skills work
// on PetsOut, which filters the map's friend list afresh at each call. Orders are written into a
// pet's m_Eye and m_AINo, with m_InitEye as the sight to return to. LinkSouls ties master and pets
// by a buff on each side, whose m_ConnectUnitArray names the other end, so both sides have to be
// set up and ended together.
constexpr int kMostPetsOut = 2;
constexpr int kLinkIcon = 7;

// An order is a range of sight: a pet goes for what it sees.
constexpr int kEyeNormal = 3;
constexpr int kEyeAttack = 6;
constexpr int kEyeBlind = -1;

// A command's m_nExtraValue.
constexpr int kCommandRelease = 0;
constexpr int kCommandAttack = 1;
constexpr int kCommandFollow = 2;
constexpr int kCommandWait = 3;

// The result is a new list, so callers can go on using it while the map's own list changes.
List<Ref<FriendData>> PetsOut()
{
    return GameMain::Map()->m_FriendArray.Where([](const Ref<FriendData>& ally) { return ally->m_ExpAddFlg == 1; });
}

void Tell(const Ref<FriendData>& pet, const std::string& text)
{
    Log(pet->m_FriendUnit->GetName_Color() + text);
}

void ToggleOrder(int eye, const std::string& order)
{
    for (const Ref<FriendData>& pet : PetsOut()) {
        // Decided for each pet on its own: with one pet already under the order and one not, the
        // first is released and the second receives it.
        if (pet->m_Eye != eye) {
            pet->m_Eye = eye;
            Tell(pet, "に" + order + "を出した");
            continue;
        }
        // Zero counts as not set, and the normal sight of 3 takes its place.
        if (pet->m_InitEye == 0)
            pet->m_InitEye = kEyeNormal;
        pet->m_Eye = pet->m_InitEye;
        Tell(pet, "の" + order + "を解除した");
    }
}

void Command(const Ref<FriendData>& pet, int command)
{
    // Both fields are reset before the switch, so that a new command replaces the old one. Without
    // this, a pet told to wait would keep C_AI_STOP when told to attack.
    pet->m_AINo = FriendData::C_AI_PET_NORMAL;
    pet->m_Eye = pet->m_InitEye;
    switch (command) {
    case kCommandRelease: pet->m_Eye = kEyeNormal; return Tell(pet, "への指示を解除した");
    case kCommandAttack:
        pet->m_Eye = kEyeAttack;
        // The sight to return to is 3, so a later ToggleOrder that ends the attack order does not
        // restore an older value.
        pet->m_InitEye = kEyeNormal;
        return Tell(pet, "に攻撃指示を出した");
    case kCommandFollow: pet->m_Eye = kEyeBlind; return Tell(pet, "に追従指示を出した");
    case kCommandWait: pet->m_AINo = FriendData::C_AI_STOP; return Tell(pet, "に待機指示を出した");
    }
}

// A pet may still be linked to a master whose own end of the link has been cut.
void Connect(const Ref<UnitData>& owner, int kind, const Ref<UnitData>& other)
{
    // Does nothing if the owner has no such buff, so Link has to give the buff before it connects.
    // The search by identity keeps a unit from being entered twice.
    const Ref<BuffData> link = owner->GetBuffData(kind);
    if (link && !link->m_ConnectUnitArray.Any([&](const Weak<UnitData>& end) { return end.Lock() == other; }))
        link->m_ConnectUnitArray.Add(other);
}

void Link(const SkillUse& use)
{
    const int kind = use.skill.m_nBuffId;
    const auto giveLink = [&](const Ref<UnitData>& unit) {
        Afflict(unit, use.from, use.skill.m_strName, kind, use.skill.m_clsStatus, 1, kLinkIcon);
    };
    // The master gets the buff before the loop, since the first Connect in it writes to the
    // master's link.
    giveLink(use.from);
    for (const Ref<FriendData>& pet : PetsOut()) {
        const Ref<UnitData>& unit = pet->m_FriendUnit;
        Connect(use.from, kind, unit);
        giveLink(unit);
        Connect(unit, kind, use.from);
        unit->SetRealStatus();
    }
    use.from->SetRealStatus();
}

void Unlink(const Ref<UnitData>& master, const BuffData& link)
{
    // The ends are weak references; a unit that no longer exists is skipped.
    for (const Weak<UnitData>& end : link.m_ConnectUnitArray)
        if (end)
            end->EndBuff(link.m_nDiv);
    // The master's own buff ends last, because the loop walks the list that belongs to it.
    master->EndBuff(link.m_nDiv);
}

} // namespace

void CallPet(const SkillUse& use)
{
    const Ref<ItemData> ball = FirstInBag(use.skill.m_nItemId);
    const Ref<FriendData> pet = ball ? GameMain::m_PlayerData->GetFriendData(ball->m_nFriendArrayIndex) : nullptr;
    if (!pet)
        return Log("呼び出せるモンスターがいません");
    // Kept to tell afterwards whether the call worked: if the count is unchanged, no pet came out,
    // and neither the level-up nor the use of the ball takes place.
    const int petsBefore = PetsOut().Count();
    if (petsBefore >= kMostPetsOut)
        return LogDanger("テイムモンスターは２体までしか同時に行えません");

    pet->CallPet(use.from->GetForwordPos(), ball);
    if (PetsOut().Count() == petsBefore)
        return;
    UnitData::LevelUpProc(pet->m_FriendUnit, nullptr, use.from->HasTrait(Status::C_TYP_TAMING) ? 6 : 3, false);
    ItemData::UseItemCountDown(ball, Bag().IndexOf(ball));
}

void RecallPet(const SkillUse&)
{
    const List<Ref<FriendData>> pets = PetsOut();
    if (pets.Empty())
        return;
    // Refers into the local list, which keeps the pet and its unit alive after it is taken off the
    // map's list below.
    const Ref<FriendData>& pet = pets[0];
    const Ref<UnitData>& unit = pet->m_FriendUnit;
    DungeonObject::CreateItemObject(unit->m_clsPos, pet->CreateCallItem());
    Tell(pet, "を玉に戻した");
    // A linked pet runs its death-time buffs here. This must come before the buff list is cleared
    // at the end, or there would be nothing left to run.
    if (unit->CheckBuff(BuffData::C_DIV_PET_CONNECT))
        unit->ExecuteBuff(BuffData::C_TMG_DEATH);

    const Ref<MapData> map = GameMain::Map();
    map->m_FriendArray.Remove(pet);
    MapData::CellData& cell = map->Cell(unit->m_clsPos);
    // The cell gives up both the unit and its object; the pointer is set to null before the object
    // is destroyed.
    cell.m_UnitData = nullptr;
    Destroy(std::exchange(cell.m_UnitObject, nullptr));
    unit->ClearAllMotions();
    Stats(unit).m_arrBuffer.Clear();
}

void OrderAttack(const SkillUse&)
{
    ToggleOrder(kEyeAttack, "攻撃指示");
}

void OrderWait(const SkillUse&)
{
    ToggleOrder(kEyeBlind, "待機指示");
}

void CommandPets(const SkillUse& use)
{
    // Chosen by m_FriendDiv and not through PetsOut, which goes by m_ExpAddFlg.
    for (const Ref<FriendData>& ally : GameMain::Map()->m_FriendArray)
        if (ally->m_FriendDiv == FriendData::C_DIV_TAIM)
            Command(ally, use.skill.m_nExtraValue);
}

// Master and pets share strength and wounds until it is used again.
void LinkSouls(const SkillUse& use)
{
    // The buff itself is the on/off state. This Ref also keeps the link alive while Unlink ends
    // the buff on both sides.
    if (const Ref<BuffData> link = use.from->GetBuffData(use.skill.m_nBuffId))
        Unlink(use.from, *link);
    else
        Link(use);
    use.skill.SetEffect(use.from);
}

void BuffPets(const SkillUse& use)
{
    for (const Ref<FriendData>& pet : PetsOut())
        Afflict(pet->m_FriendUnit, use.from, use.skill.m_strName, use.skill.m_nBuffId, use.skill.m_clsStatus,
                use.skill.m_nTurnNum, BuffData::C_IMG_UP);
}

} // namespace skills
