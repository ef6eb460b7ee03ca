/*
 * Loads the game's master tables from a folder of text files and prints one line for each broken
 * rule it finds, then returns how many it printed. CheckData makes a DataCheck and runs it; Run
 * first fills the static tables of GameMain through Load and goes no further if one of them could
 * not be read or built. The checks that follow read those shared tables and look for rows that
 * point at nothing, values the game cannot work with, floors that cannot be built or walked,
 * content no player can reach, and pictures or music that do not exist. They report through
 * Problem, which counts and prints without stopping, so one run shows as much as it can. The
 * constants at the top state what the code expects of the data, and they have to be kept in step
 * by hand.
 */
#include "playtest/data_check.h"

#include "actions/card_data.h"
#include "actions/item_data.h"
#include "actions/item_effect.h"
#include "actions/skill_data.h"
#include "core/create_drug_data.h"
#include "core/create_food_data.h"
#include "core/dungeon_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/legend_data.h"
#include "core/startup/loding_disp.h"
#include "core/startup/master_tables.h"
#include "core/status.h"
#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/resources/sprite.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "units/buff_data.h"
#include "units/enemy_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <ostream>
#include <queue>
#include <set>

namespace {

// Every effect number that a skill row may select.
constexpr int kSkillEffects[] = {
    SkillData::C_ECT_ADD,
    SkillData::C_ECT_MLP,
    SkillData::C_ECT_DEF_RATE,
    SkillData::C_ECT_TRAP_AVOID,
    SkillData::C_ECT_BAG,
    SkillData::C_ECT_SHOT_RATE,
    SkillData::C_ECT_WPN_RATE,
    SkillData::C_ECT_ATK_RATE,
    SkillData::C_ECT_ENM_RATE,
    SkillData::C_ECT_LVL_STR,
    SkillData::C_ECT_RGN_UP,
    SkillData::C_ECT_STM_MINUS,
    SkillData::C_ECT_SKL_MINUS,
    SkillData::C_ECT_INTSTM_MINUS,
    SkillData::C_ECT_BUF_REGIST,
    SkillData::C_ECT_DEATH_RATE,
    SkillData::C_ECT_BARRIER_RATE,
    SkillData::C_ECT_HIND,
    SkillData::C_ECT_SERCH,
    SkillData::C_ECT_ITEM_CHECK,
    SkillData::C_ECT_EXTRA_SET,
    SkillData::C_ECT_DOUBLE_ADD,
    SkillData::C_ECT_SET_CHANGE,
    SkillData::C_ECT_MLP_EXTRA_SET,
    SkillData::C_ECT_CURSE_MLP,
    SkillData::C_ECT_MND_REGENE,
    SkillData::C_ECT_FINISH_BUFF,
    SkillData::C_ECT_CHAIN_BLADE,
    SkillData::C_ECT_DECK_UP,
    SkillData::C_ECT_DBL_WPN_ADD,
    SkillData::C_ECT_LVL_HP,
    SkillData::C_ECT_LVL_VIT,
    SkillData::C_ECT_GOD_MND,
    SkillData::C_ECT_HP_RATE_ADD,
    SkillData::C_ECT_ALONE,
    SkillData::C_ECT_PWR_ADD,
    SkillData::C_ECT_KYOUI_KAIFUKU,
    SkillData::C_ECT_SEITYOU,
    SkillData::C_ECT_ATTACK,
    SkillData::C_ECT_ATTACK_BUFF_1,
    SkillData::C_ECT_ATTACK_CNT,
    SkillData::C_ECT_ATTACK_BUFF_2,
    SkillData::C_ECT_ATTACK_MAP,
    SkillData::C_ECT_HEALING,
    SkillData::C_ECT_CURE,
    SkillData::C_ECT_FAR_ATTACK,
    SkillData::C_ECT_FAR_BUFF,
    SkillData::C_ECT_SHIELD,
    SkillData::C_ECT_TUMUJIKAZE,
    SkillData::C_ECT_RANDOM_ATACK,
    SkillData::C_ECT_ZENINAGE,
    SkillData::C_ECT_FIRE_ONE,
    SkillData::C_ECT_FLAME_PILAR,
    SkillData::C_ECT_FIRE_RANGE,
    SkillData::C_ECT_WIND_ONE,
    SkillData::C_ECT_GUN_KATA,
    SkillData::C_ECT_BUFF_ADD,
    SkillData::C_ECT_BUFF_EXTRA,
    SkillData::C_ECT_BARRIER_CNT,
    SkillData::C_ECT_CREATE,
    SkillData::C_ECT_ITEM_USE_1,
    SkillData::C_ECT_ITEM_USE_2,
    SkillData::C_ECT_STEAL,
    SkillData::C_ECT_REMOVE,
    SkillData::C_ECT_EXPLOD,
    SkillData::C_ECT_EQP_DROP,
    SkillData::C_ECT_BAG_DROP,
    SkillData::C_ECT_EQP_BREAK,
    SkillData::C_ECT_WIND_RANGE_ENEMY,
    SkillData::C_ECT_LEVELDOWN,
    SkillData::C_ECT_STAMINADAMAGE,
    SkillData::C_ECT_CONST_DMGUP,
    SkillData::C_ECT_BARRIER_BUFF,
    SkillData::C_ECT_CAPTURE,
    SkillData::C_ECT_CALL_PET,
    SkillData::C_ECT_ATACK_PET,
    SkillData::C_ECT_WAIT_PET,
    SkillData::C_ECT_TURN_CHANGE,
    SkillData::C_ECT_SOUL_PROMISE,
    SkillData::C_ECT_RETURN,
    SkillData::C_ECT_PET_BUFF,
    SkillData::C_ECT_CREATE_TRAP,
    SkillData::C_ECT_CALL_DOLL,
    SkillData::C_ECT_MONSTER_BOMB,
    SkillData::C_ECT_RELEASE_CURSE,
    SkillData::C_ECT_ALL_BET,
    SkillData::C_ECT_DRAW_CARD,
    SkillData::C_ECT_DIS_CARD,
    SkillData::C_ECT_FINISH_CARD,
    SkillData::C_ECT_QUICK_DRAW,
    SkillData::C_ECT_NUKIUTI,
    SkillData::C_ECT_CREATE_DRUG,
    SkillData::C_ECT_CREATE_FOOD,
    SkillData::C_ECT_BREAK_ITEM,
    SkillData::C_ECT_COPY_ITEM,
    SkillData::C_ECT_DOUBLE_SHOT,
    SkillData::C_ECT_GATLING,
    SkillData::C_ECT_WIND_TRAP,
    SkillData::C_ECT_ELEMENT_ARROW,
    SkillData::C_ECT_CURSE_ADD,
    SkillData::C_ECT_FIRE_FLOWER,
    SkillData::C_ECT_POISON_GAS,
    SkillData::C_ECT_EQP_DROP_EN,
    SkillData::C_ECT_BUFF_NON_TURN,
    SkillData::C_ECT_RENZOKUKEN,
    SkillData::C_ECT_NOT_TURN_ATTACK,
    SkillData::C_ECT_MOUNT_POS,
    SkillData::C_ECT_SOULTAKER,
    SkillData::C_ECT_KICK,
    SkillData::C_ECT_POWER_BURST,
    SkillData::C_ECT_BAT_FUNG,
    SkillData::C_ECT_BOOK_ATACK,
    SkillData::C_ECT_FRONT_TRI_ATACK,
    SkillData::C_ECT_LANCE_ATACK,
    SkillData::C_ECT_BREAK_ATACK,
    SkillData::C_ECT_DISTANCE_ATACK,
    SkillData::C_ECT_DRAGON_BRESS,
    SkillData::C_ECT_GRAP_ATACK,
    SkillData::C_ECT_SEOINAGE,
    SkillData::C_ECT_PANETRATE,
    SkillData::C_ECT_PANETRATE_FAR,
    SkillData::C_ECT_TEMP_TYPE_ATACK,
    SkillData::C_ECT_NOT_TURN_FAR_BUFF,
    SkillData::C_ECT_WIDE_HEAL,
    SkillData::C_ECT_FRONT_REPAER,
    SkillData::C_ECT_FRIEND_BUFF,
    SkillData::C_ECT_FRIEND_HEAL,
    SkillData::C_ECT_CALL_MONSTER,
    SkillData::C_ECT_PUT_OBJECT,
    SkillData::C_ECT_KISEI,
    SkillData::C_ECT_NANORI,
    SkillData::C_ECT_FLASH,
    SkillData::C_ECT_ESCAPE,
    SkillData::C_ECT_SHELD_DASH,
    SkillData::C_ECT_MAGIC_ONE,
    SkillData::C_ECT_ICE_RANGE,
    SkillData::C_ECT_STONE_RANGE,
    SkillData::C_ECT_WIND_RANGE,
    SkillData::C_ECT_MAGIC_BURST,
    SkillData::C_ECT_PET_COMAND,
    SkillData::C_ECT_FORM_CHANGE,
    SkillData::C_ECT_SLASH,
    SkillData::C_ECT_HERO_SLASH,
    SkillData::C_ECT_HERO_MAGIC,
    SkillData::C_ECT_HERO_SHOT,
    SkillData::C_ECT_HERO_MAGIC_RANGE,
    SkillData::C_ECT_ENSOU,
    SkillData::C_ECT_KASHO,
    SkillData::C_ECT_KATON,
    SkillData::C_ECT_DOTON,
    SkillData::C_ECT_NINJUTSU,
    SkillData::C_ECT_EVIL_EYE,
    SkillData::C_ECT_KANKIN,
    SkillData::C_ECT_KANTEI,
    SkillData::C_ECT_BOX,
    SkillData::C_ECT_OUT_BOX,
    SkillData::C_ECT_OUT_BOX_EXE,
    SkillData::C_ECT_SHOTGUN,
    SkillData::C_ECT_MADAN,
    SkillData::C_ECT_NETGUN,
    SkillData::C_ECT_SILVER_BULLET,
    SkillData::C_ECT_CREATE_TRAP_CARD,
    SkillData::C_ECT_CREATE_LIMIT_DUNGEON,
    SkillData::C_ECT_CREATE_WEPON,
    SkillData::C_ECT_CREATE_GENERIC,
    SkillData::C_ECT_CREATE_GENERIC_EXE,
    SkillData::C_ECT_EFFECT,
    SkillData::C_ECT_SKILL_SELECT,
    SkillData::C_ECT_FORM_SELECT,
    SkillData::C_ECT_SELECT_TARGET,
    SkillData::C_ECT_FRIEND_BUFF_ITEM,
    SkillData::C_ECT_LEVELUP_ITEM,
    SkillData::C_ECT_STUN_ITEM,
    SkillData::C_ECT_WIDE_HEAL_ITEM,
};

// Every item effect with a behaviour of its own.
constexpr int kItemEffects[] = {
    ItemEffect::C_EFT_ADD,          ItemEffect::C_EFT_MLP,
    ItemEffect::C_EFT_RETURN,       ItemEffect::C_EFT_ARROW,
    ItemEffect::C_EFT_BULLET,       ItemEffect::C_EFT_STONE,
    ItemEffect::C_EFT_FRUMBRG,      ItemEffect::C_EFT_MURAMASA,
    ItemEffect::C_EFT_BUFF,         ItemEffect::C_EFT_CURE,
    ItemEffect::C_EFT_BADFOOD,      ItemEffect::C_EFT_ALLATACK,
    ItemEffect::C_EFT_ALLBUFF,      ItemEffect::C_EFT_SERCH,
    ItemEffect::C_EFT_BASE_ADD,     ItemEffect::C_EFT_TYPE_ADD,
    ItemEffect::C_EFT_BUFF_FOOD,    ItemEffect::C_EFT_BRAVE_FOOD,
    ItemEffect::C_EFT_CURE_FOOD,    ItemEffect::C_EFT_HOLY_WARTER,
    ItemEffect::C_EFT_MAP_RELEASE,  ItemEffect::C_EFT_EQUIPE_TYPE,
    ItemEffect::C_EFT_DMG_DRUG,     ItemEffect::C_EFT_EXPLODE,
    ItemEffect::C_EFT_CALL_MONSTER, ItemEffect::C_EFT_SKILL_EXE,
    ItemEffect::C_EFT_PLAYER_BUFF,  ItemEffect::C_EFT_BOX_NORMAL,
    ItemEffect::C_EFT_BOX_KATAI,    ItemEffect::C_EFT_BOX_BANK,
    ItemEffect::C_EFT_BOX_CHANGE,   ItemEffect::C_EFT_BOX_GOLD,
    ItemEffect::C_EFT_BOX_CHECK,    ItemEffect::C_EFT_BOX_BAKUHATSU,
    ItemEffect::C_EFT_BOX_LUNCH,    ItemEffect::C_EFT_BOX_UPGRADE,
    ItemEffect::C_EFT_BOOK_KANPA,   ItemEffect::C_EFT_SKILL_EXE_EXTRA,
};

// Every card effect.
constexpr int kCardEffects[] = {
    CardData::C_EFT_SUMMON,     CardData::C_EFT_SKILL,     CardData::C_EFT_GRAVEYEARD, CardData::C_EFT_ITEM_CHECK,
    CardData::C_EFT_STATUS_ADD, CardData::C_EFT_CARD_DRAW, CardData::C_EFT_DECK_DISP,  CardData::C_EFT_MONSTER,
    CardData::C_EFT_BERSERKER,  CardData::C_EFT_SHUFFLE,   CardData::C_EFT_CARDUSE,    CardData::C_EFT_MONEY_ADD,
    CardData::C_EFT_SET_BUFF,   CardData::C_EFT_WAIT_CARD, CardData::C_EFT_ONETIME,    CardData::C_EFT_WILD_CARD,
    CardData::C_EFT_WHITE_CARD, CardData::C_EFT_REVERSE,
};

// Every way of paying for a card.
constexpr int kCardCosts[] = {
    CardData::C_PAY_HAND,      CardData::C_PAY_SACRIFICE, CardData::C_PAY_DECK,
    CardData::C_PAY_BERSERKER, CardData::C_PAY_STAMINA,   CardData::C_PAY_HP,
};

// Every kind of waiting card.
constexpr int kWaitKinds[] = {
    CardData::C_WAIT_NORMAL,        CardData::C_WAIT_SHOT_BLOCK,   CardData::C_WAIT_ATTACK_PLUS,
    CardData::C_WAIT_ATTACK_BLOCK,  CardData::C_WAIT_AVOID,        CardData::C_WAIT_ANTI_MAGIC,
    CardData::C_WAIT_WALK,          CardData::C_WAIT_BAG,          CardData::C_WAIT_KANE_SHUTYAKU,
    CardData::C_WAIT_RENKEI_SENTOU, CardData::C_WAIT_SPEED_POISON, CardData::C_WAIT_KAME_KOURA,
    CardData::C_WAIT_BOUHEKI,       CardData::C_WAIT_COUNTER,      CardData::C_WAIT_HEAT_END,
    CardData::C_WAIT_INORI,         CardData::C_WAIT_KINNIKU,      CardData::C_WAIT_OUEN,
    CardData::C_WAIT_RENKEI_BOUGYO, CardData::C_WAIT_WILD_CARD,
};

// Every enemy behaviour kind.
constexpr int kEnemyKinds[] = {
    EnemyData::C_AI_WALK,         EnemyData::C_AI_STOP,          EnemyData::C_AI_SERCH,
    EnemyData::C_AI_FIRE,         EnemyData::C_AI_HELFIRE,       EnemyData::C_AI_HIFIRE,
    EnemyData::C_AI_BLACK,        EnemyData::C_AI_POISON,        EnemyData::C_AI_DEATH,
    EnemyData::C_AI_WEPONNOCK,    EnemyData::C_AI_RESERVE,       EnemyData::C_AI_GOLEM,
    EnemyData::C_AI_LIZARD,       EnemyData::C_AI_WEPONBREAK,    EnemyData::C_AI_SUMI,
    EnemyData::C_AI_DORAGON,      EnemyData::C_AI_WYVERN,        EnemyData::C_AI_LEVELDOWN,
    EnemyData::C_AI_ASIBARAI,     EnemyData::C_AI_MAOU_1,        EnemyData::C_AI_MAOU_2,
    EnemyData::C_AI_PENGUIN,      EnemyData::C_AI_STAMINA,       EnemyData::C_AI_QUEEN,
    EnemyData::C_AI_STEAL,        EnemyData::C_AI_WAITFIRE,      EnemyData::C_AI_DEVILEYE,
    EnemyData::C_AI_KUJIRA,       EnemyData::C_AI_ARMOR,         EnemyData::C_AI_NECROMANCER,
    EnemyData::C_AI_MAOU_RE_BASE, EnemyData::C_AI_MAOU_RE_RIGHT, EnemyData::C_AI_MAOU_RE_LEFT,
    EnemyData::C_AI_SPEED_MOVE,   EnemyData::C_AI_KYOUGEKI,      EnemyData::C_AI_MINOTAUROS,
    EnemyData::C_AI_NONE,         EnemyData::C_AI_GERYUON,       EnemyData::C_AI_DEVIL_LEADER,
    EnemyData::C_AI_SATAN,        EnemyData::C_AI_BERUZEBUBU,    EnemyData::C_AI_LUCIFER,
    EnemyData::C_AI_HIGH_STAMINA, EnemyData::C_AI_ROOT_MOVE,     EnemyData::C_AI_LAST_HERO,
    EnemyData::C_AI_ROOT_FIRE,    EnemyData::C_AI_ARROW,         EnemyData::C_AI_SLOW,
    EnemyData::C_AI_SLOW_BOSS,    EnemyData::C_AI_RED_DORAGON,   EnemyData::C_AI_ATACK_FIRE,
    EnemyData::C_AI_DASH,         EnemyData::C_AI_DARK_KNIGHT,   EnemyData::C_AI_CONFUSE,
    EnemyData::C_AI_DEVIL_DRAGON,
};

// The ids that the code names, by the table that must hold them.
constexpr int kNamedJobs[] = {
    1000, 2100, 2200, 2300, 2400, 2500, 3101, 3103, 3201, 3202, 3203,  3301,  3500,  4104,  4106,  4302,  4500,
    4501, 5103, 5108, 5302, 5405, 5500, 6100, 6102, 6301, 6500, 20001, 20002, 20003, 20004, 20005, 20006,
};
// Nothing ties this list to the places that use the ids, so an id newly written into the code has
// to be added here as well, or Named will not miss its row. The order of the entries does not
// matter.
constexpr int kNamedItems[] = {
    0,    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   100,  101,  102,  103,  104,  105,  106,
    107,  108,  109,  110,  111,  112,  113,  114,  115,  116,  117,  118,  119,  120,  121,  122,  123,  124,
    125,  126,  127,  128,  129,  130,  131,  132,  133,  134,  135,  136,  137,  138,  200,  201,  202,  203,
    204,  300,  301,  302,  303,  304,  305,  306,  307,  308,  309,  310,  311,  312,  364,  365,  400,  401,
    402,  403,  500,  501,  502,  503,  504,  505,  600,  700,  800,  801,  802,  803,  804,  805,  806,  807,
    808,  1000, 1006, 1100, 1103, 1200, 1206, 1300, 1400, 1403, 1500, 1503, 1600, 1603, 1700, 1702, 1801, 1803,
    1900, 1902, 2001, 2006, 2101, 2103, 2300, 2301, 2400, 2401, 2500, 2502, 2600, 2700, 2800, 2901, 2902, 3001,
    3002, 3101, 3102, 4000, 4001, 4002, 4003, 4005, 4006, 4007, 8000, 9000,
};
constexpr int kNamedSkills[] = {
    0,     1,     2,     4,     5,     6,     8,     9,     10,    12,    13,    14,    16,    17,    18,    20,
    21,    22,    24,    25,    26,    28,    29,    30,    39,    40,    41,    74,    114,   132,   200,   201,
    202,   203,   204,   207,   210,   214,   215,   402,   405,   406,   408,   430,   800,   801,   802,   803,
    804,   805,   1306,  1307,  1521,  1531,  10000, 10002, 10003, 10005, 10006, 10008, 10009, 10010, 10012, 10016,
    10018, 10019, 10028, 10605, 10613, 11001, 11008, 11015, 12006, 12008, 12009, 12010, 12016, 13500, 13506, 13507,
    13509, 13511, 13513, 13515, 13523, 13530, 13543, 19507, 19509, 19513, 30004, 30005, 30006, 30007, 30008, 30009,
    30010, 30012, 30013, 30014, 30016, 30017, 30019, 30021, 30022, 30023, 30024, 30025, 30026, 30031, 30032, 30033,
    30039, 30042, 30101, 30102, 30104, 30105, 40005, 40009, 40013, 40017, 40021, 40025, 40026, 40027, 40028, 40029,
    40030, 40046, 40047, 40048, 40049, 40050, 40051, 40052, 40053, 40054, 50006, 50018,
};
// Cards asks for 1 and 500 as well, so when one of those two is absent it is printed and counted
// twice.
constexpr int kNamedCards[] = {
    1,
    7,
    100,
    500,
};
// Dungeons compares the floor counts of 0 and 10019 only when those dungeons exist; their absence
// is reported through this list.
constexpr int kNamedDungeons[] = {
    0, 17, 500, 10016, 10017, 10019,
};
// Skill effects that send something flying, and among them those that fly as far as the row says.
const std::set<int> kBolts{SkillData::C_ECT_FAR_ATTACK,    SkillData::C_ECT_FAR_BUFF,
                           SkillData::C_ECT_FIRE_ONE,      SkillData::C_ECT_ELEMENT_ARROW,
                           SkillData::C_ECT_PANETRATE_FAR, SkillData::C_ECT_NOT_TURN_FAR_BUFF,
                           SkillData::C_ECT_MAGIC_ONE,     SkillData::C_ECT_MAGIC_BURST,
                           SkillData::C_ECT_HERO_MAGIC,    SkillData::C_ECT_EVIL_EYE};
// Built from kBolts so that a new bolt is held to the launch rules without a second entry. It must
// stay below kBolts: objects of one source file are initialised in the order of their definitions,
// and above it the copy would be taken from a set that is not constructed yet.
const std::set<int> kLaunches = [] {
    std::set<int> all = kBolts;
    // These need a flight sprite and a colour like the bolts, but LaunchProblems asks no range of
    // them, because they are not in kBolts.
    all.insert({SkillData::C_ECT_ZENINAGE, SkillData::C_ECT_ITEM_USE_1, SkillData::C_ECT_QUICK_DRAW,
                SkillData::C_ECT_GATLING, SkillData::C_ECT_RELEASE_CURSE, SkillData::C_ECT_ITEM_USE_2,
                SkillData::C_ECT_MADAN, SkillData::C_ECT_SILVER_BULLET});
    return all;
}();
// Skills that open a choice of items, and the effect of the skill that runs on the one chosen (-1: any).
const std::map<int, int> kRunsOnChoice{{SkillData::C_ECT_NINJUTSU, -1},
                                       {SkillData::C_ECT_BOX, -1},
                                       {SkillData::C_ECT_OUT_BOX, SkillData::C_ECT_OUT_BOX_EXE},
                                       {SkillData::C_ECT_CREATE_GENERIC, SkillData::C_ECT_CREATE_GENERIC_EXE}};
// Size classes whose sheets have the walking pictures that a pet or a summon needs.
const std::set<int> kTameableSizes{0, 4, 5, 6};
// Species ids: bosses, then the player's summons; jobs from here on are how monsters grow.
constexpr int kFirstBoss = 200, kFirstSummon = 1000, kFirstMonsterJob = 30000;

// Items that the code finds by name.
constexpr const char* kItemNames[] = {"ダメージ薬", "爆薬"};
// Skills whose status effects the code finds by name.
constexpr const char* kSkillNames[] = {"力の解放", "小麦粉投げ", "ディフェンススタンス", "攻撃態勢", "砥石", "全力逃走",
                                       "全力指示", "異能の顕現"};
// The cart that a trait brings along is found by its name.
constexpr const char* kCartName = "荷車";

// Jobs uses this to tell the player's jobs, on rows up to 5, from the rest, and Reach asks only
// those jobs to be reachable.
constexpr int kLastTier = 5; // of the player's jobs; pets and monsters stand on a row of their own
constexpr int kPetRow = 9;
constexpr int kFirstPetJob = 20001; // the jobs drawn for a tamed monster
constexpr int kLastPetJob = 20006;
constexpr int kFirstIdleEffect = 14; // item effects that equipment may carry and that do nothing when worn
constexpr int kLastIdleEffect = 24;
constexpr int kNoWeapon = 9; // the weapon kind of what is no weapon
constexpr int kNoPattern = 0;
constexpr int kUnusedPattern = 9;

// One pass over the data. The object itself holds only the folder, the stream and the count; the
// tables it examines are the static ones of GameMain, so a second object would load over the same
// tables.
class DataCheck {
public:
    // The folder is taken by value and moved into the member, but the stream is kept by reference
    // and must outlive the object.
    DataCheck(std::filesystem::path folder, std::ostream& out) : m_folder(std::move(folder)), m_out(out) {}

