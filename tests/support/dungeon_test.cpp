/*
 * Builds a small floor from a drawing, puts units, traps and items on it, and plays turns in the
 * real game. A run begins with BeginRun, which opens a new game, and ends its setup with
 * ShowFloor, which waits for the view; StartRun puts the drawn map in place between the two, while
 * EnterDungeon leaves the floor to the game. The scene helpers write straight into the current
 * map, player and bag, so they need a run first. The actions end in FinishTurn, which plays frames
 * until TurnIsOver holds.
 */
#include "support/dungeon_test.h"

#include "core/job.h"
#include "play/game_button.h"
#include "play/game_disp.h"

#include <fmt/format.h>

namespace {

constexpr char kCorridor = ',';
// Odd, so that the room has a middle cell: 15 / 2 + 1 = 8, with seven cells on each side.
constexpr int kOpenRoomSide = 15;

int CellCode(char mark)
{
    // Corridor gets the room code as well; only m_Road, set in DrawFloor, tells it apart.
    return mark == '#' ? MapData::C_WALL_BLOCK : mark == ' ' ? MapData::C_CELL_NULL : MapData::C_CELL_ROOM;
}

// Each room is measured along its top row and its left column.
void FindRooms(MapData& map)
{
    const auto unclaimed = [&](Pos pos) { return map.IsFloor(pos) && !map.Cell(pos).m_Road && !map.CheckInRoom(pos); };
    map.m_arrRect.emplace();
    for (const List<MapData::CellData>& row : map.m_MapData)
        for (const MapData::CellData& cell : row) {
            const Pos corner = cell.m_Pos;
            // The scan goes row by row, so the first unclaimed cell it meets is a room's top left
            // corner. In a middle row drawn as #@.a.># that is (1, 1): the width grows from 1
            // until the wall at x = 6 and ends at 5, and the height stays 1.
            if (!unclaimed(corner))
                continue;
            const auto room = MakeRef<MapData::DungeonRect>(corner.pX, corner.pY, 1, 1, MapData::C_ROOM_TYPE_MONSTER);
            while (unclaimed(corner.Add(room->width, 0)))
                ++room->width;
            while (unclaimed(corner.Add(0, room->height)))
                ++room->height;
            // Listed only after it is measured, since a listed room claims its own cells and would
            // stop the growth at once.
            map.m_arrRect->Add(MakeRef<MapData::DungeonRect>(*room));
            map.m_arrRect->Last()->room = room;
        }
}

bool IsBusy(const Ref<UnitData>& unit)
{
    return unit->m_MotionDiv != UnitData::C_MTN_NON || unit->m_MotionReserve != UnitData::C_MTN_NON;
}

bool TurnIsOver()
{
    const Handle<GameDisp> view = GameMain::View();
    // The mode is asked first, as there may be no view left once the player has gone home.
    if (GameMain::m_gameMode == GameMain::C_MODE_MENU || view->m_DethsFlg)
        return true;
    const Ref<UnitData> player = GameMain::PlayerUnit();
    // A player at 0 HP is still falling, so the turn counts as over only when the death flag is
    // set or a revival has restored some HP.
    return view->m_PlayerObject && player->m_clsRealStatus->m_nNowHp > 0 && !GameDisp::m_EnemyTurn &&
           !GameDisp::m_FriendTurn && !GameDisp::m_FlyingObject && !IsBusy(player) &&
           !GameMain::Map()->FriendUnits().Any(IsBusy) &&
           // An enemy's reservation waits for the next turn.
           !GameMain::Map()->EnemyUnits().Any(
               [](const Ref<UnitData>& enemy) { return enemy->m_MotionDiv == UnitData::C_MTN_DAMAGE; });
}

} // namespace

std::ostream& operator<<(std::ostream& out, Pos pos)
{
    return out << '(' << pos.pX << ", " << pos.pY << ')';
}

void DungeonTest::StartRun(const List<std::string>& drawing, int dungeonId)
{
    BeginRun(dungeonId);
    for (Ref<DungeonData::FloorInf>& band : GameMain::m_AdvInf->m_NowDungeonData->m_FloorInf) {
        band = band->Clone(); // the master's own until now
        band->m_LevelUp = band->m_MapOption = 0;
    }
    GameMain::m_AdvInf->m_NowMapData = DrawFloor(drawing);
    ShowFloor();
    Face(kRight);
    // Seeded last, so that draws made while the game starts and the floor opens do not shift those
    // of the test.
    GameMain::rnd = Random(1);
}

