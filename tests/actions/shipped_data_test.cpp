// Every skill, item and card of the game's data, started the way the game starts it, in four places.

#include "actions/card_data.h"
#include "actions/item_effect.h"
#include "actions/skill_data.h"
#include "engine/resources/template.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "menus/extra_button.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "support/dungeon_test.h"
#include "units/buff_data.h"

#include <fmt/format.h>

#include <iostream>
#include <sstream>

namespace {

enum class Place {
    Open, // a sturdy enemy in front, in a room
    Wall, // facing a wall, alone
    Edge, // facing off the last column of the grid, alone
    Kill, // an enemy in front that any blow kills
};

constexpr Place kPlaces[]{Place::Open, Place::Wall, Place::Edge, Place::Kill};

const char* NameOf(Place place)
{
    switch (place) {
    case Place::Open: return "in the open";
    case Place::Wall: return "against a wall";
    case Place::Edge: return "at the floor's edge";
    case Place::Kill: return "with a target that dies";
    }
    return "";
}

// What they need, and what the player's skills pay with or work on.
constexpr int kArrow = 400, kBullet = 500, kTrapTool = 8000, kHerb = 0, kTrumpCard = 500, kSlimeCard = 1;
constexpr int kHelmet = 2500, kBox = 800;

// Effects that leave no trace that outlasts the turn, or none at all by rule.
bool MayLeaveNoTrace(int effect)
{
    static const List<int> traceless{
        SkillData::C_ECT_EFFECT,       SkillData::C_ECT_TURN_CHANGE, SkillData::C_ECT_CONST_DMGUP,
        SkillData::C_ECT_MOUNT_POS,    SkillData::C_ECT_SOULTAKER,   SkillData::C_ECT_FRONT_REPAER,
        SkillData::C_ECT_HERO_SHOT,    SkillData::C_ECT_ESCAPE, // may find no room to jump to
        SkillData::C_ECT_MONSTER_BOMB,                          // there is no doll
    };
    return traceless.Contains(effect);
}

class ShippedData : public DungeonTest {
protected:
    // Besides what is in front: a tamed pet above the player and an enemy below, who uses the enemies' skills
    // on it; a weakness, armour, cards in the hand and deck, something unidentified, a box with something in it.
    void Arrange(Place place)
    {
        switch (place) {
        case Place::Open:
        case Place::Kill:
            StartRun({"#########", //
                      "#.......#", //
                      "#...@a..#", //
                      "#.......#", //
                      "#########"});
            AddDummy(At('a'), place == Place::Kill ? 1 : kSturdyHp);
            break;
        case Place::Wall:
            StartRun({"######", //
                      "#...##", //
                      "#..@##", //
                      "#...##", //
                      "######"});
            break;
        case Place::Edge:
            StartRun({"#####", //
                      "#....", //
                      "#...@", //
                      "#....", //
                      "#####"});
            break;
        }
        Face(kRight);
        const Ref<FriendData> pet = AddAlly(Near(-1, -1));
        pet->m_FriendDiv = FriendData::C_DIV_TAIM;
        pet->m_ExpAddFlg = 1;
        m_user = AddDummy(Near(-1, 1));

        SetHp(Player(), 500);
        SetStat(Player(), &Status::m_nMaxStamina, 300);
        Player()->m_clsRealStatus->m_nNowStamina = 300;
        Player()->m_clsBaseStatus->m_lGold = 5000;
        Player()->SetBuff(nullptr, "弱体", BuffData::C_DIV_DOWNTURN_ADD, nullptr, 99, BuffData::C_IMG_DOWN);
        Equip(kHelmet, UnitData::C_EQP_HED);

        for (int id : {kArrow, kBullet, kTrapTool, kHerb})
            GiveItem(id)->m_nUseCnt = 20;
        for (int kind :
             {ItemData::C_WEP_DIV_GUN, ItemData::C_WEP_DIV_GUN, ItemData::C_WEP_DIV_SWORD, ItemData::C_WEP_DIV_SWORD})
            GiveItem(Weapon(kind, ItemData::C_HAND_ONE));
        const Ref<ItemData> unknown = GiveItem(kHerb);
        unknown->m_bCheckFlg = false;
        unknown->m_strDispName = "変な草";
        const Ref<ItemData> box = GiveItem(kBox);
        box->m_arrBox.Add(ItemData::Create(kHerb, false));

        PlayerData& save = *GameMain::m_PlayerData;
        save.m_NowDeckArray = {kSlimeCard, kSlimeCard, kTrumpCard, kSlimeCard, kSlimeCard};
        save.m_HandArray = {kSlimeCard, kSlimeCard};
        save.m_SpecialCard = kTrumpCard;
    }

