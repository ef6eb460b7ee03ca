// The effects of books, ammunition, boxes and other items that run a skill or open a dialog.
#include "actions/items/item_use.h"

#include "actions/item_data.h"
#include "actions/item_effect.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "floor/trap_data.h"
#include "play/game_disp.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

namespace {

constexpr int kGrimoireTurns = 5;

void Run(const Ref<SkillData>& skill, const Ref<UnitData>& from, const Ref<UnitData>& to = nullptr)
{
    // GetSkillFromMaster gives an empty reference for an unknown id, and this check turns that
    // into no effect. Callers can therefore pass its result straight on, unless they write to the
    // skill first.
    if (skill)
        skill->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, from, to);
}

bool IsReadAsGrimoire(const items::ItemUse& use)
{
    // Both halves are needed: the item must be a book, and the unit it acts on must have the
    // trait.
    return use.item->IsKind(ItemData::C_SUB_DIV_BOOK) && use.unit->HasTrait(Status::C_TYP_GRIMORE_UP);
}

void Cast(const items::ItemUse& use, const Ref<SkillData>& spell)
{
    // The animation follows even when the spell is empty and nothing was run.
    Run(spell, use.unit);
    use.Animate(15, 5, 5);
}

void EmptyIntoBag(ItemData& box)
{
    std::string text = "以下のアイテムを箱から持ち物に移動させました。";
    // The names are gathered and the items added to the bag while the box still holds them.
    // Clearing it any earlier would lose the items and leave the message without names.
    for (const Ref<ItemData>& item : box.m_arrBox)
        text += "\n・" + item->GetName();
    GameMain::m_PlayerData->m_BagItemArray.AddAll(box.m_arrBox);
    box.m_arrBox.Clear();
    GameMain::AlertDisp(0, "取り出し", text);
}

} // namespace

void items::Shoot(int skillId)
{
    // The player is the source and no target is passed, so finding one is left to the skill.
    Run(SkillData::GetSkillFromMaster(skillId), GameMain::PlayerUnit());
}

// Cells: the spell, and its stronger form.
void items::AttackBook(const ItemUse& use)
{
    // A reader with the grimoire trait gets the spell id in cell 1, anyone else the one in cell 0.
    // A book for such readers therefore needs both cells.
    Cast(use, SkillData::GetSkillFromMaster(use.Number(IsReadAsGrimoire(use) ? 1 : 0)));
}

void items::BlessingBook(const ItemUse& use)
{
    const Ref<SkillData> spell = SkillData::GetSkillFromMaster(use.Number(0));
    // The spell is a private copy, so the new name and longer duration last for this use only: 10
    // turns become 15 here, and the next reading starts from 10 again. The null check guards these
    // writes; Cast copes with an empty spell by itself.
    if (spell && IsReadAsGrimoire(use)) {
        spell->m_strName = "ハイ" + spell->m_strName;
        spell->m_nTurnNum += kGrimoireTurns;
    }
    Cast(use, spell);
}

void items::SkillOnUnit(const ItemUse& use)
{
    // The unit is both source and target, so the skill works on whoever the item reached, with
    // that unit's own stats as the user's.
    Run(SkillData::GetSkillFromMaster(use.Number(0)), use.unit, use.unit);
}

// The cell is "skill;extra value;turns".
void items::TunedSkillOnUnit(const ItemUse& use)
{
    const Ref<SkillData> skill = SkillData::GetSkillFromMaster(use.Number(0));
    if (!skill)
        return;
    // A cell "12;30;5" runs skill 12 with an extra value of 30 and 5 turns. Both writes must come
    // before Run, and they touch only this copy.
    skill->m_nExtraValue = use.Number(0, 1);
    skill->m_nTurnNum = use.Number(0, 2);
    Run(skill, use.unit, use.unit);
}

void items::SkillFromPlayer(const ItemUse& use)
{
    // The source is the player even when the item acts on another unit; use.unit plays no part.
    Run(SkillData::GetSkillFromMaster(use.Number(0)), GameMain::PlayerUnit());
}

void items::Appraise(const ItemUse& use)
{
    ItemData::IdentifyBag();
    use.Sparkle();
}

void items::RevealMap(const ItemUse& use)
{
    // In town there is no floor to reveal, so this leaves before GameMain::Map() is used.
    if (!GameMain::m_GameDispObject)
        return;
    GameMain::Map()->RoomAllCheck();
    GameMain::SetMessageLog("現在の階層のマップが見えるようになった");
    use.Sparkle();
}

void items::RevealTraps()
{
    if (!GameMain::m_GameDispObject)
        return;
    const Ref<MapData> map = GameMain::Map();
    for (const Ref<DungeonObject>& trap : map->m_TrapArray) {
        // The flag marks the trap as visible in the floor's data, while the alpha shows the
        // picture already lying on the cell. Changing one without the other would leave data and
        // screen at odds. The cell's m_TrapObject must exist and carry an Image.
        trap->Trap()->m_DispFlg = true;
        const Handle<Image> picture = map->Cell(trap->m_Pos).m_TrapObject->Get<Image>();
        picture->SetColor(picture->GetColor().WithAlpha(1));
    }
    GameMain::SetMessageLog("現在の階層の罠が見えるようになった");
}

void items::OfferTrait(const ItemUse& use)
{
    // One that was thrown is gone, and has nothing left to give.
    if (use.timing != ItemEffect::C_TMG_HIT)
        GameMain::SelectMessageDisp(GameMain::ADDTYPE, nullptr, use.item);
}

// True when the pet has come.
bool items::CallPet(const ItemUse& use)
{
    const Ref<FriendData> pet = GameMain::m_PlayerData->GetFriendData(use.item->m_nFriendArrayIndex);
    if (!pet)
        return false;
    const List<Ref<FriendData>>& allies = GameMain::Map()->m_FriendArray;
    // CallPet's own result is not used here; success is read from the growth of the floor's ally
    // list. The list is held by reference so that the second count sees a new arrival, and the
    // first count must be taken before the call.
    const int before = allies.Count();
    pet->CallPet(use.unit->GetForwordPos(), use.item);
    return allies.Count() > before;
}

// In a run a box takes items in; only in town does it give them back.
void items::OpenBox(const Ref<ItemData>& box)
{
    if (!GameMain::m_GameDispObject)
        return EmptyIntoBag(*box);
    const auto storable = [](const Ref<ItemData>& item) { return item->CanBeStored(); };
    // Only bag items that can be stored are offered; the box itself goes along as the item the
    // choice is about.
    GameMain::SelectMessageDisp(GameMain::ITEM_COMMON, SkillData::GetSkillFromMaster(SkillData::C_SKILL_BOX), box,
                                GameMain::m_PlayerData->m_BagItemArray.Where(storable));
    GameDisp::ChancelTurnChange();
}