    // Returns the number of problems printed, 0 when there were none. The count is not reset at
    // the start, so a second call on the same object would add to the first. Load has to come
    // first, since the other steps read what it fills; among themselves those steps pass nothing
    // on, and their order only decides the order of the output.
    int Run()
    {
        // With a table absent, each row that refers to it would be reported as pointing at
        // nothing, which would bury the real cause. What the reading found is therefore returned
        // alone. Findings of FileRules do not lead here, as they leave the result of Load true.
        if (!Load())
            return m_problems;
        Jobs();
        Skills();
        Items();
        Enemies();
        Cards();
        Recipes();
        Dungeons();
        Reach();
        Behaviours();
        Pictures();
        Music();
        Named();
        return m_problems;
    }

private:
    // The format has to be a constant that is checked against its arguments when compiling. Text
    // known only at run time, such as an exception's message, is therefore passed as an argument
    // to "{}", which also keeps braces inside that text from being taken for fields.
    template <class... Args> void Problem(std::string_view where, fmt::format_string<Args...> what, Args&&... args)
    {
        ++m_problems;
        m_out << where << ": " << fmt::format(what, std::forward<Args>(args)...) << '\n';
    }

    // Builds every table as the loading screen does. False when one cannot be built.
    bool Load()
    {
        // Turns false at the first failure but does not end the loop, so that one run names each
        // file that cannot be read or built.
        bool whole = true;
        for (const MasterTable& table : MasterTables()) {
            // Done before the file is read, so a table whose file cannot be read is left forgotten
            // and is not built.
            table.forget();
            const std::string file(table.file);
            std::string text;
            try {
                text = files::Read(m_folder / file);
            } catch (const std::exception& error) {
                Problem(file, "{}", error.what());
                whole = false;
                continue;
            }
            // Runs before the build, so that a stray empty line or a byte-order mark is still
            // reported when the build then throws because of it.
            FileRules(file, text);
            try {
                table.build(LodingDisp::ReadMasterFile(text));
            } catch (const std::exception& error) {
                Problem(file, "{}", error.what());
                whole = false;
            }
        }
        // False means that at least one table is not filled, and Run then skips the checks between
        // tables.
        return whole;
    }

