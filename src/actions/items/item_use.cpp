// Using an item up, and the choice of its effect.
#include "actions/items/item_use.h"

#include "actions/item_data.h"
#include "actions/item_effect.h"
#include "core/clear_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "menus/return_button.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int kArrowSkill = 214;
constexpr int kBulletSkill = 215;
constexpr int kHerbStamina = 5;
constexpr float kBigEaterRate = 1.2f;

// A big eater gets more out of the first stamina cell.
List<std::string> ValuesFor(const UnitData& user, List<std::string> values)
{
    // The list is a copy, so the larger amount holds for this one use and the item's own cells
    // stay as they are.
    if (!user.HasTrait(Status::C_TYP_EAT_UP))
        return values;
    for (std::string& cell : values) {
        const List<std::string> fields = Split(cell, ';');
        // Only a cell of the form key;amount with the stamina key qualifies, and the loop ends
        // after the first. An amount of 12 becomes 14.4 and is rounded up to 15.
        if (fields.Count() == 2 && ParseInt(fields[0]) == Status::C_SET_DAT_NSTA) {
            cell = fmt::format("{};{}", fields[0], CeilToInt(static_cast<float>(ParseInt(fields[1])) * kBigEaterRate));
            break;
        }
    }
    return values;
}

// Empty in town, and when the item lies nowhere.
Ref<DungeonObject> FindOnFloor(const ItemData* item)
{
    if (!GameMain::m_GameDispObject)
        return nullptr;
    // Compares the object itself and not its id, so another item of the same kind is not mistaken
    // for it.
    return GameMain::Map()->m_ItemArray.FindIf([=](const Ref<DungeonObject>& lying) { return lying->Item() == item; });
}

// False when the item is not to be spent.
bool Dispatch(const items::ItemUse& use)
{
    using namespace items;
    // The result decides whether UseItem counts a use down. An effect without a case does nothing
    // but still counts as spent.
    switch (use.item->m_nEffectIndex) {
    case ItemEffect::C_EFT_ADD: Restore(use); break;
    case ItemEffect::C_EFT_MLP: RestoreShare(use); break;
    case ItemEffect::C_EFT_RETURN: TrapData::ReturnBase(ClearData::C_END_RETURN); break;
    case ItemEffect::C_EFT_ARROW: Shoot(kArrowSkill); break;
    case ItemEffect::C_EFT_BULLET: Shoot(kBulletSkill); break;
    case ItemEffect::C_EFT_STONE: GameMain::SetMessageLog("しかし何も起きなかった"); break;
    case ItemEffect::C_EFT_FRUMBRG: use.unit->m_clsRealStatus->AddTypeList(Status::C_TYP_FLAMBERG); break;
    case ItemEffect::C_EFT_MURAMASA: use.unit->m_clsRealStatus->AddTypeList(Status::C_TYP_MURAMASA); break;
    case ItemEffect::C_EFT_BUFF: GiveStatusEffect(use); break;
    case ItemEffect::C_EFT_CURE: Cure(use); break;
    case ItemEffect::C_EFT_BADFOOD: SpoiledMeal(use); break;
    case ItemEffect::C_EFT_ALLATACK: AttackBook(use); break;
    case ItemEffect::C_EFT_ALLBUFF: BlessingBook(use); break;
    case ItemEffect::C_EFT_SERCH: Appraise(use); break;
    case ItemEffect::C_EFT_BASE_ADD: RaiseStats(use); break;
    case ItemEffect::C_EFT_TYPE_ADD: use.unit->m_clsRealStatus->AddTypeList(use.Number(0)); break;
    case ItemEffect::C_EFT_BUFF_FOOD: HeartyMeal(use); break;
    case ItemEffect::C_EFT_BRAVE_FOOD: AdventurersLunch(use); break;
    case ItemEffect::C_EFT_CURE_FOOD: HealingMeal(use); break;
    case ItemEffect::C_EFT_HOLY_WARTER: HolyWater(use); break;
    case ItemEffect::C_EFT_MAP_RELEASE: RevealMap(use); break;
    case ItemEffect::C_EFT_EQUIPE_TYPE: OfferTrait(use); return false; // its dialog spends it
    case ItemEffect::C_EFT_DMG_DRUG: Corrode(use); break;
    case ItemEffect::C_EFT_EXPLODE: Explode(use); break;
    // The call itself reports whether it is to be spent.
    case ItemEffect::C_EFT_CALL_MONSTER: return CallPet(use);
    case ItemEffect::C_EFT_SKILL_EXE: SkillOnUnit(use); break;
    case ItemEffect::C_EFT_PLAYER_BUFF: SkillFromPlayer(use); break;
    case ItemEffect::C_EFT_BOX_NORMAL:
    case ItemEffect::C_EFT_BOX_KATAI:
    case ItemEffect::C_EFT_BOX_BANK:
    case ItemEffect::C_EFT_BOX_CHANGE:
    case ItemEffect::C_EFT_BOX_GOLD:
    case ItemEffect::C_EFT_BOX_CHECK:
    case ItemEffect::C_EFT_BOX_BAKUHATSU:
    case ItemEffect::C_EFT_BOX_LUNCH:
    // Reported as spent like the rest, but UseItemCountDown passes over boxes.
    case ItemEffect::C_EFT_BOX_UPGRADE: OpenBox(use.item); break;
    case ItemEffect::C_EFT_BOOK_KANPA: RevealTraps(); break;
    case ItemEffect::C_EFT_SKILL_EXE_EXTRA: TunedSkillOnUnit(use); break;
    default: break;
    }
    return true;
}

} // namespace

