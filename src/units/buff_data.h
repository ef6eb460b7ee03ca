#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

#include <string>
#include <string_view>

class Status;
class UnitData;

// A status effect on one unit. It is never saved: effect lists are emptied first.
class BuffData {
public:
    static constexpr int C_DIV_NORMAL = 0;
    static constexpr int C_DIV_POISON = 1;
    static constexpr int C_DIV_PARALYZE = 2;
    static constexpr int C_DIV_CONFUSE = 3;
    static constexpr int C_DIV_NOTMOVE = 4;
    static constexpr int C_DIV_UPTURN_ADD = 5;
    static constexpr int C_DIV_DOWNTURN_ADD = 6;
    static constexpr int C_DIV_UPCNT_ADD = 7;
    static constexpr int C_DIV_DOWNCNT_ADD = 8;
    static constexpr int C_DIV_BARRIER = 9;
    static constexpr int C_DIV_STUN = 10;
    static constexpr int C_DIV_UPTURN_MLP = 11;
    static constexpr int C_DIV_DOWNTURN_MLP = 12;
    static constexpr int C_DIV_MOVE_BUFF = 13; // a step does not end the turn
    static constexpr int C_DIV_DOUBLE_DAMAGE = 14;
    static constexpr int C_DIV_REMOVE = 15; // "re-move": an action does not end the turn
    static constexpr int C_DIV_REGENE = 16;
    static constexpr int C_DIV_ROCKON = 17; // lock-on: shots use no ammunition
    static constexpr int C_DIV_STONE = 18;
    static constexpr int C_DIV_DAINSLEIF = 19; // a cursed sword that feeds on its wielder
    static constexpr int C_DIV_TYRFING = 20;   // a cursed sword that grants three blows
    static constexpr int C_DIV_BUFF_BARRIER = 21;
    static constexpr int C_DIV_PET_CONNECT = 22;
    static constexpr int C_DIV_CARDUSE = 23; // a card does not end the turn
    static constexpr int C_DIV_ONGYO = 24;   // concealment
    static constexpr int C_DIV_SLEEP = 25;
    static constexpr int C_DIV_GRAP = 26;
    static constexpr int C_DIV_13_DEATH = 27; // kills when it runs out
    static constexpr int C_DIV_DRAGON_HEART = 28;
    static constexpr int C_DIV_DEAMON_SOUL = 29;
    static constexpr int C_DIV_AVOID = 30;
    static constexpr int C_DIV_FLY_LONG = 31;
    static constexpr int C_DIV_BLADE_DANCE = 32;
    static constexpr int C_DIV_SHINKYAKU = 33; // a stamp that strengthens the next blow
    static constexpr int C_DIV_SANCTYUARI = 34;
    static constexpr int C_DIV_EXPUP_CNT = 35;
    static constexpr int C_DIV_BROOD = 36; // bleeding
    static constexpr int C_DIV_BURNING = 37;
    static constexpr int C_DIV_ICE = 38;
    static constexpr int C_DIV_FORM_CHANGE = 39;
    static constexpr int C_DIV_FORM_DORAGON = 40;
    static constexpr int C_DIV_ENSOU_PLAYER = 41; // ensou: playing an instrument
    static constexpr int C_DIV_ENSOU_HEAL = 42;
    static constexpr int C_DIV_ENSOU_STATUS = 43;
    static constexpr int C_DIV_KASHO_POPS = 46;   // kasho: singing
    static constexpr int C_DIV_KASHO_KOMORI = 47; // a lullaby
    static constexpr int C_DIV_KASHO_RAP = 48;
    static constexpr int C_DIV_KASHO_DEATHMETAL = 49;
    static constexpr int C_DIV_ENSOU_PLAYER_STAMINA = 50;
    static constexpr int C_DIV_SLOW = 51;
    static constexpr int C_DIV_QUICK = 52;
    static constexpr int C_DIV_UTSUSEMI = 53; // empty shell: an item takes the blow
    static constexpr int C_DIV_DONT_MOVE = 54;
    static constexpr int C_DIV_GONO_SAKI = 55; // poised to counter
    static constexpr int C_DIV_FINAL_FORM = 56;
    static constexpr int C_DIV_TAIM_AVOID = 57;
    static constexpr int C_DIV_PAINT_BULLET = 58;
    static constexpr int C_DIV_PET_RUN = 59;
    static constexpr int C_DIV_FIRE_SWORD = 60;
    static constexpr int C_DIV_ICE_SWORD = 61;
    static constexpr int C_DIV_STONE_SWORD = 62;
    static constexpr int C_DIV_WIND_SWORD = 63;
    static constexpr int C_DIV_ANBUSH = 64;
    static constexpr int C_DIV_SMORK = 65;
    static constexpr int C_DIV_TAIMATSU = 66;     // a torch
    static constexpr int C_DIV_KEIYAKU_CARD = 67; // a contract paid in cards
    static constexpr int C_DIV_GYAKYO = 68;       // adversity: more experience while hurt
    static constexpr int C_DIV_SHELD_GURD = 69;
    static constexpr int C_DIV_ENEMY_DANGER = 1000;