    // What the reader would silently drop or misread.
    void FileRules(const std::string& file, std::string_view text)
    {
        // EF BB BF is the byte-order mark of UTF-8. It stands in front of the first row, where it
        // would be read as part of the first field.
        if (text.starts_with("\xEF\xBB\xBF"))
            Problem(file, "starts with a byte-order mark");
        int line = 1;
        // Walks the text row by row while counting lines from 1. The search gives npos when the
        // last row has no line break, and min turns that into the end of the text; start then
        // lands one past the end and the loop stops.
        for (std::size_t start = 0; start < text.size(); ++line) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view row = text.substr(start, end - start);
            if ((row.empty() || row == "\r") && end + 1 < text.size()) {
                Problem(fmt::format("{}:{}", file, line), "an empty line ends the file here, and the rest is lost");
                // Only the first such line matters: whatever comes after it is already lost.
                return;
            }
            start = end + 1;
        }
    }

    static bool HasItem(int id)
    {
        // Goes through the item list from the start on each call, because that table is a list and
        // not a dictionary like those of the skills and jobs.
        return GameMain::m_ItemMaster.Any([id](const Ref<ItemData>& item) { return item->m_nItemId == id; });
    }
    // Looks at the highest HP and the seven abilities only. Other fields of the block, such as
    // current HP and stamina, may be set without making this true.
    static bool AddsStats(const Status& s)
    {
        return s.m_nMaxHp != 0 || s.m_nStr != 0 || s.m_nVit != 0 || s.m_nDex != 0 || s.m_nAgi != 0 || s.m_nInt != 0 ||
               s.m_nMnd != 0 || s.m_nLuc != 0;
    }
    static bool HasSkill(int id) { return GameMain::m_SkillMaster_dic.Contains(id); }

