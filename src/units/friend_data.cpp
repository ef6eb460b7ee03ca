/*
 * Builds the player's allies and puts them on the floor. One factory fills a fresh unit from a
 * job, the other takes over the unit of a newly created enemy. Neither touches the map: a caller
 * asks CheckSummon for a cell, builds the ally there, and then has CreateObject load its pictures
 * and place its chip. The picture source, sheet type and size that the factories store are what
 * CreateObject and SetImage later work from.
 */
#include "units/friend_data.h"

#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/status.h"
#include "engine/base/clock.h"
#include "engine/base/restart.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "units/enemy_data.h"
#include "units/monster_sheets.h"
#include "units/unit_chip.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

const OnRestart reset{[] { FriendData::m_nIdCnt = 0; }};

// Width and height of the chip for an enemy's size class. Class 2 and values not listed get the
// largest, 250 by 200.
Vec2 ImageSizeOf(int sizeClass)
{
    switch (sizeClass) {
    case 0:
    case 6: return {50, 60};
    case 1: return {120, 180};
    case 3: return {80, 110};
    case 4: return {60, 80};
    case 5:
    case 7: return {70, 120};
    default: return {250, 200};
    }
}

struct SummonLimit {
    int count;
    const char* before; // the refusal, around the number
    const char* after;
};

// Without the trait the limit is 3. With it, the limit is 4 plus one for each full 300 of DEX and
// INT together: 200 and 150 make 350 / 300 = 1, so 5 dolls.
int DollLimit()
{
    const Status& stats = *GameMain::PlayerUnit()->m_clsRealStatus;
    return stats.CheckTypeList(Status::C_TYP_DOLL_UP) ? (stats.m_nDex + stats.m_nInt) / 300 + 4 : 3;
}

// An empty result means that the kind has no limit, as with tamed pets. The doll limit is worked
// out again on each call, so it follows the player's current stats.
std::optional<SummonLimit> LimitOf(int kind)
{
    switch (kind) {
    case FriendData::C_DIV_SAMON: return SummonLimit{6, "モンスター召喚は", "体までしか同時に行えません"};
    case FriendData::C_DIV_DOLL: return SummonLimit{DollLimit(), "人形は", "体までしか同時に操れません"};
    case FriendData::C_DIV_CARD: return SummonLimit{5, "カード召喚は", "体までしか同時に行えません"};
    default: return std::nullopt;
    }
}

std::string NameOrNothing(const List<std::string>& names, int index)
{
    return names.HasIndex(index) ? names[index] : "";
}

} // namespace

// Both status blocks start with the same 5 HP, so the ally is not at zero HP before its real
// status is worked out.
FriendData::FriendData() : m_FriendUnit(MakeRef<UnitData>())
{
    Status& base = *m_FriendUnit->m_clsBaseStatus;
    Status& stats = *m_FriendUnit->m_clsRealStatus;
    m_FriendUnit->m_nUnitDiv = UnitData::C_UNT_FRIEND;
    base.m_nNowHp = base.m_nMaxHp = stats.m_nNowHp = stats.m_nMaxHp = 5;
    base.m_nStr = base.m_nInt = 1;
}

Ref<FriendData> FriendData::CreateFriendData(std::string_view strName, int nFriendDiv, int nJobNo, Pos pos,
                                             int nImageFrom, int nImageNo, int nAI, int nEye, Color color,
                                             Vec2 imageSize)
{
    const auto ally = MakeRef<FriendData>();
    UnitData& unit = *ally->m_FriendUnit;
    unit.m_strName = strName;
    unit.m_clsJob = Job::GetJobMasterData(nJobNo);
    ally->m_FriendDiv = nFriendDiv;
    unit.SetRealStatus();
    ally->m_ImageIndex = nImageNo;
    ally->m_ImageFrom = nImageFrom;
    ally->SetTint(color);
    ally->m_Eye = ally->m_InitEye = nEye;
    unit.m_clsPos = pos;
    ally->m_AINo = nAI;
    ally->m_ImageSize_x = imageSize.x;
    ally->m_ImageSize_y = imageSize.y;
    return ally;
}

