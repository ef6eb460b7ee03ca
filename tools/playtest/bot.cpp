#include "playtest/bot.h"

#include "actions/item_data.h"
#include "actions/item_effect.h"
#include "actions/skill_data.h"
#include "core/adventure_data.h"
#include "core/clear_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/scene/scene.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "menus/dungeon/menu_dungeon.h"
#include "play/game_disp.h"
#include "playtest/driver.h"
#include "playtest/prepared.h"
#include "playtest/watch.h"
#include "units/unit_data.h"

#include <fmt/format.h>
#include <iostream>
#include <map>
#include <queue>

namespace {

constexpr int kSight = 7;               // cells within which the bot goes for an enemy
constexpr int kShotReach = 10;          // cells, walls or not, within which it does not rest
constexpr int kTurnsBeforeStairs = 150; // on one floor, after which it makes for the stairs
constexpr int kPatience = 3000;         // frames of a run without a turn passing, after which it gives up
// Frames of a run, after which it is stuck though turns pass: about eight times the longest run seen, a cleared
// run of the fifty floors of dungeon 10019 in 121,000 frames.
constexpr int kRunFrames = 1'000'000;

// The pad's key for each direction code.
const std::map<int, std::string> kKeys{{UnitData::C_DIR_DOWN, "CDButton"},  {UnitData::C_DIR_LEFT, "LCButton"},
                                       {UnitData::C_DIR_RIGHT, "RCButton"}, {UnitData::C_DIR_TOP, "CUButton"},
                                       {UnitData::C_DIR_DL, "LDButton"},    {UnitData::C_DIR_DR, "RDButton"},
                                       {UnitData::C_DIR_UL, "LUButton"},    {UnitData::C_DIR_UR, "RUButton"}};

// The answer to each question that the game asks, by the dialog's name.
const std::map<std::string, std::string> kAnswers{{"StairsMessage", "Yes"},   {"ReturnMessage", "Yes"},
                                                  {"ContinueMessage", "No"},  {"FallMessage", "Close"},
                                                  {"SurrenderMessage", "No"}, {"DeathMessage", "Return"}};

// What closes any other dialog, tutorial pages among them.
const List<std::string> kAnyAnswer{"Next", "Close", "No", "Yes", "OK", "Return"};

Ref<UnitData> Player()
{
    return GameMain::PlayerUnit();
}

int Percent(int part, int whole)
{
    return whole > 0 ? part * 100 / whole : 100;
}

int DirectionTo(Pos from, Pos to)
{
    const int dx = (to.pX > from.pX) - (to.pX < from.pX), dy = (to.pY > from.pY) - (to.pY < from.pY);
    for (const int direction : {0, 1, 2, 3, 4, 5, 6, 7})
        if (from.GetToPos(direction) == from.Add(dx, dy))
            return direction;
    return Player()->m_nDirection;
}

bool Hostile(const Ref<UnitData>& unit)
{
    return unit && unit->IsEnemy() && unit->m_clsRealStatus->m_nNowHp > 0;
}

// The sum that makes one piece of equipment better than another.
int Worth(const ItemData& item)
{
    const Status& s = *item.m_clsRealStatus;
    return s.m_nStr + s.m_nVit + s.m_nDex + s.m_nAgi + s.m_nInt + s.m_nMnd + s.m_nLuc + s.m_nMaxHp / 5;
}

Handle<Object> ShownBelow(Object& root, std::string_view name)
{
    for (const Handle<Object>& child : root.Children()) {
        if (!child->IsShown())
            continue;
        if (child->Name() == name)
            return child;
        if (const Handle<Object> found = ShownBelow(*child, name))
            return found;
    }
    return nullptr;
}

class Bot {
public:
    Bot(Driver& driver, const Watch& watch, int dungeonId) : m_driver(driver), m_watch(watch), m_dungeonId(dungeonId) {}