    Ref<UnitData> m_user; // of the enemies' skills

    // The first weapon of that kind, and of that hand if there is one.
    static int Weapon(int kind, std::optional<int> hands = std::nullopt)
    {
        const Ref<ItemData>* found = nullptr;
        for (const Ref<ItemData>& item : GameMain::m_ItemMaster) {
            if (item->m_nItemDivMain != ItemData::C_MAIN_DIV_EQUIPE ||
                item->m_nItemDivEquipe != ItemData::C_EQP_DIV_HAND || (kind >= 0 && item->m_nItemDivWepon != kind))
                continue;
            if (!hands || item->m_nItemDivHand == *hands)
                return item->m_nItemId;
            if (!found)
                found = &item;
        }
        if (!found)
            throw std::runtime_error(fmt::format("no weapon of kind {}", kind));
        return (*found)->m_nItemId;
    }

    // What the skill's button asks the hands to hold.
    void ArmFor(const SkillData& skill)
    {
        const int effect = skill.m_nEffectNo;
        if (effect == SkillData::C_ECT_FRONT_TRI_ATACK || effect == SkillData::C_ECT_BREAK_ATACK) {
            Equip(Weapon(skill.m_nWeponDiv, ItemData::C_HAND_TWO));
        } else if (effect == SkillData::C_ECT_QUICK_DRAW) {
            Equip(Weapon(ItemData::C_WEP_DIV_SWORD, ItemData::C_HAND_ONE), UnitData::C_EQP_RIGHT);
            Equip(Weapon(ItemData::C_WEP_DIV_SWORD, ItemData::C_HAND_ONE), UnitData::C_EQP_LEFT);
        } else if (skill.m_nWeponDiv >= 0 && skill.m_nWeponDiv != ItemData::C_WEP_DIV_FIST) {
            const int weapon = Weapon(skill.m_nWeponDiv, ItemData::C_HAND_ONE);
            Equip(weapon, UnitData::C_EQP_RIGHT);
            if (ItemData::GetFromMaster(weapon)->m_nItemDivHand == ItemData::C_HAND_ONE)
                Equip(weapon, UnitData::C_EQP_LEFT);
        }
    }

    // Everything that an action can change, but the player's stamina and HP, which its costs take and hunger
    // and healing move; the announcement of the skill is left out of the log.
    static bool RunIsOn() { return GameMain::m_gameMode == GameMain::C_MODE_DUNGEON && GameMain::View(); }
    // The turn comes back, unless the action has ended the run.
    void Settle()
    {
        Wait();
        if (RunIsOn())
            FinishTurn();
    }