void DungeonTest::StartRun()
{
    List<std::string> drawing{std::string(kOpenRoomSide + 2, '#')};
    // Rows 1 to 15 are floor between two walls; with row 0 and the copy of it added below, the
    // drawing is 17 x 17.
    drawing.Resize(kOpenRoomSide + 1, '#' + std::string(kOpenRoomSide, '.') + '#');
    drawing.Add(drawing[0]);
    drawing[kOpenRoomSide / 2 + 1][kOpenRoomSide / 2 + 1] = '@';
    StartRun(drawing);
}

void DungeonTest::EnterDungeon(int dungeonId)
{
    BeginRun(dungeonId);
    ShowFloor();
}

void DungeonTest::BeginRun(int dungeonId)
{
    // False on the first call, when there is no earlier game to clear away. Later calls close the
    // game before its files are removed under it.
    if (std::exchange(m_hasPlayed, true)) {
        Quit();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directory(DataFolder());
    }
    StartNewGame();
    GameMain::m_AdvInf = MakeRef<AdventureData>(dungeonId);
}

void DungeonTest::ShowFloor()
{
    GameMain::m_gameMode = GameMain::C_MODE_DUNGEON;
    if (!WaitFor([] { return GameMain::View() && GameMain::View()->m_PlayerObject; }))
        throw std::runtime_error("the floor view did not start");
    Wait();
    // Drops what the start of the floor logged, so that a test counts only its own lines.
    ClearLog();
}

Ref<MapData> DungeonTest::DrawFloor(const List<std::string>& drawing)
{
    const auto map = MakeRef<MapData>();
    map->m_nFloorNo = 1;
    // The first row sets the width, so a drawing needs at least one row and the same length in
    // each.
    map->m_mapWidth = int(drawing[0].size());
    map->m_mapHeight = drawing.Count();
    map->m_MapData.Resize(drawing.Count());
    m_marks.clear();
    for (int y = 0; y < drawing.Count(); ++y)
        for (char mark : drawing[y]) {
            // The number of cells already in the row is the x of the next one.
            const Pos pos(map->m_MapData[y].Count(), y);
            map->m_MapData[y].Add({pos, CellCode(mark)});
            map->Cell(pos).m_Road = mark == kCorridor;
            m_marks[mark] = pos;
            if (mark == '>')
                map->m_TrapArray.Add(MakeRef<DungeonObject>(TrapData::GetTrapFromMaster(TrapData::C_TRAP_STAIRS), pos));
        }
    // Throws when the drawing has no @, because At looks the mark up with at().
    map->m_InitPos = At('@');
    FindRooms(*map);
    return map;
}

Ref<EnemyData> DungeonTest::AddEnemy(Pos pos, int enemyId, int ai)
{
    if (!Map()->IsVacant(pos))
        throw std::runtime_error(fmt::format("no room for an enemy on ({}, {})", pos.pX, pos.pY));
    const Ref<EnemyData> enemy = GameMain::m_EnemyMaster_dic[enemyId]->Create(ai);
    enemy->m_EnemeyUnit->m_clsPos = pos;
    enemy->CreateObject(fmt::format("ObjectEnemy_{:02}", Map()->m_EnemyArray.Count()), enemy->m_Color,
                        {GameMain::C_CELL_WIDTH, GameMain::C_CELL_HEIGHT});
    Map()->m_EnemyArray.Add(MakeRef<DungeonObject>(enemy, pos));
    // The list and the cell must hold the same DungeonObject, or they would disagree about who
    // stands here.
    Map()->Cell(pos).m_Enemy = Map()->m_EnemyArray.Last();
    return enemy;
}

Ref<UnitData> DungeonTest::AddDummy(Pos pos, int hp)
{
    const Ref<EnemyData> enemy = AddEnemy(pos, kSlime, EnemyData::C_AI_NONE);
    enemy->m_DropItem1 = enemy->m_DropItem2 = EnemyData::kNoItem;
    enemy->m_DropRate1 = enemy->m_DropRate2 = enemy->m_DropExp = enemy->m_DropGold = 0;
    for (int Status::*stat : {&Status::m_nStr, &Status::m_nVit, &Status::m_nDex, &Status::m_nAgi, &Status::m_nInt,
                              &Status::m_nMnd, &Status::m_nLuc})
        SetStat(enemy->m_EnemeyUnit, stat, 0);
    SetHp(enemy->m_EnemeyUnit, hp);
    return enemy->m_EnemeyUnit;
}

List<Pos> DungeonTest::Landmarks()
{
    List<Pos> cells{Map()->m_InitPos};
    for (const MapData::Objects* objects : {&Map()->m_EnemyArray, &Map()->m_TrapArray, &Map()->m_ItemArray})
        for (const Ref<DungeonObject>& object : *objects)
            cells.Add(object->m_Pos);
    return cells;
}