    int runs = 0, cleared = 0, died = 0, stuck = 0;
    std::int64_t turns = 0;

    // False when the run got stuck, and the game is past playing on.
    bool PlayRun()
    {
        EnterDungeon();
        const int start = m_watch.Frames();
        std::int64_t lastTurn = -1;
        int idle = 0;
        bool gaveUp = false;
        while (!scene::Find("ResultPanel")) {
            const std::int64_t turn = GameMain::m_AdvInf ? GameMain::m_AdvInf->m_lNowTurn : 0;
            idle = turn == lastTurn ? idle + 1 : 0;
            gaveUp = gaveUp && idle > 0;
            lastTurn = turn;
            if (idle > kPatience) {
                // A fallen player, for one, has no surrender left.
                if (gaveUp)
                    return Stuck("it stood still, and giving it up did not end it");
                GiveUp();
                gaveUp = true;
                idle = 0;
            }
            if (m_watch.Frames() - start > kRunFrames)
                return Stuck(fmt::format("it has not ended in {} frames", kRunFrames));
            Step();
        }
        ++runs;
        const Status& status = *Player()->m_clsRealStatus;
        const std::string line = fmt::format("run {}: ended by {} on floor {} after {} turns, at level {} with {} gold",
                                             runs, GameMain::m_AdvInf->m_Reason, GameMain::m_AdvInf->m_nNowFloor,
                                             GameMain::m_AdvInf->m_lNowTurn, status.m_nLevel, status.m_lGold);
        turns += GameMain::m_AdvInf->m_lNowTurn;
        cleared += GameMain::m_AdvInf->m_Reason == ClearData::C_END_CLEAR;
        died += GameMain::m_AdvInf->m_Reason == ClearData::C_END_DEATH;
        m_driver.Wait(2);
        Tap("ResultButton/End");
        for (int frame = 0; frame < 200 && !AnswerDialogs(); ++frame)
            m_driver.Wait();
        while (AnswerDialogs())
            m_driver.Wait(2);
        const Job& job = *(*GameMain::m_PlayerData->m_JobInfo)[Player()->m_clsJob->m_nJobId];
        std::cerr << fmt::format("{}; job {} at job level {} of {}, {} job experience\n", line, job.m_nJobId,
                                 job.m_nJobLevel, job.m_nMaxLevel + 1, job.m_lExp);
        return true;
    }

private:
    // One decision, or a frame of waiting for the game.
    void Step()
    {
        if (AnswerDialogs())
            return m_driver.Wait(2);
        if (GameMain::m_gameMode != GameMain::C_MODE_DUNGEON || !PlayerCanAct() || Player()->m_MotionFrame > 0) {
            m_settled = false;
            return m_driver.Wait();
        }
        // A finger lifts for a frame between turns: a press at once would continue the last rest.
        if (!std::exchange(m_settled, true))
            return m_driver.Wait();
        if (m_floor != GameMain::m_AdvInf->m_nNowFloor) {
            m_floor = GameMain::m_AdvInf->m_nNowFloor;
            m_floorStart = GameMain::m_AdvInf->m_lNowTurn;
            m_exit.reset();
        }
        Decide();
    }

    void Decide()
    {
        const Ref<UnitData> player = Player();
        const Status& status = *player->m_clsRealStatus;
        const int hp = Percent(status.m_nNowHp, status.m_nMaxHp);
        if (hp < 40 && UseFromBag([](const ItemData& item) { return Heals(item); }))
            return;
        if (status.m_nNowStamina < 15 && UseFromBag([](const ItemData& item) { return Feeds(item); }))
            return;
        if (const std::optional<int> foe = AdjacentFoe())
            return Strike(*foe);
        if (EquipBetter())
            return;
        const MapData& map = *GameMain::Map();
        if (map.Cell(player->m_clsPos).m_Item && PlayerData::GetBagIteNum() < GameMain::m_PlayerData->m_BagItemMax &&
            m_pickedAt != player->m_clsPos) {
            m_pickedAt = player->m_clsPos;
            return Tap("FootCommand/GetButton");
        }
        if (hp < 60 && !FoeWithin(kSight) && !FoeNear(kShotReach))
            return Rest();
        if (const std::optional<Pos> goal = Goal())
            if (const std::optional<int> way = WayTo(*goal))
                return Tap(kKeys.at(*way));
        Rest();
    }