    // `used` is left out: being used up is no effect of its own. So is the player's HP, unless `used` is given:
    // a skill's cost takes it.
    static std::string World(std::string_view announcement = {}, const Ref<ItemData>& used = nullptr)
    {
        std::ostringstream out;
        if (!RunIsOn())
            return "the run is over";
        std::istringstream log(Log());
        for (std::string line; std::getline(log, line);)
            if (line != announcement)
                out << line << '\n';

        const auto describe = [&](const Ref<UnitData>& unit, bool player) {
            const Status& s = *unit->m_clsRealStatus;
            out << unit->m_strName << unit->m_clsPos << unit->m_nDirection << ' ' << (player ? 0 : s.m_nNowHp) << '/'
                << s.m_nMaxHp << '/' << s.m_nMaxStamina << " lv" << s.m_nLevel << ' ' << s.m_nStr << ',' << s.m_nVit
                << ',' << s.m_nDex << ',' << s.m_nAgi << ',' << s.m_nInt << ',' << s.m_nMnd << ',' << s.m_nLuc << " b"
                << unit->m_clsBaseStatus->m_nStr + unit->m_clsBaseStatus->m_nInt + unit->m_clsBaseStatus->m_nMaxHp
                << " t" << s.m_arrTypeList.Count() << " m" << unit->m_MotionDiv << unit->m_MotionReserve;
            for (const Ref<BuffData>& buff : s.m_arrBuffer)
                out << " [" << buff->m_strName << buff->m_nDiv << ']';
            for (const Ref<ItemData>& worn : unit->m_arrEquipe)
                out << ' ' << (worn ? worn->m_nItemId : -1) << (worn ? worn->m_arrSlot.Count() : 0);
            out << '\n';
        };
        describe(Player(), !used);
        for (const Ref<UnitData>& unit : Map()->FriendUnits())
            describe(unit, false);
        for (const Ref<UnitData>& unit : Map()->EnemyUnits())
            describe(unit, false);

        const PlayerData& save = *GameMain::m_PlayerData;
        out << "gold " << Player()->m_clsBaseStatus->m_lGold << " eye " << save.m_Eye << "\nbag";
        for (const Ref<ItemData>& item : save.m_BagItemArray)
            out << ' ' << item->m_nItemId << 'x' << item->m_nUseCnt << (item->m_bCheckFlg ? "" : "?")
                << item->m_arrBox.Count() << item->m_nHozonFlg;
        out << "\nfloor";
        for (const Ref<DungeonObject>& lying : Map()->m_ItemArray)
            if (lying->Item() != used)
                out << ' ' << lying->Item()->m_nItemId << lying->m_Pos;
        out << "\ntargets";
        for (const Ref<DungeonObject>& enemy : Map()->m_EnemyArray)
            out << ' ' << bool(enemy->Enemy()->m_TargetUnit.Lock());
        out << "\norders";
        for (const Ref<FriendData>& ally : Map()->m_FriendArray)
            out << ' ' << ally->m_Eye << ally->m_AINo;
        for (const Ref<DungeonObject>& trap : Map()->m_TrapArray)
            out << " trap" << trap->Trap()->m_TrapId << trap->m_Pos << trap->Trap()->m_DispFlg;
        for (const List<int>* pile : {&save.m_HandArray, &save.m_GraveyardArray}) {
            out << "\npile";
            for (int card : *pile)
                out << ' ' << card;
        }
        out << "\ncards " << save.m_NowDeckArray.Count() << '/' << save.m_HandArray.Count() << '/'
            << save.m_GraveyardArray.Count() << "\nscreen " << bool(GameMain::m_SkillTargetPanel)
            << bool(GameMain::m_DSkillAddButtons) << GameButton::m_KeyStopFlg;
        if (const Handle<Object> canvas = scene::Find("MessageCanvas"))
            out << canvas->ChildCount();
        return out.str();
    }