int items::ItemUse::Number(int cell, int field) const
{
    // Picks one field out of a cell: for 12;34, field 0 is 12 and field 1 is 34. Neither index is
    // checked, so the cell and the field must exist.
    return ParseInt(Split(values[cell], ';')[field]);
}

void items::ItemUse::Animate(int sheet, int frames, int firstSprite) const
{
    // Effects also run in town, where there is no floor display to draw on.
    if (GameMain::m_GameDispObject)
        GameDisp::SetEffect(unit->m_clsPos, sheet, frames, 1, firstSprite);
}

bool items::RunEffect(const ItemUse& use)
{
    // The effect comes first, so its messages precede the one that reveals the item. The item is
    // identified even when it was not spent.
    const bool spent = Dispatch(use);
    if (!use.item->IsBox())
        ItemData::ItemCheck(use.item);
    return spent;
}

void ItemEffect::EffectExecute(Ref<ItemData> clsItem, Ref<UnitData> clsUnit, int nTiming)
{
    // Passes the cells as they are, without the big eater's bonus, and drops the result. Nothing
    // is used up here, so that is left to the caller.
    items::RunEffect({clsItem, clsUnit, nTiming, clsItem->m_arrValue});
}

void ItemData::UseItem(int nBagItemIndex)
{
    if (m_nEffectIndex == kNoEffect)
        return;
    // Refused before a turn is spent. Capacity is m_nUseCnt, so a box for five is full with five
    // items. In town a full box passes this check.
    if (IsBox() && GameMain::m_GameDispObject && m_arrBox.Count() >= m_nUseCnt) {
        MessageData(0, "アイテム収納失敗", m_strRealName + "は既に満杯のため収納できません").DispMessage();
        return;
    }

    const Ref<UnitData> player = GameMain::PlayerUnit();
    const items::ItemUse use{Self(), player, ItemEffect::C_TMG_USE, ValuesFor(*player, m_arrValue)};
    // This stamina comes on top of the item's own effect and stops at the maximum: 97 of 100
    // becomes 100, not 102.
    if (IsKind(C_SUB_DIV_GLASS)) {
        Status& status = *player->m_clsRealStatus;
        status.m_nNowStamina = std::min(status.m_nNowStamina + kHerbStamina, status.m_nMaxStamina);
    }
    // Used from the dungeon menu, an item costs a turn. The turn changes and the return button is
    // pressed before the effect runs, so the effect's messages follow the line logged here.
    if (GameMain::m_gameMode == GameMain::C_MODE_DGNMENU) {
        GameDisp::ChangeTurn();
        GameMain::m_ReturnButton->Get<ReturnButton>()->ButtonSelect();
        GameMain::SetMessageLog(GetName_Color() + "を使用しました");
    }

    const bool spent = items::RunEffect(use);
    // Takes back the change of turn, so a quick reader's book costs none. It has to follow
    // ChangeTurn above.
    if (IsKind(C_SUB_DIV_BOOK) && player->HasTrait(Status::C_TYP_QUICK_READ))
        GameDisp::ChancelTurnChange();
    if (spent)
        UseItemCountDown(use.item, nBagItemIndex);
}

// The position is from before the effect, which may have shifted the bag or moved the player.
void ItemData::UseItemCountDown(Ref<ItemData> clsItem, int /*nBagItemIndex*/)
{
    // A box's m_nUseCnt is its capacity, and counting it down would shrink the box. Arrows and
    // bullets are not counted here either.
    if (clsItem->IsBox() || clsItem->IsKind(C_SUB_DIV_ARROW) || clsItem->IsKind(C_SUB_DIV_BULLET))
        return;
    // With 1 use left the count reaches 0 and the item is removed; with 3 it stays with 2.
    if (--clsItem->m_nUseCnt <= 0)
        Consume(clsItem);
}

void ItemData::Consume(Ref<ItemData> item)
{
    // The bag is tried first, then the floor, where an item can be used without being picked up.
    // If it is in neither, nothing happens.
    if (GameMain::m_PlayerData->m_BagItemArray.Remove(item))
        return;
    if (const Ref<DungeonObject> lying = FindOnFloor(item.Get()))
        GameMain::Map()->RemoveItem(lying->m_Pos);
}

bool ItemData::IsAtHand(const Ref<ItemData>& item)
{
    // Lets a caller check that an item is still there before acting on it. Worn equipment and the
    // contents of boxes do not count as at hand.
    return GameMain::m_PlayerData->m_BagItemArray.Contains(item) || FindOnFloor(item.Get());
}
