// The panels that describe the collection's chosen entries.
#include "menus/collection/menu_collection.h"

#include "actions/item_data.h"
#include "core/create_drug_data.h"
#include "core/create_food_data.h"
#include "core/game_main.h"
#include "core/legend_data.h"
#include "core/player_data.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/base/strings.h"
#include "menus/widgets/item_view.h"
#include "units/enemy_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

// The format is a run-time value, so it goes through fmt::runtime, as fmt checks constant formats
// while compiling. The same number 12 comes out as "+12" with "{:+}" and as "12" with "{}".
void SetHpAndStats(Handle<Object> panel, const std::string& prefix, const Status& status, std::string_view format)
{
    TextEdit::SetGuiText(panel, prefix + "HpValue", fmt::format(fmt::runtime(format), status.m_nMaxHp));
    info::SetStats(panel, prefix, "Value", status, format);
}

} // namespace

// A monster of the usual size has a walk cycle, whose middle frame stands still.
Sprite MenuCollection::PictureOf(const EnemyData& enemy)
{
    // Size 0 is the usual one and takes frame 1; a monster of another size takes frame 0.
    return enemy.m_EnemeyUnit->m_sprImage[enemy.m_Size != 0 ? 0 : 1];
}

// A null item still writes the back name and the stats, from an empty text and a default Status,
// so nothing of an earlier entry stays in them.
void MenuCollection::ShowItemInformation() const
{
    const Ref<ItemData> item = ItemData::GetFromMaster(m_InfItemIndex);
    item_view::Describe(m_InfItem, {"InfICImage", "InfICName_front", "InfICComment", "ICDiv"}, item);
    TextEdit::SetGuiText(m_InfItem, "InfICName_back", item ? item->GetName() : "");
    SetHpAndStats(m_InfItem, "InfIC", item ? *item->m_clsBaseStatus : Status(), "{:+}");
}

void MenuCollection::ShowMonsterInformation() const
{
    // The master is indexed only with an id that has a button. Without this test, kNoSelection
    // would be used as a key before the first choice; now it gives a null enemy and blank texts.
    const Ref<EnemyData> enemy =
        m_MCButton.Contains(m_InfMonsterIndex) ? GameMain::m_EnemyMaster_dic[m_InfMonsterIndex] : nullptr;
    info::SetPicture(m_InfMonster, "InfMCImage", enemy ? PictureOf(*enemy) : nullptr, enemy ? enemy->m_Color : kWhite);
    for (const char* name : {"InfMCName_front", "InfMCName_back"})
        TextEdit::SetGuiText(m_InfMonster, name, enemy ? enemy->m_EnemeyUnit->m_strName : "");
    TextEdit::SetGuiText(m_InfMonster, "InfMCCommentValue", enemy ? enemy->m_ClComment : "");
    SetHpAndStats(m_InfMonster, "InfMC", enemy ? *enemy->m_EnemeyUnit->m_clsBaseStatus : Status(), "{}");
}

// The choice is a row of the recipe master, not an item id. It has to be tested before the lookup,
// because the recipe is dereferenced without a null check.
void MenuCollection::ShowDrugInformation() const
{
    Ref<ItemData> material, drug;
    if (m_InfDrugIndex != kNoSelection) {
        const Ref<CreateDrugData> recipe = CreateDrugData::GetDrugFromMaster_Index(m_InfDrugIndex);
        material = ItemData::GetFromMaster(recipe->m_BaseItemNo);
        drug = ItemData::GetFromMaster(recipe->m_ResultItemNo);
    }
    item_view::Describe(m_InfDrug, {"InfDrugImage", "InfDrugName"}, material);
    TextEdit::SetGuiText(m_InfDrug, "InfResultValue", drug ? drug->m_strRealName : "");
}

void MenuCollection::ShowCookInformation() const
{
    const Ref<CreateFoodData> recipe =
        m_InfCookIndex != kNoSelection ? CreateFoodData::GetFoodFromMaster_Index(m_InfCookIndex) : nullptr;
    // The recipe test must come first, since without a choice the row is -1 and must not index the
    // cooking collection. A row with the flags true and false names its first dish and shows
    // kUnknown for the second.
    const auto dishName = [&](int dish) -> std::string_view {
        if (!recipe)
            return "";
        if (!(*GameMain::m_PlayerData->m_CookingCollection)[m_InfCookIndex][dish])
            return entries::kUnknown;
        return ItemData::GetFromMaster(recipe->m_ResultItemNo[dish])->m_strRealName;
    };
    item_view::Describe(m_InfCook, {"InfCookImage", "InfCookName"},
                        recipe ? ItemData::GetFromMaster(recipe->m_BaseItemNo) : nullptr);
    TextEdit::SetGuiText(m_InfCook, "InfResultValue_A", dishName(0));
    TextEdit::SetGuiText(m_InfCook, "InfResultValue_B", dishName(1));
}

// An entry can be chosen here before it is earned, so the record is asked again: unearned, it
// shows kUnknown and the earlier text. A null legend clears both fields.
void MenuCollection::ShowLegendInformation() const
{
    std::string name, comment;
    if (const Ref<LegendData> legend = LegendData::GetFromMaster(m_InfLegendIndex)) {
        const bool earned = GameMain::m_PlayerData->m_LegendRecord->Contains(m_InfLegendIndex);
        name = earned ? legend->m_nLegendName : entries::kUnknown;
        // The master text holds a backslash followed by the letter n, two characters that become
        // one real line break here.
        comment = earned ? ReplaceAll(legend->m_nAftString, "\\n", "\n") : legend->m_nBefString;
    }
    TextEdit::SetGuiText(m_InfLegend, "InfLCName", name);
    TextEdit::SetGuiText(m_InfLegend, "InfLCComment", comment);
}
