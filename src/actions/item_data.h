#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/resources/sprite.h"

#include <cstdint>
#include <string>

class EquipeTypeData;
class MasterRow;
class Status;
class UnitData;

// One item: a row of Item.txt, a dungeon's template, or a thing in a bag, a box or on the floor.
class ItemData : public SelfRef<ItemData> {
public:
    static constexpr const char* kRecordName = "ItemData";

    static constexpr int C_MAIN_DIV_ITEM = 0; // usable
    static constexpr int C_MAIN_DIV_EQUIPE = 1;
    static constexpr int C_MAIN_DIV_SELL = 2; // good for nothing but selling

    static constexpr int C_SUB_DIV_GLASS = 0; // herb
    static constexpr int C_SUB_DIV_BOOK = 1;
    static constexpr int C_SUB_DIV_DRUG = 2;
    static constexpr int C_SUB_DIV_FOOD = 3;
    static constexpr int C_SUB_DIV_ARROW = 4;
    static constexpr int C_SUB_DIV_BULLET = 5;
    static constexpr int C_SUB_DIV_STONE = 6;
    static constexpr int C_SUB_DIV_TOUCH = 7; // torch
    static constexpr int C_SUB_DIV_BOX = 9;

    static constexpr int C_EQP_DIV_HAND = 0;
    static constexpr int C_EQP_DIV_HED = 1;
    static constexpr int C_EQP_DIV_BODY = 2;
    static constexpr int C_EQP_DIV_FOOT = 3;
    static constexpr int C_EQP_DIV_ACS = 4;

    static constexpr int C_WEP_DIV_SWORD = 0;
    static constexpr int C_WEP_DIV_DAGGER = 1;
    static constexpr int C_WEP_DIV_LANCE = 2;
    static constexpr int C_WEP_DIV_AXE = 3;
    static constexpr int C_WEP_DIV_ROD = 4;
    static constexpr int C_WEP_DIV_FIST = 5;
    static constexpr int C_WEP_DIV_SHIELD = 6;
    static constexpr int C_WEP_DIV_BOW = 7;
    static constexpr int C_WEP_DIV_GUN = 8;

    static constexpr int C_HAND_ONE = 0;
    static constexpr int C_HAND_TWO = 1;

    static constexpr int C_CHK_ALREADY = 0; // always known
    static constexpr int C_CHK_UNREADY = 1; // starts each run unidentified

    static constexpr int C_DELETE_NONE = 0;
    static constexpr int C_DELETE_DUNGEON = 1; // vanishes when the run ends
    static constexpr int C_DELETE_FLOOR = 2;   // vanishes on the stairs

    // Item ids
    static constexpr int C_DRUG_BASE = 100;
    static constexpr int C_ARROW = 400;
    static constexpr int C_BULLET = 500;
    static constexpr int C_TRAP_TOOL = 8000;
    static constexpr int kPetCallId = 999; // has no row: each is made for its pet

    static constexpr int C_ADD_RTE = 20; // percent per upgrade
    static constexpr int kMostSlots = 3;
    static constexpr int kNoEffect = -1;
    static constexpr int kUnderfoot = -1; // in place of a bag position

    static constexpr int C_DATA_COL_ID = 0;
    static constexpr int C_DATA_COL_DIV_MAIN = 1;
    static constexpr int C_DATA_COL_DIV_SUB = 2;
    static constexpr int C_DATA_COL_NOT_CHK = 3;
    static constexpr int C_DATA_COL_NAME = 4;
    static constexpr int C_DATA_COL_USE_NUM = 5;
    static constexpr int C_DATA_COL_BUY = 6;
    static constexpr int C_DATA_COL_SEL = 7;
    static constexpr int C_DATA_COL_COMMENT = 8;
    static constexpr int C_DATA_COL_IMAGE = 9;
    static constexpr int C_DATA_COL_EFFECT = 10;
    static constexpr int C_DATA_COL_VALUE = 11;
    // Equipment has these in place of values.
    static constexpr int C_DATA_COL_DIV_EQP = 11;
    static constexpr int C_DATA_COL_DIV_WEP = 12;
    static constexpr int C_DATA_COL_DIV_HAND = 13;
    static constexpr int C_DATA_COL_EQP_AVL = 14;
    static constexpr int C_DATA_COL_STATUS = 15;

    // Identified items by id, then the others by kind, so that the order gives nothing away.
    struct ItemIdComp {
        bool operator()(const Ref<ItemData>& a, const Ref<ItemData>& b) const;
    };

    // Making items

    ItemData();
    ItemData(const MasterRow& row, int masterIndex);

    // The master record itself; empty for an unknown id.
    static Ref<ItemData> GetFromMaster(int nIndex);
    // A new item. With bAddFlg its rates, upgrade limit, slots and capacity are rolled. Empty for an unknown id.
    static Ref<ItemData> Create(int nIndex, bool bAddFlg);
    Ref<ItemData> Create(bool bAddFlg) const;
    static void InitAddStatus(const Ref<ItemData>& target);
    // For previews only: it has this item's stats, but not its slot count, contents or secrets.
    Ref<ItemData> Clone() const;
    static int GetRondomItemId(const List<int>& ids);

    // What it is

    bool IsConsumable() const { return m_nItemDivMain == C_MAIN_DIV_ITEM; }
    bool IsEquipment() const { return m_nItemDivMain == C_MAIN_DIV_EQUIPE; }
    // A usable item of this C_SUB_DIV_*.
    bool IsKind(int subDiv) const { return m_nItemDivMain == C_MAIN_DIV_ITEM && m_nItemDivSub == subDiv; }
    bool IsBox() const { return IsKind(C_SUB_DIV_BOX); }
    bool IsCursed() const;
    // Not a stone, a box, a pet's ball or something that vanishes.
    bool CanBeStored() const;
    Sprite Icon() const { return m_arrIcon[m_nImageIndex]; }