    // The links are checked for each job, then the pets' jobs and the monsters' jobs have a rule
    // of their own by id range. What follows the continue concerns the player's jobs alone: the
    // digits of the id, the highest level and the list of skills.
    void Jobs()
    {
        for (const auto& [id, job] : GameMain::m_JobMaster_dic) {
            const std::string where = fmt::format("Job.txt: job {}", id);
            for (const List<int>* links : {&job->m_arrBefJob, &job->m_arrNxtJob})
                for (const int other : *links)
                    if (other != -1 && !GameMain::m_JobMaster_dic.Contains(other))
                        Problem(where, "names job {}, which does not exist", other);
            if (id >= kFirstPetJob && id <= kLastPetJob && job->m_nJobNo != kPetRow)
                Problem(where, "a pet's job stands on row 9 of the tree");
            if (id >= kFirstMonsterJob && AddsStats(*job->m_clsIniStatus))
                Problem(where, "a monster's job adds no initial stats");
            const bool playerJob = job->m_nJobNo <= kLastTier;
            // The rules below use the row as an index into the experience table, so the pets' row
            // 9 and others above 5 must not get past this line.
            if (!playerJob)
                continue;
            if (id / 1000 != job->m_nJobNo + 1 || id / 100 % 10 != job->m_nJobDiv)
                Problem(where, "its thousands digit must be its tier + 1 and its hundreds digit its line");
            // The entries of the tier's experience row are counted from level 0, so 11 entries
            // would mean a highest level of 10. A job with another highest level would not end
            // where its experience row does.
            const int mastery = GameMain::m_JobExpTable[job->m_nJobNo].Count() - 1;
            if (job->m_nMaxLevel != mastery)
                Problem(where, "highest level {} should be {}, or the job is never mastered", job->m_nMaxLevel,
                        mastery);
            int skills = 0;
            // The counter holds how many filled places have been passed, so it equals the place as
            // long as there is no gap. With places 0, 1 and 3 filled, the counter is 2 on reaching
            // place 3, and that is reported. It stays behind from there on, so later filled places
            // of the same job are reported too.
            for (int place = 0; place < job->m_clsSkill.Count(); ++place)
                if (job->m_clsSkill[place]) {
                    if (place != skills)
                        Problem(where, "its skills have a gap before place {}", place);
                    ++skills;
                }
            // Level 0 teaches a skill as well: a highest level of 10 asks for 11 filled places.
            if (skills != job->m_nMaxLevel + 1)
                Problem(where, "teaches {} skills; a job teaches one more than its highest level", skills);
        }
    }

    // Rules for single skill rows, chosen by the row's effect number. The field m_nExtraValue is
    // read as a skill id for the effects in kRunsOnChoice and for choosing a target, so those rows
    // are followed to the second skill as well.
    void Skills()
    {
        for (const auto& [id, skill] : GameMain::m_SkillMaster_dic) {
            const std::string where = fmt::format("Skill.txt: skill {}", id);
            // The item id is examined only for the creating effect; rows with another effect may
            // carry a number here that is no item of the table.
            if (skill->m_nItemId > 0 && !HasItem(skill->m_nItemId) && skill->m_nEffectNo == SkillData::C_ECT_CREATE)
                Problem(where, "makes item {}, which does not exist", skill->m_nItemId);
            const Status& block = *skill->m_clsStatus;
            if (skill->m_nSkillDiv == SkillData::C_SKILL_KIND_PSV && (block.m_nNowHp != 0 || block.m_nNowStamina != 0))
                Problem(where, "a passive is added at every rebuild, so it may give no current HP or stamina");
            if (skill->m_nBuffId == BuffData::C_DIV_SLEEP)
                Problem(where, "sleep would never end for the player, whom any skill can reach by reflection");
            if (kLaunches.contains(skill->m_nEffectNo))
                LaunchProblems(where, *skill);
            // The row only opens the choice; the skill in its extra value does the work afterwards
            // and must exist. A C_ECT_OUT_BOX row also needs that skill to have the effect
            // C_ECT_OUT_BOX_EXE, while for C_ECT_BOX, listed with -1, any existing skill will do.
            if (const auto runs = kRunsOnChoice.find(skill->m_nEffectNo); runs != kRunsOnChoice.end()) {
                const Ref<SkillData> then = SkillData::GetSkillFromMaster(skill->m_nExtraValue);
                if (!then)
                    Problem(where, "runs skill {} on what is chosen, which does not exist", skill->m_nExtraValue);
                else if (runs->second >= 0 && then->m_nEffectNo != runs->second)
                    Problem(where, "runs skill {} on what is chosen, whose effect must be {}", skill->m_nExtraValue,
                            runs->second);
            }
            // Such a row is paired with a second one: this skill asks for the target, the one in
            // its extra value is then used on it. A cost here would come on top of that of the
            // second skill, and the shared name lets the two appear to the player as one.
            if (skill->m_nEffectNo == SkillData::C_ECT_SELECT_TARGET) {
                const Ref<SkillData> aimed = SkillData::GetSkillFromMaster(skill->m_nExtraValue);
                if (skill->m_nHP != 0 || skill->m_nStamina != 0)
                    Problem(where, "choosing a target costs nothing; the skill aimed pays");
                // The test for existence must stand first, since the name is read through the same
                // reference.
                if (!aimed || aimed->m_strName != skill->m_strName)
                    Problem(where, "aims skill {}, which must exist and share its name", skill->m_nExtraValue);
            }
            if (skill->m_nEffectNo == SkillData::C_ECT_ENSOU || skill->m_nEffectNo == SkillData::C_ECT_FORM_CHANGE ||
                skill->m_nEffectNo == SkillData::C_ECT_KASHO)
                if (skill->m_nTurnNum < 1)
                    Problem(where, "a form, performance or song lasts 1 turn or more");
        }
    }