    // Where to go: an enemy in sight, an item seen while the bag has room, the unseen, the stairs, then any enemy.
    std::optional<Pos> Goal() const
    {
        if (const std::optional<Pos> goal = Goal(false))
            return goal;
        return Goal(true);
    }

    std::optional<Pos> Goal(bool throughTraps) const
    {
        const MapData& map = *GameMain::Map();
        const Pos from = Player()->m_clsPos;
        const bool late = GameMain::m_AdvInf->m_lNowTurn - m_floorStart > kTurnsBeforeStairs ||
                          Player()->m_clsRealStatus->m_nNowStamina < 10;
        const bool room = PlayerData::GetBagIteNum() < GameMain::m_PlayerData->m_BagItemMax;
        std::optional<Pos> foe, item, unseen, exit, farFoe;
        Search(from, throughTraps, [&](Pos at, int distance) {
            const MapData::CellData& cell = map.Cell(at);
            if (!farFoe && Hostile(cell.m_UnitData))
                farFoe = at;
            if (!foe && distance <= kSight && Hostile(cell.m_UnitData))
                foe = at;
            if (!item && room && cell.m_Item && cell.m_MapDisp && at != m_pickedAt)
                item = at;
            if (!unseen && !cell.m_MapDisp)
                unseen = at;
            if (!exit && cell.m_Trap && IsExit(*cell.m_Trap->Trap()))
                exit = at;
        });
        if (exit)
            m_exit = exit;
        if (late && exit)
            return exit;
        // A foe that stands in the way, a boss in its neck, is met at last.
        for (const std::optional<Pos>& goal : {foe, item, unseen, exit, farFoe})
            if (goal)
                return goal;
        return std::nullopt;
    }

    static bool IsExit(const TrapData& trap)
    {
        return trap.m_TrapId == TrapData::C_TRAP_STAIRS || trap.m_TrapId == TrapData::C_TRAP_RETURN;
    }

    // A known trap that is no way out.
    static bool Avoided(const MapData::CellData& cell)
    {
        return cell.m_Trap && cell.m_Trap->Trap()->m_DispFlg && !IsExit(*cell.m_Trap->Trap()) &&
               cell.m_Trap->Trap()->m_TrapId != TrapData::C_TRAP_CONTINUE;
    }

    // Walks the floor outward from `from`, nearest cells first.
    template <class Visit> static void Search(Pos from, bool throughTraps, Visit visit)
    {
        const MapData& map = *GameMain::Map();
        std::map<std::pair<int, int>, int> seen{{{from.pX, from.pY}, 0}};
        std::queue<Pos> open;
        open.push(from);
        while (!open.empty()) {
            const Pos at = open.front();
            open.pop();
            const int distance = seen.at({at.pX, at.pY});
            visit(at, distance);
            const MapData::CellData& cell = map.Cell(at);
            if (at != from && (Hostile(cell.m_UnitData) || (!throughTraps && Avoided(cell))))
                continue; // seen, but not walked through
            for (const Pos next : at.GetAroundPos())
                if (map.IsFloor(next) && seen.emplace(std::pair{next.pX, next.pY}, distance + 1).second)
                    open.push(next);
        }
    }

    // The first step of a shortest way to `goal`.
    static std::optional<int> WayTo(Pos goal)
    {
        if (const std::optional<int> way = WayTo(goal, false))
            return way;
        return WayTo(goal, true);
    }

