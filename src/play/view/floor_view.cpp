// Building the view of a floor.

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/adventure_data.h"
#include "core/game_main.h"
#include "core/option_data.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "core/status.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "play/inferno.h"
#include "units/enemy_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

const auto registered = Register<GameDisp>("GameDisp");

constexpr Vec2 kUnitSize{GameMain::C_CELL_WIDTH, GameMain::C_CELL_HEIGHT};
constexpr int kTutorialDungeon = 0;
constexpr int kLevelsPerLoop = 150;
constexpr int kFullHand = 5;
constexpr int kTurnsPerRegeneration = 10;

void PlaceTrapsAndItems(MapData& map)
{
    for (const Ref<DungeonObject>& trap : map.m_TrapArray)
        trap->Trap()->CreateObject(trap);
    for (const Ref<DungeonObject>& item : map.m_ItemArray) {
        // The cell keeps both the chip and the item, so whoever takes the item away has two fields
        // to bring up to date.
        MapData::CellData& cell = map.Cell(item->m_Pos);
        cell.m_ItemObject = GameDisp::CreateObjectChip(item->m_Pos, item->Item()->Icon());
        cell.m_Item = item;
    }
}

Handle<Object> PlacePlayer(const MapData& map)
{
    const Ref<UnitData> player = GameMain::PlayerUnit();
    player->m_clsPos = map.m_InitPos;
    const Handle<Object> chip = GameMain::m_PlayerData->CreateObject("ObjectPlayer", kWhite, kUnitSize);
    player->m_DamageArray.Clear();
    SkillData::FormChangeSkillChange(player, -1);
    return chip;
}

// Levels add up from the floor band, the option and, in the looping dungeon, the loops done. With
// 3 from the band, 2 from the option and a loop count of 2, an enemy gets 3 + 2 + 300 = 305.
void PlaceEnemies(MapData& map, const AdventureData& run, int floorLevels)
{
    for (int i = 0; i < map.m_EnemyArray.Count(); ++i) {
        const Ref<DungeonObject> spawn = map.m_EnemyArray[i];
        const Ref<EnemyData> enemy = spawn->Enemy();
        enemy->m_EnemeyUnit->m_clsPos = spawn->m_Pos;
        enemy->CreateObject(fmt::format("ObjectEnemy_{:02}", i), enemy->m_Color, kUnitSize);
        MapData::CellData& cell = map.Cell(spawn->m_Pos);
        cell.m_Enemy = spawn;

        int levels = floorLevels + GameMain::m_OptionData->m_EnemyLevel;
        if (run.m_nDungeonId == DungeonData::kLoopingDungeon) {
            // Each loop also strengthens the base status, and this happens before the levels are
            // added on top.
            cell.m_UnitData->m_clsBaseStatus->AddData(*Status::CreateAddData(run.m_DungeonLoopCnt));
            levels += kLevelsPerLoop * run.m_DungeonLoopCnt;
        }
        UnitData::EnemyLevelUpProc(cell.m_UnitData, nullptr, levels, false);
    }
}

// Tries the player's own cell first, then the points two cells away, straight ones before diagonal
// ones. CheckUnitSet may answer with another cell than the one probed, so callers must use the
// returned cell. The result is empty when all nine probes fail.
std::optional<Pos> RoomForAlly(Pos player)
{
    constexpr Pos kProbes[] = {{0, 0}, {0, -2}, {0, 2}, {-2, 0}, {2, 0}, {-2, -2}, {2, -2}, {-2, 2}, {2, 2}};
    for (const Pos probe : kProbes)
        if (const std::optional<Pos> cell = DungeonObject::CheckUnitSet(player.Add(probe)))
            return cell;
    return std::nullopt;
}

// An ally for whom there is no room stays behind for good.
void PlaceAllies(MapData& map, AdventureData& run)
{
    map.m_FriendArray.Clear();
    for (const Ref<FriendData>& ally : run.m_FriendArray) {
        const std::optional<Pos> cell = RoomForAlly(map.m_InitPos);
        if (!cell)
            continue;
        ally->m_FriendUnit->m_clsPos = *cell;
        // The number is the count of allies placed so far, not the place in the run's list, so an
        // ally that was skipped leaves no gap in the names.
        ally->CreateObject(fmt::format("ObjectFrend_{:02}", map.m_FriendArray.Count()), ally->Tint(), true);
        ally->m_FriendUnit->m_DamageArray.Clear();
        map.m_FriendArray.Add(ally);
    }
    // The allies have moved over to the floor's list. Anything that should take them to a further
    // floor has to put them back into the run's list first, since this function reads from there.
    run.m_FriendArray.Clear();
}