    // What flies needs a picture that exists, a colour, and for a bolt a range.
    void LaunchProblems(const std::string& where, const SkillData& skill)
    {
        // Sprites 0 to 7 are allowed except 5. The three tests of this method are independent, so
        // one row can give up to three lines.
        if (skill.m_nFlyingIndex < 0 || skill.m_nFlyingIndex > 7 || skill.m_nFlyingIndex == 5)
            Problem(where, "flight sprite {} must be 0-4, 6 or 7", skill.m_nFlyingIndex);
        // "255;0;0" gives three filled channels and passes. "255;0" has too few, and "255;;0" has
        // nothing for its middle channel, so both are reported.
        const List<std::string> channels = Split(skill.m_strFlyingColor, ';');
        if (channels.Count() != 3 || channels.Any([](const std::string& c) { return c.empty(); }))
            Problem(where, "what flies needs a colour r;g;b, not \"{}\"", skill.m_strFlyingColor);
        // For a bolt the range stands in the field m_nTrapRate of the skill's status block,
        // whatever that name suggests.
        if (kBolts.contains(skill.m_nEffectNo) && skill.m_clsStatus->m_nTrapRate < 1)
            Problem(where, "a bolt needs a range of 1 or more");
    }

    // Checks the item rows and, after the loop, the tables that hang on them: the boxes, the shop
    // and the traits of equipment.
    void Items()
    {
        // Starts below 0 so that item 0 may come first. Since each id must be greater than the one
        // before, a duplicate is caught as well as a wrong order.
        int previous = -1;
        std::set<int> boxEffects;
        for (const Ref<ItemData>& item : GameMain::m_ItemMaster) {
            const std::string where = fmt::format("Item.txt: item {}", item->m_nItemId);
            if (item->m_nItemId <= previous)
                Problem(where, "the rows must ascend by id");
            previous = item->m_nItemId;
            // An empty text or "-1" is an unused trait slot and is passed over.
            for (const std::string& trait : item->m_strEquipeType)
                if (!trait.empty() && trait != "-1") {
                    const int traitId = std::atoi(trait.c_str());
                    // A trait is addressed by its position in the table, so the valid ids run from
                    // 0 to one less than the number of rows. This depends on the rule further down
                    // that each trait stands at its own id.
                    if (traitId < 0 || traitId >= GameMain::m_EquipeTypeMaster.Count())
                        Problem(where, "has trait {}, which does not exist", trait);
                }
            const int effect = item->m_nEffectIndex;
            // Remembers which box effects occur, so that the loop after the items can name the
            // numbers that no item has.
            if (effect >= ItemEffect::C_EFT_BOX_NORMAL && effect <= ItemEffect::C_EFT_BOX_UPGRADE)
                boxEffects.insert(effect);
            if (effect == ItemEffect::C_EFT_RETURN && item->m_nItemDivSub != ItemData::C_SUB_DIV_BOOK)
                Problem(where, "the escape item must be a book: any other kind thrown at a monster would end the run");
            if (item->m_nItemDivMain == ItemData::C_MAIN_DIV_EQUIPE) {
                const bool idle = effect >= kFirstIdleEffect && effect <= kLastIdleEffect;
                // Four cases pass: no effect at all, the two effects named here, and the range 14
                // to 24, whose numbers do nothing when the piece is worn.
                if (effect != ItemData::kNoEffect && effect != ItemEffect::C_EFT_FRUMBRG &&
                    effect != ItemEffect::C_EFT_MURAMASA && !idle)
                    Problem(where, "equipment may only have item effect -1, 6, 7 or 14-24, not {}", effect);
                const Status& worn = *item->m_clsBaseStatus;
                if (worn.m_nNowHp != 0 || worn.m_nNowStamina != 0)
                    Problem(where, "equipment is added at every rebuild, so it may give no current HP or stamina");
                if (item->m_nItemDivEquipe != ItemData::C_EQP_DIV_HAND && item->m_nItemDivWepon != kNoWeapon)
                    Problem(where, "what is no weapon has weapon kind 9");
            }
        }
        // Goes through the numbers from C_EFT_BOX_NORMAL to C_EFT_BOX_UPGRADE, both included, and
        // wants at least one item for each. A box effect numbered outside these two ends would not
        // be covered.
        for (int effect = ItemEffect::C_EFT_BOX_NORMAL; effect <= ItemEffect::C_EFT_BOX_UPGRADE; ++effect)
            if (!boxEffects.contains(effect))
                Problem("Item.txt", "there is no box with item effect {}", effect);
        for (const int id : GameMain::m_ChangeItemTable_box)
            if (!HasItem(id))
                Problem("Item.txt", "the converting box can give item {}, which does not exist", id);
        if (!GameMain::m_ShopMaster.Any(
                [](const Ref<ItemData>& item) { return item->m_nItemId == ItemData::C_DRUG_BASE; }))
            Problem("Shop.txt", "the shop must sell the drug base, item {}", ItemData::C_DRUG_BASE);
        for (int id = 0; id < GameMain::m_EquipeTypeMaster.Count(); ++id) {
            const Ref<EquipeTypeData>& trait = GameMain::m_EquipeTypeMaster[id];
            if (trait->m_nTypeId != id)
                Problem(fmt::format("EquipeType.txt:{}", id + 1), "the row of trait {} must stand at its id",
                        trait->m_nTypeId);
            // -1 means that dismantling gives nothing.
            if (trait->m_nReleaseNo != -1 && !HasItem(trait->m_nReleaseNo))
                Problem(fmt::format("EquipeType.txt: trait {}", id), "dismantling gives item {}, which does not exist",
                        trait->m_nReleaseNo);
        }
        // The last entry is taken as the sum of the weights; with a sum of 0 no trait could be
        // drawn. Empty is asked first because an empty table has no last entry.
        if (EquipeTypeData::m_arrPopTable.Empty() || EquipeTypeData::m_arrPopTable.Last() <= 0)
            Problem("EquipeType.txt", "the traits' weights must add up to more than 0");
    }

    // Checks what a monster refers to and whether its flags fit its id. The ids decide what it is:
    // 200 to 999 are bosses, and from 1000 on come the player's summons, which the boss rule
    // leaves out.
    void Enemies()
    {
        for (const auto& [id, enemy] : GameMain::m_EnemyMaster_dic) {
            const std::string where = fmt::format("Enemy.txt: monster {}", id);
            // A negative number stands for no item. Item 0 is a real one, so it is looked up.
            for (const int item : {enemy->m_SteelItem, enemy->m_DropItem1, enemy->m_DropItem2})
                if (item >= 0 && !HasItem(item))
                    Problem(where, "can drop or be robbed of item {}, which does not exist", item);
            // 0 in m_CaptureFlg means that the monster can be tamed. It then needs the walking
            // pictures that only some size classes have.
            if (enemy->m_CaptureFlg == 0 && !kTameableSizes.contains(enemy->m_Size))
                Problem(where, "what can be tamed needs size class 0, 4, 5 or 6, not {}", enemy->m_Size);
            // A boss needs both marks, the capture flag at 1 and the trait in its status; if
            // either is absent the row is reported, with the same text for both cases.
            if (id >= kFirstBoss && id < kFirstSummon &&
                (enemy->m_CaptureFlg != 1 ||
                 !enemy->m_EnemeyUnit->m_clsBaseStatus->CheckTypeList(Status::C_TYP_NOT_KILLING)))
                Problem(where, "a boss cannot be tamed and has trait {}", Status::C_TYP_NOT_KILLING);
            // Here 0 and below mean an unused slot, unlike the items above, where 0 is looked up.
            for (const int skill : enemy->m_EnemeyUnit->m_arrSkillNo)
                if (skill > 0 && !HasSkill(skill))
                    Problem(where, "uses skill {}, which does not exist", skill);
        }
    }

