/*
 * Decides when a status effect runs, and sets up a new one with its icon panel. An effect takes
 * its timing from its kind in the constructor, and ExecuteBuff then lets a call through only if
 * Covers matches that timing to the caller's. IsKind is shared by TimingOf and by the default case
 * of Execute, so it settles both whether an unlisted kind runs on turns and whether it wears off
 * there.
 */
#include "units/buff_data.h"

#include "core/game_main.h"
#include "core/status.h"
#include "engine/resources/template.h"
#include "engine/scene/object.h"
#include "play/hud/buff_object.h"
#include "units/unit_data.h"

namespace {

int TimingOf(int kind)
{
    switch (kind) {
    case BuffData::C_DIV_BLADE_DANCE:
    case BuffData::C_DIV_EXPUP_CNT:
    case BuffData::C_DIV_FORM_CHANGE:
    case BuffData::C_DIV_FORM_DORAGON:
    case BuffData::C_DIV_ENSOU_PLAYER:
    case BuffData::C_DIV_PET_RUN:
    case BuffData::C_DIV_TAIMATSU: return BuffData::C_TMG_NONE;
    case BuffData::C_DIV_PARALYZE:
    case BuffData::C_DIV_CONFUSE:
    case BuffData::C_DIV_UPCNT_ADD:
    case BuffData::C_DIV_DOWNCNT_ADD:
    case BuffData::C_DIV_STUN:
    case BuffData::C_DIV_SLEEP: return BuffData::C_TMG_ACTIVE;
    case BuffData::C_DIV_NOTMOVE:
    case BuffData::C_DIV_ICE: return BuffData::C_TMG_MOVE;
    case BuffData::C_DIV_BARRIER:
    case BuffData::C_DIV_UTSUSEMI: return BuffData::C_TMG_DAMAGE;
    case BuffData::C_DIV_MOVE_BUFF: return BuffData::C_TMG_MOVE_BUFF;
    case BuffData::C_DIV_DOUBLE_DAMAGE: return BuffData::C_TMG_DOUBLE_DAMAGE;
    case BuffData::C_DIV_REMOVE: return BuffData::C_TMG_REMOVE;
    case BuffData::C_DIV_ROCKON: return BuffData::C_TMG_SHOT;
    case BuffData::C_DIV_DAINSLEIF: return BuffData::C_TMG_DAINSLEIF;
    case BuffData::C_DIV_TYRFING: return BuffData::C_TMG_TYRFING;
    case BuffData::C_DIV_BUFF_BARRIER: return BuffData::C_TMG_BUFF_SET;
    case BuffData::C_DIV_PET_CONNECT: return BuffData::C_TMG_CONNECT;
    case BuffData::C_DIV_SLOW: return BuffData::C_TMG_SLOW_CHECK;
    case BuffData::C_DIV_QUICK: return BuffData::C_TMG_QUICK_CHECK;
    case BuffData::C_DIV_ANBUSH: return BuffData::C_TMG_ANBUSH;
    default: return BuffData::IsKind(kind) ? BuffData::C_TMG_TURN : BuffData::C_TMG_NONE;
    }
}

// Whether a call at one timing runs the effects of another.
bool Covers(int call, int own)
{
    switch (call) {
    case BuffData::C_TMG_NONE:
    case BuffData::C_TMG_DAINSLEIF: return false;
    case BuffData::C_TMG_ACTIVE:
    // An action and a step each run both groups, which is why HoldFeet looks at the timing and
    // Confuse at the motion.
    case BuffData::C_TMG_MOVE: return own == BuffData::C_TMG_ACTIVE || own == BuffData::C_TMG_MOVE;
    // Turns also bring the sword's HP cost and the player's stamina payment for the pet link.
    case BuffData::C_TMG_TURN: return own == call || own == BuffData::C_TMG_DAINSLEIF || own == BuffData::C_TMG_CONNECT;
    case BuffData::C_TMG_DAMAGE: return own == call || own == BuffData::C_TMG_CONNECT;
    case BuffData::C_TMG_KILL: return own == call || own == BuffData::C_TMG_DAINSLEIF;
    case BuffData::C_TMG_ATTACK: return own == call || own == BuffData::C_TMG_TYRFING;
    // Of all effects only the links answer a death, and PetLink then releases the partners.
    case BuffData::C_TMG_DEATH: return own == BuffData::C_TMG_CONNECT;
    default: return own == call;
    }
}

} // namespace

// Chips' names repeat, so the panel is sought under the unit's own.
void BuffData::EnsureIconPanel(const Ref<UnitData>& unit)
{
    const Handle<Object> chip = unit->Chip();
    if (!chip)
        return;
    const Handle<Object> panel = chip->Find("UnitImage/BuffPanel");
    // A panel already marked for destruction counts as missing, since icons put on it would go
    // with it.
    if (!panel || panel->AwaitsDestruction())
        Instantiate("Prefab/BuffPanel", chip->Find("UnitImage"), "BuffPanel")->Get<BuffObject>()->m_Unit = unit;
}

// The unit must not be null. Its status holds the effect, and the effect points back only weakly,
// so the two do not keep each other alive.
BuffData::BuffData(std::string_view strName, int nDiv, Ref<Status> status, int end, int nImageIndex,
                   const Ref<UnitData>& unit, bool msgDisp)
    : m_strName(strName), m_nDiv(nDiv), m_clsStatus(std::move(status)), m_nEnd(end), m_nTiming(TimingOf(nDiv)),
      m_nImageIndex(nImageIndex), m_Unit(unit)
{
    EnsureIconPanel(unit);
    if (msgDisp)
        GameMain::SetMessageLog(unit->GetName_Color() + "は" + GetName_Color() + "の状態になった");
}

std::string BuffData::GetName_Color() const
{
    return GameMain::SetColor(m_strName, C_NAME_COLOR);
}

int BuffData::ExecuteBuff(int nTiming)
{
    // A skipped effect gives 0, the same as one that ran and stopped nothing.
    return Covers(nTiming, m_nTiming) ? Execute(nTiming) : 0;
}

void BuffData::CountDown()
{
    // Zero waits for Delete, and a negative count never falls, so such an effect lasts until
    // someone ends it.
    if (m_nEnd > 0)
        --m_nEnd;
}

bool BuffData::IsKind(int nDiv)
{
    // The ranges rest on the order of the enum: a kind inserted between their ends is taken in
    // without being named here.
    return (nDiv >= C_DIV_POISON && nDiv <= C_DIV_ENSOU_STATUS) ||
           (nDiv >= C_DIV_KASHO_POPS && nDiv <= C_DIV_SHELD_GURD);
}

int BuffData::BuffToType(int nBuffId)
{
    // -1 means that no trait gives immunity, and callers must test for it before they ask
    // HasTrait.
    switch (nBuffId) {
    case C_DIV_POISON: return Status::C_TYP_NOT_POISON;
    case C_DIV_PARALYZE: return Status::C_TYP_NOT_PARALYZE;
    case C_DIV_CONFUSE: return Status::C_TYP_NOT_CONFUSE;
    default: return -1;
    }
}

int BuffData::BuffToLittleType(int nBuffId)
{
    switch (nBuffId) {
    case C_DIV_POISON: return Status::C_TYP_POISON_LITTLE;
    case C_DIV_PARALYZE: return Status::C_TYP_PARALYZE_LITTLE;
    case C_DIV_CONFUSE: return Status::C_TYP_CONFUSE_LITTLE;
    default: return -1;
    }
}
