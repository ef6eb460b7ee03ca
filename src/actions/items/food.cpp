// The effects of meals that do more than fill.
#include "actions/items/item_use.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/status.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

namespace {

// The dishes of the adventurer's lunch. `size` is 1, or 2 for the large box. What they give may
// exceed the maxima until the stats are rebuilt.

std::string Feed(UnitData& unit, int stamina)
{
    unit.m_clsRealStatus->m_nNowStamina += stamina;
    return "スタミナが" + GameMain::SetColor_Heal(stamina);
}

std::string Meadow(UnitData& unit, int size)
{
    const int hp = size * (unit.m_clsRealStatus->m_nMaxHp / 2);
    unit.m_clsRealStatus->m_nNowHp += hp;
    return "体力が" + GameMain::SetColor_Heal(hp) + "回復し、" + Feed(unit, size * 50) + "回復した";
}

std::string FirstTown(UnitData& unit, int size)
{
    Status& base = *unit.m_clsBaseStatus;
    base.m_nStr += size * 3;
    for (int* stat : {&base.m_nVit, &base.m_nDex, &base.m_nAgi, &base.m_nInt, &base.m_nMnd, &base.m_nLuc})
        *stat += size * 2;
    return Feed(unit, size * 20) + "回復し、全パラメータが少し上昇した";
}

std::string RoyalCastle(UnitData& unit, int size)
{
    const int gain = size * 15;
    unit.m_clsBaseStatus->m_nMaxHp += gain;
    unit.m_clsBaseStatus->m_nMaxStamina += gain;
    return Feed(unit, size * 50) + "回復し体力とスタミナの上限が" + GameMain::SetColor_Up(gain) + "上昇した";
}

std::string Desert(UnitData& unit, int size)
{
    const int loss = size * 25;
    unit.m_clsRealStatus->m_nNowStamina -= loss;
    return "スタミナが" + GameMain::SetColor_Down(loss) + "減少した";
}

std::string PoisonSwamp(UnitData& unit, int /*size*/)
{
    unit.SetBuff(nullptr, "強力な毒", BuffData::C_DIV_POISON, nullptr, 30,
                 BuffData::m_nDefault[BuffData::C_DIV_POISON]);
    return "";
}

std::string MonsterCave(UnitData& unit, int size)
{
    const int damage = size * (unit.m_clsRealStatus->m_nMaxHp / 3);
    unit.m_clsRealStatus->m_nNowHp -= damage;
    return "体力が" + GameMain::SetColor_Damage(damage) + "減少しし、" + Feed(unit, size * 50) + "回復した";
}

std::string DemonCastle(UnitData& unit, int size)
{
    const int gain = size * 4;
    unit.m_clsBaseStatus->m_nInt += gain;
    return Feed(unit, size * 50) + "回復し、INTが" + GameMain::SetColor_Up(gain) + "上昇した";
}

struct Dish {
    const char* firstLine;
    std::string (*eat)(UnitData& unit, int size); // tells what it has changed, if any stat
};

constexpr Dish kDishes[] = {
    {"薬草の草原を食べた", Meadow},    {"始まりの町を食べた", FirstTown}, {"王城を食べた", RoyalCastle},
    {"砂漠を食べた", Desert},          {"毒の沼を食べた", PoisonSwamp},   {"魔物の洞窟を食べた", MonsterCave},
    {"魔王の城を食べた", DemonCastle},
};

} // namespace

void items::AdventurersLunch(const ItemUse& use)
{
    const Dish& dish = kDishes[GameMain::rnd.Next(0, static_cast<int>(std::size(kDishes)))];
    GameMain::SetMessageLog(dish.firstLine);
    const std::string change = dish.eat(*use.unit, use.values[0] == "0" ? 1 : 2);
    if (change.empty())
        return;
    GameMain::SetMessageLog(change);
    use.unit->SetRealStatus();
}

// Cells: the effect's kind, its turns, and what the meal restores.
void items::SpoiledMeal(const ItemUse& use)
{
    GiveStatusEffect(use);
    RestoreByCell(use, 2);
    use.Sparkle();
}

// Cells: the stamina, the turns, and the stats that it raises for so long.
void items::HeartyMeal(const ItemUse& use)
{
    use.unit->m_clsRealStatus->AddData(use.values[0]);
    GameMain::SetMessageLog(use.unit->GetName_Color() + "のスタミナが" + std::to_string(use.Amount(0)) +
                            " 回復しました");

    const auto bonus = MakeRef<Status>();
    for (int cell = 2; cell < use.values.Count(); ++cell)
        bonus->SetData(use.values[cell]);
    use.unit->SetBuff(nullptr, use.item->m_strRealName, BuffData::C_DIV_UPTURN_ADD, bonus, use.Number(1),
                      BuffData::C_IMG_UP);
    use.unit->SetRealStatus();
    use.Sparkle();
}

// Cells: the stamina, and the kind of effect that it cures.
void items::HealingMeal(const ItemUse& use)
{
    use.unit->m_clsRealStatus->AddData(use.values[0]);
    const bool cured = !TakeStatusEffects(use.unit, use.Number(1)).Empty();
    GameMain::SetMessageLog("スタミナを" + GameMain::SetColor_Heal(use.Amount(0)) + "回復" +
                            (cured ? "し、状態異常を解除しました" : "しました"));
    use.Sparkle();
}