    void Cards()
    {
        // Gathered during the loop, so that the two cards the game cannot do without can be looked
        // for after it.
        std::set<int> ids;
        for (const Ref<CardData>& card : GameMain::m_CardMaster) {
            const std::string where = fmt::format("Card.txt: card {}", card->m_nCardIdCard);
            ids.insert(card->m_nCardIdCard);
            if (card->m_nCardIdCard < 1)
                Problem(where, "card ids start at 1");
            if (card->m_nSkillNo > 0 && !HasSkill(card->m_nSkillNo))
                Problem(where, "uses skill {}, which does not exist", card->m_nSkillNo);
            // A summoning card carries the ally itself: its job by number and its stats in the
            // card's own status block. With no highest HP the ally would have nothing to live on.
            if (card->m_nCardType == CardData::C_TYPE_SUMMON) {
                if (!GameMain::m_JobMaster_dic.Contains(card->m_nJobNo))
                    Problem(where, "summons with job {}, which does not exist", card->m_nJobNo);
                if (card->m_clsStatus->m_nMaxHp <= 0)
                    Problem(where, "summons an ally with no HP");
            }
            // Demands that both conditions hold or neither does, so the rule is broken from either
            // side: a cost without its effect, or an effect without its cost.
            const auto pairs = [&](bool a, bool b, std::string_view rule) {
                if (a != b)
                    Problem(where, "{}", rule);
            };
            // This one goes in one direction only. A card with another effect may also be paid
            // with a card of the hand, so it cannot go through pairs.
            if (card->m_nEffectNo == CardData::C_EFT_SET_BUFF && card->m_nPayNo != CardData::C_PAY_HAND)
                Problem(where, "a card that sets a lasting effect is paid with a card of the hand");
            pairs(card->m_nPayNo == CardData::C_PAY_BERSERKER, card->m_nEffectNo == CardData::C_EFT_BERSERKER,
                  "the berserker's cost goes with the berserker's effect");
            // A card that is itself the wild waiting card is left out, since it is the very thing
            // looked for. For the others the whole card table is searched for a waiting card whose
            // extra value is C_WAIT_WILD_CARD; one is enough.
            if (card->m_nEffectNo == CardData::C_EFT_WHITE_CARD &&
                !(card->m_nCardType == CardData::C_TYPE_WAIT && card->m_nExtraValue == CardData::C_WAIT_WILD_CARD))
                if (!GameMain::m_CardMaster.Any([](const Ref<CardData>& other) {
                        return other->m_nCardType == CardData::C_TYPE_WAIT &&
                               other->m_nExtraValue == CardData::C_WAIT_WILD_CARD;
                    }))
                    Problem(where, "a white card needs a wild waiting card to exist");
        }
        for (const int id : {1, 500})
            if (!ids.contains(id))
                Problem("Card.txt", "card {} must exist", id);
    }

    // Checks the drug and food recipes, then the tables whose rows have a fixed order or number:
    // achievements, traps and messages.
    void Recipes()
    {
        const auto check = [&](std::string_view file, int row, int id, int item) {
            const std::string where = fmt::format("{}:{}", file, row + 1);
            if (id != row)
                Problem(where, "the row of recipe {} must stand at its id", id);
            if (item >= 0 && !HasItem(item))
                Problem(where, "names item {}, which does not exist", item);
        };
        for (int row = 0; row < GameMain::m_DrugMaster.Count(); ++row) {
            const CreateDrugData& drug = *GameMain::m_DrugMaster[row];
            check("CreateDrug.txt", row, drug.m_DrugId, drug.m_BaseItemNo);
            check("CreateDrug.txt", row, drug.m_DrugId, drug.m_ResultItemNo);
        }
        for (int row = 0; row < GameMain::m_FoodMaster.Count(); ++row) {
            const CreateFoodData& food = *GameMain::m_FoodMaster[row];
            check("CreateFood.txt", row, food.m_FoodId, food.m_BaseItemNo);
            for (const int result : food.m_ResultItemNo)
                check("CreateFood.txt", row, food.m_FoodId, result);
        }
        int previous = -1;
        for (const Ref<LegendData>& legend : GameMain::m_LegendMaster) {
            if (legend->m_LegendId <= previous)
                Problem(fmt::format("Legend.txt: achievement {}", legend->m_LegendId), "the rows must ascend by id");
            previous = legend->m_LegendId;
        }
        if (GameMain::m_TrapMaster.Count() != 18)
            Problem("Trap.txt", "there must be 18 trap rows, not {}", GameMain::m_TrapMaster.Count());
        // The row count may already have been found wrong just above, so HasIndex is asked before
        // the table is read at that place. A value other than 0 in m_DeleteExists would allow one
        // of these ways onward to vanish.
        for (const int kind : {TrapData::C_TRAP_STAIRS, TrapData::C_TRAP_RETURN, TrapData::C_TRAP_CONTINUE})
            if (GameMain::m_TrapMaster.HasIndex(kind) && GameMain::m_TrapMaster[kind]->m_DeleteExists != 0)
                Problem(fmt::format("Trap.txt:{}", kind + 1),
                        "the stairs, the return point and the continue point stay");
        if (GameMain::m_MessageMaster.Count() != 8)
            Problem("Message.txt", "there must be 8 message rows, not {}", GameMain::m_MessageMaster.Count());
    }

    // What the generators would refuse to build. Patterns 0 and 9 build nothing at all.
    static std::optional<std::string> SizeProblem(const DungeonData::FloorInf& band)
    {
        // Answered before the generator's own check, so that these two patterns get a reason of
        // their own.
        if (band.m_MapPattern == kNoPattern || band.m_MapPattern == kUnusedPattern)
            return fmt::format("pattern {} builds nothing", band.m_MapPattern);
        // CheckBuildable refuses by throwing. Its message is the reason that gets printed, so
        // generator and data check cannot come to differ on what can be built. It is asked about
        // the first floor of the band only.
        try {
            MapData::CheckBuildable(band.m_Floor, band);
        } catch (const std::exception& error) {
            return error.what();
        }
        return std::nullopt;
    }

    // True when every floor of the band is a fixed one, which no generator builds.
    static bool AllFixed(const DungeonData& dungeon, const DungeonData::FloorInf& band, int floors)
    {
        // Looks at each floor from the band's start to the dungeon's last one and wants a fixed
        // map for those that belong to this band. If bands start at 1 and 6 in a dungeon of 10
        // floors and GetFloorInf gives 6 to 10 to the second, the first band answers for 1 to 5
        // only. A band to which no floor belongs gives true, so its size is not checked.
        for (int floor = band.m_Floor; floor <= floors; ++floor) {
            // Compares addresses, not contents: two bands with equal values are still two bands.
            // The caller must therefore pass the band out of the dungeon's own list and not a
            // copy.
            if (dungeon.GetFloorInf(floor).Get() != &band)
                continue;
            if (!dungeon.m_ExtraMapArray.Any([floor](const Ref<MapData>& map) { return map->m_nFloorNo == floor; }))
                return false;
        }
        return true;
    }

    // Checks each dungeon by itself, then the two whose number of floors the game relies on, and
    // last the progress numbers of all dungeons together.
    void Dungeons()
    {
        std::set<int> progress;
        std::set<int> listedProgress;
        for (const Ref<DungeonData>& dungeon : GameMain::m_DungeonMaster) {
            const std::string where = fmt::format("Dungeon.txt: dungeon {}", dungeon->m_nDungeonId);
            // The number of floors is kept as text. The checks below need it as a number, so a
            // dungeon without a usable one is left at once. Its progress is then not noted either,
            // which can bring up a gap in the progress numbers as a second finding.
            const std::optional<int> floors = TryParseInt(dungeon->m_strFloor);
            if (!floors || *floors < 1) {
                Problem(where, "its number of floors must be a whole number");
                continue;
            }
            // Two sets are kept because each step of progress must exist, and must also have a
            // dungeon that is not flagged old.
            progress.insert(dungeon->m_Progress);
            if (dungeon->m_nOldDungeonFlg == 0)
                listedProgress.insert(dungeon->m_Progress);
            // Emptiness is asked first, since the first entry is read next. A first band that
            // starts later than floor 1 would leave the floors before it without one.
            if (dungeon->m_FloorInf.Empty() || dungeon->m_FloorInf[0]->m_Floor != 1)
                Problem(where, "its floor bands must start at floor 1");
            if (dungeon->m_SoundList.Empty() || dungeon->m_SoundList[0].m_nFloorNo != 1)
                Problem(where, "its music rows must start at floor 1");
            for (const Ref<DungeonData::FloorInf>& band : dungeon->m_FloorInf) {
                const std::string bandWhere = fmt::format("{}, band from floor {}", where, band->m_Floor);
                if (band->m_ChipId < 0 || band->m_ChipId > 5)
                    Problem(bandWhere, "tile set {} does not exist", band->m_ChipId);
                if (band->m_LevelUp < 1)
                    Problem(bandWhere, "the level raise must be 1 or more");
                // The size matters only where a generator has to build a floor. A band made up of
                // fixed floors may hold any size or pattern.
                if (!AllFixed(*dungeon, *band, *floors))
                    if (const std::optional<std::string> problem = SizeProblem(*band))
                        Problem(bandWhere, "{}", *problem);
            }
            // Counts the objects of this dungeon whose item cannot be identified at first. Each
            // takes a word from m_UnreadyString in place of its name, so there must be at least as
            // many words as such kinds.
            int unidentifiable = 0;
            for (const Ref<DungeonObject>& object : dungeon->m_DungeonObject) {
                if (const Ref<ItemData> item = object->Item(); item && item->m_nNotCheck == ItemData::C_CHK_UNREADY)
                    ++unidentifiable;
                if (const Ref<TrapData> trap = object->Trap()) {
                    const int kind = trap->m_TrapId;
                    if (kind == TrapData::C_TRAP_WARP || kind == TrapData::C_TRAP_RETURN ||
                        kind == TrapData::C_TRAP_EDGE_KAI)
                        Problem(where, "trap kind {} cannot be laid by a floor", kind);
                    // An object lies on floors up to m_EndFloor. In a dungeon of 10 floors a pit
                    // may reach floor 9; with an end of 10 or more it could drop the player from
                    // the last floor to one that does not exist.
                    if (kind == TrapData::C_TRAP_FALL && object->m_EndFloor >= *floors)
                        Problem(where, "a pit may not lie on the last floor");
                }
            }
            if (unidentifiable > GameMain::m_UnreadyString.Count())
                Problem(where, "{} unidentifiable kinds, but only {} words for them", unidentifiable,
                        GameMain::m_UnreadyString.Count());
            for (const Ref<MapData>& map : dungeon->m_ExtraMapArray)
                FixedFloor(fmt::format("{}, fixed floor {}", where, map->m_nFloorNo), *map);
        }
        // The floors are compared as text, so the cell must hold exactly "3" or "50". A dungeon
        // that does not exist is passed over here and is reported by Named.
        for (const auto& [id, wanted] : {std::pair{0, 3}, std::pair{10019, 50}})
            if (const Ref<DungeonData> dungeon = DungeonData::GetFromMaster(id);
                dungeon && dungeon->m_strFloor != std::to_string(wanted))
                Problem(fmt::format("Dungeon.txt: dungeon {}", id), "must have {} floors", wanted);
        // The set gives its values in ascending order without duplicates, so each should be one
        // more than the one before, starting at 0. With 0, 1 and 3, the value 3 meets an expected
        // 2 and is said to follow 1; expected then becomes 4, so one gap is reported once.
        int expected = 0;
        for (const int value : progress) {
            if (value != expected)
                Problem("Dungeon.txt", "progress {} follows {} with a gap", value, expected - 1);
            if (!listedProgress.contains(value))
                Problem("Dungeon.txt", "progress {} has no dungeon that is not flagged old", value);
            expected = value + 1;
        }
    }