    // Equipment

    static void SetRealStatus(const Ref<ItemData>& target);
    // The stats without upgrades and traits.
    Ref<Status> GetBaseStatus() const;
    // Returns the price, which the caller charges. The limit is not checked.
    int Upgrade(int upgradeNum);
    int Downgrade(int downgradeNum);
    // Runs its traits of one EquipeTypeData::C_TYPE_*. The last positive answer, or 0.
    int ExecuteEquipeTypeArray(const Ref<UnitData>& equipeUnit, int nEffectNo) const;
    // True when there was a curse.
    bool CurseRelease();
    // The item, or nothing when the acid has destroyed it.
    Ref<ItemData> AcidBreak();

    // What the player knows of it

    // Takes one of the words for its name.
    void SetDispDataItem(List<std::string>& words);
    void SetDispDataEquipe();
    // Identifies the item, and in a run its whole kind.
    static void ItemCheck(Ref<ItemData> clsItem);
    // Identifies everything in the bag and in its boxes.
    static void IdentifyBag();
    static void ItemCollectionUpdate(const Ref<ItemData>& item);
    std::string GetName() const;
    std::string GetName_Color() const;
    std::string GetComment() const;
    std::string GetPrice() const;

    // Use. nBagItemIndex is the item's bag position, or kUnderfoot.

    void UseItem(int nBagItemIndex);
    // Spends one use; the last consumes the item.
    static void UseItemCountDown(Ref<ItemData> clsItem, int nBagItemIndex);
    // Takes this very item out of the bag or off the floor. Nothing when it is gone already.
    static void Consume(Ref<ItemData> item);
    // Still in the bag or on the floor.
    static bool IsAtHand(const Ref<ItemData>& item);

    template <class Archive> void Fields(Archive& a)
    {
        a("m_nItemId", m_nItemId);
        a("m_nItemDivMain", m_nItemDivMain);
        a("m_nItemDivSub", m_nItemDivSub);
        a("m_nItemDivEquipe", m_nItemDivEquipe);
        a("m_nItemDivWepon", m_nItemDivWepon);
        a("m_nItemDivHand", m_nItemDivHand);
        a("m_nNotCheck", m_nNotCheck);
        a("m_strRealName", m_strRealName);
        a("m_strDispName", m_strDispName);
        a("m_nBuyPrice", m_nBuyPrice);
        a("m_nSelPrice", m_nSelPrice);
        a("m_strRealComment", m_strRealComment);
        a("m_strDispComment", m_strDispComment);
        a("m_nImageIndex", m_nImageIndex);
        a("m_arrValue", m_arrValue);
        a("m_clsBaseStatus", m_clsBaseStatus);
        a("m_nMasterIndex", m_nMasterIndex);
        a("m_strEquipeType", m_strEquipeType);
        a("m_nUseCnt", m_nUseCnt);
        a("m_clsBaseAddRate", m_clsBaseAddRate);
        a("m_clsUpgradeAddRate", m_clsUpgradeAddRate);
        a("m_clsRealStatus", m_clsRealStatus);
        a("m_nEffectIndex", m_nEffectIndex);
        a("m_nUpgradeNum", m_nUpgradeNum);
        a("m_nUpgradeLimit", m_nUpgradeLimit);
        a("m_nSlotNum", m_nSlotNum);
        a("m_arrSlot", m_arrSlot);
        a("m_bCheckFlg", m_bCheckFlg);
        a("m_nFriendArrayIndex", m_nFriendArrayIndex);
        a("m_arrBox", m_arrBox);
        a("m_nHozonFlg", m_nHozonFlg);
    }

    static inline List<Sprite> m_arrIcon;

    int m_nItemId = 0;
    int m_nItemDivMain = C_MAIN_DIV_ITEM;
    int m_nItemDivSub = 0;
    int m_nItemDivEquipe = 0;
    int m_nItemDivWepon = 0;
    int m_nItemDivHand = C_HAND_ONE;
    int m_nNotCheck = C_CHK_ALREADY;
    std::string m_strRealName;
    std::string m_strDispName; // while unidentified
    int m_nBuyPrice = 0;
    int m_nSelPrice = 0;
    std::string m_strRealComment;
    std::string m_strDispComment;
    int m_nImageIndex = 0;
    List<std::string> m_arrValue; // what the effect works with
    Ref<Status> m_clsBaseStatus;
    int m_nMasterIndex = 0;
    Array<std::string> m_strEquipeType; // the ids of the traits it is made with
    int m_nUseCnt = 0;                  // uses, the size of a stack, or a box's capacity
    // A master row has none of these three.
    Ref<Status> m_clsBaseAddRate; // rolled percentages; 0 changes nothing
    Ref<Status> m_clsUpgradeAddRate;
    Ref<Status> m_clsRealStatus;
    int m_nEffectIndex = 0; // ItemEffect::C_EFT_*
    int m_nUpgradeNum = 0;
    int m_nUpgradeLimit = 0;
    int m_nSlotNum = 0; // filled or not
    List<Ref<EquipeTypeData>> m_arrSlot;
    bool m_bCheckFlg = true;              // identified
    std::int64_t m_nFriendArrayIndex = 0; // the pet it calls
    List<Ref<ItemData>> m_arrBox;
    int m_nHozonFlg = C_DELETE_NONE; // hozon: keeping

private:
    void ShiftUpgrades(int levels);
};