Ref<FriendData> FriendData::CreateFriendData(int index, int div, int ai, Pos pos)
{
    const Ref<EnemyData> enemy = GameMain::m_EnemyMaster_dic[index]->Create(ai);
    const auto ally = MakeRef<FriendData>();
    // The unit made by the constructor is dropped here, and its mark as a friend with it, which is
    // why m_nUnitDiv is set again on the next line.
    ally->m_FriendUnit = enemy->m_EnemeyUnit;
    ally->m_FriendUnit->m_nUnitDiv = UnitData::C_UNT_FRIEND;
    ally->m_FriendUnit->m_clsPos = pos;
    ally->m_ImageIndex = ally->m_FriendUnit->m_nImageIndex;
    ally->m_ImageFrom = 1;
    // Only size class 0 has its sheet rows reordered by SetEnemyImage; the other classes use the
    // sheet as it is.
    ally->m_ImageType = enemy->m_Size != 0 ? 1 : 0;
    ally->m_AINo = ai;
    ally->m_Eye = enemy->m_Eye;
    ally->m_FriendDiv = div;
    ally->SetTint(enemy->m_Color);
    const Vec2 size = ImageSizeOf(enemy->m_Size);
    ally->m_ImageSize_x = size.x;
    ally->m_ImageSize_y = size.y;
    return ally;
}

// The counter separates allies made within one tick: at tick T the first two get T + 1 and T + 2.
// As it only grows during a run, ids keep rising unless the clock goes back.
std::int64_t FriendData::CreateFriendId()
{
    return Clock::Ticks() + ++m_nIdCnt;
}

std::optional<Pos> FriendData::CheckSummon(std::string_view name, int div, Pos pos)
{
    std::optional<Pos> cell = DungeonObject::CheckUnitSet(pos);
    const int out =
        GameMain::Map()->m_FriendArray.CountIf([div](const Ref<FriendData>& ally) { return ally->m_FriendDiv == div; });
    // The count covers allies of this kind already on the map, so with a limit of 6 the seventh is
    // refused. Dropping the cell makes the general failure message below follow this one.
    if (const std::optional<SummonLimit> limit = LimitOf(div); limit && out >= limit->count) {
        GameMain::SetMessageLog(fmt::format("{}{}{}", limit->before, limit->count, limit->after));
        cell.reset();
    }
    if (!cell)
        GameMain::SetMessageLog(fmt::format("{}の呼び出しに失敗した", name));
    return cell;
}

Handle<Object> FriendData::CreateObject(std::string_view strName, Color color, bool bSetImage)
{
    // Leaves before anything has changed, so a failed call has no effect on the ally or the map.
    if (GameMain::Map()->GetCellUnitData(m_FriendUnit->m_clsPos))
        return nullptr;
    // Comes before the new chip is placed; later, FinishLook could apply the offset and tint of an
    // old motion to it.
    m_FriendUnit->ClearAllMotions();
    if (bSetImage)
        SetImage();
    const Handle<Object> chip = chips::Place(m_FriendUnit, strName, color, {m_ImageSize_x, m_ImageSize_y});
    m_FriendUnit->SetRealStatus();
    chips::AddHpBar(chip, m_FriendUnit);
    SkillData::SetEffect(m_FriendUnit->m_clsPos, 15, 5, 1, 5); // a magic circle
    return chip;
}

void FriendData::SetImage()
{
    if (m_ImageFrom != 0)
        SetEnemyImage(m_ImageIndex);
    else
        SetPlayerImage(m_ImageIndex);
}

List<Sprite> FriendData::SetPlayerImage(int nIndex)
{
    return m_FriendUnit->m_sprImage = GameMain::PortraitSheet(nIndex);
}

// A sheet with kSpriteCount pictures can show walking. Any other sheet is treated as a still: its
// first picture fills every place, so it needs at least one.
List<Sprite> FriendData::SetEnemyImage(int nIndex)
{
    const List<Sprite>& sheet = monster_sheets::Load(nIndex);
    const bool walks = sheet.Count() == UnitData::kSpriteCount;
    if (walks && m_ImageType == 0)
        return m_FriendUnit->m_sprImage = monster_sheets::InFacingOrder(sheet);
    if (walks && m_ImageType == 1)
        return m_FriendUnit->m_sprImage = sheet;
    return m_FriendUnit->m_sprImage = Array<Sprite>(UnitData::kSpriteCount, sheet[0]);
}

void FriendData::SetTint(Color color)
{
    m_ColorR = color.r;
    m_ColorG = color.g;
    m_ColorB = color.b;
    m_ColorA = color.a;
}

std::string FriendData::GetStateString() const
{
    // The names stand in the order of C_STATE_*, since the state itself is the index. A value
    // outside the list gives an empty string.
    return NameOrNothing({"待機中", "持ち物内", "行動中"}, m_NowState);
}

std::string FriendData::GetAttackName() const
{
    // Indexed by C_ATTACK_*, so a new attack type needs its name at the same place here.
    return NameOrNothing({"通常攻撃", "ファイア", "アイスバレット", "毒攻撃", "スミ", "レベルダウン"}, m_AttackType);
}