    // The exit of a fixed floor must be reachable from its start.
    void FixedFloor(const std::string& where, const MapData& map)
    {
        // Stays empty until a trap of one of the three leaving kinds is found. If a map has
        // several, the last one in the list is the one the search looks for.
        std::optional<Pos> exit;
        for (const Ref<DungeonObject>& trap : map.m_TrapArray) {
            const int kind = trap->Trap()->m_TrapId;
            if (kind == TrapData::C_TRAP_STAIRS || kind == TrapData::C_TRAP_RETURN || kind == TrapData::C_TRAP_CONTINUE)
                exit = trap->m_Pos;
        }
        if (!exit) {
            Problem(where, "has no stairs");
            return;
        }
        // The start is marked as seen from the outset, so the search does not queue it again.
        std::set<std::pair<int, int>> seen{{map.m_InitPos.pX, map.m_InitPos.pY}};
        std::queue<Pos> open;
        open.push(map.m_InitPos);
        // Breadth-first search from the start. It ends with success as soon as the exit is taken
        // from the queue, which covers a start that is itself the exit, and with a finding when
        // the queue runs empty.
        while (!open.empty()) {
            const Pos at = open.front();
            open.pop();
            if (at == *exit)
                return;
            // Only floor squares are entered, and insert tells whether a square is new, so each is
            // queued once and the loop comes to an end. The floor test stands first, which keeps
            // walls out of the set.
            for (const Pos next : at.GetAroundPos())
                if (map.IsFloor(next) && seen.insert({next.pX, next.pY}).second)
                    open.push(next);
        }
        Problem(where, "its exit cannot be reached from its start");
    }

