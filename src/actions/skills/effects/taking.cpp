// Taking a monster's belongings, or the monster itself; and being robbed.

#include "actions/skills/belongings.h"
#include "actions/skills/effects.h"
#include "core/job.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "units/enemy_data.h"
#include "units/friend_data.h"

namespace skills {
namespace {

// Job ids that tame without fail, sparing the user the roll in Tames.
const List<int> kTamerJobs{2500, 3500, 4500, 5500, 4501, 6500};

// Needed only to create the pet; MakePet replaces it at once with a job drawn from the pet range
// below.
constexpr int kPlaceholderJob = 1000;
constexpr int kFirstPetJob = 20001;
constexpr int kLastPetJob = 20006;
constexpr int kMonsterSheets = 1;

// Empty when the unit is no enemy.
Ref<EnemyData> EnemyOf(const Ref<UnitData>& unit)
{
    const Ref<DungeonObject> object = GameMain::Map()->m_EnemyArray.FindIf(
        [&](const Ref<DungeonObject>& entry) { return entry->Enemy()->m_EnemeyUnit == unit; });
    return object ? object->Enemy() : nullptr;
}

// A monster carries one thing: what it had before falls at its feet.
void HandTo(const Ref<EnemyData>& enemy, const Ref<ItemData>& item)
{
    // The old item is laid out before the reference is overwritten, or it would be lost.
    if (enemy->m_AbsoluteDropItem)
        DungeonObject::CreateItemObject(enemy->m_EnemeyUnit->m_clsPos, enemy->m_AbsoluteDropItem);
    enemy->m_AbsoluteDropItem = item;
}

void RobPlayer(const SkillUse& use)
{
    const Ref<EnemyData> thief = EnemyOf(use.from);
    // Three things stop the theft with the same line: a thief who is no enemy, a victim who isn't
    // the player, and an empty bag. The last also keeps Bag()[0] within bounds.
    if (!thief || !use.to->IsPlayer() || Bag().Empty())
        return Log(use.to->GetName_Color() + "は盗みに失敗した");
    // The first item is always the one taken. Holding it here keeps it alive after its removal
    // from the bag.
    const Ref<ItemData> loot = Bag()[0];
    Bag().RemoveAt(0);
    HandTo(thief, loot);
    Log(use.from->GetName_Color() + "は" + loot->GetName_Color() + "を盗んだ");
}

void RobMonster(const SkillUse& use)
{
    const Ref<EnemyData> victim = EnemyOf(use.to);
    if (!victim)
        return;
    // Set by a successful theft below, so a monster can be robbed once. A failed roll leaves the
    // item for another try.
    if (victim->m_SteelItem == EnemyData::kNoItem)
        return Log(use.to->GetName_Color() + "は盗めるものを持っていない");
    // Percent, with only a tenth of Dex counting: rate 20, Luc 15 and Dex 48 make 20 + 15 + 4 =
    // 39.
    if (!GameMain::Roll(victim->m_SteelRate + Stats(use.from).m_nLuc + Stats(use.from).m_nDex / 10))
        return Log(use.to->GetName_Color() + "から盗むのに失敗した");

    const Ref<ItemData> loot = ItemData::Create(victim->m_SteelItem, true);
    victim->m_SteelItem = EnemyData::kNoItem;
    Log(loot->GetName_Color() + "を盗んだ");
    // The monster has lost the item by now in either case. Without room in the bag it goes to the
    // floor where the thief stands.
    if (PlayerData::ChecAddBag(loot->m_nItemDivMain, loot->m_nItemDivSub, 1))
        return PutInBag(loot);
    DungeonObject::CreateItemObject(use.from->m_clsPos, loot);
    LogDanger("持ち物がいっぱいのため床に置いた");
}

// Any one of three is enough: a tamer's job, luck, or the trait. Luck has a floor of 20 percent,
// so Luc 15 gives 35.
bool Tames(const Ref<UnitData>& tamer)
{
    return kTamerJobs.Contains(tamer->m_clsJob->m_nJobId) || GameMain::Roll(Stats(tamer).m_nLuc + 20) ||
           tamer->HasTrait(Status::C_TYP_CAPTURE_UP);
}

} // namespace

Ref<FriendData> MakePet(const EnemyData& enemy)
{
    const UnitData& monster = *enemy.m_EnemeyUnit;
    const Ref<FriendData> pet = FriendData::CreateFriendData(
        monster.m_strName, FriendData::C_DIV_TAIM, kPlaceholderJob, Pos(), kMonsterSheets, monster.m_nImageIndex,
        FriendData::C_AI_PET_NORMAL, enemy.m_Eye, enemy.m_Color, {GameMain::C_CELL_WIDTH, GameMain::C_CELL_HEIGHT});
    pet->m_FriendId = FriendData::CreateFriendId();
    // The starting figures come from a newly created monster of the kind, so nothing that befell
    // this one is carried over. The clone gives the pet a status of its own.
    pet->m_IniStatus = enemy.Create(0)->m_EnemeyUnit->m_clsBaseStatus->Clone();

    const Ref<UnitData> unit = pet->m_FriendUnit;
    // The upper bound of Next is exclusive; the + 1 lets the last pet job be drawn too. The job
    // then takes the monster's name.
    unit->m_clsJob = Job::JobCreate(GameMain::rnd.Next(kFirstPetJob, kLastPetJob + 1));
    pet->SetPetJobData();
    unit->m_clsJob->m_strName = monster.m_strName;

    pet->m_AttackType = FriendData::GetAttackType(enemy.m_AINo);
    pet->LevelInit();
    pet->SkillSet();
    // Worked out once job, level and skills are in place, because the final figures build on them.
    unit->SetRealStatus();
    pet->m_ImageType = enemy.m_Size != 0 ? 1 : 0;
    return pet;
}

void Steal(const SkillUse& use)
{
    if (use.from->IsPlayer())
        RobMonster(use);
    else
        RobPlayer(use);
    use.skill.SetEffect(use.to);
}

// A monster slain by this blow leaves the ball that calls it.
void Capture(const SkillUse& use)
{
    Hit(use, use.to, PhysicalDamage(use, use.to));
    if (IsAlive(use.to))
        return;

    List<Ref<FriendData>>& pets = GameMain::m_PlayerData->m_FriendArray;
    // Checked before the taming roll, so a full stable always gives this message. The monster is
    // dead all the same.
    if (pets.Count() >= GameMain::C_TAIM_NUM)
        return LogDanger("モンスターの所持数上限を超えているため捕獲に失敗しました、");
    if (!Tames(use.from))
        return Log("モンスターの捕獲に失敗しました");
    // The slain monster has to be in m_EnemyArray still, since EnemyOf searches there; otherwise
    // the capture ends without a word.
    const Ref<EnemyData> enemy = EnemyOf(use.to);
    if (!enemy)
        return;
    // Each wound has widened its sight; the pet gets that of its kind.
    enemy->m_Eye = GameMain::m_EnemyMaster_dic[use.to->m_nUnitId]->m_Eye;
    if (enemy->m_CaptureFlg == 1)
        return LogDanger("対象は捕獲できません");

    // The pet must be added first: the ball is made from the last entry of the list. HandTo then
    // makes the ball the monster's drop, and anything it carried falls at its feet.
    pets.Add(MakePet(*enemy));
    HandTo(enemy, pets.Last()->CreateCallItem());
}

} // namespace skills