// Unlike the HUD's other panels it is new on every floor, and so needs its options again.
void AdoptMiniMap(Handle<Object> panel)
{
    const OptionData& options = *GameMain::m_OptionData;
    GameMain::m_MapPanel = panel;
    options.SetScale_Map(panel);
    panel->SetActive(options.m_UIOptionArray[OptionData::C_OPT_MAP]->m_DispFlag);
}

// The floor number is the index into the page list: floor 1 opens tuto1, floor 2 tuto4 and floor 3
// tuto6. A floor beyond the list falls back to tuto0.
void OpenTutorial(int floor)
{
    const List<int> firstPages{0, 1, 4, 6};
    const std::string name = fmt::format("tuto{}", firstPages.HasIndex(floor) ? firstPages[floor] : 0);
    popups::Open("Tutorial/" + name, name);
}

// A full hand or an empty deck means no card and no change. The status is set again after the card
// has joined the hand, so that it is worked out with the new card there.
void DrawFloorCard()
{
    PlayerData& player = *GameMain::m_PlayerData;
    if (player.m_HandArray.Count() >= kFullHand || player.m_NowDeckArray.Empty())
        return;
    player.m_HandArray.Add(player.DrawCard());
    player.m_PlayerUnit->SetRealStatus();
}

} // namespace

// Start reads the object mask and the object base, so both must be set before it runs. The base is
// a child of the object mask, which is how the mask can cut away the chips placed on it.
void GameMain::CreateDungeonPrefab()
{
    const Handle<Object> stage = scene::Require("GameMaskPanel");
    m_GameDispObject =
        Instantiate("Prefab/GameDispPanel", stage, fmt::format("GameDispPanel_{:04}", m_AdvInf->m_nNowFloor));
    m_GameObjectMask = Instantiate("Prefab/DungeonUI/ObjectMask", stage, "ObjectMask");
    m_GameObjectBase = m_GameObjectMask->Find("ObjectBase");
    m_GameDispMask = Instantiate("Prefab/DungeonUI/DispMask", stage, "DispMask");
}

void GameDisp::Start()
{
    m_AdventureData = GameMain::m_AdvInf;
    AdventureData& run = *m_AdventureData;
    MapData& map = *run.m_NowMapData;
    const Ref<DungeonData::FloorInf> band = run.m_NowDungeonData->GetFloorInf(run.m_nNowFloor);
    const Ref<UnitData> player = GameMain::PlayerUnit();

    // Must come before the trait check near the end, because it puts m_RegeneTurn back to its
    // usual value and would undo the shorter one.
    ResetTurn();
    m_InitMaskPosition = GameMain::m_GameObjectMask->WorldPosition();
    // The camera works out its positions from this starting point, so it is noted before the first
    // CameraMove shifts the view.
    m_InitPosition = Owner()->LocalPosition();
    GameMain::m_GameObjectBase->SetLocalPosition(m_InitPosition);

    BuildMapChips(band->m_ChipId);
    PlaceTrapsAndItems(map);
    // CameraMove later centres the sight mask on this object, so the player has to be placed
    // before the camera is.
    m_PlayerObject = PlacePlayer(map);
    PlaceEnemies(map, run, band->m_LevelUp);
    PlaceAllies(map, run);
    TrapData::StopAllMotions(); // whatever the end of the last run cut short
    if (run.m_nDungeonId == inferno::kDungeon && run.m_nNowFloor == inferno::kGateFloor)
        Instantiate("Prefab/HellGate", GameMain::m_GameObjectBase);
    // With no glide running, the CameraMove at the end jumps straight to this cell.
    m_CameraMovingDst = map.m_InitPos;

    // The chips must exist before SetMiniMapColor, which walks over them. The units are already
    // placed by now, so the first colouring can show them.
    BuildMiniMap();
    map.RoomCheck(player->m_clsPos);
    SetMiniMapColor();
    AdoptMiniMap(m_MiniMapPanel);

    if (run.m_nNowFloor == 1) {
        GameMain::ExecOption();
        ChangeGameSpeed(kStepFrames[GameMain::m_OptionData->m_SpeedNo]);
    }
    if (run.m_nDungeonId == kTutorialDungeon)
        OpenTutorial(run.m_nNowFloor);
    // A dark floor gives a sight of 1, which the camera turns into a mask of 2 * 1 + 1 = 3 cells
    // each way.
    const bool dark = band->m_MapOption == DungeonData::FloorInf::kDarkFloor;
    GameMain::m_PlayerData->SetEye(dark ? 1 : PlayerData::kUnlimitedSight, PlayerData::C_EYE_DIV_SET);
    DrawFloorCard();
    // The exchange leaves the flag set, so the options are applied here once and not again until
    // something clears it.
    if (!std::exchange(run.m_UIDispSettingFlg, true))
        GameMain::ExecOption();

    // A player with this trait has a regeneration interval of 1 in place of the usual 10.
    if (player->HasTrait(Status::C_TYP_KYOUI_KAIFUKU))
        m_RegeneTurn = 1;
    if (run.m_nNowFloor == 1 && player->HasTrait(Status::C_TYP_NIGURUMA_START))
        SkillData::GetSkillFromMaster(SkillData::C_SKILL_NIGURUMA)
            ->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, player, nullptr);
    // Comes last because it needs the destination, the player's object and the final sight, all of
    // which are set above.
    CameraMove();
}

