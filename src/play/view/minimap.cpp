/*
 * Builds the small map of a floor and colours it by what the player may know of each cell.
 * BuildMiniMap makes a chip for each floor cell and keeps its image under the same indices as the
 * map grid, and SetMiniMapColor then recolours them from the present state of the map.
 * GetMiniMapColor answers for a single cell by the same rule, so the two agree.
 */
#include "core/adventure_data.h"
#include "core/game_main.h"
#include "core/option_data.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/resources/template.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

constexpr Vec2 kMiniCell{GameMain::C_MINI_CELL_WIDTH, GameMain::C_MINI_CELL_HEIGHT};

// The colour rule, with what it needs of the player looked up once for all cells.
class Palette {
public:
    // The order of the tests is the order of importance. An enemy standing on known stairs hides
    // them while in sight; once out of sight, the stairs colour shows again.
    Color Of(const MapData::CellData& cell) const
    {
        const Ref<TrapData> trap = cell.m_Trap ? cell.m_Trap->Trap() : nullptr;
        const bool stairs = trap && trap->m_TrapId == TrapData::C_TRAP_STAIRS;
        // On a cell not yet shown, nothing but stairs can appear, and those only for a player with
        // the trait that senses them.
        if (!cell.m_MapDisp)
            return stairs && m_sensesStairs ? Faded(GameDisp::m_MapStairsColor) : GameDisp::m_MapClearColor;

        if (cell.m_UnitData && InSight(cell.m_Pos))
            return Faded(UnitColor(*cell.m_UnitData));
        if (cell.m_Item && InSight(cell.m_Pos))
            return Faded(GameDisp::m_MapItemColor);
        if (stairs)
            return Faded(GameDisp::m_MapStairsColor);
        // Stairs were dealt with above, so they need no display flag, while other traps stay
        // hidden until theirs is set.
        if (trap && trap->m_DispFlg)
            return GameDisp::m_MapTrapColor;
        return cell.m_CheckFlg ? GameDisp::m_MapCheckyColor : Faded(GameDisp::m_MapFloorColor);
    }

private:
    static Color UnitColor(const UnitData& unit)
    {
        if (unit.IsPlayer())
            return GameDisp::m_MapPlayerColor;
        return unit.IsEnemy() ? GameDisp::m_MapEnemyColor : GameDisp::m_MapFriendColor;
    }
    Color Faded(Color color) const { return color.WithAlpha(m_alpha); }
    bool InSight(Pos pos) const
    {
        // The distance is reduced by one before the test, so with a sight of 1 a unit at distance
        // 2 still shows and one at distance 3 does not.
        return m_sight == PlayerData::kUnlimitedSight || Pos::GetDistance(m_player, pos) - 1 <= m_sight;
    }

    // These values are read when the palette is made. Make a new one after the player moves or the
    // sight changes.
    float m_alpha = GameMain::m_OptionData->m_UI_Map->m_FrontAlpha;
    int m_sight = GameMain::m_PlayerData->GetEye();
    Pos m_player = GameMain::PlayerUnit()->m_clsPos;
    bool m_sensesStairs = GameMain::PlayerUnit()->HasTrait(Status::C_TYP_ARIADNE);
};

} // namespace

Color GameDisp::GetMiniMapColor(Pos targetPos)
{
    return Palette().Of(GameMain::Map()->Cell(targetPos));
}

void GameDisp::SetMiniMapColor()
{
    const Palette palette;
    const MapData::Grid& grid = m_AdventureData->m_NowMapData->m_MapData;
    for (int y = 0; y < m_MiniMapChip.Count(); ++y)
        for (int x = 0; x < m_MiniMapChip[y].Count(); ++x)
            if (Image* const chip = m_MiniMapChip[y][x].Get())
                chip->SetColor(palette.Of(grid[y][x]));
}

void GameDisp::BuildMiniMap()
{
    const MapData::Grid& grid = m_AdventureData->m_NowMapData->m_MapData;
    m_MiniMapPanel = Instantiate("Prefab/MiniMapPanel", GameMain::m_MapCanvas->Find("MapMaskPanel"), "MiniMapPanel");
    m_MiniMapPanel->SetSize(kMiniCell * Vec2{static_cast<float>(grid[0].Count()), static_cast<float>(grid.Count())});

    m_MiniMapChip.Resize(grid.Count());
    for (int y = 0; y < grid.Count(); ++y) {
        m_MiniMapChip[y].Resize(grid[y].Count());
        for (int x = 0; x < grid[y].Count(); ++x) {
            if (!grid[y][x].IsFloor())
                continue;
            const Handle<Object> chip =
                Instantiate("Prefab/MiniMapCell", m_MiniMapPanel, fmt::format("MiniMapCell{:03}{:03}", x, y));
            chip->MoveBy(kMiniCell * Vec2{static_cast<float>(x), static_cast<float>(-y)});
            m_MiniMapChip[y][x] = chip->Get<Image>();
        }
    }
}