    // The moments at which effects are run.
    static constexpr int C_TMG_NONE = 0;
    static constexpr int C_TMG_ACTIVE = 1;
    static constexpr int C_TMG_MOVE = 2;
    static constexpr int C_TMG_TURN = 3;
    static constexpr int C_TMG_DAMAGE = 4;
    static constexpr int C_TMG_MOVE_BUFF = 5;
    static constexpr int C_TMG_DOUBLE_DAMAGE = 6;
    static constexpr int C_TMG_REMOVE = 7;
    static constexpr int C_TMG_DAINSLEIF = 8;
    static constexpr int C_TMG_KILL = 9;
    static constexpr int C_TMG_TYRFING = 10;
    static constexpr int C_TMG_ATTACK = 11;
    static constexpr int C_TMG_BUFF_SET = 12;
    static constexpr int C_TMG_CONNECT = 13;
    static constexpr int C_TMG_DEATH = 14;
    static constexpr int C_TMG_SHOT = 15;
    static constexpr int C_TMG_DELETE_BUFF = 16;
    static constexpr int C_TMG_SLOW_CHECK = 17;
    static constexpr int C_TMG_QUICK_CHECK = 18;
    static constexpr int C_TMG_ANBUSH = 19;

    // Long effects: marks that stay in Status::m_arrLongBuffer until they are taken out.
    static constexpr int C_LONG_DRAGON_HEART_EXE = 0;
    static constexpr int C_LONG_DEAMON_SOUL_EXE = 1;
    static constexpr int C_LONG_IYASHI_KI_EXE = 2;   // a healing tree stands
    static constexpr int C_LONG_HIKARI_TAMA_EXE = 3; // an orb of light follows
    static constexpr int C_LONG_NIGURUMA_EXE = 4;    // a cart follows

    static constexpr int C_FORM_NORMAL = -1;
    static constexpr int C_FORM_FIGHTER = 1;
    static constexpr int C_FORM_MAGIUS = 2;
    static constexpr int C_FORM_GUNNER = 3;
    static constexpr int C_ENSOU_NORMAL = -1;
    static constexpr int C_ENSOU_HEAL = 0;
    static constexpr int C_ENSOU_STATUS = 1;
    static constexpr int C_KASHO_NORMAL = -1;
    static constexpr int C_KASHO_EXE = 1;

    static constexpr int C_IMG_PARALYZE = 141;
    static constexpr int C_IMG_CONFUSE = 143;
    static constexpr int C_IMG_DANGER = 144;
    static constexpr int C_IMG_BLOOD = 146;
    static constexpr int C_IMG_POISON = 147;
    static constexpr int C_IMG_STUN = 149;
    static constexpr int C_IMG_DONTMOVE = 150;
    static constexpr int C_IMG_ICE = 152;
    static constexpr int C_IMG_FIRE = 153;
    static constexpr int C_IMG_DOWN = 156;
    static constexpr int C_IMG_UP = 160;
    static constexpr int C_IMG_NOTMOVE = 193;

    static constexpr const char* C_NAME_COLOR = "#FF00FF";

    // The result of an effect that stops what it was run for.
    static constexpr int kBlocked = -1;

    // Gives the owner's chip its icon panel, but does not list the effect: see UnitData::SetBuff.
    BuffData(std::string_view strName, int nDiv, Ref<Status> status, int end, int nImageIndex,
             const Ref<UnitData>& unit, bool msgDisp);

    std::string GetName_Color() const;

    // Executes it if it runs at this timing; otherwise 0.
    int ExecuteBuff(int nTiming);
    // kBlocked stops an action or a step, lets an attack through a shell, skips a slowed turn, grants a
    // quickened one and suspends regeneration.
    int Execute(int nTiming);
    // Uses up one turn or use, but never goes below 0, where the effect would last for ever.
    void CountDown();
    // Removes the unit's effects whose count is 0, with what their ending does.
    static void Delete(Ref<UnitData> ud);
    // Gives the chip on the unit's cell the panel that shows its effects' icons, unless it has one.
    static void EnsureIconPanel(const Ref<UnitData>& unit);

    // One of the kinds that can run; any other number is a mere marker.
    static bool IsKind(int nDiv);
    // The traits that give immunity and resistance to a kind, or -1.
    static int BuffToType(int nBuffId);
    static int BuffToLittleType(int nBuffId);

    // The icons of kinds 0 to 16 when an item gives them.
    static inline const Array<int> m_nDefault{0,   147, 141, 143, 193, 160, 156, 160, 156,
                                              160, 149, 160, 156, 156, 156, 156, 154};

    std::string m_strName;
    int m_nDiv = C_DIV_NORMAL;
    Ref<Status> m_clsStatus; // empty for kinds that read no stats
    int m_nEnd = 0;          // uses or turns left
    int m_nTiming = C_TMG_NONE;
    int m_nImageIndex = 0;
    Weak<UnitData> m_Unit;                   // the owner
    int m_PowerUp = 0;                       // extra poison, in percent of maximum HP
    List<Weak<UnitData>> m_ConnectUnitArray; // the other ends of a pet link
};