    // Fails the case whose action threw, caught an error or never gave the turn back.
    template <class Action> bool Play(const std::string& what, Action action)
    {
        bool finished = true;
        try {
            action();
        } catch (const std::exception& error) {
            ADD_FAILURE() << what << ": " << std::string(error.what()).substr(0, 400);
            finished = false;
        }
        const int errors = TakeErrors();
        EXPECT_EQ(errors, 0) << what;
        return finished && errors == 0;
    }
};

// The dialogs that some skills open, and their templates.
std::optional<std::string> DialogOf(int effect)
{
    switch (effect) {
    case SkillData::C_ECT_CREATE_DRUG: return "CreateDrugMessage";
    case SkillData::C_ECT_CREATE_FOOD: return "CreateFoodMessage";
    case SkillData::C_ECT_BREAK_ITEM: return "BreakMessage";
    case SkillData::C_ECT_COPY_ITEM: return "CreateBookMessage";
    case SkillData::C_ECT_NINJUTSU:
    case SkillData::C_ECT_BOX:
    case SkillData::C_ECT_OUT_BOX:
    case SkillData::C_ECT_CREATE_GENERIC: return "ItemCommonMessage";
    default: return std::nullopt;
    }
}

// Those that only end a performance, a song or a form, which there is none of.
bool EndsWhatIsNotOn(const SkillData& skill)
{
    const int effect = skill.m_nEffectNo;
    return skill.m_nExtraValue == -1 && (effect == SkillData::C_ECT_ENSOU || effect == SkillData::C_ECT_KASHO ||
                                         effect == SkillData::C_ECT_FORM_CHANGE);
}

// The pad starts the player's skills; the rest are used by an enemy on the player (those of monsters), or by
// the player (those of items, dialogs and traps).
TEST_F(ShippedData, EverySkillActsOrRefuses)
{
    static const List<int> ranFromThePlayer{
        SkillData::C_ECT_KANKIN,           SkillData::C_ECT_OUT_BOX,      SkillData::C_ECT_OUT_BOX_EXE,
        SkillData::C_ECT_SHOTGUN,          SkillData::C_ECT_MADAN,        SkillData::C_ECT_SILVER_BULLET,
        SkillData::C_ECT_FRIEND_BUFF_ITEM, SkillData::C_ECT_LEVELUP_ITEM, SkillData::C_ECT_STUN_ITEM,
        SkillData::C_ECT_WIDE_HEAL_ITEM,   SkillData::C_ECT_WIND_TRAP};
    int cases = 0;
    Arrange(Place::Open); // to read the data
    List<Ref<SkillData>> skills;
    for (const auto& [id, master] : GameMain::m_SkillMaster_dic)
        skills.Add(master);
    for (const Ref<SkillData>& master : skills) {
        const int id = master->m_nSkillIdSkill;
        if (master->m_nSkillDiv != SkillData::C_SKILL_KIND_ACV)
            continue;
        const std::optional<std::string> dialog = DialogOf(master->m_nEffectNo);
        if (dialog && !Template::Exists("Prefab/Message/" + *dialog)) {
            std::cout << "skill " << id << " waits for the dialog " << *dialog << '\n';
            continue;
        }
        for (Place place : kPlaces) {
            const std::string what =
                fmt::format("skill {} {} (effect {}) {}", id, master->m_strName, master->m_nEffectNo, NameOf(place));
            Arrange(place);
            ArmFor(*master);
            const Ref<UnitData> front = Map()->GetCellUnitData(Player()->GetForwordPos());
            ClearLog();
            const std::string announcement = Player()->m_strName + "の" + master->m_strName;
            const std::string before = World();

            bool lunged = false;
            const bool played = Play(what, [&] {
                const Ref<SkillData> skill = SkillData::GetSkillFromMaster(id);
                GameButton key;
                key.m_KeyDiv = GameButton::C_DIV_SKILL;
                key.m_KeyNo = 0;
                key.m_SkillData = skill;
                key.SkillExecute();
                lunged = Player()->m_MotionDiv == UnitData::C_MTN_FRONT_SKILL;
                if (!Log().empty() || Player()->m_MotionDiv != UnitData::C_MTN_NON || GameMain::m_SkillTargetPanel ||
                    GameMain::m_DSkillAddButtons || GameButton::m_KeyStopFlg) {
                    Settle();
                    return;
                }
                if (skill->m_nEffectNo == SkillData::C_ECT_OUT_BOX_EXE) // the choice names the box
                    skill->m_nExtraValue =
                        Bag().IndexOf(Bag().FindIf([](const Ref<ItemData>& item) { return item->IsBox(); }));
                if (ranFromThePlayer.Contains(skill->m_nEffectNo))
                    skill->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, Player(), Player());
                else
                    skill->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, m_user, Player());
                GameDisp::ChangeTurn();
                Settle();
            });
            ++cases;
            // A lunge at nobody strikes the air; away from the enemy, a shot or a spell leaves only its picture.
            const bool nothingToActOn = (lunged && !front) || place == Place::Wall || place == Place::Edge;
            if (played && !nothingToActOn && !MayLeaveNoTrace(master->m_nEffectNo) && !EndsWhatIsNotOn(*master)) {
                EXPECT_NE(World(announcement), before) << what << " did nothing and said nothing";
            }
        }
    }
    EXPECT_GT(cases, 1000);
}

