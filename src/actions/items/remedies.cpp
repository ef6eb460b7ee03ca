// The effects of herbs and drugs.
#include "actions/items/item_use.h"

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

#include <algorithm>

namespace {

constexpr int kEveryKind = -1;
constexpr int kHolyDamage = 30;
// Added to the upgrade count by DrugPower, so a drug with no upgrades still deals 10.
constexpr int kLeastDrugPower = 10;
constexpr int kFlinchFrames = 3;

// Logs the refusal.
bool IsBeyondHealing(const UnitData& unit)
{
    // The unit is recognised by its name alone, so this text must stay identical to the m_strName
    // it is meant to match; otherwise the unit would be healed like the others.
    if (unit.m_strName != "荷車")
        return false;
    GameMain::SetMessageLog(unit.GetName_Color() + "は回復できない");
    return true;
}

void LogRecovery(const UnitData& unit, int type, int amount)
{
    // Other stat types pass without a message, so callers can hand over a cell of whatever type.
    if (type != Status::C_SET_DAT_NHP && type != Status::C_SET_DAT_NSTA)
        return;
    const char* what = type == Status::C_SET_DAT_NHP ? "の体力が" : "のスタミナが";
    GameMain::SetMessageLog(unit.GetName_Color() + what + GameMain::SetColor_Heal(amount) + " 回復しました");
}

// Returns the amount before it is capped.
int Refill(int& now, int most, int percent)
{
    // Rounds up, so a small share of a small maximum still gives a point. With most 45 and percent
    // 10, 4.5 becomes 5; from now 43 the value stops at 45, yet 5 is returned and ends up in the
    // log.
    const int amount = CeilToInt(static_cast<float>(most) * (static_cast<float>(percent) / 100.0f));
    now = std::min(now + amount, most);
    return amount;
}

const char* RaisedStatText(int type)
{
    switch (type) {
    case Status::C_SET_DAT_MHP: return "の最大体力が";
    case Status::C_SET_DAT_MSTA: return "の最大スタミナが";
    case Status::C_SET_DAT_STR: return "のSTRが";
    case Status::C_SET_DAT_VIT: return "のVITが";
    case Status::C_SET_DAT_DEX: return "のDEXが";
    case Status::C_SET_DAT_AGI: return "のAGIが";
    case Status::C_SET_DAT_INT: return "のINTが";
    case Status::C_SET_DAT_MND: return "のMNDが";
    case Status::C_SET_DAT_LUC: return "のLUCが";
    // RaiseStats takes null as "no message"; the stat itself has been raised by then.
    default: return nullptr;
    }
}

// Past every defence.
void Hurt(UnitData& unit, int damage)
{
    // Writes the HP directly and does not stop at zero. The same amount goes into m_DamageArray,
    // so the two must stay in step.
    unit.m_clsRealStatus->m_nNowHp -= damage;
    unit.m_DamageArray.Add(damage);
    // The flinch needs the unit's chip, so it is left out for a unit that is not on the floor.
    if (unit.IsOnFloor())
        unit.MotionSet(UnitData::C_MTN_DAMAGE, unit.Chip(), std::nullopt, UnitData::kNoSkill, kFlinchFrames, false);
}

// A brewed drug keeps its maker's skill in its upgrade count.
int DrugPower(const ItemData& drug)
{
    // An upgrade count of 5 gives a power of 15. Corrode uses it as direct damage, Explode as the
    // strength of the blast.
    return drug.m_nUpgradeNum + kLeastDrugPower;
}

void LiftCurses()
{
    for (const Ref<ItemData>& item : GameMain::m_PlayerData->m_BagItemArray)
        item->CurseRelease();
    // Worn items are held apart from the bag and need their own pass. A slot may be empty, hence
    // the check that the bag loop does without.
    for (const Ref<ItemData>& worn : GameMain::PlayerUnit()->m_arrEquipe)
        if (worn)
            worn->CurseRelease();
    GameMain::SetMessageLog("装備アイテムの呪いを解呪した");
}

} // namespace

void items::RestoreByCell(const ItemUse& use, int cell)
{
    // Unlike Restore, this does not ask IsBeyondHealing and plays no animation; a caller that
    // wants either must see to it. The cell index must exist in values.
    use.unit->m_clsRealStatus->AddData(use.values[cell]);
    LogRecovery(*use.unit, use.Number(cell), use.Amount(cell));
}