    static std::optional<int> WayTo(Pos goal, bool throughTraps)
    {
        const MapData& map = *GameMain::Map();
        const Pos from = Player()->m_clsPos;
        std::map<std::pair<int, int>, Pos> cameFrom;
        std::queue<Pos> open;
        open.push(goal);
        cameFrom.emplace(std::pair{goal.pX, goal.pY}, goal);
        while (!open.empty()) {
            const Pos at = open.front();
            open.pop();
            for (const Pos next : at.GetAroundPos()) {
                if (next == from)
                    return DirectionTo(from, at);
                if (!map.IsFloor(next) || (!throughTraps && Avoided(map.Cell(next))) ||
                    Hostile(map.Cell(next).m_UnitData))
                    continue;
                if (cameFrom.emplace(std::pair{next.pX, next.pY}, at).second)
                    open.push(next);
            }
        }
        return std::nullopt;
    }

    std::optional<int> AdjacentFoe() const
    {
        const Ref<UnitData> player = Player();
        for (const int direction : {0, 1, 2, 3, 4, 5, 6, 7}) {
            const Pos at = player->m_clsPos.GetToPos(direction);
            if (GameMain::Map()->Contains(at) && Hostile(GameMain::Map()->Cell(at).m_UnitData))
                return direction;
        }
        return std::nullopt;
    }

    bool FoeWithin(int cells) const
    {
        bool found = false;
        Search(Player()->m_clsPos, true, [&](Pos at, int distance) {
            found = found || (distance <= cells && Hostile(GameMain::Map()->Cell(at).m_UnitData));
        });
        return found;
    }

    // A foe within `cells` in both directions, as one that shoots sees it: through walls too.
    static bool FoeNear(int cells)
    {
        const Pos at = Player()->m_clsPos;
        return GameMain::Map()->EnemyUnits().Any([&](const Ref<UnitData>& unit) {
            return Hostile(unit) && std::abs(unit->m_clsPos.pX - at.pX) <= cells &&
                   std::abs(unit->m_clsPos.pY - at.pY) <= cells;
        });
    }

    // Faces the foe, then strikes it: with a skill now and then, else with the weapon.
    void Strike(int direction)
    {
        if (Player()->m_nDirection != direction)
            return Tap(kKeys.at(direction));
        if (const std::optional<std::string> skill = StrikingSkill(); skill && m_random.Next(0, 3) == 0)
            return Tap(*skill);
        Tap("AttackButton(Clone)");
    }

    // A skill of the panel that hits the cell in front and can be paid for now.
    static std::optional<std::string> StrikingSkill()
    {
        const Ref<UnitData> player = Player();
        for (const int id : player->m_arrSkillNo) {
            const Ref<SkillData> skill = SkillData::GetSkillFromMaster(id);
            if (!skill || skill->m_nSkillDiv != SkillData::C_SKILL_KIND_ACV)
                continue;
            const int effect = skill->m_nEffectNo;
            const bool front = (effect >= 100 && effect <= 103) || effect == 109 || effect == 111 || effect == 116;
            const std::string name = fmt::format("DungeonSkillButton_{}", skill->m_nSkillIdSkill);
            if (front && skill->GetUseStamina(player) < player->m_clsRealStatus->m_nNowStamina &&
                skill->m_nHP < player->m_clsRealStatus->m_nNowHp && scene::Find(name))
                return name;
        }
        return std::nullopt;
    }

    // Resting needs stamina; without it the bot goes on, toward the way out.
    void Rest()
    {
        if (Player()->m_clsRealStatus->m_nNowStamina >= 1)
            return m_driver.Hold("AttackButton(Clone)", 31);
        const std::optional<int> way = m_exit ? WayTo(*m_exit) : std::nullopt;
        Tap(kKeys.at(way.value_or(m_random.Next(0, 8))));
    }

