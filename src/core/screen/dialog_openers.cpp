/*
 * Opens the selection and detail popups and hands their components the data they work on.
 * SelectMessageDisp asks RefusalOf first, so a refused action shows a message and no dialog is
 * created. The detail openers store their popup in m_DispAlertObject, and while that is set
 * GameMain::Update holds back queued alerts.
 */
#include "core/game_main.h"

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "engine/scene/object.h"
#include "menus/item/equipe_detail.h"
#include "menus/item_select/add_type.h"
#include "menus/item_select/break_item.h"
#include "menus/item_select/creat_drug.h"
#include "menus/item_select/create_book.h"
#include "menus/item_select/create_food.h"
#include "menus/item_select/item_select_common.h"
#include "menus/pets/pet_detail.h"
#include "units/friend_data.h"

namespace {

// By ITEM_SELECT.
const List<std::string_view> kSelectDialogs{"BreakMessage",      "CreateDrugMessage", "CreateFoodMessage",
                                            "CreateBookMessage", "AddTypeMessage",    "ChangeItemMessage",
                                            "SelectPetMessage",  "ItemCommonMessage"};

// An empty result means the dialog may open. Drugs need the base item in the bag, where a negative
// CheckBag result counts as not found, and books need room for one more; other kinds are not
// refused.
std::optional<MessageData> RefusalOf(GameMain::ITEM_SELECT kind)
{
    if (kind == GameMain::DRUG && GameMain::m_PlayerData->CheckBag(ItemData::C_DRUG_BASE) < 0)
        return MessageData(0, "調薬失敗", "持ち物に薬の素がないため調薬が行えません");
    if (kind == GameMain::BOOK && !PlayerData::ChecAddBag(ItemData::C_MAIN_DIV_ITEM, ItemData::C_SUB_DIV_BOOK, 1))
        return MessageData(0, "複写失敗", "既に持ち物がいっぱいです");
    return std::nullopt;
}

// The stamina field sits in a different component for each of these four dialogs. The cost of a
// book is worked out for the player's unit, while the others take the skill's plain value.
void SetStaminaCost(const Object& dialog, GameMain::ITEM_SELECT kind, const SkillData& skill)
{
    switch (kind) {
    case GameMain::RELEASE: dialog.Get<BreakItem>()->m_Stamina = skill.m_nStamina; break;
    case GameMain::DRUG: dialog.Get<CreatDrug>()->m_Stamina = skill.m_nStamina; break;
    case GameMain::COOK: dialog.Get<CreateFood>()->m_Stamina = skill.m_nStamina; break;
    case GameMain::BOOK: dialog.Get<CreateBook>()->m_Stamina = skill.GetUseStamina(GameMain::PlayerUnit()); break;
    default: break;
    }
}

} // namespace

void GameMain::SelectMessageDisp(ITEM_SELECT nDispType, Ref<SkillData> skill, Ref<ItemData> item,
                                 std::optional<List<Ref<ItemData>>> array)
{
    if (const std::optional<MessageData> refusal = RefusalOf(nDispType))
        return refusal->DispMessage();

    // The enum value is the index into kSelectDialogs, so the two must keep the same order; value
    // 0 opens "BreakMessage".
    const Handle<Object> dialog = m_ItemSelectMessage = popups::OpenMessage(kSelectDialogs[nDispType]);
    if (skill)
        SetStaminaCost(*dialog, nDispType, *skill);
    if (nDispType == ADDTYPE)
        dialog->Get<AddType>()->m_SetItem = item;
    // Without an array the dialog still opens, but none of these three fields is set.
    if (nDispType == ITEM_COMMON && array) {
        const Handle<ItemSelectCommon> choice = dialog->Get<ItemSelectCommon>();
        choice->m_Skill = skill;
        choice->m_TargetArray = *array;
        choice->m_ItemData = item;
    }
}

void GameMain::EquipeDetailDisp(Ref<ItemData> item)
{
    m_DispAlertObject = popups::OpenMessage("EquipeDetailMessage");
    m_DispAlertObject->Get<EquipeDetail>()->m_TargetItem = item;
}

void GameMain::PetMonsterDisp(Ref<FriendData> clsData, bool initFlg)
{
    const std::string name = "PetDetailMessage";
    m_DispAlertObject = popups::OpenMessage(name);
    // Must run before SetData, so that the panel is filled from the pet after its level has been
    // set up.
    if (initFlg)
        clsData->LevelInit();
    m_DispAlertObject->Get<PetDetail>()->SetData(clsData, name);
}

void GameMain::ItemDetailDisp(Ref<ItemData> item)
{
    // Equipment is tested first. Another item shows a pet only if its friend index leads to one;
    // otherwise nothing opens.
    if (item->IsEquipment()) {
        EquipeDetailDisp(item);
    } else if (const Ref<FriendData> pet = m_PlayerData->GetFriendData(item->m_nFriendArrayIndex)) {
        pet->SetImage();
        PetMonsterDisp(pet, true);
    }
}