List<Ref<BuffData>> items::TakeStatusEffects(const Ref<UnitData>& unit, int kind)
{
    const auto matches = [kind](const Ref<BuffData>& effect) { return kind == kEveryKind || effect->m_nDiv == kind; };
    List<Ref<BuffData>>& effects = unit->m_clsRealStatus->m_arrBuffer;
    // The matches are copied out before they are removed, since afterwards nothing would be left
    // to return. Sharing one predicate keeps the returned list and the removed entries the same.
    List<Ref<BuffData>> taken = effects.Where(matches);
    effects.RemoveIf(matches);
    return taken;
}

void items::Restore(const ItemUse& use)
{
    if (IsBeyondHealing(*use.unit))
        return;
    // The whole list of cells is applied at once, but just the first is logged, so the cell worth
    // reporting has to come first.
    use.unit->m_clsRealStatus->AddData(use.values);
    LogRecovery(*use.unit, use.Number(0), use.Amount(0));
    use.Sparkle();
}

void items::RestoreShare(const ItemUse& use)
{
    if (IsBeyondHealing(*use.unit))
        return;
    Status& status = *use.unit->m_clsRealStatus;
    // Here the position of a cell decides the stat, not its type: cell 0 is HP and the optional
    // cell 1 is stamina. The amounts are percentages of the maximum, and Refill changes the status
    // while the log arguments are being worked out.
    LogRecovery(*use.unit, Status::C_SET_DAT_NHP, Refill(status.m_nNowHp, status.m_nMaxHp, use.Amount(0)));
    if (use.values.HasIndex(1))
        LogRecovery(*use.unit, Status::C_SET_DAT_NSTA,
                    Refill(status.m_nNowStamina, status.m_nMaxStamina, use.Amount(1)));
    use.Sparkle();
}

void items::GiveStatusEffect(const ItemUse& use)
{
    const int kind = use.Number(0);
    // The kind also indexes the table of defaults, so it has to be a valid index there.
    use.unit->SetBuff(nullptr, use.item->GetName(), kind, nullptr, use.Number(1), BuffData::m_nDefault[kind]);
}

void items::Cure(const ItemUse& use)
{
    // The loop walks the list that was handed back, not the unit's own, which has already lost
    // these effects. If none matched, only the sparkle shows.
    for (const Ref<BuffData>& effect : TakeStatusEffects(use.unit, use.Number(0)))
        GameMain::SetMessageLog(effect->GetName_Color() + "を解除しました");
    use.Sparkle();
}

void items::RaiseStats(const ItemUse& use)
{
    for (int cell = 0; cell < use.values.Count(); ++cell) {
        // The raise goes into the base stats, whereas Restore writes to the effective ones.
        use.unit->m_clsBaseStatus->AddData(use.values[cell]);
        if (const char* what = RaisedStatText(use.Number(cell)))
            GameMain::SetMessageLog(use.unit->GetName_Color() + what + GameMain::SetColor_Up(use.Amount(cell)) +
                                    " 上昇しました");
    }
    // Needed after the loop because only the base stats have been changed so far; once is enough
    // for however many cells there were.
    use.unit->SetRealStatus();
    use.Sparkle();
}

void items::HolyWater(const ItemUse& use)
{
    // The player is tested first, so a player with the dark trait has curses lifted and takes no
    // damage. Another unit without that trait gets the sparkle and nothing else.
    if (use.unit->IsPlayer()) {
        LiftCurses();
    } else if (use.unit->HasTrait(Status::C_TYP_DARK)) {
        Hurt(*use.unit, kHolyDamage);
        GameMain::SetMessageLog("聖なる水が邪悪な者にダメージを与える！");
    }
    use.Sparkle();
}

void items::Corrode(const ItemUse& use)
{
    Hurt(*use.unit, DrugPower(*use.item));
    use.Animate(8, 4, 0);
}

void items::Explode(const ItemUse& use)
{
    // Centred on the unit's cell with a range of 1, so this acts on a place, whereas Corrode hurts
    // the one unit.
    SkillData::ExprodProc(use.unit->m_clsPos, SkillData::C_EXPLODE_DRUG, 1, DrugPower(*use.item));
}