    static bool Heals(const ItemData& item)
    {
        return item.m_nItemDivMain == ItemData::C_MAIN_DIV_ITEM &&
               (item.m_nEffectIndex == ItemEffect::C_EFT_ADD || item.m_nEffectIndex == ItemEffect::C_EFT_MLP) &&
               item.m_bCheckFlg &&
               item.m_arrValue.Any([](const std::string& cell) { return cell.starts_with("0;"); }); // code 0: HP
    }

    static bool Feeds(const ItemData& item)
    {
        return item.m_nItemDivMain == ItemData::C_MAIN_DIV_ITEM && item.m_nItemDivSub == ItemData::C_SUB_DIV_FOOD &&
               item.m_bCheckFlg;
    }

    // Opens the run's menu on the bag, and chooses the entry of the first item that passes.
    template <class Test> bool OpenBagAt(Test test)
    {
        const List<Ref<ItemData>>& bag = GameMain::m_PlayerData->m_BagItemArray;
        const int index = bag.IndexIf([&](const Ref<ItemData>& item) { return test(*item); });
        if (index < 0)
            return false;
        Tap("DungeonMenuButton(Clone)");
        m_driver.Wait(3);
        Tap(fmt::format("ItemItemButton_{:03}", index));
        return true;
    }

    template <class Test> bool UseFromBag(Test test)
    {
        if (!OpenBagAt(test))
            return false;
        Tap("UseButton");
        LeaveMenu();
        return true;
    }

    // Wears a piece from the bag that is worth more than what its slot holds.
    bool EquipBetter()
    {
        const Ref<UnitData> player = Player();
        const auto better = [&](const ItemData& item) {
            if (item.m_nItemDivMain != ItemData::C_MAIN_DIV_EQUIPE || !item.m_bCheckFlg)
                return false;
            for (const Ref<ItemData>& worn : player->m_arrEquipe)
                if (worn && worn->m_nItemDivEquipe == item.m_nItemDivEquipe)
                    return Worth(item) > Worth(*worn);
            return true;
        };
        if (m_equipTries > 3 || !OpenBagAt(better))
            return false;
        ++m_equipTries;
        Tap("EquipeButton");
        LeaveMenu();
        return true;
    }

    void LeaveMenu()
    {
        for (int i = 0; i < 3 && GameMain::m_gameMode == GameMain::C_MODE_DGNMENU; ++i) {
            m_driver.Wait(3);
            if (AnswerDialogs())
                continue;
            Tap("ReturnButton");
        }
        m_driver.Wait(3);
    }

    // Answers whatever the game asks; false when it asks nothing.
    bool AnswerDialogs()
    {
        if (!DialogWaits())
            return false;
        const Handle<Object> layer = scene::Require("MessageCanvas");
        for (const Handle<Object>& dialog : layer->Children()) {
            if (!dialog->IsShown() || dialog->Name() == "Backdrop")
                continue;
            const auto known = kAnswers.find(dialog->Name());
            for (const std::string& answer : known != kAnswers.end() ? List<std::string>{known->second} : kAnyAnswer)
                if (const Handle<Object> button = ShownBelow(*dialog, answer)) {
                    Tap(button);
                    return true;
                }
        }
        return false;
    }

    void EnterDungeon()
    {
        m_floor = -1;
        m_equipTries = 0;
        while (AnswerDialogs())
            m_driver.Wait(2);
        Tap("UnderDungeon");
        m_driver.Wait(3);
        Handle<Object> button;
        for (int i = 0; i < 200 && !button; ++i) {
            const Handle<Object> list = scene::Find("DungeonMenuButton_000");
            if (list && list->Parent())
                for (const Handle<Object>& entry : list->Parent()->Children())
                    if (const Handle<DungeonButton> dungeon = entry->Get<DungeonButton>();
                        dungeon && dungeon->nButtonId == m_dungeonId)
                        button = entry;
            if (!button)
                m_driver.Wait();
        }
        if (!button)
            throw std::runtime_error(fmt::format("dungeon {} is not listed", m_dungeonId));
        m_driver.Tap(button);
        m_driver.Until("DungeonMessage/Yes");
        Tap("DungeonMessage/Yes");
        // A dungeon that lets no gold in says so on the way.
        for (int frame = 0; frame < Driver::kPatience && GameMain::m_gameMode != GameMain::C_MODE_DUNGEON; ++frame)
            if (!AnswerDialogs())
                m_driver.Wait();
        if (GameMain::m_gameMode != GameMain::C_MODE_DUNGEON)
            throw std::runtime_error(fmt::format("dungeon {} cannot be entered", m_dungeonId));
    }

