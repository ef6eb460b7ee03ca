#include "playtest/watch.h"

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/debug.h"
#include "engine/base/files.h"
#include "engine/scene/scene.h"
#include "engine/serial/archive.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "units/enemy_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <algorithm>
#include <fmt/format.h>
#include <iostream>
#include <set>

namespace {

constexpr int kSavesEvery = 30; // frames between looks at the save file

bool InDungeon()
{
    return scene::Name() == "gamemain" && GameMain::m_gameMode == GameMain::C_MODE_DUNGEON && GameMain::Map();
}

// The player lies fallen and the death dialog has not come yet: the fall plays, or the death waits for a dialog.
bool DeathIsDue()
{
    return InDungeon() && GameMain::PlayerHasFallen() && !(GameMain::View() && GameMain::View()->m_DethsFlg);
}

} // namespace

// The fatal blow's damage motion plays to its end first, and for a fallen player that motion stretches itself, on
// its first frame, from UnitData::m_DamageFrame to the slow fall, counted from the frame of the blow. As a margin,
// the length of one more damage motion at its longest.
const int Watch::kLongestFall =
    UnitData::kCollapseFrames + std::max(UnitData::C_FRM_DAMAGE_DEFF, UnitData::C_FRM_DAMAGE_HIGH);

bool PlayerCanAct()
{
    if (scene::Name() != "gamemain")
        return true; // the title and the loading screen wait for a tap or a name
    if (GameMain::m_gameMode != GameMain::C_MODE_DUNGEON)
        return true; // no town button heeds the input lock
    return !GameDisp::m_EnemyTurn && !GameButton::m_KeyStopFlg && !GameMain::PlayerHasFallen();
}

bool DialogWaits()
{
    const Handle<Object> layer = scene::Find("MessageCanvas");
    return layer && layer->IsShown() && layer->Children().Count() > 1;
}

Watch::Watch(std::filesystem::path dataFolder)
    : m_dataFolder(std::move(dataFolder)), m_errorsBefore(debug::ErrorCount())
{
}

int Watch::Errors() const
{
    return debug::ErrorCount() - m_errorsBefore + m_broken;
}

void Watch::Broken(const std::string& what)
{
    ++m_broken;
    std::cerr << "broken after frame " << m_frames << ": " << what << '\n';
}

void Watch::Frame()
{
    ++m_frames;
    if (InDungeon())
        ++m_framesInRuns;
    CheckProgress();
    if (InDungeon() && PlayerCanAct())
        CheckFloor();
    if (GameMain::m_PlayerData)
        CheckGold();
    if (m_frames % kSavesEvery == 0)
        CheckSaves();
}

void Watch::CheckProgress()
{
    // A dialog that waits for an answer is no stall, even before a death that it holds back.
    if (PlayerCanAct() || DialogWaits()) {
        m_framesWaiting = m_framesFallen = 0;
        return;
    }
    m_framesFallen = DeathIsDue() ? m_framesFallen + 1 : 0;
    if (m_framesFallen == kLongestFall + 1) {
        ReportStuck(
            fmt::format("the player has lain fallen for {} frames, and neither the death dialog nor a revival came",
                        kLongestFall + 1));
        m_framesWaiting = 0;
    } else if (++m_framesWaiting == kStuckFrames) {
        ReportStuck(fmt::format("for {} frames the player could neither act nor answer a dialog", kStuckFrames));
        m_framesWaiting = 0;
    }
}

void Watch::ReportStuck(const std::string& what)
{
    ++m_stuck;
    std::cerr << fmt::format("stuck before frame {}: {}; scene {}, mode {}, cycle {}, input lock {}, HP {}\n", m_frames,
                             what, scene::Name(), GameMain::m_gameMode, GameDisp::m_EnemyTurn, GameButton::m_KeyStopFlg,
                             GameMain::m_PlayerData ? GameMain::PlayerUnit()->m_clsRealStatus->m_nNowHp : 0);
}

// Each unit stands on the cell that holds it, and no cell holds two.
void Watch::CheckFloor()
{
    MapData& map = *GameMain::Map();
    std::set<std::pair<int, int>> taken;
    const auto stands = [&](const Ref<UnitData>& unit, std::string_view who) {
        const Pos at = unit->m_clsPos;
        if (!map.Contains(at) || map.Cell(at).m_UnitData != unit)
            return Broken(
                fmt::format("{} {} is at ({}, {}), but its cell does not hold it", who, unit->m_strName, at.pX, at.pY));
        if (!taken.insert({at.pX, at.pY}).second)
            Broken(fmt::format("two units share ({}, {})", at.pX, at.pY));
    };
    const Ref<UnitData>& player = GameMain::m_PlayerData->m_PlayerUnit;
    if (player->m_clsRealStatus->m_nNowHp > 0)
        stands(player, "the player");
    for (int i = 0; i < map.m_EnemyArray.Count(); ++i)
        if (const Ref<EnemyData> enemy = map.m_EnemyArray[i]->Enemy())
            stands(enemy->m_EnemeyUnit, "the enemy");
    for (int i = 0; i < map.m_FriendArray.Count(); ++i)
        stands(map.m_FriendArray[i]->m_FriendUnit, "the ally");
    for (int y = 0; y < map.m_MapData.Count(); ++y)
        for (int x = 0; x < map.m_MapData[y].Count(); ++x)
            if (const Ref<UnitData>& unit = map.m_MapData[y][x].m_UnitData; unit && unit->m_clsPos != Pos(x, y))
                Broken(fmt::format("cell ({}, {}) holds {}, who is at ({}, {})", x, y, unit->m_strName,
                                   unit->m_clsPos.pX, unit->m_clsPos.pY));
}

void Watch::CheckGold()
{
    const PlayerData& player = *GameMain::m_PlayerData;
    if (player.m_PlayerUnit->m_clsBaseStatus->m_lGold < 0 || player.m_GoldBank < 0)
        Broken(fmt::format("gold {} and banked gold {}", player.m_PlayerUnit->m_clsBaseStatus->m_lGold,
                           player.m_GoldBank));
}

// A player file written since the last look must read back.
void Watch::CheckSaves()
{
    const std::filesystem::path file = m_dataFolder / "player.dat";
    std::error_code missing;
    const auto written = std::filesystem::last_write_time(file, missing);
    if (missing || written == m_playerSaved)
        return;
    m_playerSaved = written;
    try {
        serial::Load<PlayerData>(files::Read(file));
    } catch (const std::exception& error) {
        Broken(fmt::format("player.dat does not read back: {}", error.what()));
    }
}