// A passive skill acts while the stats are rebuilt: learnt, with each kind of weapon in hand, and over a turn.
TEST_F(ShippedData, EveryPassiveSkillTakesPartInTheStats)
{
    Arrange(Place::Open); // to read the data
    List<Ref<SkillData>> passives;
    for (const auto& [id, master] : GameMain::m_SkillMaster_dic)
        if (master->m_nSkillDiv == SkillData::C_SKILL_KIND_PSV)
            passives.Add(master);
    for (const Ref<SkillData>& master : passives) {
        const std::string what = fmt::format("passive skill {} {} (effect {})", master->m_nSkillIdSkill,
                                             master->m_strName, master->m_nEffectNo);
        Arrange(Place::Open);
        Play(what, [&] {
            LearnSkill(master->m_nSkillIdSkill);
            for (int kind = ItemData::C_WEP_DIV_SWORD; kind <= ItemData::C_WEP_DIV_GUN; ++kind)
                Equip(Weapon(kind));
            PassTurns();
        });
    }
    EXPECT_GT(passives.Count(), 100);
}

// The dialogs that some items open in a run.
std::optional<std::string> DialogOf(const ItemData& item)
{
    if (item.m_nEffectIndex == ItemEffect::C_EFT_EQUIPE_TYPE)
        return "AddTypeMessage";
    if (item.m_nEffectIndex >= ItemEffect::C_EFT_BOX_NORMAL && item.m_nEffectIndex <= ItemEffect::C_EFT_BOX_UPGRADE)
        return "ItemCommonMessage";
    const bool runsSkill = item.m_nEffectIndex == ItemEffect::C_EFT_SKILL_EXE ||
                           item.m_nEffectIndex == ItemEffect::C_EFT_PLAYER_BUFF ||
                           item.m_nEffectIndex == ItemEffect::C_EFT_SKILL_EXE_EXTRA;
    if (const Ref<SkillData> skill = runsSkill ? SkillData::GetSkillFromMaster(std::stoi(item.m_arrValue[0])) : nullptr)
        return DialogOf(skill->m_nEffectNo);
    return std::nullopt;
}