    bool Stuck(std::string_view why)
    {
        ++runs;
        ++stuck;
        const Status& status = *Player()->m_clsRealStatus;
        std::cerr << fmt::format("run {}: stuck on floor {} after {} turns, with {} HP: {}\n", runs,
                                 GameMain::m_AdvInf->m_nNowFloor, GameMain::m_AdvInf->m_lNowTurn, status.m_nNowHp, why);
        return false;
    }

    // Surrenders a run that no longer moves on.
    void GiveUp()
    {
        std::cerr << "giving up a run that stands still\n";
        const std::optional<Pos> goal = Goal();
        const std::optional<int> way = goal ? WayTo(*goal) : std::nullopt;
        std::cerr << fmt::format("at ({}, {}), goal {}, way {}, stamina {}\n", Player()->m_clsPos.pX,
                                 Player()->m_clsPos.pY, goal ? fmt::format("({}, {})", goal->pX, goal->pY) : "none",
                                 way.value_or(-1), Player()->m_clsRealStatus->m_nNowStamina);
        if (const char* shots = std::getenv("BOT_SHOTS"))
            m_driver.Shot(fmt::format("{}/stall-{}.png", shots, m_stalls++));
        Tap("DungeonMenuButton(Clone)");
        m_driver.Wait(3);
        Tap("ReturnButton");
        m_driver.Wait(3);
        Tap("ReturnButton");
        if (scene::Find("SurrenderMessage/Yes"))
            Tap("SurrenderMessage/Yes");
    }

    // A tap that finds nothing to tap is the bot's mistake, not the game's: it waits a frame instead.
    void Tap(const Target& target)
    {
        try {
            m_driver.Tap(target);
        } catch (const std::exception&) {
            m_driver.Wait();
        }
    }

    Driver& m_driver;
    const Watch& m_watch;
    int m_dungeonId;
    Random m_random{1};
    int m_floor = -1;
    std::int64_t m_floorStart = 0;
    int m_equipTries = 0;
    int m_stalls = 0;
    bool m_settled = false; // the player could act in the last frame already
    Pos m_pickedAt{-1, -1};
    mutable std::optional<Pos> m_exit; // the way out of this floor, once found
};

} // namespace

bool PlayBot(Driver& driver, int dungeonId, int runs, int level, std::ostream& out)
{
    prepared::Character(driver, level, dungeonId);
    Watch watch(driver.host.DataFolder());
    driver.afterFrame = [&watch] { watch.Frame(); };
    Bot bot(driver, watch, dungeonId);
    bool playing = true;
    while (playing && bot.runs < runs) {
        // Each run is a trial of its own: what the last one won or lost is set back.
        if (bot.runs > 0)
            prepared::Outfit(driver, level, dungeonId);
        playing = bot.PlayRun();
    }
    driver.afterFrame = nullptr;
    const int stuck = watch.Stuck() + bot.stuck;
    out << fmt::format(R"({{"runs": {}, "cleared": {}, "died": {}, "turns": {}, "errors": {}, "stuck": {}}})", bot.runs,
                       bot.cleared, bot.died, bot.turns, watch.Errors(), stuck)
        << '\n';
    return watch.Errors() == 0 && stuck == 0;
}
