/*
 * Lets the player choose what a skill works on: an item from m_TargetArray or, for the generic
 * drug skill, a recipe. Describe(), CanAct() and Act() override the base dialog and all turn on
 * MakesGenericDrug(), because m_SelectIndex then counts in the recipe list instead. ExecuteSkill()
 * takes one of three paths, clears the selection and calls GameDisp::ChangeTurn(). m_Skill has to
 * be set before Start(), which reads its texts.
 */
#include "menus/item_select/item_select_common.h"

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/create_drug_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "engine/scene/registry.h"
#include "menus/widgets/item_view.h"
#include "play/game_disp.h"

#include <fmt/format.h>

namespace {

const auto registered = Register<ItemSelectCommon>("ItemSelectCommon");

// The drug as the skill will make it.
Ref<ItemData> GenericSample(const CreateDrugData& recipe)
{
    const Ref<ItemData> drug = ItemData::Create(recipe.m_ResultItemNo, false);
    drug->m_nHozonFlg = ItemData::C_DELETE_DUNGEON;
    drug->m_strRealName += "(G)";
    return drug;
}

} // namespace

void ItemSelectCommon::Start()
{
    ItemSelect::Start();
    SetText("AlertName", m_Skill->m_strName);
    SetText("AlertComment", m_Skill->m_strComment);
}

bool ItemSelectCommon::MakesGenericDrug() const
{
    return m_Skill->m_nEffectNo == SkillData::C_ECT_CREATE_GENERIC_EXE;
}

void ItemSelectCommon::Describe(const Ref<ItemData>& item)
{
    // For generic drugs the argument only tells that something is selected; the recipe comes from
    // m_SelectIndex, which must be set by then. A null item blanks every text.
    const bool isOwned = item && !MakesGenericDrug();
    Ref<ItemData> shown = item;
    std::string label = isOwned ? "分類" : "";
    if (item && !isOwned) {
        const Ref<CreateDrugData> recipe = CreateDrugData::GetGenericItems()[m_SelectIndex];
        shown = GenericSample(*recipe);
        label = fmt::format("薬の素消費　{}個", recipe->m_Generic);
    }
    item_view::Describe(Owner()->Find("ItemInfPanel/InfComment"),
                        {"InfItemImage", "InfItemName", "InfItemComment/scroll/content"}, shown);
    SetText("InfComment/text", label);
    SetText("InfComment/ItemDiv", isOwned ? GameMain::GetItemDivName(*item) : "");
    SetText("InfComment/InfPriceLabel", isOwned ? "売価" : "");
    SetText("InfComment/InfPriceValue", isOwned ? std::to_string(item->m_nSelPrice) : "");
}

bool ItemSelectCommon::CanAct() const
{
    // A generic drug skips both checks. Otherwise the base must agree and a box, if one is used,
    // must be at hand.
    return MakesGenericDrug() || (ItemSelect::CanAct() && (!m_ItemData || ItemData::IsAtHand(m_ItemData)));
}

void ItemSelectCommon::ExecuteSkill()
{
    if (MakesGenericDrug())
        MakeGenericDrug();
    else if (m_ItemData)
        PutIntoBox();
    else
        SpendOnSkill();
    // Cleared only now, since all three paths read it.
    m_SelectIndex = kNothing;
    GameDisp::ChangeTurn();
}

void ItemSelectCommon::RunSkill() const
{
    m_Skill->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, GameMain::PlayerUnit(), nullptr);
}

void ItemSelectCommon::MakeGenericDrug()
{
    const PlayerData& player = *GameMain::m_PlayerData;
    const Ref<CreateDrugData> recipe = CreateDrugData::GetGenericItems()[m_SelectIndex];
    if (!player.CheckBag(ItemData::C_DRUG_BASE, recipe->m_Generic))
        return GameMain::SetMessageLog("薬の素が足りないため作成に失敗しました");

    // RunSkill() returns nothing, so success is read from the bag's count: 12 before and 12 after
    // means no drug, and nothing is paid.
    const int itemsBefore = Bag().Count();
    m_Skill->m_nItemId = recipe->m_ResultItemNo;
    RunSkill();
    if (Bag().Count() == itemsBefore) // there was no room for it
        return;
    // Looks up the base's position again on each pass, as using one up can move or remove the
    // entry.
    for (int i = 0; i < recipe->m_Generic; ++i) {
        const int base = player.CheckBag(ItemData::C_DRUG_BASE);
        ItemData::UseItemCountDown(Bag()[base], base);
    }
}

void ItemSelectCommon::SpendOnSkill()
{
    // The price has to be read before DeleteItem() takes the item away.
    if (m_Skill->m_nEffectNo == SkillData::C_ECT_KANKIN)
        m_Skill->m_nExtraValue = Chosen()->m_nSelPrice;

    if (m_Skill->m_nEffectNo == SkillData::C_ECT_OUT_BOX_EXE) {
        // The skill gets a position in the bag, not in m_TargetArray, and the item is left for it
        // to handle.
        m_Skill->m_nExtraValue = GetBagIndex(m_SelectIndex);
    } else {
        GameMain::SetMessageLog(Chosen()->GetName_Color() + "を消費しました");
        DeleteItem(m_SelectIndex);
    }
    RunSkill();
}
