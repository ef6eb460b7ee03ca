// Skills that work on the bag. Most only open a dialog, whose answer does the work.

#include "actions/skills/belongings.h"
#include "actions/skills/effects.h"
#include "core/create_drug_data.h"
#include "floor/dungeon_object.h"
#include "play/game_disp.h"

namespace skills {
namespace {

// The dialog runs the skill m_nExtraValue on the item that is chosen.
void Offer(const SkillUse& use, List<Ref<ItemData>> items)
{
    GameMain::SelectMessageDisp(GameMain::ITEM_COMMON, SkillData::GetSkillFromMaster(use.skill.m_nExtraValue), nullptr,
                                std::move(items));
}

} // namespace

void ChooseDrug(const SkillUse& use)
{
    GameMain::SelectMessageDisp(GameMain::DRUG, use.skill.Self());
}

void ChooseDish(const SkillUse& use)
{
    GameMain::SelectMessageDisp(GameMain::COOK, use.skill.Self());
}

void ChooseToDismantle(const SkillUse& use)
{
    GameMain::SelectMessageDisp(GameMain::RELEASE, use.skill.Self());
}

void ChooseBook(const SkillUse& use)
{
    GameMain::SelectMessageDisp(GameMain::BOOK, use.skill.Self());
}

void ChooseAnyItem(const SkillUse& use)
{
    Offer(use, Bag());
}

void ChooseToStore(const SkillUse& use)
{
    Offer(use, Bag().Where([](const Ref<ItemData>& item) { return item->CanBeStored(); }));
}

void ChooseBox(const SkillUse& use)
{
    Offer(use, Bag().Where([](const Ref<ItemData>& item) { return item->IsBox(); }));
}

void ChooseGenericDrug(const SkillUse& use)
{
    List<Ref<ItemData>> samples;
    for (const Ref<CreateDrugData>& recipe : CreateDrugData::GetGenericItems())
        samples.Add(ItemData::Create(recipe->m_ResultItemNo, false));
    Offer(use, std::move(samples));
}

// The dialog has put the chosen item's price into m_nExtraValue.
void TurnIntoGold(const SkillUse& use)
{
    const int gold = use.skill.m_nExtraValue / 2;
    GameMain::PlayerUnit()->m_clsBaseStatus->m_lGold += gold;
    Log(use.skill.GetName_Color() + "により " + GameMain::SetColor_Up(gold) + "G手に入れた");
}

void AppraiseAll(const SkillUse& use)
{
    ItemData::IdentifyBag();
    GameDisp::SetEffect(use.from->m_clsPos, 9, 10, 1, 0);
}

// The dialog has put the box's place in the bag into m_nExtraValue.
void EmptyBox(const SkillUse& use)
{
    DungeonObject::BoxItemDrop(Bag()[use.skill.m_nExtraValue], use.from->m_clsPos);
}

} // namespace skills
