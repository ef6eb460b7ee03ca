// The rows of Item.txt, and the items made from them.
#include "actions/item_data.h"

#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/master_row.h"
#include "core/status.h"
#include "engine/base/numbers.h"

namespace {

constexpr int kWidestRate = 50;
constexpr int kHighestUpgradeLimit = 50;
constexpr int kSlotChance = 50;
constexpr int kTraitChance = 50;
constexpr int kMostExtraCapacity = 3;

// Reads to the right until a cell is empty, and what follows a gap is not read: cells a, b, empty,
// c give a and b.
List<std::string> CellsUpToFirstGap(const MasterRow& row, int column)
{
    List<std::string> cells;
    for (; row.Has(column); ++column)
        cells.Add(row.Text(column));
    return cells;
}

void AddTrait(const Ref<ItemData>& item, int traitId)
{
    // An id without a master row adds nothing, so the list of traits may be shorter than the list
    // of ids.
    if (const Ref<EquipeTypeData> trait = EquipeTypeData::GetEquipeTypeFromMaster(traitId))
        item->m_arrSlot.Add(trait->CreateEquipeType(item));
}

void AddFixedTraits(const Ref<ItemData>& item)
{
    for (const std::string& id : item->m_strEquipeType)
        AddTrait(item, ParseInt(id));
    // Counted from the traits that were really added, so an unknown id takes up no slot. RollSlots
    // starts from this number.
    item->m_nSlotNum = item->m_arrSlot.Count();
}

void RollSlots(const Ref<ItemData>& item)
{
    // Remembered because m_nSlotNum grows below. The first loop settles how many slots there are,
    // the second may fill each new one. With one fixed trait and two slots won, m_nSlotNum is 3
    // and indexes 1 and 2 each roll for a trait; a lost roll leaves the slot empty. The first
    // loop's result decides how many draws the second makes.
    const int fixed = item->m_nSlotNum;
    for (int slot = fixed; slot < ItemData::kMostSlots; ++slot)
        if (GameMain::Roll(kSlotChance))
            ++item->m_nSlotNum;
    for (int slot = fixed; slot < item->m_nSlotNum; ++slot)
        if (GameMain::Roll(kTraitChance))
            AddTrait(item, EquipeTypeData::GetNewEquipeTypeIndex());
}

// What both a new item and a preview take from their source.
Ref<ItemData> CopyDescription(const ItemData& source)
{
    const auto item = MakeRef<ItemData>();
    item->m_nItemId = source.m_nItemId;
    item->m_nItemDivMain = source.m_nItemDivMain;
    item->m_nItemDivEquipe = source.m_nItemDivEquipe;
    item->m_nItemDivWepon = source.m_nItemDivWepon;
    item->m_nItemDivHand = source.m_nItemDivHand;
    item->m_strRealName = source.m_strRealName;
    item->m_strDispName = source.m_strDispName;
    item->m_nBuyPrice = source.m_nBuyPrice;
    item->m_nSelPrice = source.m_nSelPrice;
    item->m_strRealComment = source.m_strRealComment;
    item->m_strDispComment = source.m_strDispComment;
    item->m_nImageIndex = source.m_nImageIndex;
    item->m_nEffectIndex = source.m_nEffectIndex;
    item->m_arrValue = source.m_arrValue;
    // Cloned because ShiftUpgrades writes into the base status. If it were shared, upgrading one
    // item would change its source, and with it later items made from that row.
    item->m_clsBaseStatus = source.m_clsBaseStatus->Clone();
    item->m_nMasterIndex = source.m_nMasterIndex;
    item->m_nUseCnt = source.m_nUseCnt;
    item->m_strEquipeType = source.m_strEquipeType;
    return item;
}

} // namespace

// Gives each item all four statuses, so that SetRealStatus and ShiftUpgrades can dereference them
// without a check.
ItemData::ItemData()
    : m_clsBaseStatus(MakeRef<Status>()), m_clsBaseAddRate(MakeRef<Status>()), m_clsUpgradeAddRate(MakeRef<Status>()),
      m_clsRealStatus(MakeRef<Status>())
{
}

// Builds a master row, not an item to hand out. Only the base status is filled here; Create starts
// its items from the default constructor, which supplies the rates.
ItemData::ItemData(const MasterRow& row, int masterIndex)
    : m_nItemId(row.Int(C_DATA_COL_ID)), m_nItemDivMain(row.Int(C_DATA_COL_DIV_MAIN)),
      m_nItemDivSub(row.Int(C_DATA_COL_DIV_SUB)), m_nNotCheck(row.Int(C_DATA_COL_NOT_CHK)),
      m_strRealName(row.Text(C_DATA_COL_NAME)), m_nBuyPrice(row.Int(C_DATA_COL_BUY)),
      m_nSelPrice(row.Int(C_DATA_COL_SEL)), m_strRealComment(row.Text(C_DATA_COL_COMMENT)),
      m_nImageIndex(row.Int(C_DATA_COL_IMAGE)), m_clsBaseStatus(MakeRef<Status>()), m_nMasterIndex(masterIndex),
      m_nUseCnt(row.Int(C_DATA_COL_USE_NUM)), m_nEffectIndex(row.Int(C_DATA_COL_EFFECT))
{
    // Values and equipment columns exclude each other: other items read the open-ended list of
    // effect cells and stop, equipment goes on to its categories, trait ids and stats.
    if (!IsEquipment()) {
        m_arrValue = CellsUpToFirstGap(row, C_DATA_COL_VALUE);
        return;
    }
    m_nItemDivEquipe = row.Int(C_DATA_COL_DIV_EQP);
    m_nItemDivWepon = row.Int(C_DATA_COL_DIV_WEP);
    m_nItemDivHand = row.Int(C_DATA_COL_DIV_HAND);
    m_strEquipeType.AddAll(row.Pieces(C_DATA_COL_EQP_AVL));
    m_clsBaseStatus->SetData(CellsUpToFirstGap(row, C_DATA_COL_STATUS));
}