// Used from the floor (worn, if it is equipment) in each place.
TEST_F(ShippedData, EveryItemIsUsedOrWorn)
{
    Arrange(Place::Open); // to read the data
    const List<Ref<ItemData>> items = GameMain::m_ItemMaster;
    for (const Ref<ItemData>& master : items) {
        const int id = master->m_nItemId;
        if (const std::optional<std::string> dialog = DialogOf(*master);
            dialog && !Template::Exists("Prefab/Message/" + *dialog)) {
            std::cout << "using item " << id << " waits for the dialog " << *dialog << '\n';
            continue;
        }
        const int effect = master->m_nEffectIndex;
        // These last only until the stats are next rebuilt, which the turn does.
        const bool momentary = effect == ItemEffect::C_EFT_FRUMBRG || effect == ItemEffect::C_EFT_MURAMASA ||
                               effect == ItemEffect::C_EFT_TYPE_ADD;
        const bool inert = master->m_nItemDivMain != ItemData::C_MAIN_DIV_EQUIPE &&
                           (effect < 0 || (effect >= 14 && effect <= 24) || effect == 47 || effect >= 50 || momentary);
        for (Place place : kPlaces) {
            const std::string what =
                fmt::format("using item {} {} (effect {}) {}", id, master->m_strRealName, effect, NameOf(place));
            Arrange(place);
            const Ref<ItemData> item = AddItem(Player()->m_clsPos, id);
            if (const int kind = effect == ItemEffect::C_EFT_CURE ? std::stoi(master->m_arrValue[0]) : -1; kind >= 0)
                Player()->SetBuff(nullptr, "試し", kind, nullptr, 99, BuffData::m_nDefault[kind]); // something to cure
            ClearLog();
            const std::string before = World({}, item);
            const bool used = Play(what, [&] {
                ExtraButton().FootCommand_Use();
                Settle();
            });
            if (used && !inert) {
                EXPECT_NE(World({}, item), before) << what << " did nothing and said nothing";
            }
        }
    }
}

// Thrown at what is in front, in each place.
TEST_F(ShippedData, EveryItemIsThrown)
{
    Arrange(Place::Open); // to read the data
    const List<Ref<ItemData>> items = GameMain::m_ItemMaster;
    for (const Ref<ItemData>& master : items) {
        for (Place place : kPlaces) {
            const std::string what = fmt::format("throwing item {} {} (effect {}) {}", master->m_nItemId,
                                                 master->m_strRealName, master->m_nEffectIndex, NameOf(place));
            Arrange(place);
            AddItem(Player()->m_clsPos, master->m_nItemId);
            const std::string before = World();
            const bool thrown = Play(what, [&] {
                ExtraButton().FootCommand_Throw();
                Settle();
            });
            // Against a wall or off the grid, it falls back where it lay.
            if (thrown && (place == Place::Open || place == Place::Kill)) {
                EXPECT_NE(World(), before) << what << " did nothing";
            }
        }
    }
}

// Played from the hand strip, with a deck, other cards in the hand and a card ally on the floor.
TEST_F(ShippedData, EveryCardActsOrRefuses)
{
    Arrange(Place::Open); // to read the data
    const List<Ref<CardData>> cards = GameMain::m_CardMaster;
    for (const Ref<CardData>& master : cards) {
        if (master->m_nCardType == CardData::C_TYPE_WAIT)
            continue;
        for (Place place : kPlaces) {
            const std::string what =
                fmt::format("card {} {} (effect {}, cost {}) {}", master->m_nCardIdCard, master->m_strName,
                            master->m_nEffectNo, master->m_nPayNo, NameOf(place));
            Arrange(place);
            PlayerData& save = *GameMain::m_PlayerData;
            const int id = master->m_nCardIdCard;
            // As it would be if the card only left the hand.
            save.m_HandArray = {kSlimeCard, kSlimeCard};
            save.m_GraveyardArray = master->m_nHaiki == 1 ? List<int>{kSlimeCard} : List<int>{kSlimeCard, id};
            ClearLog();
            const std::string before = World();
            save.m_HandArray = {id, kSlimeCard, kSlimeCard};
            save.m_GraveyardArray = {kSlimeCard};
            GameMain::m_CardPanel->SetActive(true);
            Wait(15);
            ClearLog();
            const bool played = Play(what, [&] {
                Tap(GameMain::m_CardPanel->Find("HandCardPanel")->Child(0));
                Wait(10);
                Settle();
            });
            if (played && master->m_nEffectNo != CardData::C_EFT_WILD_CARD) {
                EXPECT_NE(World(), before) << what << " did nothing and said nothing";
            }
        }
    }
}

} // namespace
