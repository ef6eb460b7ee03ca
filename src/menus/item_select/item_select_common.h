#pragma once

#include "menus/item_select/item_select.h"

class SkillData;

// Picks the item for a box or a skill to work on, or the generic drug to make.
class ItemSelectCommon : public ItemSelect {
public:
    ItemSelectCommon() : ItemSelect({"Prefab/Button/ItemCommonButton", "ItemEquipeButton_", "EquipeName"}) {}

    void Start() override;
    void ExecuteSkill();

    Items m_TargetArray;
    Ref<SkillData> m_Skill;   // also gives the dialog its texts
    Ref<ItemData> m_ItemData; // the box being used, if it is one

private:
    const Items& Source() const override { return m_TargetArray; }
    void Describe(const Ref<ItemData>& item) override;
    bool CanAct() const override;
    void Act() override { ExecuteSkill(); }

    bool MakesGenericDrug() const;
    void MakeGenericDrug();
    void SpendOnSkill();
    void RunSkill() const;

    // The boxes. Each selectIndex is a position in m_TargetArray.
    void PutIntoBox();
    int GetBagIndex(int index) const;
    void DeleteItem(int selectIndex);
    void SendBox(int selectIndex);
    // 0, or -1 when the bank is full.
    int SendBank(int selectIndex);
    void Sell(int selectIndex);
    void Convert(int selectIndex, int item_id);
    // Makes an item inside the box.
    Ref<ItemData> ChangeBox(int item_id);
};