Ref<ItemData> ItemData::GetFromMaster(int nIndex)
{
    return GameMain::m_ItemMaster.FindIf([nIndex](const Ref<ItemData>& row) { return row->m_nItemId == nIndex; });
}

Ref<ItemData> ItemData::Create(int nIndex, bool bAddFlg)
{
    const Ref<ItemData> row = GetFromMaster(nIndex);
    // An unknown id gives nullptr, which callers have to expect.
    return row ? row->Create(bAddFlg) : nullptr;
}

// A resumed run builds its floor again from the same seed, so the order of these draws must not change.
Ref<ItemData> ItemData::Create(bool bAddFlg) const
{
    // Starts from a description with fresh rates, then adds the fields that a preview does
    // without. Fixed traits come before the random ones, since RollSlots counts on from them.
    const Ref<ItemData> item = CopyDescription(*this);
    item->m_nItemDivSub = m_nItemDivSub;
    item->m_nNotCheck = m_nNotCheck;
    item->m_bCheckFlg = m_bCheckFlg;
    if (IsEquipment())
        AddFixedTraits(item);

    // Without bAddFlg nothing here is drawn from the generator. With it, InitAddStatus makes its
    // seven draws even for items that are not equipment. A box then gains 0 to 3 places, so a
    // capacity of 5 ends up between 5 and 8.
    if (bAddFlg) {
        InitAddStatus(item);
        if (IsEquipment())
            RollSlots(item);
        if (IsBox())
            item->m_nUseCnt += GameMain::rnd.Next(0, kMostExtraCapacity + 1);
    }
    // Has to come last, because it reads the rates and traits set above.
    SetRealStatus(item);
    return item;
}

void ItemData::InitAddStatus(const Ref<ItemData>& target)
{
    // A new object, so rates from an earlier call do not linger. The upper bound of Next is
    // exclusive, hence the + 1: rates run from -50 to 50 and the limit from 1 to 50. A rate of -50
    // turns a base of 21 into 11, since 10.5 is rounded up.
    target->m_clsBaseAddRate = MakeRef<Status>();
    Status& rates = *target->m_clsBaseAddRate;
    // Mnd is never rolled.
    for (int* rate : {&rates.m_nStr, &rates.m_nVit, &rates.m_nDex, &rates.m_nAgi, &rates.m_nInt, &rates.m_nLuc})
        *rate = GameMain::rnd.Next(-kWidestRate, kWidestRate + 1);
    target->m_nUpgradeLimit = GameMain::rnd.Next(1, kHighestUpgradeLimit + 1);
}

Ref<ItemData> ItemData::Clone() const
{
    // Rates and stats are cloned, so upgrading the preview leaves this item as it is. The traits
    // are the same objects as in the original. m_nItemDivSub is not copied; SetRealStatus, which
    // Upgrade runs, fetches it from the master row.
    const Ref<ItemData> item = CopyDescription(*this);
    item->m_clsBaseAddRate = m_clsBaseAddRate->Clone();
    item->m_clsUpgradeAddRate = m_clsUpgradeAddRate->Clone();
    item->m_clsRealStatus = m_clsRealStatus->Clone();
    item->m_nUpgradeNum = m_nUpgradeNum;
    item->m_nUpgradeLimit = m_nUpgradeLimit;
    item->m_arrSlot = m_arrSlot;
    return item;
}

int ItemData::GetRondomItemId(const List<int>& ids)
{
    // The list must not be empty, as an element is always read.
    return ids[GameMain::rnd.Next(0, ids.Count())];
}

bool ItemData::CanBeStored() const
{
    // DeleteItem looks only at the bag's own entries and at worn equipment, so an item meant to
    // vanish would survive inside a box. It is therefore refused.
    return !IsKind(C_SUB_DIV_STONE) && !IsBox() && m_nFriendArrayIndex == 0 && m_nHozonFlg == C_DELETE_NONE;
}

bool ItemData::ItemIdComp::operator()(const Ref<ItemData>& a, const Ref<ItemData>& b) const
{
    // Known items sort before unknown ones. Known ones go by id, unknown ones only by category, as
    // an order by id would hint at what they are. Unknown items of one category count as equal.
    if (a->m_bCheckFlg != b->m_bCheckFlg)
        return a->m_bCheckFlg;
    return a->m_bCheckFlg ? a->m_nItemId < b->m_nItemId : a->m_nItemDivSub < b->m_nItemDivSub;
}