    // What a player can come to have or meet.
    void Reach()
    {
        // Job 1000 is where a player starts. The loop adds the next jobs of those already reached
        // and repeats until a whole pass adds none, as the table need not list a job before its
        // successors. If 1000 leads to 2100 and that to 3101, but 2100 is listed first, the first
        // pass finds 2100 and the second 3101. Circles in the tree do no harm, since a job already
        // in the set does not count as growth.
        std::set<int> jobs{1000};
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [id, job] : GameMain::m_JobMaster_dic)
                if (jobs.contains(id))
                    for (const int next : job->m_arrNxtJob)
                        if (next != -1 && jobs.insert(next).second)
                            grew = true;
        }
        // Jobs of pets and monsters are not learned through the tree, so only rows up to 5 are
        // asked for.
        for (const auto& [id, job] : GameMain::m_JobMaster_dic)
            if (job->m_nJobNo <= kLastTier && !jobs.contains(id))
                Problem(fmt::format("Job.txt: job {}", id), "cannot be reached from job 1000");

        // An item counts as obtainable when some source names it. Whether the source can itself be
        // reached is not followed: the drops of a monster that appears nowhere still count.
        std::set<int> met;
        std::set<int> obtainable;
        for (const Ref<DungeonData>& dungeon : GameMain::m_DungeonMaster)
            for (const Ref<DungeonObject>& object : dungeon->m_DungeonObject) {
                if (const Ref<EnemyData> enemy = object->Enemy())
                    met.insert(enemy->m_EnemeyUnit->m_nUnitId);
                if (const Ref<ItemData> item = object->Item())
                    obtainable.insert(item->m_nItemId);
            }
        // Ids from 1000 on are summons, which come from the player and not from a dungeon's list.
        for (const auto& [id, enemy] : GameMain::m_EnemyMaster_dic)
            if (id < 1000 && !met.contains(id))
                Problem(fmt::format("Enemy.txt: monster {}", id), "appears in no dungeon");

        for (const Ref<ItemData>& item : GameMain::m_ShopMaster)
            obtainable.insert(item->m_nItemId);
        // A -1 for no item gets into the set here and with the traits below. That changes nothing,
        // because the set is asked only for the ids of existing rows.
        for (const auto& [id, enemy] : GameMain::m_EnemyMaster_dic)
            for (const int item : {enemy->m_SteelItem, enemy->m_DropItem1, enemy->m_DropItem2})
                obtainable.insert(item);
        // Added separately because it is a constant of the code; no recipe row has to name it as
        // its result.
        obtainable.insert(CreateDrugData::kFailedItem);
        for (const Ref<CreateDrugData>& drug : GameMain::m_DrugMaster)
            obtainable.insert(drug->m_ResultItemNo);
        for (const Ref<CreateFoodData>& food : GameMain::m_FoodMaster)
            for (const int result : food->m_ResultItemNo)
                obtainable.insert(result);
        for (const Ref<EquipeTypeData>& trait : GameMain::m_EquipeTypeMaster)
            obtainable.insert(trait->m_nReleaseNo);
        for (const int id : GameMain::m_ChangeItemTable_box)
            obtainable.insert(id);
        // Takes the item of any skill, whatever its effect, and so is wider than the rule in
        // Skills, which looks at the creating effect only.
        for (const auto& [id, skill] : GameMain::m_SkillMaster_dic)
            if (skill->m_nItemId > 0)
                obtainable.insert(skill->m_nItemId);
        for (const Ref<ItemData>& item : GameMain::m_ItemMaster)
            if (!obtainable.contains(item->m_nItemId))
                Problem(fmt::format("Item.txt: item {}", item->m_nItemId), "no player can obtain it");
    }

    // Reports each kind of the list that occurs neither in the data nor among the exempt ones. The
    // size of the array is deduced, so the lists can grow without a change here. The findings are
    // filed under "data", as no single row is at fault.
    template <std::size_t N>
    void EachUsed(const int (&kinds)[N], const std::set<int>& used, std::string_view what, std::set<int> exempt = {})
    {
        for (const int kind : kinds)
            if (!used.contains(kind) && !exempt.contains(kind))
                Problem("data", "no row uses {} {}", what, kind);
    }

    // Turns the question round: the other checks ask whether a row's numbers are known to the
    // code, this one whether the code's numbers are used by some row. It first gathers the numbers
    // in use, then compares them with the lists at the top.
    void Behaviours()
    {
        std::set<int> skillEffects, itemEffects, cardEffects, costs, waits, enemyKinds;
        for (const auto& [id, skill] : GameMain::m_SkillMaster_dic)
            skillEffects.insert(skill->m_nEffectNo);
        for (const Ref<ItemData>& item : GameMain::m_ItemMaster)
            itemEffects.insert(item->m_nEffectIndex);
        for (const Ref<CardData>& card : GameMain::m_CardMaster) {
            cardEffects.insert(card->m_nEffectNo);
            costs.insert(card->m_nPayNo);
            // The extra value is a waiting kind only on a waiting card. On other cards the field
            // can mean something else, and counting it would hide a kind that no card uses.
            if (card->m_nCardType == CardData::C_TYPE_WAIT)
                waits.insert(card->m_nExtraValue);
        }
        // Taken from what the dungeons contain and not from the monster table, so the behaviour of
        // a monster that is placed nowhere counts as unused.
        for (const Ref<DungeonData>& dungeon : GameMain::m_DungeonMaster)
            for (const Ref<DungeonObject>& object : dungeon->m_DungeonObject)
                if (const Ref<EnemyData> enemy = object->Enemy())
                    enemyKinds.insert(enemy->m_AINo);
        // Numbers that the dispatcher knows but gives no behaviour, and one that only arrives.
        EachUsed(kSkillEffects, skillEffects, "skill effect",
                 {SkillData::C_ECT_ENM_RATE, SkillData::C_ECT_BUF_REGIST, SkillData::C_ECT_BARRIER_RATE,
                  SkillData::C_ECT_HIND, SkillData::C_ECT_SERCH, SkillData::C_ECT_ITEM_CHECK,
                  SkillData::C_ECT_FINISH_BUFF, SkillData::C_ECT_CONST_DMGUP, SkillData::C_ECT_MOUNT_POS,
                  SkillData::C_ECT_SOULTAKER, SkillData::C_ECT_FRONT_REPAER, SkillData::C_ECT_HERO_SHOT});
        // Calling items get theirs when they are made for a pet.
        EachUsed(kItemEffects, itemEffects, "item effect", {ItemEffect::C_EFT_CALL_MONSTER});
        EachUsed(kCardEffects, cardEffects, "card effect");
        EachUsed(kCardCosts, costs, "card cost");
        EachUsed(kWaitKinds, waits, "waiting kind");
        // The later forms of a boss are reached by its changes.
        EachUsed(kEnemyKinds, enemyKinds, "enemy behaviour", {EnemyData::C_AI_BERUZEBUBU, EnemyData::C_AI_LUCIFER});
    }

    // A sheet of the game's resources, or nothing when there is none.
    static const List<Sprite>* Sheet(const std::string& path)
    {
        // Turns the exception for an absent sheet into a null pointer, so that callers can report
        // it and go on. The pointer is to the list that LoadSheet refers to and is used after this
        // returns, so that list must outlast the call; the checks do not own it and must not free
        // it.
        try {
            return &Sprite::LoadSheet(path);
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    // Tells the two failures apart: a sheet that does not exist, and one that exists but has too
    // few pictures for the place asked for.
    void Place(const std::string& where, const std::string& sheet, int place)
    {
        const List<Sprite>* sprites = Sheet(sheet);
        if (!sprites)
            Problem(where, "there is no picture sheet {}", sheet);
        else if (!sprites->HasIndex(place))
            Problem(where, "{} has no picture {}", sheet, place);
    }

    // The pictures that an effect animation shows, frame by frame.
    void Animation(const std::string& where, const SkillData& skill)
    {
        // A step of 0 would never move the loop below forward, so the check would hang; such a row
        // is treated as having no animation to check.
        if (skill.m_nEffectAdd == 0)
            return;
        // The number is filled up to two digits: index 7 gives Effect_07.
        const std::string sheet = fmt::format("image/Effect/Effect_{:02}", skill.m_nEffectIndex);
        // The frame count is used up by the size of the step, while the place moves by the step
        // itself, which may be negative. Start 4, step 2 and 6 frames give the places 4, 6 and 8;
        // start 5, step -1 and 3 frames give 5, 4 and 3. Without abs a negative step would count
        // away from the end.
        for (int shown = 0, place = skill.m_nEffectStart; shown < skill.m_nEffectFrame;
             shown += std::abs(skill.m_nEffectAdd), place += skill.m_nEffectAdd)
            Place(where, sheet, place);
    }

    // Checks the icons of items and skills, the effect animations and the sheets of the monsters.
    // For a monster only the sheet must exist; the single pictures in it are not looked at.
    void Pictures()
    {
        constexpr const char* kItemIcons = "image/System/itemicon";
        constexpr const char* kSkillIcons = "image/System/EffectIcon";
        for (const Ref<ItemData>& item : GameMain::m_ItemMaster)
            Place(fmt::format("Item.txt: item {}", item->m_nItemId), kItemIcons, item->m_nImageIndex);
        for (const auto& [id, skill] : GameMain::m_SkillMaster_dic) {
            const std::string where = fmt::format("Skill.txt: skill {}", id);
            // A skill can borrow its icon from the items' sheet: 0 in m_nImageBase means the
            // skills' own sheet, any other value the items'.
            Place(where, skill->m_nImageBase == 0 ? kSkillIcons : kItemIcons, skill->m_nImageIndex);
            Animation(where, *skill);
        }
        // The number is filled up to three digits, so image 12 is looked for as mons_012.
        for (const auto& [id, enemy] : GameMain::m_EnemyMaster_dic)
            if (!Sheet(fmt::format("image/Enemy/mons_{:03}", enemy->m_EnemeyUnit->m_nImageIndex)))
                Problem(fmt::format("Enemy.txt: monster {}", id), "there is no picture sheet mons_{:03}",
                        enemy->m_EnemeyUnit->m_nImageIndex);
    }

    // Music is looked for in the game's resources, not in the folder of tables, and only the
    // file's existence is tested. A track used by several dungeons is reported for each of them.
    void Music()
    {
        for (const Ref<DungeonData>& dungeon : GameMain::m_DungeonMaster)
            for (const DungeonData::SoundInf& music : dungeon->m_SoundList)
                if (!std::filesystem::exists(resources::File(fmt::format("Sound/BGM/{}.ogg", music.m_strSoundName))))
                    Problem(fmt::format("Dungeon.txt: dungeon {}", dungeon->m_nDungeonId), "there is no music \"{}\"",
                            music.m_strSoundName);
    }

    // Looks for the rows that the code asks for by a fixed id or name. Renaming or renumbering one
    // of them breaks no link between tables, so the other checks could let it pass.
    void Named()
    {
        for (const int id : kNamedJobs)
            if (!GameMain::m_JobMaster_dic.Contains(id))
                Problem("Job.txt", "the game needs job {}", id);
        for (const int id : kNamedItems)
            if (!HasItem(id))
                Problem("Item.txt", "the game needs item {}", id);
        for (const int id : kNamedSkills)
            if (!HasSkill(id))
                Problem("Skill.txt", "the game needs skill {}", id);
        for (const int id : kNamedCards)
            if (!GameMain::m_CardMaster.Any([id](const Ref<CardData>& card) { return card->m_nCardIdCard == id; }))
                Problem("Card.txt", "the game needs card {}", id);
        for (const int id : kNamedDungeons)
            if (!GameMain::m_DungeonMaster.Any(
                    [id](const Ref<DungeonData>& dungeon) { return dungeon->m_nDungeonId == id; }))
                Problem("Dungeon.txt", "the game needs dungeon {}", id);
        // Compares with m_strRealName, and the match must be exact, byte for byte. An item whose
        // name differs by a single character counts as absent.
        for (const char* name : kItemNames)
            if (!GameMain::m_ItemMaster.Any([name](const Ref<ItemData>& item) { return item->m_strRealName == name; }))
                Problem("Item.txt", "the game needs an item named \"{}\"", name);
        // The table is a dictionary, so each entry is a pair and the name is read from its value.
        // One match is enough, whatever the id.
        for (const char* name : kSkillNames)
            if (std::ranges::none_of(GameMain::m_SkillMaster_dic,
                                     [name](const auto& entry) { return entry.value->m_strName == name; }))
                Problem("Skill.txt", "the game needs a skill named \"{}\"", name);
        if (std::ranges::none_of(GameMain::m_EnemyMaster_dic,
                                 [](const auto& entry) { return entry.value->m_EnemeyUnit->m_strName == kCartName; }))
            Problem("Enemy.txt", "the game needs a monster named \"{}\"", kCartName);
    }

    std::filesystem::path m_folder;
    // Not owned; the caller's stream.
    std::ostream& m_out;
    // Raised by Problem alone, once for each line printed, and handed back by Run.
    int m_problems = 0;
};

} // namespace

// Gives the number of problems, so 0 means that no rule was found broken. As a side effect the
// static tables of GameMain are left filled from this folder, in place of what they held before.
int CheckData(const std::filesystem::path& folder, std::ostream& out)
{
    return DataCheck(folder, out).Run();
}
