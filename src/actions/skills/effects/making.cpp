// Skills that make an item into the bag.

#include "actions/skills/belongings.h"
#include "actions/skills/effects.h"
#include "play/game_disp.h"

namespace skills {
namespace {

// Creates the skill's item, puts it into the bag and adjusts what came out. Make does the shared
// part and returns null when there is no room, so callers test its result before they touch the
// item. MakeItem leaves the item as created, the others set m_nHozonFlg to limit how long it
// lasts. ConjureWeapon also reads the table of these records to turn the maker's mind into weapon
// stats.
struct Infusion {
    int weaponKind;
    int stat;
    float shareOfMind;
};

// A weapon kind may have several rows, one for each stat it raises; a kind without a row gets no
// bonus.
constexpr Infusion kInfusions[] = {
    {ItemData::C_WEP_DIV_SWORD, Status::C_SET_DAT_STR, 0.2f},
    {ItemData::C_WEP_DIV_DAGGER, Status::C_SET_DAT_AGI, 0.1f},
    {ItemData::C_WEP_DIV_DAGGER, Status::C_SET_DAT_DEX, 0.1f},
    {ItemData::C_WEP_DIV_LANCE, Status::C_SET_DAT_STR, 0.3f},
    {ItemData::C_WEP_DIV_LANCE, Status::C_SET_DAT_VIT, 0.2f},
    {ItemData::C_WEP_DIV_AXE, Status::C_SET_DAT_STR, 0.5f},
    {ItemData::C_WEP_DIV_ROD, Status::C_SET_DAT_INT, 0.4f},
    {ItemData::C_WEP_DIV_FIST, Status::C_SET_DAT_STR, 0.1f},
    {ItemData::C_WEP_DIV_FIST, Status::C_SET_DAT_DEX, 0.1f},
    {ItemData::C_WEP_DIV_SHIELD, Status::C_SET_DAT_VIT, 0.1f},
    {ItemData::C_WEP_DIV_BOW, Status::C_SET_DAT_STR, 0.1f},
    {ItemData::C_WEP_DIV_BOW, Status::C_SET_DAT_DEX, 0.3f},
    {ItemData::C_WEP_DIV_GUN, Status::C_SET_DAT_DEX, 0.2f},
};

// Empty when the bag is full.
Ref<ItemData> Make(const SkillUse& use)
{
    if (use.skill.m_nItemId == ItemData::C_BULLET && use.from->HasTrait(Status::C_TYP_QUICK_RELOAD))
        GameDisp::ChancelTurnChange();

    const Ref<ItemData> item = ItemData::Create(use.skill.m_nItemId, false);
    // The item is created before this check because its two kinds are what the check asks for.
    if (!PlayerData::ChecAddBag(item->m_nItemDivMain, item->m_nItemDivSub, 1)) {
        Log("持ち物がいっぱいなため" + item->GetName_Color() + "を作成できませんでした");
        return nullptr;
    }
    Log(item->GetName_Color() + "を作成しました");
    PutInBag(item);
    return item;
}

} // namespace

void MakeItem(const SkillUse& use)
{
    Make(use);
}

void MakeItemForRun(const SkillUse& use)
{
    if (const Ref<ItemData> item = Make(use))
        item->m_nHozonFlg = ItemData::C_DELETE_DUNGEON;
}

void MakeGenericDrug(const SkillUse& use)
{
    if (const Ref<ItemData> drug = Make(use)) {
        drug->m_nHozonFlg = ItemData::C_DELETE_DUNGEON;
        drug->m_strRealName += "(G)";
    }
}

// As strong as its maker's mind, and gone at the next stairs.
void ConjureWeapon(const SkillUse& use)
{
    const Ref<ItemData> weapon = Make(use);
    if (!weapon)
        return;
    // No break on a match, since later rows may apply as well: for a lance, a mind of 100 is
    // scaled by 0.3 for strength and by 0.2 for vitality.
    for (const Infusion& infusion : kInfusions)
        if (infusion.weaponKind == weapon->m_nItemDivWepon)
            weapon->m_clsBaseStatus->AddData(infusion.stat, Scaled(Stats(use.from).m_nMnd, infusion.shareOfMind));
    // The bonuses went into the base status, so the real status has to be rebuilt after the last
    // of them.
    ItemData::SetRealStatus(weapon);
    weapon->m_nHozonFlg = ItemData::C_DELETE_FLOOR;
}

} // namespace skills