// Brings the turn state back to its beginning for a new floor. An automatic walk still under way
// is ended through the player data, and the key lock is lifted so that the player can act.
void GameDisp::ResetTurn()
{
    ChancelTurnChange();
    m_FriendTurn = m_FriendMove = false;
    if (m_AutoMoveFlg)
        GameMain::m_PlayerData->EndAutoMove();
    m_MoveCount = m_RegeneCount = 1;
    m_RegeneTurn = kTurnsPerRegeneration;
    GameButton::m_KeyStopFlg = false;
}

// The chip id is an index into this list, so the order of the colours matters: 0 is normal, 1
// fire, 2 ice, and so on to 5 for forest. Any id outside it gives black.
Color GameDisp::FloorTint(int chipId)
{
    const List<Color> tints{m_DgnNormalColor, m_DgnFireColor, m_DgnIceColor,
                            m_DgnSandColor,   m_DgnDarkColor, m_DgnForestColor};
    return tints.HasIndex(chipId) ? tints[chipId] : kBlack;
}

void GameDisp::BuildMapChips(int chipId)
{
    // The sprites come from the first set whatever the chip id is; the id changes only the tint.
    const List<Sprite>& sprites = GameMain::m_MapChipArray[0];
    const Color tint = FloorTint(chipId);
    const MapData::Grid& grid = m_AdventureData->m_NowMapData->m_MapData;

    // The chip table takes the shape of the grid, so both share their indices. A cell with a
    // negative code gets no chip, and its entry must be checked before use.
    m_MapChip.Resize(grid.Count());
    for (int y = 0; y < grid.Count(); ++y) {
        m_MapChip[y].Resize(grid[y].Count());
        for (int x = 0; x < grid[y].Count(); ++x) {
            const int code = grid[y][x].m_CellNo;
            if (code < 0)
                continue;
            const Handle<Object> chip = Instantiate("Prefab/MapChip", Owner(), fmt::format("MapChip{:03}{:03}", x, y));
            const Handle<Image> image = chip->Get<Image>();
            image->SetSprite(sprites[code]);
            image->SetColor(tint);
            chip->MoveBy(CellOffset({x, y}));
            // A floor cell right below something that is not floor gets a shadow. The test for y >
            // 0 keeps the top row from reading a row above the grid.
            if (grid[y][x].IsFloor() && y > 0 && !grid[y - 1][x].IsFloor())
                Instantiate("Prefab/WallShadow", chip);
            m_MapChip[y][x] = chip;
            // Counts the chips really made, since cells without one are skipped; the drawing order
            // limits start from this number.
            ++m_MapChipNum;
        }
    }

    const Handle<Object> lines = Instantiate("Prefab/DungeonUI/GridImage", Owner(), "GridImage");
    // The width is taken from the first row, so the grid must have at least one row, and rows of
    // equal length for the lines to fit.
    lines->SetSize(kUnitSize * Vec2{static_cast<float>(grid[0].Count()), static_cast<float>(grid.Count())});
    lines->SetActive(GameMain::m_OptionData->m_GridDisp != 0);
}