Ref<FriendData> DungeonTest::AddAlly(Pos pos, int ai, int enemyId)
{
    if (!Map()->IsVacant(pos))
        throw std::runtime_error(fmt::format("no room for an ally on ({}, {})", pos.pX, pos.pY));
    const Ref<FriendData> ally = FriendData::CreateFriendData(enemyId, FriendData::C_DIV_SAMON, ai, pos);
    ally->CreateObject(fmt::format("ObjectFrend_{:02}", Map()->m_FriendArray.Count()), ally->Tint(), true);
    Map()->m_FriendArray.Add(ally);
    return ally;
}

Ref<TrapData> DungeonTest::AddTrap(Pos pos, int kind)
{
    const Ref<TrapData> trap = TrapData::GetTrapFromMaster(kind);
    trap->CreateObject(pos);
    return trap;
}

Ref<ItemData> DungeonTest::AddItem(Pos pos, int itemId)
{
    const Ref<ItemData> item = ItemData::Create(itemId, false);
    DungeonObject::LayItem(pos, item);
    return item;
}

Ref<ItemData> DungeonTest::GiveItem(int itemId)
{
    // Does not ask whether the bag has room; a test that fills the bag checks that itself.
    Bag().Add(ItemData::Create(itemId, false));
    return Bag().Last();
}

Ref<ItemData> DungeonTest::Equip(int itemId, int slot)
{
    Player()->m_arrEquipe[slot] = ItemData::Create(itemId, false);
    Player()->SetRealStatus();
    return Player()->m_arrEquipe[slot];
}

void DungeonTest::SetHp(const Ref<UnitData>& unit, int hp)
{
    // The maximum goes first, since SetStat rebuilds the stats, and the current HP is then written
    // to the result.
    SetStat(unit, &Status::m_nMaxHp, hp);
    unit->m_clsRealStatus->m_nNowHp = hp;
}

// The base makes up for what the job and the equipment add.
void DungeonTest::SetStat(const Ref<UnitData>& unit, int Status::*stat, int value)
{
    // The detour keeps a lower limit from hiding the true sum. With a base of 5, 3 more from job
    // and gear, and 0 wanted: the base of 1005 gives 1008, the base becomes 1005 - 1008 = -3, and
    // the second rebuild gives 0.
    constexpr int kClearOfClamps = 1000;
    (*unit->m_clsBaseStatus).*stat += kClearOfClamps;
    unit->SetRealStatus();
    (*unit->m_clsBaseStatus).*stat += value - (*unit->m_clsRealStatus).*stat;
    unit->SetRealStatus();
    (*unit->m_clsRealStatus).*stat = value;
}

// Through the job, since a rebuild drops the traits of the player's base.
void DungeonTest::GiveTrait(const Ref<UnitData>& unit, int trait)
{
    Ref<Status>& jobStats = unit->m_clsJob->m_clsIniStatus;
    // Cloned, so that the trait stays out of whatever else holds this Status.
    jobStats = jobStats->Clone();
    jobStats->AddTypeList(trait);
    unit->SetRealStatus();
}

void DungeonTest::LearnSkill(int skillId)
{
    Player()->m_arrSkillNo.Add(skillId);
    Player()->SetRealStatus();
}

void DungeonTest::Step(int direction)
{
    GameMain::m_PlayerData->MoveExecute(direction);
    FinishTurn();
}

void DungeonTest::Attack()
{
    GameButton().AttackExecute();
    FinishTurn();
}

void DungeonTest::Throw(Ref<ItemData> item)
{
    // The item comes by value and so outlives its removal, even when the caller named it through
    // the bag itself.
    Bag().Remove(item);
    Player()->ItemThrow(item);
    PassTurns();
}

void DungeonTest::PassTurns(int turns)
{
    for (int i = 0; i < turns; ++i) {
        GameDisp::ChangeTurn();
        FinishTurn();
    }
}

void DungeonTest::FinishTurn()
{
    // One frame first, because TurnIsOver may still hold before the action has begun to move
    // anything.
    Wait();
    if (!WaitFor(TurnIsOver))
        throw std::runtime_error("the turn did not come back. The log:\n" + Log());
}

std::string DungeonTest::Log()
{
    std::string plain;
    for (const std::string& line : GameMain::m_MessageLogArray) {
        bool inTag = false;
        for (char c : line) {
            // Brackets and all between them are dropped. The state starts afresh with each line,
            // so an unclosed tag swallows no more than the rest of its own.
            if (c == '<' || c == '>')
                inTag = c == '<';
            else if (!inTag)
                plain += c;
        }
        plain += '\n';
    }
    return plain;
}

testing::AssertionResult DungeonTest::Logged(std::string_view text)
{
    const std::string log = Log();
    // The result carries the log, so a failed expectation prints what was said instead.
    return testing::AssertionResult(log.find(text) != std::string::npos) << "the log:\n" << log;
}
